// The service contracts from the main menu on the Qt front end (offscreen): 4/702/767 opens the
// contract card under its menu caption, 2/891/767 the invoicing window with "СПРАВКА" enabled and
// "Издаване на фактури" disabled, whose list shows the running contract that is due; both windows
// are saved as screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "contracts/TFmKart_UslDog.h"
#include "contracts/TUslDog_Spravka.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_service_contracts_menu_test {

namespace fs = std::filesystem;

// Seeds one due contract, then opens two windows through OpenFeature and copies what they show
// into locals, which are checked after the workstation and main window are gone. The card is
// modal, so a repeating timer has to photograph and cancel it while the opening call is still
// waiting. The invoicing window is an MDI child, so the test finds it in the child list once the
// call has returned and works its controls directly.
TEST(GuiServiceContractsMenu, TheCardAndTheInvoicingWindowOpenFromTheirRows) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "service-contracts";
    // Succeeds on an existing folder as well, so a repeated run writes over its earlier pictures.
    fs::create_directories(shots);
    testkit::TestServer server("gui-service-contracts");
    // Contract 31 of customer 1 for service 1, running and invoiced up to 31.03.2024.
    server.FirmExec(
        "INSERT INTO DBKart.Klienty (Id, Text_Text) SELECT '1', 'Демо клиент ООД' WHERE NOT "
        "EXISTS (SELECT 1 FROM DBKart.Klienty WHERE Id = '1');"
        "INSERT INTO DBSys.DOGU_KART (ID, DATA, KLIENT, TEXT_TEXT, FAKTKL, PERIOD, "
        "MEEC_FAKTURIRANE, SUMA, NACHPL, SCHETNAPR, OTST_MES, OTST_PR, BROQCH, Calc_Suma) VALUES "
        "('31', '2024-03-01', '1', 'ул. Примерна 1', '1', 3, 1, 60, '1', '2', 1, 1, 1, 0);"
        "INSERT INTO DBSys.DOGU_KARTUSL (ID_DOGU_KART, NRED, ID_USL, BROI, CENA, OTST_PR) VALUES "
        "('31', 1, '1', 2, 15, 1);"
        "INSERT INTO DBSys.DOGU_ACTIVNI (ID_DOGU_KART, ACTIVEN, DATA_ACTIVIRANE, FAKT_DO, "
        "DATA_FRA) VALUES ('31', 1, '2024-04-01', '2024-03-31', '2000-01-01')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    // issueEnabled starts as true, the opposite of the expected state, so that only a real reading
    // of the button can satisfy the check.
    bool found = false, reportEnabled = false, issueEnabled = true, cardShot = false,
         listShot = false, stopEnabled = false;
    std::string caption, suma;
    // Minus one is no possible record count, so a list that was never read differs from an empty
    // one.
    int groups = -1;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        // The total is compared as text, and this mask's two decimals are why 60 is expected as
        // "60.00".
        common::CurrentSession().AmountMask = "0.00";
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        ui::Timer look(nullptr, "LookAtTheCard");
        look.SetInterval(40);
        look.OnTimer = [&](ui::Component&) {
            // A message box takes the whole tick and leaves no entry in modals; the form behind it
            // waits for a later tick.
            if (fe.AnswerMessageBox())
                return;
            ui::Form* modal = ui::App().ActiveModalForm();
            // A form that already has a result is on its way out; skipping it keeps one window
            // from being listed twice.
            if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                return;
            modals.push_back(modal->Name() + ": " + modal->Caption());
            if (auto* card = dynamic_cast<contracts::TFmKart_UslDog*>(modal)) {
                stopEnabled = card->BitBtn3.Enabled();
                fe.Flush();
                cardShot = fe.SaveWindowImage(*card, (shots / "card.png").string());
            }
            // Applies to whatever modal form is active, so an unexpected one cannot hold the test
            // up, yet its name still shows in modals.
            modal->SetModalResult(ui::mrCancel);
        };
        look.SetEnabled(true);
        OpenFeature(4, 702, 767, "Договори по услуги");
        ui::App().ProcessMessages();
        // From here on no modal form is answered or recorded, so modals describes the opening of
        // the card alone.
        look.SetEnabled(false);
        OpenFeature(2, 891, 767, "Фактуриране по договори за услуги");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<contracts::TUslDog_Spravka*>(f)) {
                found = true;
                caption = w->Caption();
                reportEnabled = w->BitBtnSpr.Enabled();
                issueEnabled = w->B_Faktuirane.Enabled();
                // The date lies after 31.03.2024, up to which the seeded contract is invoiced, so
                // the contract is due and the list gets its one group.
                w->Bdate.SetText("15.04.2024");
                fe.ClickControl(w->BitBtnSpr);
                ui::App().ProcessMessages();
                groups = w->MTable1.RecordCount();
                suma = w->LSuma.Text();
                fe.Flush();
                listShot = fe.SaveWindowImage(*w, (shots / "invoicing.png").string());
                w->Close();
            }
        ui::App().ProcessMessages();
        main.reset();
    }
    ui::App().Reset();
    // Compares the whole list, so a second modal form fails the test just as a missing card does.
    EXPECT_EQ(modals, (std::vector<std::string>{"FmKart_UslDog: Договори по услуги"}));
    EXPECT_TRUE(stopEnabled);
    EXPECT_TRUE(cardShot);
    ASSERT_TRUE(found);
    EXPECT_EQ(caption, "Фактуриране по договори за услуги");
    EXPECT_TRUE(reportEnabled);
    EXPECT_FALSE(issueEnabled);
    EXPECT_EQ(groups, 1);
    EXPECT_EQ(suma, "60.00");
    EXPECT_TRUE(listShot);
}

} // namespace gui_service_contracts_menu_test
} // namespace app
