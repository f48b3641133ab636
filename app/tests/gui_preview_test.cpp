// From the main menu on the Qt front end (offscreen): the clients' credit limits (4/702/7952),
// its customer pick list (double click in the search field), "Печат" there: the preview window
// opens maximised on page 1 of the pick list's print; its screenshot is saved under
// <build>/app/screenshots/preview/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/TMainForm.h"
#include "app/tests/ShotDir.h"
#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Application.h"
#include "reporting/TPreview_form.h"
#include "sales/TLimit_Kart.h"
#include "testing/GuiSteps.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_preview_test {

namespace fs = std::filesystem;

// Walks through three nested modal windows with one step callback: the limits card opens the pick
// list, the pick list prints, and the preview is read and closed. OpenFeature is called once, and
// the callback does the rest by looking at the type of the active modal window and at the flags
// set so far. The windows then close in reverse order, preview, pick list, card, after which the
// steps are stopped and the results compared.
TEST(GuiPreview, PickListPrintOpensThePreviewMaximisedOnPageOne) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The last argument 0 in the setenv call above keeps a platform that is already set in the
    // environment.
    const fs::path shots = fs::path(apptests::ShotDir()) / "preview";
    fs::create_directories(shots);
    testkit::TestServer server("gui-preview");
    // Both clients belong to the pick list, but only client 15 has a limit row. The check at the
    // end looks for client 15 in the printed text.
    server.FirmExec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Клиент "
                    "Петнадесет'), ('16', 'Клиент Шестнадесет');"
                    "INSERT INTO DBKart.ZUQLimit_Kart (Cust, \"Limit\") VALUES ('15', 1000);");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    bool opened = false, printed = false, shot = false, maximised = false, helpClosed = false;
    int page = 0, pages = 0;
    std::string pageText;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        InstallShellServices();
        testkit::GuiSteps steps(
            [&] {
                ui::Form* modal = ui::App().ActiveModalForm();
                if (auto* preview = dynamic_cast<reporting::TPreview_form*>(modal)) {
                    // Once the picture is saved the preview has been handled, and a further step
                    // that still finds it does nothing. While saving fails, the flag stays false
                    // and the next step tries again.
                    if (shot)
                        return;
                    fe.Flush();
                    maximised = preview->GetWindowState() == ui::WindowState::Maximized;
                    page = preview->CurrentPage();
                    pages = preview->QRPreview1.Model().PageCount();
                    // Pages are indexed from 0 here, while CurrentPage counts from 1, so text
                    // index 0 and page 1 mean the same sheet.
                    pageText = preview->QRPreview1.Model().Pages()->PageText(0);
                    shot = fe.SaveWindowImage(*preview, (shots / "pick-list-print.png").string());
                    preview->CloseBTN.Click();
                } else if (auto* card = dynamic_cast<sales::TLimit_Kart*>(modal)) {
                    if (!opened) {
                        // The flag is set before the double click, because the pick list runs
                        // modally inside that call and further steps arrive meanwhile. When the
                        // card is active again, the set flag leads to Close.
                        opened = true;
                        card->edFindDblClick(); // the pick list, modal over the card
                    } else {
                        card->Close();
                    }
                } else if (auto* help = dynamic_cast<common::TFormHelp*>(modal)) {
                    if (!printed) {
                        // Set before the click for the same reason: the preview opens from it, and
                        // the pick list must not be printed a second time afterwards.
                        printed = true;
                        help->PrintBtn.Click();
                    } else if (!helpClosed) {
                        helpClosed = true;
                        help->ExitBtn.Click();
                        // Gives the pick list a definite cancel result after the exit click, so
                        // its modal loop ends without a choice.
                        help->SetModalResult(ui::mrCancel);
                    }
                }
            },
            400);
        steps.Start();
        OpenFeature(4, 702, 7952, "7952. Кредитни лимити на клиенти");
        steps.Stop();
        main.reset();
    }
    ui::App().Reset();
    // Takes the preview window factory out again, so that it does not stay set for tests that run
    // later in the same process.
    report::SetPreviewWindowFactory(nullptr);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(printed);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(maximised);
    // One page in all, and the preview stands on it.
    EXPECT_EQ(page, 1);
    EXPECT_EQ(pages, 1);
    EXPECT_NE(pageText.find("Клиент Петнадесет"), std::string::npos) << pageText;
    EXPECT_TRUE(helpClosed);
}

} // namespace gui_preview_test
} // namespace app
