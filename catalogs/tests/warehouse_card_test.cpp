// The warehouses' card file on both roads: a new code tied to a unit saved with its MOL's name,
// the refused codes and MOL codes, a cancelled pick list keeping its value, "Нов" on a card with
// restrictions, the e-mail address beside its id, the colour stored on save and the units list.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "catalogs/TFmKart_Skld.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"

namespace catalogs {
namespace warehouse_card_test {

class WarehouseCard : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('12', 'Звено 12');"
             "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('3', 'Мария Петрова');"
             "INSERT INTO DBKart.Kart_EMail (Id, Text_Text, EMail) VALUES "
             "('E1', 'Офис', 'office@firm.bg'), ('E2', 'Склад', 'store@firm.bg');"
             "INSERT INTO DBKart.Skld (Id, Text_Text, IdMol, MOL, Mail, Lock, Mat, Stock, GP, "
             "MPS) VALUES ('5', 'Склад с ограничения', '3', 'Мария Петрова', 'E1', 1, 1, 1, 0, "
             "1);");
        common::CurrentSession().LastCardKey.clear();
        // Warehouse codes tied to the units.
        common::SetNastr(4, 702, 756, 2, "False");
    }
    ui::Owned<TFmKart_Skld> Open() {
        auto card = ui::MakeForm<TFmKart_Skld>();
        card->Show();
        return card;
    }
};

TEST_P(WarehouseCard, ANewCodeOfAUnitIsSavedWithItsMolsName) {
    {
        auto card = Open();
        EXPECT_EQ(card->lbName.Caption(), "Текст");
        EXPECT_EQ(card->DBCheckBox1.Caption(), "Ограничения за ползване ");
        EXPECT_EQ(card->DBCheckBox5.Caption(), "Склад - МПС");
        ASSERT_EQ(card->CDSZvena.RecordCount(), 1);
        driver_.Click(card->btnNew);
        driver_.SetText(card->Num, "12");
        driver_.SetText(card->DBEdit2, "Склад 12");
        driver_.SetText(card->IdMol, "3");
        driver_.Click(card->btnOK);
        EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
        EXPECT_EQ(card->KartState, 0);
    }
    EXPECT_EQ(Value("SELECT MOL FROM DBKart.Skld WHERE Id = '12'").AsString(), "Мария Петрова");
    auto card = Open();
    card->GoToKey("12");
    EXPECT_EQ(card->molname.Text(), "Мария Петрова");
    // Cancelling the MOL list keeps the code and its name.
    driver_.Click(card->btnEdit);
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "Id", offered);
    driver_.DblClick(card->IdMol);
    EXPECT_EQ(card->IdMol.Text(), "3");
    EXPECT_EQ(card->molname.Text(), "Мария Петрова");
}

TEST_P(WarehouseCard, ACodeThatIsTakenOrNoUnitsIsRefusedAndEmptied) {
    const struct {
        std::string code, message;
    } cases[] = {{"5", "Съществуващ код"},
                 {"7", "Няма създадено звено с №7"},
                 {"А7", "Няма създадено звено с №А7"}};
    for (const auto& c : cases) {
        auto card = Open();
        driver_.Click(card->btnNew);
        driver_.SetText(card->Num, c.code);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.SetText(card->DBEdit2, "Нов склад");
        EXPECT_EQ(driver_.LastMessage(), c.message) << c.code;
        EXPECT_EQ(card->Num.Text(), "") << c.code;
        driver_.Click(card->btnEsc);
    }
    // Free codes: a code without a unit is taken and the copied name is emptied.
    common::SetNastr(4, 702, 756, 2, "True");
    auto card = Open();
    card->GoToKey("5");
    driver_.Click(card->btnNew);
    driver_.SetText(card->Num, "7");
    driver_.Focus(card->IdMol);
    EXPECT_EQ(card->Num.Text(), "7");
    EXPECT_EQ(card->DBEdit2.Text(), "");
    // Back over the same code the typed name stays; another code empties it again.
    driver_.SetText(card->DBEdit2, "Склад 7");
    driver_.Focus(card->DBEdit2);
    driver_.PressKey(*card, ui::VK_TAB, ui::ssShift);
    ASSERT_TRUE(card->Num.Focused());
    driver_.PressKey(*card, ui::VK_TAB);
    EXPECT_EQ(card->DBEdit2.Text(), "Склад 7");
    driver_.SetText(card->Num, "8");
    driver_.Focus(card->IdMol);
    EXPECT_EQ(card->DBEdit2.Text(), "");
}

// Tab runs from the e-mail through the colour and the restrictions to the buttons.
TEST_P(WarehouseCard, TabGoesThroughTheColourAndTheRestrictionsBeforeTheButtons) {
    auto card = Open();
    driver_.Click(card->btnNew);
    driver_.SetText(card->Num, "12");
    driver_.Focus(card->DBEdit3);
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i) {
        driver_.PressKey(*card, ui::VK_TAB);
        order.push_back(card->ActiveControl() ? card->ActiveControl()->Name() : "");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"SklColor", "DBCheckBox1", "DBCheckBox2"}));
}

TEST_P(WarehouseCard, AnUnknownMolIsRefusedAndAContractorCountsWhenSet) {
    auto card = Open();
    driver_.Click(card->btnNew);
    driver_.SetText(card->Num, "12");
    driver_.SetText(card->IdMol, "99");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Focus(card->DBEdit2);
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв МОЛ в картотеката!");
    EXPECT_EQ(card->IdMol.Text(), "");
    EXPECT_EQ(card->molname.Text(), "");
    // The focus stays on the code until a known one is typed.
    EXPECT_TRUE(card->IdMol.Focused());
    driver_.SetText(card->IdMol, "3");
    driver_.Focus(card->DBEdit2);
    EXPECT_EQ(card->molname.Text(), "Мария Петрова");
    driver_.Click(card->btnEsc);
    // The MOL among the contractors.
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('99', 'Контрагент 99')");
    common::SetNastr(4, 702, 756, 7, "True");
    auto contractor = Open();
    driver_.Click(contractor->btnNew);
    driver_.SetText(contractor->Num, "12");
    driver_.SetText(contractor->IdMol, "99");
    driver_.Focus(contractor->DBEdit2);
    EXPECT_EQ(contractor->molname.Text(), "Контрагент 99");
    EXPECT_EQ(contractor->IdMol.Width(), contractor->Num.Width());
}

TEST_P(WarehouseCard, NewCopiesTheCardButNotItsRestrictions) {
    auto card = Open();
    card->GoToKey("5");
    EXPECT_TRUE(card->DBCheckBox1.Checked());
    EXPECT_FALSE(card->LockPan.Enabled());
    EXPECT_FALSE(card->SklColor.Enabled());
    EXPECT_EQ(card->DBText1.Caption(), "office@firm.bg");
    driver_.Click(card->btnNew);
    EXPECT_EQ(card->DBEdit2.Text(), "Склад с ограничения");
    EXPECT_EQ(card->IdMol.Text(), "3");
    EXPECT_EQ(card->DBEdit3.Text(), "E1");
    for (ui::CheckBox* box : {&card->DBCheckBox1, &card->DBCheckBox2, &card->DBCheckBox3,
                              &card->DBCheckBox4, &card->DBCheckBox5})
        EXPECT_FALSE(box->Checked()) << box->Caption();
    EXPECT_TRUE(card->LockPan.Enabled());
    EXPECT_TRUE(card->SklColor.Enabled());
}

TEST_P(WarehouseCard, TheMailListAndTheColourWhileEditing) {
    auto card = Open();
    card->GoToKey("5");
    driver_.Click(card->btnEdit);
    // A cancelled list keeps the id; a chosen one shows its address.
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "Id", offered);
    driver_.DblClick(card->DBEdit3);
    EXPECT_EQ(card->DBEdit3.Text(), "E1");
    testkit::AnswerPickList(driver_, "Id", offered, data::Value("E2"));
    driver_.DblClick(card->DBEdit3);
    EXPECT_EQ(card->DBEdit3.Text(), "E2");
    EXPECT_EQ(card->DBText1.Caption(), "store@firm.bg");
    driver_.OnPickColor([](ui::Color) { return std::optional<ui::Color>(ui::clRed); });
    driver_.Click(card->SklColor);
    driver_.Click(card->btnOK);
    EXPECT_EQ(Value("SELECT Color FROM DBKart.Skld WHERE Id = '5'").AsString(),
              std::to_string(ui::clRed));
    EXPECT_EQ(Value("SELECT Mail FROM DBKart.Skld WHERE Id = '5'").AsString(), "E2");
    // An id that is not in the e-mail catalogue shows no address.
    driver_.Click(card->btnEdit);
    driver_.SetText(card->DBEdit3, "E9");
    driver_.Focus(card->DBEdit2);
    EXPECT_EQ(card->DBText1.Caption(), "");
}

// The units button opens the units' card file and the list is read again after it.
TEST_P(WarehouseCard, TheUnitsButtonOpensTheirCardFileAndReadsThemAgain) {
    auto card = Open();
    ASSERT_EQ(card->CDSZvena.RecordCount(), 1);
    std::string opened;
    common::SetFeatureOpener([&](int m1, int m2, int feature, const std::string& caption) {
        opened = std::to_string(m1) + "/" + std::to_string(m2) + "/" + std::to_string(feature) +
                 " " + caption;
        Exec("INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('13', 'Звено 13')");
    });
    driver_.Click(card->kartBTN);
    common::SetFeatureOpener({});
    EXPECT_EQ(opened, "4/330/343 343. Картотека - Звена");
    EXPECT_EQ(card->CDSZvena.RecordCount(), 2);
    EXPECT_EQ(card->DBGrid1.FieldTextAt(1, "Text_Text"), "Звено 13");
}

PELVA_BOTH_MODES(WarehouseCard);

} // namespace warehouse_card_test
} // namespace catalogs
