// From the main menu on the Qt front end (offscreen): 2/890/831 asks "Обобщаване на работата през
// деня?" and No leaves the day as it was. The question is saved under
// <build>/app/screenshots/daily/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/TMainForm.h"
#include "app/tests/ShotDir.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/TDlgForm.h"
#include "testing/GuiSteps.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_daily_processing_test {

namespace fs = std::filesystem;

// Puts the day into a known state, opens the summary from the menu and answers its question with
// No through a GuiSteps callback. Afterwards the firm's database is read directly to show that
// neither the state nor the prepared row has changed. The question's text and any other dialog's
// caption are kept in locals outside the block for the checks.
TEST(GuiDailyProcessing, TheSummaryAsksFirstAndNoDoesNothing) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path shots = fs::path(apptests::ShotDir()) / "daily";
    fs::create_directories(shots);
    testkit::TestServer server("gui-daily");
    // These are the marks for the comparison at the end: state 801 and a single row in S_OV_D. A
    // summary that ran in spite of No would be noticed if it changed the state or the number of
    // rows.
    server.FirmExec("UPDATE DBSys.DayState SET State = '801';"
                    "INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, DtM3) VALUES "
                    "(2012, '411', 0, 100)");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string question;
    std::string otherModal;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        InstallShellServices();
        testkit::GuiSteps steps(
            [&] {
                ui::Form* modal = ui::App().ActiveModalForm();
                if (modal == nullptr)
                    return;
                auto* dialog = dynamic_cast<ui::TDlgForm*>(modal);
                // Any other modal form is cancelled so the run can go on, and its caption makes
                // the check on otherModal fail.
                if (dialog == nullptr) {
                    otherModal = modal->Caption();
                    modal->SetModalResult(ui::mrCancel);
                    return;
                }
                fe.Flush();
                // The text and the picture are taken before No is clicked, while the question is
                // still open.
                question = dialog->TextL.Caption();
                fe.SaveWindowImage(*dialog, (shots / "summary-question.png").string());
                dialog->NoBtn.Click();
            },
            400);
        // Started before OpenFeature, because the question has to be answered while that call is
        // running.
        steps.Start();
        OpenFeature(2, 890, 831, "831. Обобщаване на работата през деня");
        steps.Stop();
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(question, "Обобщаване на работата през деня?");
    EXPECT_EQ(otherModal, "");
    auto firm = server.OpenFirm();
    EXPECT_EQ(firm->Db().QueryValue("SELECT State FROM DBSys.DayState").AsString(), "801");
    EXPECT_EQ(firm->Db().QueryValue("SELECT count(*) FROM DbSysD.S_OV_D").AsLargeInt(), 1);
}

} // namespace gui_daily_processing_test
} // namespace app
