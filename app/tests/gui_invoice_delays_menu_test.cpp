// The customers' payment delays from the main menu on the Qt front end (offscreen): row
// 3/313/3135 opens its step "Година" beside the summary window.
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
namespace gui_invoice_delays_menu_test {

namespace fs = std::filesystem;

// Opens the report from a shown main form and watches its modal steps from a repeating timer,
// since OpenFeature returns only after they are answered. On the year step the timer also looks up
// the summary window, which is not the active modal form and so has to be fetched separately.
// Every modal form met is cancelled, and what was seen is checked after the main form is gone.
TEST(GuiInvoiceDelaysMenu, YearStepOpensBesideTheSummaryWindow) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "invoice-delays-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-invoice-delays-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string summaryTitle, label;
    bool summaryShown = false, shot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // The year step is looked at once while it waits, then left with "Изход".
        ui::Ref<ui::Form> last;
        ui::Timer look(nullptr, "LookAtTheDialogs");
        look.SetInterval(40);
        look.OnTimer = [&](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal == nullptr)
                return;
            // A form may still be active on the next tick, so its name is added only when it
            // differs from the last one seen. One dialog met on three ticks gives one entry, which
            // the size check below relies on.
            if (last.get() != modal)
                modals.push_back(modal->Name() + ": " + modal->Caption());
            last = ui::Ref<ui::Form>(modal);
            if (auto* year = dynamic_cast<common::TFormGod*>(modal)) {
                label = year->Label1.Caption();
                // The lookup can give null; then the title stays empty and summaryShown stays
                // false, and the checks below fail without a null access.
                if (auto* info = reporting::ReportInfoWindow()) {
                    summaryShown = info->Visible();
                    summaryTitle = info->SpravkaTitle.Caption();
                }
                // Flushed before the picture is taken, as in the other window tests.
                fe.Flush();
                shot = fe.SaveWindowImage(*modal, (shots / "invoice-delays-year.png").string());
            }
            modal->SetModalResult(ui::mrCancel);
        };
        look.SetEnabled(true);
        OpenFeature(3, 313, 3135, "Закъснения на клиенти по фактури");
        ui::App().ProcessMessages();
        look.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    // An ASSERT, because the next check indexes the first entry. A second step opening after the
    // cancel would make the size 2 and fail here.
    ASSERT_EQ(modals.size(), 1u);
    // Only the form's name is compared, as a prefix; its caption after the colon is left free.
    EXPECT_EQ(modals[0].rfind("FormGod:", 0), 0u) << modals[0];
    EXPECT_EQ(label, "Година");
    EXPECT_TRUE(summaryShown);
    EXPECT_EQ(summaryTitle, "3135. Закъснения на клиенти по фактури");
    EXPECT_TRUE(shot);
    // Exit on the year step closes the summary window.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

} // namespace gui_invoice_delays_menu_test
} // namespace app
