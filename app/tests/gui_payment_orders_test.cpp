// The payment orders and the budget catalogues opened from the main menu on the Qt front end
// (offscreen): the leva order as a child window with the firm's name, bank and split bank code
// and account, the currency order as an ordinary window, the budget order as a child window, the
// three catalogue cards and the templates' table editor as modal windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "bank/TBudjPlatejno_Frm.h"
#include "bank/TPlatejnoCreditVal_Frm.h"
#include "bank/TPlatejno_Frm.h"
#include "common/ClientSession.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_payment_orders_test {

template <class T> T* Opened() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<T*>(f))
            return t;
    for (int i = 0; i < ui::App().ComponentCount(); ++i)
        if (auto* t = dynamic_cast<T*>(ui::App().Components(i)))
            return t;
    return nullptr;
}

TEST(GuiPaymentOrders, TheMenuOpensTheOrdersAndTheBudgetCatalogues) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-payment-orders");
    // The firm's data the main window reads at its start.
    server.FirmExec("UPDATE DBPelva.Firma SET ST_Value = CASE lower(ST_Name)"
                    " WHEN 'f_text' THEN 'Пелва ЕООД' WHEN 'f_banka' THEN 'Банка ДСК'"
                    " ELSE 'BNKXBGSF/BG80BNBG96611020345678' END"
                    " WHERE lower(ST_Name) IN ('f_text', 'f_banka', 'f_bkodsm')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string payer, bank, account, bic;
    bool levaChild = false, currencyNormal = false, budgetChild = false;
    std::vector<std::string> modals;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // The modal cards and the table editor: each is recorded and closed.
        testkit::ModalCanceller closer(modals);
        OpenFeature(1, 709, 7093, "7093. Платежно нареждане");
        ui::App().ProcessMessages();
        if (auto* f = Opened<bank::TPlatejno_Frm>()) {
            levaChild = f->GetFormStyle() == ui::FormStyle::MDIChild && f->Visible();
            payer = f->Naredil.Text();
            bank = f->DoBanka.Text();
            account = f->NSm.Text();
            bic = f->VidPl.Text();
            f->Close();
            ui::App().ProcessMessages();
        }
        OpenFeature(1, 709, 7097, "7097. Нареждане за валутен кредитен превод");
        ui::App().ProcessMessages();
        if (auto* f = Opened<bank::TPlatejnoCreditVal_Frm>()) {
            currencyNormal = f->GetFormStyle() == ui::FormStyle::Normal && f->Visible();
            f->Close();
            ui::App().ProcessMessages();
        }
        OpenFeature(1, 709, 7094, "7094. Платежно нареждане към бюджета");
        ui::App().ProcessMessages();
        if (auto* f = Opened<bank::TBudjPlatejno_Frm>()) {
            budgetChild = f->GetFormStyle() == ui::FormStyle::MDIChild && f->Visible();
            f->Close();
            ui::App().ProcessMessages();
        }
        for (int feature : {7081, 7082, 7083, 7084}) {
            OpenFeature(4, 708, feature, std::to_string(feature));
            ui::App().ProcessMessages();
        }
        main.reset();
    }
    ui::App().Reset();
    EXPECT_TRUE(levaChild);
    EXPECT_EQ(payer, "Пелва ЕООД");
    EXPECT_EQ(bank, "Банка ДСК");
    EXPECT_EQ(account, "BG80BNBG96611020345678");
    EXPECT_EQ(bic, "BNKXBGSF");
    EXPECT_TRUE(currencyNormal);
    EXPECT_TRUE(budgetChild);
    EXPECT_EQ(modals, (std::vector<std::string>{"FmBudj_Org: 7081", "FmWid_Pl: 7082",
                                                "FmWid_Budj_Ska: 7083", "Formnom: 7084"}));
}

} // namespace gui_payment_orders_test
} // namespace app
