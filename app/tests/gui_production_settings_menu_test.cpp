// The production settings from the main menu on the Qt front end (offscreen), on a fresh firm:
// 6/30/311 opens the settings window modally, and the production account saved there lets
// 4/337/3363 open the expense-kind accounts card.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "production/costs/TFmKart_Uk60MSM.h"
#include "production/costs/TProNasForm.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_production_settings_menu_test {

TEST(GuiProductionSettingsMenu, TheSettingsWindowOpensModallyAndItsAccountOpensTheCard) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-production-settings");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> seen;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // The settings window gets its production account and is saved; the card is closed.
        ui::Timer answer(nullptr, "Answer");
        answer.SetInterval(50);
        answer.OnTimer = [&seen](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                return;
            if (auto* f = dynamic_cast<production::TProNasForm*>(modal)) {
                seen.push_back("settings: " + f->Caption());
                f->EdPro.SetText("611");
                f->BtnZapisClick();
            } else if (auto* card = dynamic_cast<production::TFmKart_Uk60MSM*>(modal)) {
                seen.push_back("card: " + card->Caption());
                card->SetModalResult(ui::mrCancel);
            } else {
                seen.push_back("other: " + modal->Caption());
                modal->SetModalResult(ui::mrCancel);
            }
        };
        answer.SetEnabled(true);
        OpenFeature(6, 30, 311, "Настройка на модул Производство");
        ui::App().ProcessMessages();
        OpenFeature(4, 337, 3363, "Сметки по видове разходи");
        ui::App().ProcessMessages();
        answer.SetEnabled(false);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(seen, (std::vector<std::string>{"settings: Настройка на модул Производство",
                                              "card: Сметки по видове разходи"}));
}

} // namespace gui_production_settings_menu_test
} // namespace app
