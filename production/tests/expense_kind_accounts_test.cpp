// The expense-kind accounts card on both roads: its launcher refuses without the production
// account, a new row takes over the kind and account of the row shown with the first free code,
// and a code in use is replaced by the first free one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ui/Application.h"
#include "production/costs/TFmKart_Uk60MSM.h"
#include "testing/FirmModes.h"

namespace production {
namespace expense_kind_accounts_test {

class ExpenseKindAccounts : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.FirmExec("INSERT INTO DBProd.Ukaz60MSM (ID, VidRazhod, RazhodText, MSmetka, SmetkaText) "
                   "VALUES (1, '10', '', '601', ''), (2, '11', '', '602', ''), "
                   "(3, '11', '', '602', ''), (4, '12', '', '6021', '')");
    }
};

TEST_P(ExpenseKindAccounts, WithoutTheProductionAccountNothingOpens) {
    const std::size_t shown = driver_.ShownForms().size();
    OpenExpenseKindAccountsCard("Сметки по видове разходи", "Ukaz60MSM");
    EXPECT_EQ(driver_.LastMessage(), "Липсва сметка ");
    EXPECT_EQ(driver_.ShownForms().size(), shown);
}

TEST_P(ExpenseKindAccounts, ANewRowTakesOverTheShownRowWithTheFirstFreeCode) {
    auto made = ui::MakeForm<TFmKart_Uk60MSM>("Ukaz60MSM");
    TFmKart_Uk60MSM& card = *made;
    card.Show();
    card.GoToKey("4");
    EXPECT_EQ(card.VidRazhod.Text(), "12");
    driver_.Click(card.btnNew);
    EXPECT_EQ(card.Num.Text(), "5");
    EXPECT_EQ(card.VidRazhod.Text(), "12");
    EXPECT_EQ(card.MSmetka.Text(), "6021");
    driver_.Click(card.btnNew);
    EXPECT_EQ(driver_.LastMessage(), "Направете запис или отказ!");

    driver_.Focus(card.Num);
    driver_.SetText(card.Num, "2");
    driver_.Focus(card.MSmetka);
    EXPECT_EQ(driver_.LastMessage(), "Съществуващ код");
    EXPECT_EQ(card.Num.Text(), "5");
    EXPECT_EQ(card.ActiveControl(), &card.Num);
    driver_.Focus(card.MSmetka);
    driver_.Focus(card.VidRazhod);
    EXPECT_EQ(card.SmetkaText.Text(), "Разходи за наеми");
    driver_.Click(card.btnOK);
    EXPECT_EQ(Value("SELECT VidRazhod || ':' || MSmetka || ':' || SmetkaText FROM "
                    "DBProd.Ukaz60MSM WHERE ID = 5")
                  .AsString(),
              "12:6021:Разходи за наеми");
}

PELVA_BOTH_MODES(ExpenseKindAccounts);

} // namespace expense_kind_accounts_test
} // namespace production
