// The norms by production account and calculation item on both roads: the grid holds the rows of
// the account and item chosen (the item alone with no account), a new row takes both and shows
// its product's name, and a norm that is no number is refused in its cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "production/norms/TNKart_NRazhF.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"

namespace production {
namespace norms_by_item_test {

class NormsByItem : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.FirmExec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('P-1', 'Маса'), "
                   "('P-2', 'Стол'), ('P-3', 'Шкаф')");
        s.FirmExec("INSERT INTO DBProd.SmOsnPro (Smetka, Text1) VALUES ('611', 'Основно'), "
                   "('612', 'Спомагателно')");
        s.FirmExec("INSERT INTO DBProd.SmStatCalc (Smetka, Stat_ID, Text) VALUES "
                   "('611', 2, 'Материали'), ('611', 3, 'Труд'), ('612', 2, 'Материали')");
        s.FirmExec("INSERT INTO DBProd.NormiRN (Smetka, StatCalc, NIzdelie, Koef) VALUES "
                   "('611', 2, 'P-1', 1), ('611', 3, 'P-1', 2), ('612', 2, 'P-3', 3)");
    }

    ui::Owned<TNKart_NRazhF> Open() {
        auto form = ui::MakeForm<TNKart_NRazhF>();
        form->SetTitles("N Изделие", "Норма");
        form->Show();
        form->FormInit();
        return form;
    }

    void Choose(TNKart_NRazhF& form, const std::string& account, const std::string& item) {
        driver_.Focus(form.SmetkaE);
        driver_.SetText(form.SmetkaE, account);
        driver_.Focus(form.StatCalcE);
        driver_.SetText(form.StatCalcE, item);
        driver_.Focus(form.NRDBG);
    }

    static std::vector<std::string> Shown(TNKart_NRazhF& form) {
        std::vector<std::string> rows;
        for (int r = 0; r < form.NRDBG.RowCount(); ++r)
            rows.push_back(form.NRDBG.FieldTextAt(r, "Smetka") + "/" +
                           form.NRDBG.FieldTextAt(r, "StatCalc") + "/" +
                           form.NRDBG.FieldTextAt(r, "NIzdelie"));
        return rows;
    }
};

TEST_P(NormsByItem, TheGridHoldsTheAccountAndItemChosen) {
    auto form = Open();
    EXPECT_EQ(form->SmetkaE.Text(), "611");
    EXPECT_EQ(form->StatCalcE.Text(), "2");
    EXPECT_EQ(form->StatCalcL.Caption(), "Материали");
    Choose(*form, "611", "2");
    EXPECT_EQ(Shown(*form), (std::vector<std::string>{"611/2/P-1"}));
    // With no account the item is known to none, and its rows of every account show.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Choose(*form, "", "2");
    EXPECT_EQ(driver_.LastMessage(), "Не съществува статия на калкулация 2за сметка ");
    EXPECT_EQ(Shown(*form), (std::vector<std::string>{"611/2/P-1", "612/2/P-3"}));
    EXPECT_EQ(form->ActiveControl(), &form->StatCalcE);
}

TEST_P(NormsByItem, ANewRowTakesTheAccountAndItemAndShowsTheName) {
    auto form = Open();
    Choose(*form, "611", "2");
    driver_.PressKey(*form, ui::VK_INSERT);
    form->NRDBG.SetSelectedIndex(0);
    driver_.SetText(form->NRDBG, "P-2");
    form->NRDBG.SetSelectedIndex(2);
    driver_.SetText(form->NRDBG, "abc");
    EXPECT_EQ(driver_.LastMessage(), "Невалиден формат!!!");
    driver_.SetText(form->NRDBG, "0.75");
    ASSERT_TRUE(form->NRDBG.PostRow());
    EXPECT_EQ(Number("SELECT Koef FROM DBProd.NormiRN WHERE Smetka = '611' AND StatCalc = 2 AND "
                     "NIzdelie = 'P-2'"),
              0.75);
    std::vector<std::string> names;
    for (int r = 0; r < form->NRDBG.RowCount(); ++r)
        names.push_back(form->NRDBG.FieldTextAt(r, "IzdelieText"));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Маса", "Стол"}));
    driver_.Click(form->OKBtn);
}

// The coefficients of 3399 offer the workshops of Zvena without the codes that hold a point; the
// one chosen is written into the row and stored.
TEST_P(NormsByItem, TheCoefficientsOfferWholeWorkshops) {
    Exec("INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('10', 'Цех 1'), ('10.1', 'Линия'), "
         "('11', 'Цех 2')");
    auto form = ui::MakeForm<TNKart_NRazhF>();
    form->KartName = "KoefRN";
    form->FCTable = "Zvena";
    form->SetTitles("N Звено", "Коефицент");
    form->Show();
    form->FormInit();
    Choose(*form, "611", "2");
    driver_.PressKey(*form, ui::VK_INSERT);
    form->NRDBG.SetSelectedIndex(0);
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "Id", offered, data::Value("11"));
    driver_.DblClick(form->NRDBG);
    EXPECT_EQ(offered, (std::vector<std::string>{"10", "11"}));
    EXPECT_EQ(Value("SELECT NIzdelie FROM DBProd.KoefRN WHERE Smetka = '611' AND StatCalc = 2")
                  .AsString(),
              "11");
    EXPECT_EQ(form->NRDBG.FieldTextAt(0, "IzdelieText"), "Цех 2");
}

// A user with the right of the coefficients only cannot write a norm: the row stays in edit.
class NormsByItemRights : public NormsByItem {
protected:
    void Prepare(testkit::TestServer& s) override {
        NormsByItem::Prepare(s);
        s.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        s.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 4, 337, 3398), (12, 4, 337, 3399)");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
};

TEST_P(NormsByItemRights, AWriteWithoutTheRightIsRefused) {
    auto form = Open();
    Exec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12 AND Spotr_L3 = 3398");
    Choose(*form, "611", "2");
    driver_.PressKey(*form, ui::VK_INSERT);
    form->NRDBG.SetSelectedIndex(0);
    driver_.SetText(form->NRDBG, "P-2");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(form->NRDBG.PostRow());
    EXPECT_EQ(driver_.LastMessage(), "Нямате право на запис в таблица NormiRN");
    EXPECT_EQ(form->RCDS.State(), data::DataSetState::Insert);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBProd.NormiRN WHERE NIzdelie = 'P-2'").AsInteger(), 0);
}

PELVA_BOTH_MODES(NormsByItem);
PELVA_BOTH_MODES(NormsByItemRights);

} // namespace norms_by_item_test
} // namespace production
