// The fixed-asset register from the main menu on the Qt front end (offscreen), on the firm a new
// installation seeds, on both roads: 4/901/773 opens the asset card under its menu caption, a new
// asset is numbered 1 and saved with the seed's accounts and unit; 4/901/779 saves the settings;
// 4/901/775 opens "Изключения".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "assets/TFmKart_DA.h"
#include "assets/TfmDA_Izkl.h"
#include "assets/TfmDA_Params.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_asset_register_menu_test {

namespace fs = std::filesystem;

// Drives three modal windows of the fixed-asset menu from a timer while the test opens them one
// after another. Each tick first answers a pending message box, then takes the active modal form
// and acts by its type, so it is the timer callback that fills in, confirms and closes the
// windows. What it sees goes into locals declared outside the workstation's block, and the
// expectations run once the windows are gone. The stored rows are then read from the firm opened
// through the test server.
class GuiAssetRegisterMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiAssetRegisterMenu, TheCardSavesANewAssetAndTheSettingsAreSaved) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // PELVA_TEST_OUT chooses where the picture goes; without it the temp root is used. The folder
    // must exist before the image is saved, and one left by an earlier run is no error.
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "asset-register-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-asset-register-menu",
                               [](appserver::ServerOptions& o) { o.DemoRows = true; });
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> messages;
    std::string cardCaption, numberCaption, proposed, paramsCaption, izklCaption;
    bool shot = false;
    {
        testkit::Workstation ws(server, GetParam());
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        int step = 0, waits = 0;
        ui::Timer look(nullptr, "WorkTheWindows");
        look.SetInterval(40);
        look.OnTimer = [&](ui::Component&) {
            // A box lies over the form that raised it, so a tick that answers one stops here and
            // leaves the form for the next tick.
            if (auto text = fe.AnswerMessageBox()) {
                messages.push_back(*text);
                return;
            }
            ui::Form* modal = ui::App().ActiveModalForm();
            if (auto* card = dynamic_cast<assets::TFmKart_DA*>(modal)) {
                // The step counts the ticks that found the card: 0 pictures it as opened and
                // clicks btnNew, 1 fills it in and clicks btnOK, and a later one cancels it.
                switch (step++) {
                case 0:
                    cardCaption = card->Caption();
                    numberCaption = card->Label1.Caption();
                    fe.Flush();
                    shot = fe.SaveWindowImage(*card, (shots / "asset-card.png").string());
                    fe.ClickControl(card->btnNew);
                    break;
                case 1:
                    // The click on "Нов" may still be on its way on a busy machine.
                    if (card->Num.Text().empty() && ++waits < 250) {
                        // The switch has already moved the step on to 2; left there, the next tick
                        // would cancel the card with nothing typed. At 40 ms a tick the 249
                        // retries last about 10 seconds. After that the card is filled in even
                        // without a number, so the check of the proposed number fails instead of
                        // the wait going on for ever.
                        step = 1;
                        return;
                    }
                    proposed = card->Num.Text();
                    card->Ime.SetText("Струг");
                    card->BalSmetka.Code.SetText("2041");
                    card->AmSmetka.Code.SetText("2414");
                    card->cbMiarka.UserSelect(0);
                    fe.ClickControl(card->btnOK);
                    break;
                default:
                    card->SetModalResult(ui::mrCancel);
                    break;
                }
                return;
            }
            if (auto* params = dynamic_cast<assets::TfmDA_Params*>(modal)) {
                // The caption doubles as a flag: once it is noted, later ticks leave the window
                // alone, so OKBtn is clicked once even if the window is still closing.
                if (params->ModalResult() == ui::mrNone && paramsCaption.empty()) {
                    paramsCaption = params->Caption();
                    fe.ClickControl(params->OKBtn);
                }
                return;
            }
            if (auto* izkl = dynamic_cast<assets::TfmDA_Izkl*>(modal)) {
                izklCaption = izkl->Caption();
                izkl->SetModalResult(ui::mrOk);
            }
        };
        // The timer has to run before the first window opens, since its callback is what answers
        // the modal windows. It is switched off before the main form is destroyed.
        look.SetEnabled(true);
        OpenFeature(4, 901, 773, "Картотека - Дълготрайни активи");
        ui::App().ProcessMessages();
        OpenFeature(4, 901, 779, "Настройки на дълготрайните активи");
        ui::App().ProcessMessages();
        OpenFeature(4, 901, 775, "Изключения");
        ui::App().ProcessMessages();
        look.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(cardCaption, "Картотека - Дълготрайни активи");
    EXPECT_EQ(numberCaption, "Инв. №");
    EXPECT_TRUE(shot);
    EXPECT_EQ(proposed, "1");
    auto firm = server.OpenFirm();
    // Gr and Zveno_ID may be NULL and are turned into empty text, so the expected value ends in a
    // bare slash. A NULL in one of the other columns would make the whole joined text NULL. The 1
    // before that slash is the unit stored for the first entry of cbMiarka.
    EXPECT_EQ(firm->Db()
                  .QueryValue("SELECT Ime || '/' || Bal_smetka || '/' || AmSmetka || '/' || "
                              "Miarka_ID || '/' || coalesce(Gr, '') || coalesce(Zveno_ID, '') "
                              "FROM DBKart.DA_Main WHERE INV_N = '1'")
                  .AsString(),
              "Струг/2041/2414/1/");
    EXPECT_EQ(paramsCaption, "Настройки на дълготрайните активи");
    // One list gathers the boxes of all three windows, so this also requires that saving the card
    // and leaving the exceptions raise none.
    EXPECT_EQ(messages, std::vector<std::string>{"Настройките са записани!"});
    EXPECT_EQ(firm->Db()
                  .QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 901 "
                              "AND Nomer = 779 AND VidNastr = 1")
                  .AsString(),
              "False");
    EXPECT_EQ(izklCaption, "Изключения");
}

INSTANTIATE_TEST_SUITE_P(, GuiAssetRegisterMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_asset_register_menu_test
} // namespace app
