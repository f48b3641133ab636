// The production card files on both roads: the norms of a calculation item show and write that
// item's rows only, a new norm never takes the product shown, a code in use in the expense kinds
// is replaced by the first free one, and each card takes its first row on a fresh firm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "platform/ui/Application.h"
#include "production/Launchers.h"
#include "production/ProductionCards.h"
#include "production/norms/TFmKart_NormRazh.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"

namespace production {
namespace production_cards_test {

class ProductionCards : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.FirmExec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('P-1', 'Маса'), "
                   "('P-2', 'Стол'), ('P-3', 'Шкаф')");
        s.FirmExec("INSERT INTO DBKart.StatCalc (ID, Text) VALUES (7, 'Труд'), (8, 'Енергия')");
        s.FirmExec("INSERT INTO DBKart.NormRazh (IzdelieID, StatID, Stojn) VALUES "
                   "('P-1', 7, 2), ('P-3', 7, 3), ('P-1', 8, 4)");
    }
};

// "Норми на разход" of item 7: its rows only; a new row copied from P-1 starts without a product
// and is stored under item 7.
TEST_P(ProductionCards, TheNormsOfAnItemShowAndWriteThatItemOnly) {
    auto made = ui::MakeForm<TFmKart_StatCalc>();
    TFmKart_StatCalc& items = *made;
    items.Show();
    items.GoToKey("7");
    ASSERT_EQ(items.TextE.Text(), "Труд");
    std::vector<std::string> shown;
    std::string item, newCode, stored;
    driver_.OnModal("FmKart_NormRazh", [&](ui::Form& form) {
        auto& card = dynamic_cast<TFmKart_NormRazh&>(form);
        item = card.StatL.Caption();
        for (card.GoToKey("");; driver_.Click(card.btnNext)) {
            if (!shown.empty() && shown.back() == card.Num.Text())
                break;
            shown.push_back(card.Num.Text());
        }
        card.GoToKey("P-1");
        EXPECT_EQ(card.CodeL.Caption(), "Маса");
        driver_.Click(card.btnNew);
        newCode = card.Num.Text();
        driver_.SetText(card.Num, "P-2");
        driver_.SetText(card.StojnE, "1.5");
        driver_.Click(card.btnOK);
        stored = card.CodeL.Caption();
        form.Close();
    });
    driver_.Click(items.NormBtn);
    EXPECT_EQ(item, "7 - Труд");
    EXPECT_EQ(shown, (std::vector<std::string>{"P-1", "P-3"}));
    EXPECT_EQ(newCode, "");
    EXPECT_EQ(stored, "Стол");
    EXPECT_EQ(Value("SELECT StatID || ':' || Stojn FROM DBKart.NormRazh WHERE IzdelieID = 'P-2'")
                  .AsString(),
              "7:1.5");
}

// A norm that is no number is refused in the field and nothing is written.
TEST_P(ProductionCards, ANormThatIsNoNumberIsRefused) {
    auto card = ui::MakeForm<TFmKart_NormRazh>(false);
    card->SetItem("8", "Енергия");
    card->Show();
    driver_.Click(card->btnNew);
    driver_.SetText(card->Num, "P-2");
    driver_.SetText(card->StojnE, "abc");
    driver_.Click(card->btnOK);
    EXPECT_FALSE(driver_.LastMessage().empty());
    EXPECT_TRUE(card->Fl);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBKart.NormRazh WHERE IzdelieID = 'P-2'").AsInteger(), 0);
}

// From the menu the item is chosen first; leaving the list opens nothing.
TEST_P(ProductionCards, TheMenuNormsAskTheItemFirst) {
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "ID", offered);
    std::string text;
    EXPECT_EQ(AskNormsItem(text), "");
    EXPECT_EQ(offered, (std::vector<std::string>{"7", "8"}));
    testkit::AnswerPickList(driver_, "ID", offered, data::Value(8));
    EXPECT_EQ(AskNormsItem(text), "8");
    EXPECT_EQ(text, "Енергия");
}

class ExpenseKindsOfGroups : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    common::CatalogLookupImpl lookup_;

    void Prepare(testkit::TestServer& s) override {
        s.FirmExec("INSERT INTO DBProd.UkazMS (ID, GrMat, StatID) VALUES (1, '10', '1'), "
                   "(2, '11', '2'), (3, '12', '2'), (4, '13', '3')");
    }
};

TEST_P(ExpenseKindsOfGroups, ACodeInUseGivesWayToTheFirstFreeOne) {
    auto card = ui::MakeForm<TFmKart_Ukaz>();
    card->Show();
    driver_.Click(card->btnNew);
    driver_.Focus(card->Num);
    driver_.SetText(card->Num, "4");
    driver_.Focus(card->GrMatE);
    EXPECT_EQ(driver_.LastMessage(), "Съществуващ код");
    EXPECT_EQ(card->Num.Text(), "5");
    EXPECT_EQ(card->ActiveControl(), &card->Num);
}

// The cost kinds of the production account's level are offered only while a card is edited.
TEST_P(ExpenseKindsOfGroups, TheCostKindsAreOfferedOnlyWhileEditing) {
    Exec("INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip) VALUES ('901', 'Видове разходи', 1)");
    Exec("INSERT INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text) VALUES ('901', '3', 'Транспорт'), "
         "('901', '4', 'Енергия'), ('902', '5', 'Друго')");
    auto card = ui::MakeForm<TFmKart_Ukaz>();
    card->MSL1 = "901";
    card->Show();
    driver_.DblClick(card->StatIDE);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    driver_.Click(card->btnNew);
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "KF", offered, data::Value("4"));
    driver_.DblClick(card->StatIDE);
    EXPECT_EQ(offered, (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(card->StatIDE.Text(), "4");
    EXPECT_EQ(card->StatTextE.Text(), "Енергия");
}

TEST_P(ExpenseKindsOfGroups, WithoutTheProductionAccountNoLevel) {
    EXPECT_EQ(ProductionAccountLevel(), "");
    EXPECT_EQ(driver_.LastMessage(), "Липсва сметка ");
}

// The expense kind of a group read with a default: the first row of a doubled key, "2" for a key
// absent or for names the firm does not have.
TEST_P(ExpenseKindsOfGroups, LookupWithDefaultReadsTheFirstRowOrGivesTwo) {
    Exec("INSERT INTO DBProd.UkazMS (ID, GrMat, StatID) VALUES (6, '13', '9')");
    std::string res;
    LookupWithDefault("DBProd", "UkazMS", "GrMat", res, false, "13", "StatID");
    EXPECT_EQ(res, "3");
    LookupWithDefault("DBProd", "UkazMS", "ID", res, false, "2", "GrMat");
    EXPECT_EQ(res, "11");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    LookupWithDefault("DBProd", "UkazMS", "GrMat", res, true, "77", "StatID");
    EXPECT_EQ(res, "2");
    EXPECT_EQ(driver_.LastMessage(), "Не същестува GrMat = '77' по подразбиране - StatID = '2'!");
    const struct {
        const char *Db, *Table, *Key, *Return;
    } refused[] = {{"DBProd", "UkazMS", "GrMat", "StatID FROM DBKart.Mat --"},
                   {"DBProd", "Nope", "GrMat", "StatID"},
                   {"Temp", "UkazMS", "GrMat", "StatID"},
                   {"DBProd", "UkazMS", "Nope", "StatID"}};
    for (const auto& r : refused) {
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        res = "x";
        LookupWithDefault(r.Db, r.Table, r.Key, res, false, "13", r.Return);
        EXPECT_EQ(res, "2") << r.Table << "." << r.Key;
    }
}

// On the firm as it is seeded each card takes a row from the window: a resource kind after the
// seeded ones, and the first worker, group of work places, expense kind of a group, base price,
// calculation item and norm of that item.
class FreshFirmCards : public testkit::FirmModes {};

TEST_P(FreshFirmCards, EachCardTakesItsFirstRow) {
    const auto fill = [this](catalogs::TFmKart& card,
                             std::initializer_list<std::pair<ui::Edit*, const char*>> values) {
        card.Show();
        driver_.Click(card.btnNew);
        EXPECT_EQ(card.Num.Text(), "1") << card.Caption();
        for (const auto& [edit, text] : values)
            driver_.SetText(*edit, text);
        driver_.Click(card.btnOK);
        EXPECT_FALSE(card.Fl) << card.Caption() << ": " << driver_.LastMessage();
    };
    const int kinds = static_cast<int>(Value("SELECT COUNT(*) FROM DBProd.Needs").AsInteger());
    {
        auto card = ui::MakeForm<TFm_Needs>();
        card->Show();
        driver_.Click(card->btnNew);
        driver_.SetText(card->TextE, "Труд");
        driver_.SetText(card->GroupE, "1");
        driver_.Click(card->btnOK);
        EXPECT_FALSE(card->Fl) << driver_.LastMessage();
    }
    {
        auto card = ui::MakeForm<TFmKart_Workers>();
        fill(*card, {{&card->TextE, "Иван Петров"}, {&card->CenaE, "12.5"}});
    }
    {
        auto card = ui::MakeForm<TFmKart_WrkGrps>();
        fill(*card, {{&card->TextE, "Шивачи"}, {&card->MqrkaE, "1"}});
    }
    {
        auto card = ui::MakeForm<TFmKart_Ukaz>();
        fill(*card, {{&card->GrMatE, "10"}, {&card->StatIDE, "2"}});
    }
    {
        auto card = ui::MakeForm<TFmKart_MatBCena>();
        card->Show();
        driver_.Click(card->btnNew);
        driver_.SetText(card->Num, "M-1");
        driver_.SetText(card->BCenaE, "3.20");
        driver_.SetText(card->ValutaE, "1");
        driver_.Click(card->btnOK);
        EXPECT_FALSE(card->Fl) << driver_.LastMessage();
    }
    auto items = ui::MakeForm<TFmKart_StatCalc>();
    fill(*items, {{&items->TextE, "Материали за 611"}, {&items->KodPolE, "0"}});
    driver_.OnModal("FmKart_NormRazh", [this](ui::Form& form) {
        auto& card = dynamic_cast<TFmKart_NormRazh&>(form);
        EXPECT_EQ(card.Num.Text(), "");
        driver_.Click(card.btnNew);
        driver_.SetText(card.Num, "P-1");
        driver_.SetText(card.StojnE, "2");
        driver_.Click(card.btnOK);
        form.Close();
    });
    driver_.Click(items->NormBtn);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBProd.Needs WHERE Text_text = 'Труд'").AsInteger(), 1);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBProd.Needs").AsInteger(), kinds + 1);
    EXPECT_EQ(Number("SELECT Cena FROM DBProd.WORKERS WHERE ID = 1"), 12.5);
    EXPECT_EQ(
        Value("SELECT Text_Text || ':' || MqrkaID FROM DBProd.WRKGRPS WHERE ID = 1").AsString(),
        "Шивачи:1");
    EXPECT_EQ(Value("SELECT GrMat || ':' || StatID FROM DBProd.UkazMS WHERE ID = 1").AsString(),
              "10:2");
    EXPECT_EQ(Value("SELECT BCena || ':' || VidValuta FROM DBKart.MatBCena WHERE MatID = 'M-1'")
                  .AsString(),
              "3.20:1");
    EXPECT_EQ(Value("SELECT Text FROM DBKart.StatCalc WHERE ID = 1").AsString(),
              "Материали за 611");
    EXPECT_EQ(Number("SELECT Stojn FROM DBKart.NormRazh WHERE IzdelieID = 'P-1' AND StatID = 1"),
              2);
}

PELVA_BOTH_MODES(ProductionCards);
PELVA_BOTH_MODES(FreshFirmCards);
PELVA_BOTH_MODES(ExpenseKindsOfGroups);

} // namespace production_cards_test
} // namespace production
