// "Формула" and "Запис" in the designer: a formula checked into the token grid and the three
// language grids, the save's operands, cell levels and borders written through the server in one
// transaction under the number being saved, refusals that write nothing, on both roads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "designer/DefinitionLoad.h"
#include "designer/TGSF_Danni.h"
#include "designer/TNast_GS.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace designer {
namespace definition_save_test {

// A definition with a number and a name but no grid contents. The name follows the number, so 310
// gives "Отчет 310", which later checks read back from the database. Number 0 stands for a report
// not numbered yet.
ReportDefinition NewReport(int id) {
    ReportDefinition d;
    d.ID = id;
    d.NameSpr = "Отчет " + std::to_string(id);
    return d;
}

class DefinitionSave : public testkit::FirmModes {
protected:
    // The definition is set before the window is shown. It is taken by value and moved on, so a
    // caller's copy stays usable after the call.
    ui::Owned<TNast_GS> Open(ReportDefinition d) {
        auto w = ui::MakeForm<TNast_GS>();
        w->SetDefinition(std::move(d));
        w->Show();
        return w;
    }
    // Types the formula into the editor on the cell and presses "Формула".
    void Formula(TNast_GS& w, int col, int row, const std::string& text) {
        // The cell is selected in whichever language grid is shown, so the same helper types
        // through the English grid after a click on ENG. Selecting comes first, since it decides
        // which cell the editor's text goes to.
        w.ActiveGrid().UserSelectCell(col, row);
        w.RichEdit1.SetText(text);
        driver_.Click(w.SpeedButton16);
    }
    // Works for success and refusal alike: either way one message is expected, its OK is queued
    // before the click, and its text is the result.
    std::string Save(TNast_GS& w) {
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(w.B_Save);
        return driver_.LastMessage();
    }
    // The default condition is always true, so the AND stays valid SQL when a caller gives no
    // condition of its own.
    int Count(const std::string& table, int id, const std::string& where = "1 = 1") {
        return static_cast<int>(Number("SELECT COUNT(*) FROM DBStruct." + table +
                                       " WHERE ID_Spr = " + std::to_string(id) + " AND " + where));
    }
};

TEST_P(DefinitionSave, FormulasOperandsLevelsAndBordersAreSavedAndReopened) {
    auto w = Open(NewReport(310));
    w->AdvStringGrid1.UserSelectCell(4, 1);
    // Each Ctrl+K adds a column. Two of them bring the count to 7, numbered 0 to 6 with the
    // header, so column 6 exists for the second formula below.
    driver_.PressKey(*w, 'K', ui::ssCtrl);
    driver_.PressKey(*w, 'K', ui::ssCtrl);
    ASSERT_EQ(w->AdvStringGrid_Alt.ColCount(), 7);
    Formula(*w, 5, 5, "SUM(3:2,1:4)");
    // The token grid keeps a formula with its operands first, then the function, then a closing
    // ";", one to a line.
    EXPECT_EQ(w->AdvStringGrid2.Cells(5, 5), "3:2\n1:4\nSUM\n;\n");
    // A formula belongs to the report and not to a language, so it is written into the three
    // language grids at once.
    for (ui::RichGrid* g : {&w->AdvStringGrid1, &w->AdvStringGrid_Gb, &w->AdvStringGrid_Alt})
        EXPECT_EQ(g->Cells(5, 5), "SUM(3:2,1:4)");
    w->AdvStringGrid1.UserSelectCell(2, 3);
    w->RichEdit1.SetText("Приходи");
    // The selection is counted in letters, not bytes: the word has 7 letters, though each takes
    // two bytes in UTF-8.
    w->RichEdit1.SetSel(0, 7);
    // The three clicks make the selection bold, apply the text to the cell and give the cell a
    // bottom line.
    driver_.Click(w->SpeedButton1);
    driver_.Click(w->SpeedButton8);
    driver_.Click(w->SpeedButton10);
    EXPECT_EQ(Save(*w), "Данните са записани.");
    // The range is saved cell by cell: 3:2 to 1:4 spans columns 1 to 3 and rows 2 to 4, so 3 x 3 =
    // 9 rows. The corners may come in either order.
    EXPECT_EQ(Count("GS_Poleta", 310), 9);
    EXPECT_EQ(Count("GS_Poleta", 310, "Vid = 'Kletka' AND Str IN ('1:2', '3:4', '2:3')"), 3);
    // None of the operands holds a formula, so the cell is on the lowest level, 1.
    EXPECT_EQ(Count("GS_Kletka", 310, "CLL = '5:5' AND Nivo = 1"), 1);
    // A bottom line on 2:3 is stored twice: as 1 for screen and paper on the cell itself, and as a
    // top line, 8, for paper only on 2:4 beneath it.
    EXPECT_EQ(Count("GS_Border", 310, "C = 2 AND R = 3 AND Border = 1 AND Border_Prn = 1"), 1);
    EXPECT_EQ(Count("GS_Border", 310, "C = 2 AND R = 4 AND Border = 0 AND Border_Prn = 8"), 1);

    // A cell over a formula cell is a level higher; saving again replaces the rows.
    driver_.Click(w->ENG);
    Formula(*w, 6, 5, "5:5*2");
    EXPECT_EQ(Save(*w), "Данните са записани.");
    // 6:5 uses 5:5, which is on level 1, so it lands on level 2.
    EXPECT_EQ(Count("GS_Kletka", 310, "CLL = '6:5' AND Nivo = 2"), 1);
    // One row for 5:5 and one for 6:5. Had the second save added to the first, 5:5 would be
    // counted twice.
    EXPECT_EQ(Count("GS_Kletka", 310), 2);
    EXPECT_EQ(Count("GS_Poleta", 310, "Str = '2' AND Vid = 'NumberLiteral'"), 1);
    EXPECT_EQ(Count("GS_Border", 310), 2);

    const ReportDefinition back = LoadReportDefinition(310);
    EXPECT_EQ(back.NameSpr, "Отчет 310");
    EXPECT_EQ(back.Bg.Cell(6, 5), "5:5*2");
    EXPECT_EQ(back.Alt.Cell(5, 5), "SUM(3:2,1:4)");
    EXPECT_EQ(back.Opz.Cell(6, 5), "5:5\n2\n*\n;\n");
    EXPECT_EQ(back.Bg.Cell(2, 3), "Приходи");
    // Applied text, unlike a formula, went only into the grid shown at the time, the Bulgarian
    // one.
    EXPECT_EQ(back.Gb.Cell(2, 3), "");
    // The second window is built from the loaded definition, so the bold run and the borders
    // checked below have made the trip through the database.
    auto again = Open(back);
    ASSERT_NE(again->AdvStringGrid1.Rich(2, 3), nullptr);
    EXPECT_TRUE(again->AdvStringGrid1.Rich(2, 3)->Runs.front().Bold);
    EXPECT_EQ(again->AdvStringGrid1.CellBorder(2, 3), 1);
    EXPECT_EQ(again->AdvStringGrid1.PrintBorder(2, 4), 8);
}

TEST_P(DefinitionSave, AnInvalidFormulaKeepsTheCellAndARingWritesNothing) {
    auto w = Open(NewReport(311));
    Formula(*w, 1, 1, "2:1*3");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // The plus has no right operand. The refusal has to leave the earlier formula in both the
    // language grid and the token grid.
    Formula(*w, 1, 1, "1:1+;");
    EXPECT_EQ(driver_.LastMessage(), "Синтактична грешка.");
    EXPECT_EQ(w->AdvStringGrid1.Cells(1, 1), "2:1*3");
    EXPECT_EQ(w->AdvStringGrid2.Cells(1, 1), "2:1\n3\n*\n;\n");

    // 1:1 is 2:1*3 and 2:1 is now 1:1+1, so each needs the other first and no level can be given.
    // Typing it raises no message; the ring is found when the report is saved.
    Formula(*w, 2, 1, "1:1+1");
    const std::string ring = Save(*w);
    EXPECT_NE(ring.find("се съдържат една в друга!!!"), std::string::npos) << ring;
    // The report's own row is missing too, so the refusal does not leave a report without its
    // formulas.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBStruct.GS_Spravka WHERE ID = 311"), 0);
    EXPECT_EQ(Count("GS_Poleta", 311), 0);
}

TEST_P(DefinitionSave, BordersGoUnderTheNumberBeingSaved) {
    auto w = Open(NewReport(300));
    w->AdvStringGrid1.UserSelect(1, 1, 2, 2);
    driver_.Click(w->SpeedButton14);
    EXPECT_EQ(Save(*w), "Данните са записани.");
    driver_.OnModal("GSF_Danni", [this](ui::Form& f) {
        auto& d = dynamic_cast<TGSF_Danni&>(f);
        driver_.SetText(d.Edit1, "301");
        // The focus leaves the number before the name is typed, because leaving it can fill in a
        // name, which would replace one typed earlier.
        driver_.Focus(d.Edit2);
        driver_.SetText(d.Edit2, "Копие");
        driver_.Click(d.Button1);
    });
    driver_.Click(w->B_nast);
    ASSERT_EQ(w->ID(), 301);
    EXPECT_EQ(Save(*w), "Данните са записани.");
    EXPECT_EQ(Count("GS_Border", 301), 8);
    // Rows under any third number would mean that borders were stored with a number other than the
    // report's.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBStruct.GS_Border WHERE ID_Spr NOT IN (300, 301)"), 0);
    // Saving the copy as 301 neither moves nor removes the rows stored under 300.
    EXPECT_EQ(Count("GS_Border", 300), 8);
}

TEST_P(DefinitionSave, ANumberIsAskedFirstAndALongNameIsRefused) {
    auto w = Open(NewReport(0));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // Captured by reference, which works because the handler runs during the click below, while
    // this variable still exists.
    bool asked = false;
    driver_.OnModal("GSF_Danni", [&](ui::Form& f) {
        asked = true;
        // The data dialog is left through its second button without giving a number, so the save
        // must not go on.
        driver_.Click(dynamic_cast<TGSF_Danni&>(f).Button2);
    });
    driver_.Click(w->B_Save);
    EXPECT_EQ(driver_.LastMessage(), "Задайте номер на справката!");
    EXPECT_TRUE(asked);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBStruct.GS_Spravka"), 0);

    ReportDefinition longName = NewReport(312);
    // One letter over the limit of 100. Plain ASCII keeps the number of bytes and of letters the
    // same.
    longName.NameSpr = std::string(101, 'a');
    auto named = Open(longName);
    EXPECT_EQ(Save(*named), "Името на справката е по-дълго от 100 знака!");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBStruct.GS_Spravka"), 0);
}

TEST_P(DefinitionSave, OperandsTheFormulasDoNotGiveAreRefusedAndTheReportStays) {
    auto w = Open(NewReport(320));
    // A good first save gives the later refusals something to leave untouched: operands 1:1 and 1,
    // and one formula cell.
    Formula(*w, 2, 2, "1:1+1");
    EXPECT_EQ(Save(*w), "Данните са записани.");

    // A client that sends an operand of its own: nothing of the second save is written.
    DefinitionRows rows;
    std::string ring;
    report::Grid tokens;
    tokens.Cols = 3;
    tokens.Rows = 3;
    tokens.Cells[{2, 2}].Text = "1:1\n1\n+\n;\n";
    // The rows are first collected honestly from the tokens of 2:2, so the operand added next is
    // the only thing in them that the formula does not give.
    ASSERT_TRUE(CollectDefinitionRows(tokens, rows, ring));
    rows.Poleta.push_back({"DROP", "SSM"});
    report::Grid lang = tokens;
    lang.Cells[{2, 2}].Text = "Друго";
    const std::string text = report::WriteGrid(lang);
    try {
        SaveReportDefinition(320, "Подменена", 0, text, text, text, report::WriteGrid(tokens), {},
                             rows);
        // Reached only if the save returns without throwing; otherwise the test would pass
        // silently when the forged rows were accepted.
        ADD_FAILURE() << "saved";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Дефиницията на справката е невалидна"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(Value("SELECT Name FROM DBStruct.GS_Spravka WHERE ID = 320").AsString(), "Отчет 320");
    EXPECT_EQ(Count("GS_Poleta", 320), 2);
    EXPECT_EQ(Count("GS_Poleta", 320, "Str = 'DROP'"), 0);
    EXPECT_EQ(Count("GS_Kletka", 320), 1);

    // A grid text that is not one is refused too; the window says the save failed.
    w->AdvStringGrid1.UserSelectCell(3, 3);
    // One byte over the limit in a single cell, so the written grid is too long whatever else it
    // holds.
    w->RichEdit1.SetText(std::string(report::kMaxGridBytes + 1, 'x'));
    driver_.Click(w->SpeedButton8);
    const std::string failed = Save(*w);
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the message and leaves the rest free.
    EXPECT_EQ(failed.rfind("Проблем при записа на данни!!!", 0), 0u) << failed;
    EXPECT_EQ(Value("SELECT Name FROM DBStruct.GS_Spravka WHERE ID = 320").AsString(), "Отчет 320");
}

TEST_P(DefinitionSave, ASequenceBrokenOffWritesNothing) {
    // The report row of 330 alone, then a sequence of 331 started: 330's last table finds
    // nothing held and nothing of either is written.
    data::MemTable report;
    report.AddFieldDef("ID", data::FieldType::Integer);
    report.AddFieldDef("Name", data::FieldType::Memo);
    report.AddFieldDef("VidInfo", data::FieldType::Integer);
    for (const char* grid : {"Spr", "Spr_GB", "Spr_Alt", "OPZ"})
        report.AddFieldDef(grid, data::FieldType::Memo);
    report.CreateDataSet();
    // The values go by position: number, name, kind and the four grid texts, in the order the
    // fields were defined above.
    report.AppendRecord({330, "Начало", 0, "", "", "", ""});
    // Left without rows: what matters is the place of this table in the sequence, not its
    // contents.
    data::MemTable operands;
    operands.AddFieldDef("ID_Spr", data::FieldType::Integer);
    operands.AddFieldDef("Str", data::FieldType::String, 250);
    operands.AddFieldDef("Vid", data::FieldType::String, 20);
    operands.CreateDataSet();
    const auto send = [](int id, int table, data::MemTable& t) {
        data::Bytes bytes = data::SaveDataSetToBytes(t);
        // The size is read before the bytes are moved into the stream; afterwards the vector could
        // no longer be asked.
        const auto size = static_cast<std::int64_t>(bytes.size());
        std::unique_ptr<data::Stream> s = std::make_unique<data::MemoryStream>(std::move(bytes));
        return DataModule()->AppServer->Import_GS_Spravka(std::to_string(id), std::to_string(id),
                                                          "1", table, s, size);
    };
    EXPECT_TRUE(send(330, 1, report));
    // The same one-row table is renumbered and sent again, which starts the second report before
    // the first is complete.
    report.Edit();
    report.FieldByName("ID").SetAsInteger(331);
    report.Post();
    EXPECT_TRUE(send(331, 1, report));
    EXPECT_THROW(send(330, 4, operands), std::exception);
    // The refusal dropped 331's row too.
    EXPECT_THROW(send(331, 4, operands), std::exception);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBStruct.GS_Spravka"), 0);
}

PELVA_BOTH_MODES(DefinitionSave);

// A user of the designer without the setting for standard reports.
class DefinitionSaveByAUser : public DefinitionSave {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(7, "Счетоводител", "x7777", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (7, 3, 315, 3151)");
    }
    // The number and password have to match the user added in Prepare, or the login fails before
    // the test begins.
    testkit::Login WhoLogsIn() const override { return {7, "x7777"}; }
};

TEST_P(DefinitionSaveByAUser, AStandardReportIsRefusedAndAnOwnOneSaved) {
    // 12 is among the standard numbers and 205 is not, so the same user is refused for the first
    // and served for the second.
    auto standard = Open(NewReport(12));
    const std::string refused = Save(*standard);
    EXPECT_NE(refused.find("Нямате право да записвате стандартна справка!"), std::string::npos)
        << refused;
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBStruct.GS_Spravka WHERE ID = 12"), 0);
    auto own = Open(NewReport(205));
    EXPECT_EQ(Save(*own), "Данните са записани.");
}

// A derived fixture is a suite of its own in GoogleTest and is not covered by the instantiation of
// its base.
PELVA_BOTH_MODES(DefinitionSaveByAUser);

} // namespace definition_save_test
} // namespace designer
