// The breakdowns of a period from the main menu on the Qt front end (offscreen): row 3/312/728
// opens its period step, "От" and "До", beside the summary window under the menu caption.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "app/tests/MenuWindowDesk.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "reporting/TFormPeriodi.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_breakdowns_menu_test {

namespace fs = std::filesystem;

// Opens report rows of the menu and records the first dialog each one asks, together with the
// title of the summary window behind it. OpenFeature is held up while a dialog is modal, so the
// looking is done from outside the main flow: by a timer in the first test and by the callback
// given to MenuWindowDesk in the second. Each dialog is left without an answer, after which
// ReportInfoWindow must return null. The checks run on copied strings and flags, since the windows
// no longer exist by then.
TEST(GuiBreakdownsMenu, PeriodStepOpensBesideTheSummaryWindow) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "breakdowns-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-breakdowns-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string summaryTitle, from, to;
    bool summaryShown = false, shot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // The period step is looked at once while it waits, then left with "Изход".
        ui::Ref<ui::Form> last;
        // Ticks every 40 ms, also while the modal dialog keeps OpenFeature from returning. It is
        // enabled just before the call and disabled before the main form is destroyed.
        ui::Timer look(nullptr, "LookAtTheDialogs");
        look.SetInterval(40);
        look.OnTimer = [&](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal == nullptr)
                return;
            // A dialog is noted only when it differs from the one seen on the previous tick. A
            // second tick on the same dialog therefore adds no entry, which the check for exactly
            // one entry relies on.
            if (last.get() != modal)
                modals.push_back(modal->Name() + ": " + modal->Caption());
            last = ui::Ref<ui::Form>(modal);
            if (auto* period = dynamic_cast<reporting::TFormPeriodi*>(modal)) {
                from = period->Label9.Caption();
                to = period->Label10.Caption();
                // The summary window may be absent; then the title stays empty and summaryShown
                // stays false, and the checks below report it.
                if (auto* info = reporting::ReportInfoWindow()) {
                    summaryShown = info->Visible();
                    summaryTitle = info->SpravkaTitle.Caption();
                }
                fe.Flush();
                shot = fe.SaveWindowImage(*modal, (shots / "breakdowns-period.png").string());
            }
            // Cancels whatever dialog is up, not just the period step, so an unexpected one is
            // recorded in modals instead of blocking the run.
            modal->SetModalResult(ui::mrCancel);
        };
        look.SetEnabled(true);
        OpenFeature(3, 312, 728, "Разпад на стоки за период");
        ui::App().ProcessMessages();
        look.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    // Has to stop the test on failure, because the next line reads modals[0].
    ASSERT_EQ(modals.size(), 1u);
    // rfind with position 0 tests for a prefix: "FormPeriodi: " followed by the caption matches
    // whatever the caption is.
    EXPECT_EQ(modals[0].rfind("FormPeriodi:", 0), 0u) << modals[0];
    EXPECT_EQ(from, "От");
    EXPECT_EQ(to, "До");
    EXPECT_TRUE(summaryShown);
    EXPECT_EQ(summaryTitle, "Разпад на стоки за период");
    EXPECT_TRUE(shot);
    // Exit on the period step closes the summary window.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// The other production rows open their first step beside the summary window of their title.
TEST(GuiBreakdownsMenu, TheProductionReportsOpenTheirFirstStep) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-production-reports-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    // The dialog column is the form's name with its colon, the beginning of a modals entry. Two
    // rows share a caption and a first step but come from different menus, 338/3890 and 363/350,
    // so failures are labelled by the feature number.
    const struct {
        int menu2, feature;
        const char *caption, *dialog, *title;
    } rows[] = {
        {338, 3383, "Повторен печат на документ за разпадане",
         "UniBoxForm:", "Повторен печат на документ за разпадане"},
        {333, 3332, "Предварително разпадане по рецепта",
         "MaterialForm:", "Предварително разпадане по рецепта"},
        {363, 361, "Себестойност на продукцията по звена",
         "FormGod:", "Себестойност на продукцията по звена"},
        {338, 3890, "Произведени изделия", "FormPeriodi:", "Произведени изделия"},
        {363, 350, "Произведени изделия", "FormPeriodi:", "Произведени изделия"},
    };
    // Each row gets a new desk and new result variables on the same server, so nothing noted for
    // one report can satisfy the next.
    for (const auto& r : rows) {
        std::vector<std::string> modals;
        std::string summaryTitle;
        {
            // The title has to be copied while the dialog is up, because the summary window is
            // expected to be gone after the run.
            apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals, [&](ui::Form&) {
                if (auto* info = reporting::ReportInfoWindow())
                    summaryTitle = info->SpravkaTitle.Caption();
            });
            desk.Run(3, r.menu2, r.feature, r.caption);
        }
        ui::App().Reset();
        // Guards modals[0] below; a failure here ends the whole test, so the rows after it are not
        // tried.
        ASSERT_FALSE(modals.empty()) << r.feature;
        EXPECT_EQ(modals[0].rfind(r.dialog, 0), 0u) << r.feature << " " << modals[0];
        EXPECT_EQ(summaryTitle, r.title) << r.feature;
        EXPECT_EQ(reporting::ReportInfoWindow(), nullptr) << r.feature;
    }
}

} // namespace gui_breakdowns_menu_test
} // namespace app
