// The expense turnover file from the main menu on the Qt front end (offscreen): row 5/50/566
// opens its year step "Година" beside the summary window "Изход разходи".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "common/TFormGod.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_expense_export_menu_test {

namespace fs = std::filesystem;

// Sets up the workstation, the main form and a timer by hand, then opens the menu feature, which
// waits in its year dialog. While it waits, the timer's handler reads the dialog and the summary
// window, saves both as pictures and cancels. The checks then run on the copied texts, and also
// make sure that no summary window is left behind.
TEST(GuiExpenseExportMenu, YearStepOpensBesideTheSummaryWindow) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Pictures go under PELVA_TEST_OUT when it is set, otherwise under the temporary root.
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "expense-export-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-expense-export-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string summaryTitle, label;
    bool summaryShown = false, shot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        // The user is set before the main form is made.
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // The year step is looked at once while it waits, then left with "Изход".
        ui::Ref<ui::Form> last;
        ui::Timer look(nullptr, "LookAtTheDialogs");
        look.SetInterval(40);
        // OpenFeature does not come back while the dialog waits, so the handler is the only place
        // where the test can look at it.
        look.OnTimer = [&](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal == nullptr)
                return;
            // The handler may meet the same dialog on several ticks. Comparing it with the last
            // one seen lists it once, which the check for exactly one entry relies on.
            if (last.get() != modal)
                modals.push_back(modal->Name() + ": " + modal->Caption());
            last = ui::Ref<ui::Form>(modal);
            if (auto* year = dynamic_cast<common::TFormGod*>(modal)) {
                label = year->Label1.Caption();
                // ReportInfoWindow() can be null. summaryShown then stays false and the check
                // below fails instead of the handler crashing.
                if (auto* info = reporting::ReportInfoWindow()) {
                    summaryShown = info->Visible();
                    summaryTitle = info->SpravkaTitle.Caption();
                }
                fe.Flush();
                shot = fe.SaveWindowImage(*modal, (shots / "expense-export-year.png").string());
                if (auto* info = reporting::ReportInfoWindow())
                    fe.SaveWindowImage(*info, (shots / "expense-export-summary.png").string());
            }
            // This cancels whatever modal form is up, not just the year step, so an unexpected
            // dialog cannot hold the test; it still shows in modals.
            modal->SetModalResult(ui::mrCancel);
        };
        look.SetEnabled(true);
        OpenFeature(5, 50, 566, "Експорт на оборотите по разходи");
        ui::App().ProcessMessages();
        // The timer is stopped before the main form is destroyed.
        look.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    // ASSERT rather than EXPECT, because the next line reads modals[0].
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].rfind("FormGod:", 0), 0u) << modals[0];
    EXPECT_EQ(label, "Година");
    EXPECT_TRUE(summaryShown);
    EXPECT_EQ(summaryTitle, "Изход разходи");
    EXPECT_TRUE(shot);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

} // namespace gui_expense_export_menu_test
} // namespace app
