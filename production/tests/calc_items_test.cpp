// The calculation items card on both roads: an item's expression evaluated element by element
// for a month, the detail box hidden when branches are kept, and the checks that refuse an item
// at save.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/ui/Application.h"
#include "production/costs/TFmKartDbl_StCalc.h"
#include "testing/FirmModes.h"

namespace production {
namespace calc_items_test {

// Exercises the calculation items card against three seeded items of account 611, of which only
// the third has an expression. One test evaluates that expression for March 2023, one checks when
// the detail box is shown, and one tries to save items with bad fields. The amounts in the
// expected message depend on the two-decimal mask that SetUp puts in the session.
class CalcItems : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        // 602 and 603: debit turnovers of March 2023.
        s.FirmExec("INSERT INTO DBProd.SmOsnPro (Smetka, Text1) VALUES ('611', 'Основно');"
                   "INSERT INTO DBProd.SmStatCalc (Smetka, Stat_ID, Text, KodPol, VzemaSeOt) "
                   "VALUES ('611', 1, 'Материали', 0, ''), ('611', 2, 'Заплати', 20, ''),"
                   " ('611', 3, 'Услуги', 20, 'D602,D603');"
                   "INSERT INTO DbSysA.S_OV_A (Godina, Smetka, DtM3) VALUES (2023, '602', 120),"
                   " (2023, '603', 30);");
    }
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "0.00";
    }
};

TEST_P(CalcItems, TheDetailedDisplayListsEachElementAndTheTotal) {
    auto card = ui::MakeForm<TFmKartDbl_StCalc>();
    card->Show();
    EXPECT_EQ(card->Num0.Text(), "611");
    EXPECT_EQ(card->N0Text.Caption(), "Основно");
    // Two steps forward lead to the third item, the one with the expression D602,D603.
    driver_.Click(card->btnNext);
    driver_.Click(card->btnNext);
    EXPECT_EQ(card->VzemaSeOtE.Text(), "D602,D603");
    EXPECT_TRUE(card->DetailCB.Visible());
    driver_.SetText(card->GodinaE, "2023");
    driver_.SetText(card->MesecE, "3");
    card->DetailCB.SetChecked(true);
    driver_.Click(card->CalcBtn);
    // The seeded debit turnovers for March are 120 and 30, so the elements are listed with these
    // amounts and the total is 150.
    EXPECT_EQ(driver_.LastMessage(), "Разбивка по елементи:\r\nD602 = 120.00\r\nD603 = 30.00\r\n"
                                     "\r\nОбща сума: 150.00");
}

TEST_P(CalcItems, BranchesHideTheDetailBox) {
    // Set before the card is made, because the box is checked right after the card is shown.
    common::SetNastr(4, 802, 700, 15, "True");
    auto card = ui::MakeForm<TFmKartDbl_StCalc>();
    card->Show();
    EXPECT_FALSE(card->DetailCB.Visible());
}

TEST_P(CalcItems, AnItemIsRefusedAtSaveForItsCodeItsSumOrItsExpression) {
    struct Case {
        std::string KodPol, Sbor, Expr, Message;
    };
    auto card = ui::MakeForm<TFmKartDbl_StCalc>();
    card->Show();
    // Each case breaks one field. "1,4" fails since the new item is itself number 4 and may sum
    // only items before it. In "D602,X602" the first element is valid, so the message names just
    // the second.
    for (const Case& c : {Case{"7", "", "", "Невалиден код на получаемост!"},
                          Case{"50", "1,4", "", "Статия 4 не е преди текущата!"},
                          Case{"20", "", "D602,X602", "Невалиден израз: X602"}}) {
        driver_.Click(card->btnNew);
        // The number is 4 in every round only if the refused items before it left nothing behind.
        ASSERT_EQ(card->Num.Text(), "4");
        card->TextE.SetText("Нова");
        card->KodPolE.SetText(c.KodPol);
        card->SborOtStatE.SetText(c.Sbor);
        card->VzemaSeOtE.SetText(c.Expr);
        driver_.Click(card->btnOK);
        EXPECT_EQ(driver_.LastMessage(), c.Message);
        // Leaves the refused entry, so the next round starts again from btnNew.
        driver_.Click(card->btnEsc);
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBProd.SmStatCalc").AsInteger(), 3);
    driver_.Click(card->btnNew);
    card->TextE.SetText("Сборна");
    card->KodPolE.SetText("50");
    // Items 1 and 3 both come before number 4, so this sum is accepted, and the list is stored as
    // typed.
    card->SborOtStatE.SetText("1,3");
    driver_.Click(card->btnOK);
    EXPECT_EQ(Value("SELECT SborOtStat FROM DBProd.SmStatCalc WHERE Stat_ID = 4").AsString(),
              "1,3");
}

PELVA_BOTH_MODES(CalcItems);

} // namespace calc_items_test
} // namespace production
