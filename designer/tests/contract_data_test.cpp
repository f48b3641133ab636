// "Данни за договора" on both roads: a contract report's label cells take the contract's values
// and only they are edited; "Запис" stores them for that contract, an over-long value is refused
// naming the cell.
#include <gtest/gtest.h>

#include <string>

#include "designer/DefinitionLoad.h"
#include "designer/TLabel_Dog.h"
#include "platform/ui/Application.h"
#include "testing/ContractReports.h"
#include "testing/FirmModes.h"

namespace designer {
namespace contract_data_test {

// Opens the TLabel_Dog form on report 500 for contract D-17, edits cells as a user would and
// compares the grid, the messages and the rows of GS_Label. SetUp stores the value 900 beforehand,
// so it is both what the form shows on opening and what a refused edit must leave. Open gives the
// form its definition, then the contract, and shows it last; the caller owns the returned form.
class ContractData : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        testkit::AddContractReport500(Server());
        Exec("INSERT INTO DBKart.Dogovori (Id, Text_Text, Klient) VALUES ('D-17', 'Сграда А', '')");
        Exec("INSERT INTO DBStruct.GS_Label (ID_Spr, DOGOVOR, CLL, Stoinost) VALUES "
             "(500, 'D-17', '2:3', '900')");
    }
    ui::Owned<TLabel_Dog> Open() {
        auto w = ui::MakeForm<TLabel_Dog>();
        w->SetDefinition(LoadReportDefinition(500));
        EXPECT_TRUE(w->SetContract("D-17"));
        w->Show();
        return w;
    }
    // No sorting is needed while the tests keep a single row, for 2:3.
    std::string Stored() {
        return Value("SELECT group_concat(CLL || '=' || Stoinost, ';') FROM DBStruct.GS_Label "
                     "WHERE ID_Spr = 500 AND DOGOVOR = 'D-17'")
            .AsString();
    }
};

TEST_P(ContractData, OnlyTheLabelCellIsEditedAndItsValueIsStoredForTheContract) {
    auto w = Open();
    EXPECT_EQ(w->L_Obekt.Caption(), "Сграда А");
    EXPECT_EQ(w->L_Dog.Caption(), "D-17");
    EXPECT_EQ(w->AdvStringGrid1.Cells(2, 3), "900");
    EXPECT_EQ(w->AdvStringGrid1.Cells(1, 3), "Стойност по договор");
    EXPECT_FALSE(w->AdvStringGrid1.UserEditCell(3, 3, "5"));
    EXPECT_FALSE(w->AdvStringGrid1.UserEditCell(1, 3, "5"));
    // The neighbouring cell shows its formula text and not a calculated number, and the refused
    // edit has left it alone.
    EXPECT_EQ(w->AdvStringGrid1.Cells(3, 3), "2:3*1.2");
    EXPECT_TRUE(w->AdvStringGrid1.UserEditCell(2, 3, "1000"));
    // The answer is registered before the click, since the message is modal and has to be closed
    // for the click to finish.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(w->B_Save);
    EXPECT_EQ(driver_.LastMessage(), "Данните са записани.");
    EXPECT_EQ(Stored(), "2:3=1000");
}

TEST_P(ContractData, AValueOverAHundredCharactersIsRefusedNamingTheCell) {
    auto w = Open();
    // The message comes up during the edit itself, not at saving, so its answer must be ready
    // before UserEditCell.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // 101 characters is one over the limit.
    EXPECT_FALSE(w->AdvStringGrid1.UserEditCell(2, 3, std::string(101, '1')));
    EXPECT_EQ(driver_.LastMessage(), "Стойността в клетка 2:3 е по-дълга от 100 знака!");
    EXPECT_EQ(w->AdvStringGrid1.Cells(2, 3), "900");
    EXPECT_EQ(Stored(), "2:3=900");
}

PELVA_BOTH_MODES(ContractData);

} // namespace contract_data_test
} // namespace designer
