// The catalogue-code dialogs over the firm's catalogues in both modes: pick lists, names, the
// checks that keep a dialog open, and the user's warehouses and contragents as the server
// answers for the session's user.
#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/FixedCodeForms.h"
#include "reporting/StepDialog.h"
#include "server/TServerMethods1Client.h"
#include "server/api/CallContext.h"
#include "server/api/UserRestrictions.h"
#include "testing/FirmModes.h"
#include "testing/day/TestDay.h"

namespace reporting {
namespace code_dialogs_test {

// Picks the row with the key in an open pick list.
void Pick(ui::TestDriver& driver, ui::Form& f, const std::string& key) {
    auto& w = dynamic_cast<common::TFormHelp&>(f);
    ASSERT_TRUE(w.CDSHelp.Locate("KF", {data::Value(key)}, {})) << key;
    driver.Click(w.OkBtn);
}

class CodeDialogs : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false);
        server.FirmExec(
            "INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), ('2', 'Цех'),"
            " ('3', 'Магазин');"
            "INSERT INTO DBPelva.FiltUsrSkl (UsrId, SKL, CustGroups) VALUES (12, '1,3', 'A');"
            "INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa, BlockFl) VALUES"
            " ('100', 'Алфа', 'A', 0), ('200', 'Бета', 'A', 1), ('300', 'Гама', 'B', 0);"
            "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Петър Касиеров');"
            "INSERT INTO DBKart.MatGr (Id, Text_Text) VALUES ('10', 'Болтове');"
            "INSERT INTO DBKart.MatGrCh (Id, Id1, Text_Text) VALUES ('10', '11', 'М8');");
    }
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    void AsUser12() { Relogin({12, "x1234"}); }

    common::CatalogLookupImpl lookup_; // as the program installs it
};

TEST_P(CodeDialogs, PermittedWarehousesOfTheUser) {
    AsUser12();
    std::string code;
    driver_.OnModal("TSkladForm", [&](ui::Form& f) {
        auto& d = static_cast<TSkladForm&>(f);
        driver_.SetText(d.NSkladE, "2");
        driver_.Click(d.BitBtn1);
        EXPECT_EQ(driver_.LastMessage(), "Липсват права за работа с този склад!!!");
        EXPECT_EQ(f.ActiveControl(), &d.NSkladE);
        driver_.SetText(d.NSkladE, "");
        driver_.Click(d.BitBtn1);
        EXPECT_EQ(driver_.LastMessage(), "Няма такъв склад в картотеката!");
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        driver_.SetText(d.NSkladE, "3");
        driver_.Click(d.BitBtn1);
        EXPECT_EQ(d.NSkladL.Caption(), "Магазин");
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_TRUE(AskWarehouse(code, "Склад"));
    EXPECT_EQ(code, "3");

    // The server answers for the session's user, whatever the dialog did.
    EXPECT_FALSE(Ws().Proxy().UserMayUse(1, "2"));
    EXPECT_TRUE(Ws().Proxy().UserMayUse(1, "1"));
    EXPECT_FALSE(Ws().Proxy().UserMayUse(1, ""));
    EXPECT_FALSE(Ws().Proxy().UserMayUse(2, "300")); // a contragent of another group
    EXPECT_TRUE(Ws().Proxy().UserMayUse(2, "100"));
}

TEST_P(CodeDialogs, UserWithoutAListMayLeaveTheWarehouseEmpty) {
    std::string code = "x";
    driver_.OnModal("TSkladForm", [&](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    EXPECT_TRUE(AskWarehouse(code, ""));
    EXPECT_EQ(code, "");
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST(UserRestrictions, TheHelperReadsTheUserOfTheCall) {
    testkit::TestServer server("user-restrictions");
    server.FirmExec("INSERT INTO DBPelva.FiltUsrSkl (UsrId, SKL) VALUES (12, ' 1, 3 ');");
    auto firm = server.OpenFirm();
    server::CallContext ctx;
    ctx.UserId = 12;
    EXPECT_TRUE(server::WarehousePermitted(ctx, *firm, "3"));
    EXPECT_FALSE(server::WarehousePermitted(ctx, *firm, "2"));
    EXPECT_FALSE(server::WarehousePermitted(ctx, *firm, "1,3")); // one warehouse, not a list
    ctx.UserId = 13;                                             // no row: no restriction
    EXPECT_TRUE(server::WarehousePermitted(ctx, *firm, "2"));
    ctx.UserId = 0; // not logged in
    EXPECT_FALSE(server::WarehousePermitted(ctx, *firm, "2"));
}

TEST_P(CodeDialogs, ContragentListBlockedAndUnknown) {
    std::string code;
    driver_.OnModal("TNDostForm", [&](ui::Form& f) {
        auto& d = static_cast<TNDostForm&>(f);
        EXPECT_EQ(d.NDostL.Caption(), "Доставчик");
        driver_.PressKey(f, ui::VK_F10);
        EXPECT_EQ(d.IzpE.Caption(), "Алфа");
        driver_.DblClick(d.NIzpE);
        EXPECT_EQ(d.NIzpE.Text(), "100,300");
        driver_.Click(d.BitBtn1); // a list is taken unchecked
    });
    driver_.OnModal("FormHelp", [&](ui::Form& f) { Pick(driver_, f, "100"); });
    driver_.OnModal("FormHelp", [&](ui::Form& f) { Pick(driver_, f, "300"); });
    EXPECT_TRUE(AskContragent("Доставчик", code));
    EXPECT_EQ(code, "100,300");

    driver_.OnModal("TNDostForm", [&](ui::Form& f) {
        auto& d = static_cast<TNDostForm&>(f);
        driver_.SetText(d.NIzpE, "200");
        driver_.Click(d.BitBtn1);
        EXPECT_EQ(driver_.LastMessage(),
                  "Този код: 200 е блокиран или забранен (спрян от употреба)!");
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        driver_.SetText(d.NIzpE, "999");
        driver_.Click(d.BitBtn1);
        EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката на контрагентите!");
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        driver_.Click(d.BitBtn2);
    });
    EXPECT_EQ(AskContragentStep("Клиент", code, true, "", false), kStepExit);
    EXPECT_EQ(code, "999");
}

TEST_P(CodeDialogs, ContragentOutsideTheCallersConditionOrTheUsersGroups) {
    AsUser12();
    std::string code;
    driver_.OnModal("TNDostForm", [&](ui::Form& f) {
        auto& d = static_cast<TNDostForm&>(f);
        driver_.SetText(d.NIzpE, "100' OR '1'='1");
        driver_.Click(d.BitBtn1);
        EXPECT_EQ(driver_.LastMessage(), "Ограничен достъп!");
        EXPECT_EQ(d.NIzpE.Text(), "");
        driver_.SetText(d.NIzpE, "300"); // meets the condition, not the user's groups
        driver_.Click(d.BitBtn1);
        EXPECT_EQ(driver_.Messages().size(), 2u);
        driver_.SetText(d.NIzpE, "100");
        driver_.Click(d.BitBtn1);
    });
    EXPECT_TRUE(AskContragentStep("Клиент", code, false, "Grupa IN ('A', 'B')", true) == kStepOk);
    EXPECT_EQ(code, "100");
}

TEST_P(CodeDialogs, UnknownMolIsAskedAgainUntilExit) {
    std::string code;
    driver_.OnModal("TMolForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NSkladE"), "55");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("TMolForm", [&](ui::Form& f) {
        EXPECT_EQ(f.FindControl("NSkladE")->Text(), "");
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(AskMol(code));
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв МОЛ в картотеката!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(CodeDialogs, WrongGroupKeepsTheDialogOpenUntilCorrectedOrEmptied) {
    std::string code;
    driver_.OnModal("TFGrupa1", [&](ui::Form& f) {
        auto& d = static_cast<TFGrupa1&>(f);
        driver_.SetText(d.NIzpE, "99");
        driver_.PressKey(f, ui::VK_ESCAPE);
        EXPECT_EQ(driver_.LastMessage(), "Номер: 99 липсва в картотеката!");
        driver_.SetText(d.NIzpE, "");
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(AskGroup("Група", code, ""));
    EXPECT_EQ(code, "");

    // A subgroup is looked up with its values bound.
    driver_.OnModal("TFGrupa2", [&](ui::Form& f) {
        auto& d = static_cast<TFGrupa2&>(f);
        EXPECT_EQ(d.Lookup("11", false).value_or(""), "М8");
        EXPECT_FALSE(d.Lookup("11' OR '1'='1", false));
        driver_.SetText(d.NIzpE, "11");
        driver_.Click(d.BitBtn1);
    });
    EXPECT_TRUE(AskSubgroup("Подгрупа", "10", code, ""));
    EXPECT_EQ(code, "11");
}

TEST_P(CodeDialogs, CatalogCodeGivesThePickedNameOrNothingForATypedCode) {
    std::string code = "preset";
    driver_.OnModal("TUniBoxForm", [&](ui::Form& f) {
        EXPECT_EQ(f.FindControl("Edit1")->Text(), ""); // the caller's code is no preset
        driver_.PressKey(f, ui::VK_F10);
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("FormHelp", [&](ui::Form& f) { Pick(driver_, f, "3"); });
    EXPECT_TRUE(AskCatalogCode(code, "Склад", "FBDATA", "Skld", "Id", "Text_Text", "", 999, 999,
                               999, 1, "", 0));
    EXPECT_EQ(code, "Магазин");

    driver_.OnModal("TUniBoxForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "3");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    EXPECT_TRUE(AskCatalogCode(code, "Склад", "FBDATA", "Skld", "Id", "Text_Text", "", 999, 999,
                               999, 1, "", 0));
    EXPECT_EQ(code, "");
}

TEST_P(CodeDialogs, CashierIsAskedAgainWhileEmpty) {
    std::string code;
    driver_.OnModal("TUniABoxForm", [&](ui::Form& f) {
        EXPECT_EQ(f.FindControl("KindL")->Caption(), "Касиер:");
        driver_.Click(*f.FindControl("BackBtn"));
    });
    driver_.OnModal("TUniABoxForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "7");
        driver_.Click(*f.FindControl("BackBtn"));
    });
    EXPECT_EQ(AskCashierStep(code, true), kStepBack);
    EXPECT_EQ(code, "7");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(CodeDialogs, CatalogCodePromptOpensInItsField) {
    std::string code;
    driver_.OnModal("TUniABoxForm", [&](ui::Form& f) {
        EXPECT_EQ(f.ActiveControl(), f.FindControl("Edit1"));
        driver_.Click(*f.FindControl("ExitBtn"));
    });
    EXPECT_FALSE(AskCashier(code));
}

TEST_P(CodeDialogs, CurrencyRateOfTodayAndOfTheBaseCurrency) {
    Exec("INSERT INTO DBKart.ValutenKurs (Valuta, Data, Kurs) VALUES ('2', '" +
         core::ToIsoDate(testkit::Today()) + "', 1.95583), ('2', '2001-01-01', 9);");
    common::CurrentSession().Nastr_4_802_700_5 = "1";
    common::CurrentSession().RateMask = "0.0000";
    std::string code = "2";
    driver_.OnModal("TVidValutaForm", [&](ui::Form& f) {
        EXPECT_EQ(f.FindControl("Vk")->Text(), "1.9558");
        driver_.SetText(*f.FindControl("Vk"), "0");
        driver_.Focus(*f.FindControl("VidValutaE")); // leaving the rate
        EXPECT_EQ(f.FindControl("Vk")->Text(), "1.9558");
        driver_.SetText(*f.FindControl("Vk"), "2");
        driver_.Focus(*f.FindControl("Vk"));
        EXPECT_EQ(f.FindControl("Vk")->Text(), "2"); // a typed rate stays
        driver_.Click(*f.FindControl("OkBtn"));
    });
    EXPECT_TRUE(AskCurrency(code, true));
    EXPECT_EQ(code, "2,2,EUR");

    code = "1";
    driver_.OnModal("TVidValutaForm", [&](ui::Form& f) {
        EXPECT_EQ(f.FindControl("VVE")->Caption(), "лева");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    EXPECT_TRUE(AskCurrency(code, true));
    EXPECT_EQ(code, "1,1.0000,лв.");
}

PELVA_BOTH_MODES(CodeDialogs);

} // namespace code_dialogs_test
} // namespace reporting
