// From the main menu on the Qt front end (offscreen): the cash register's closing reports
// (2/890/875, 2/890/874, 2/891/890) show their dialog with its text; "Отказ" prints nothing, "OK"
// on 875 sends the daily report with zeroing to the simulated printer. Screenshots go to
// <build>/app/screenshots/fiscal/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/TMainForm.h"
#include "app/tests/ShotDir.h"
#include "common/ClientSession.h"
#include "platform/device/FiscalPrinterSimulator.h"
#include "platform/device/SerialFiscalPrinter.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "printing/TCashNull.h"
#include "testing/GuiSteps.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_fiscal_reports_test {

namespace fs = std::filesystem;

// Opens the closing reports one after another while a GuiSteps callback answers the dialog each of
// them shows. The callback stores the dialog's text under its Tag, saves a picture and then clicks
// OK or cancel according to the shared confirm flag. The first three calls are cancelled and the
// simulator's frames are counted; the flag is then switched and 875 is opened again. The steps
// must be started before the first report, because the answer has to come while OpenFeature is
// still waiting on the dialog.
TEST(GuiFiscalReports, ClosingReportsFromTheMenu) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path shots = fs::path(apptests::ShotDir()) / "fiscal";
    fs::create_directories(shots);
    testkit::TestServer server("gui-fiscal");
    device::FiscalPrinterSimulator sim;
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::map<int, std::string> texts;
    // Starts at a value other than the expected 0, so the check cannot pass without the count
    // having been taken.
    std::size_t framesAfterCancel = 99;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // The device as the start-up makes it when the setting is on.
        ws.Session().Nastr_1_703_800_14 = true;
        device::SetCurrentFiscalPrinter(std::make_unique<device::SerialFiscalPrinter>(
            sim.DevicePath(), 9600, device::FiscalLinkTimeouts{300, 3}));
        RegisterBuiltFeatures();
        InstallShellServices();
        bool confirm = false;
        testkit::GuiSteps steps(
            [&] {
                auto* dialog = dynamic_cast<printing::TCashNull*>(ui::App().ActiveModalForm());
                // A dialog whose cancel button is disabled is left for a later pass, so it is
                // neither pictured nor answered in that state.
                if (dialog == nullptr || !dialog->CncBtn.Enabled())
                    return;
                fe.Flush();
                texts[dialog->Tag()] = dialog->InfoCap.Caption();
                fe.SaveWindowImage(
                    *dialog,
                    (shots / ("cash-null-" + std::to_string(dialog->Tag()) + ".png")).string());
                if (confirm)
                    dialog->OkBtn.Click();
                else
                    dialog->CncBtn.Click();
            },
            400);
        steps.Start();
        OpenFeature(2, 890, 875, "875. Дневен финансов отчет с нулиране");
        OpenFeature(2, 890, 874, "874. Дневен финансов отчет без нулиране");
        OpenFeature(2, 891, 890, "890. Ежемесечно приключване на касов апарат");
        // Has to be read before confirm is switched; afterwards the count would include the frames
        // of the confirmed report.
        framesAfterCancel = sim.Frames().size();
        confirm = true;
        OpenFeature(2, 890, 875, "875. Дневен финансов отчет с нулиране");
        steps.Stop();
        // The printer talks to the simulator's device path, so it is released here while the
        // simulator still exists; sim outlives the block and is read below.
        device::SetCurrentFiscalPrinter(nullptr);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(texts[875], "ДНЕВЕН ФИНАНСОВ ОТЧЕТ С НУЛИРАНЕ");
    EXPECT_EQ(texts[874], "ДНЕВЕН ФИНАНСОВ ОТЧЕТ БЕЗ НУЛИРАНЕ");
    EXPECT_EQ(texts[890], "Ежемесечно приключване на касов апарат!!!");
    EXPECT_EQ(framesAfterCancel, 0u);
    // ASSERT ends the test on a wrong count, so the element access below cannot run past the end.
    ASSERT_EQ(sim.Commands().size(), 1u);
    EXPECT_EQ(sim.Commands()[0].Cmd, 0x45);
    EXPECT_EQ(sim.Commands()[0].Data, "0");
    EXPECT_EQ(sim.Closures(), 1);
}

} // namespace gui_fiscal_reports_test
} // namespace app
