// "Данни за договора" on both roads: a contract report's label cells take the contract's values
// and only they are edited; "Запис" stores them for that contract, an over-long value is refused
// naming the cell.
#include <gtest/gtest.h>

#include <string>

#include "designer/DefinitionLoad.h"
#include "designer/TLabel_Dog.h"
#include "platform/report/GridFile.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"

namespace designer {
namespace contract_data_test {

class ContractData : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        report::Grid bg;
        bg.Cols = 5;
        bg.Rows = 5;
        bg.Cells[{1, 3}].Text = "Стойност по договор";
        bg.Cells[{2, 3}].Text = "Стойност по договор";
        bg.Cells[{3, 3}].Text = "2:3*1.2";
        report::Grid opz = bg;
        opz.Cells[{3, 3}].Text = "2:3\n1.2\n*\n;\n";
        const std::string text = report::WriteGrid(bg);
        Exec("INSERT INTO DBKart.Dogovori (Id, Text_Text, Klient) VALUES ('D-17', 'Сграда А', '')");
        Value("INSERT INTO DBStruct.GS_Spravka (ID, Name, VidInfo, Spr, Spr_GB, Spr_Alt, OPZ) "
              "VALUES (500, 'По договор', 10, ?1, ?1, ?1, ?2) RETURNING ID",
              {data::Value(text), data::Value(report::WriteGrid(opz))});
        Exec("INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES (500, "
             "':Label:2:3:Стойност по договор', 'Label'), (500, '2:3', 'Kletka'), "
             "(500, '1.2', 'NumberLiteral')");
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
    EXPECT_EQ(w->AdvStringGrid1.Cells(3, 3), "2:3*1.2");
    EXPECT_TRUE(w->AdvStringGrid1.UserEditCell(2, 3, "1000"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(w->B_Save);
    EXPECT_EQ(driver_.LastMessage(), "Данните са записани.");
    EXPECT_EQ(Stored(), "2:3=1000");
}

TEST_P(ContractData, AValueOverAHundredCharactersIsRefusedNamingTheCell) {
    auto w = Open();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(w->AdvStringGrid1.UserEditCell(2, 3, std::string(101, '1')));
    EXPECT_EQ(driver_.LastMessage(), "Стойността в клетка 2:3 е по-дълга от 100 знака!");
    EXPECT_EQ(w->AdvStringGrid1.Cells(2, 3), "900");
    EXPECT_EQ(Stored(), "2:3=900");
}

PELVA_BOTH_MODES(ContractData);

} // namespace contract_data_test
} // namespace designer
