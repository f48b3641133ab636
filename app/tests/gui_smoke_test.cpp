// The program on the Qt front end (offscreen) against an in-process application server: the
// login window opens, the administrator logs in, and the main window opens; both are saved as
// screenshots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "admin/posting/PasswordHash.h"
#include "app/StartUp.h"
#include "app/TLogoForm.h"
#include "app/TMainForm.h"
#include "app/tests/ShotDir.h"
#include "appserver/AppServer.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_smoke_test {

namespace fs = std::filesystem;

using testkit::kAdminPassword;

// Runs the whole program through RunProgram against a listening test server, with its settings in
// a folder named after the process id. RunProgram returns only when the program ends, so a
// repeating step callback plays the user: it logs in at the login window, then photographs and
// closes the main window. The exit code and both pictures are checked afterwards.
TEST(GuiSmoke, LoginThenMainWindow) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string dir = core::TempRoot() + "/pelva-gui-" + std::to_string(::getpid());
    fs::remove_all(dir);
    fs::create_directories(dir + "/bin");
    ::setenv("PELVA_CONFIG_DIR", (dir + "/config").c_str(), 1);
    ::setenv("PELVA_DATA_DIR", (dir + "/local").c_str(), 1);

    testkit::TestServer server("gui");
    // Comes before the ini file is written, because that file carries the port the server reports.
    server.Listen();
    // The unnamed stream is destroyed at the end of the statement, so the file is closed and
    // complete before RunProgram starts; binary mode keeps the line ends as written.
    std::ofstream(dir + "/bin/pelva.ini", std::ios::binary)
        << "AppServerHost=127.0.0.1\r\nAppServerPort=" << server.Port()
        << "\r\nAppServerName=Локален сървър\r\n";

    const std::string shots = apptests::ShotDir();
    fs::create_directories(shots);
    int exitCode = -1;
    bool loginShot = false, mainShot = false;
    {
        qtfe::QtFrontEnd fe;
        ui::App().Reset();
        // Steps on a timer, since the login and the main loop run their own event loops.
        int ticks = 0;
        testkit::GuiSteps steps(
            [&] {
                ++ticks;
                if (auto* logo = dynamic_cast<TLogoForm*>(ui::App().ActiveModalForm())) {
                    // Login is entered once, though later ticks may still find the window open; if
                    // the picture fails, the flag stays false and the next tick repeats it all.
                    if (!loginShot) {
                        loginShot = fe.SaveWindowImage(*logo, shots + "/login.png");
                        logo->UserEdit.SetText("1");
                        logo->PassEdit.SetText(kAdminPassword);
                        logo->PassEditExit();
                        logo->StartBtnClick();
                    }
                    return;
                }
                // Login ticks count too: ticks 1 and 2 are refused, so the third is the earliest
                // that can take this picture.
                if (MainWindow() != nullptr && MainWindow()->Visible() && ticks > 2 && !mainShot) {
                    mainShot = fe.SaveWindowImage(*MainWindow(), shots + "/main.png");
                    // Closing the main window is what lets RunProgram return.
                    MainWindow()->Close();
                }
            },
            400);
        steps.Start();
        exitCode = RunProgram({}, dir + "/bin/pelva");
        steps.Stop();
        ui::App().Reset();
    }
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(loginShot);
    EXPECT_TRUE(mainShot);
    // The size limit catches a picture file that was created but holds next to nothing.
    EXPECT_GT(fs::file_size(shots + "/login.png"), 1000u);
    EXPECT_GT(fs::file_size(shots + "/main.png"), 1000u);
    server.Server().Stop();
    fs::remove_all(dir);
}

} // namespace gui_smoke_test
} // namespace app
