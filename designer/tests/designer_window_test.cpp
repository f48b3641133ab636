// The designer window on the keyboard and its popup: rows and columns move formulas and borders
// in all four grids, a formula's cell cannot be deleted from under it, merges and splits, sizes
// asked and bounded, the cell editor and "Приложи текст", the edit permission of standard
// reports.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/ShellHooks.h"
#include "designer/TGSF_Danni.h"
#include "designer/TNast_GS.h"
#include "platform/ui/Application.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"

namespace designer {
namespace designer_window_test {

// 2:6 is the formula "1:4+1:5;" and 1:4 has a bottom line on paper.
ReportDefinition FormulaReport(int id) {
    // The counts include the header column and row, so 7 by 10 leaves cells 1:1 to 6:9. The token
    // grid below needs the same size and its formula in the same cell.
    report::Grid lang;
    lang.Cols = 7;
    lang.Rows = 10;
    lang.Cells[{2, 6}].Text = "1:4+1:5;";
    lang.Cells[{1, 4}].Text = "Приходи";
    report::Grid tokens;
    tokens.Cols = 7;
    tokens.Rows = 10;
    // The formula with its operands first: 1:4, 1:5, then the plus that joins them, then the
    // closing mark.
    tokens.Cells[{2, 6}].Text = "1:4\n1:5\n+\n;\n";
    ReportDefinition d;
    d.ID = id;
    d.NameSpr = "Отчет";
    // The three languages start with the same contents, so a difference found later comes from
    // what a test did.
    for (GridModel* g : {&d.Bg, &d.Gb, &d.Alt})
        g->Load(report::WriteGrid(lang));
    d.Opz.Load(report::WriteGrid(tokens));
    // Column, row, screen border, paper border: nothing on the screen and a bottom line, 1, in
    // print.
    d.Tb_Border.push_back({1, 4, 0, 1});
    return d;
}

// A window on its own, with the definition handed over in memory. Number 205 is outside the
// standard ones, so editing is allowed without a setting.
class DesignerWindow : public ::testing::Test {
protected:
    void SetUp() override {
        w_ = ui::MakeForm<TNast_GS>();
        w_->SetDefinition(FormulaReport(205));
        w_->Show();
    }
    // The token grid comes first, then the three languages. Used where rows, columns or merges
    // must stay alike in every grid, since a cell's address has to mean the same place in each.
    std::vector<ui::RichGrid*> Four() {
        return {&w_->AdvStringGrid2, &w_->AdvStringGrid1, &w_->AdvStringGrid_Gb,
                &w_->AdvStringGrid_Alt};
    }
    // Keeps the caption, prompt and proposed value in prompt_ before overwriting the value, so a
    // test can check what the user was offered.
    void AnswerSize(const std::string& answer) {
        driver_.OnModal("InputForm", [this, answer](ui::Form& f) {
            auto& box = dynamic_cast<ui::TInputForm&>(f);
            prompt_ = f.Caption() + "/" + box.Prompt.Caption() + "/" + box.Value.Text();
            box.Value.SetText(answer);
            driver_.Click(box.OKBtn);
        });
    }
    // Declared before the window and so destroyed after it, because members go in reverse order.
    ui::TestDriver driver_;
    ui::Owned<TNast_GS> w_;
    std::string prompt_;
};

TEST_F(DesignerWindow, ARowMovesFormulasAndBordersAndAReferencedRowStays) {
    w_->AdvStringGrid1.UserSelectCell(1, 3);
    // Row 3 lies above the formula, its operands and the border, so an insertion there has to
    // shift all of them by one.
    driver_.PressKey(*w_, 'R', ui::ssCtrl);
    for (ui::RichGrid* g : Four()) {
        SCOPED_TRACE(g->Name());
        EXPECT_EQ(g->RowCount(), 11);
        for (int c = 1; c < 7; ++c)
            EXPECT_EQ(g->Cells(c, 3), "");
        // The formula has left 2:6 in the token grid as well; a leftover would be calculated at
        // the old place.
        EXPECT_EQ(g->Cells(2, 6), "");
    }
    for (ui::RichGrid* g : {&w_->AdvStringGrid1, &w_->AdvStringGrid_Gb, &w_->AdvStringGrid_Alt}) {
        // Both the cell and its references move: 2:6 becomes 2:7 and 1:4+1:5 becomes 1:5+1:6.
        // Moving the cell alone would make it add the wrong rows.
        EXPECT_EQ(g->Cells(2, 7), "1:5+1:6;");
        EXPECT_EQ(g->Cells(1, 5), "Приходи");
        // The header column is numbered again down to the added last row.
        EXPECT_EQ(g->Cells(0, 10), "10");
    }
    EXPECT_EQ(w_->AdvStringGrid2.Cells(2, 7), "1:5\n1:6\n+\n;\n");
    ASSERT_EQ(w_->Tb_Border().size(), 1u);
    EXPECT_EQ(w_->Tb_Border()[0].C, 1);
    // The border list is kept apart from the grids and has to be shifted with them, here from row
    // 4 to row 5.
    EXPECT_EQ(w_->Tb_Border()[0].R, 5);

    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    w_->AdvStringGrid1.UserSelectCell(1, 5);
    // With Alt the same key deletes. Row 5 now holds 1:5, an operand of 2:7, so the deletion is
    // refused before any grid or border changes.
    driver_.PressKey(*w_, 'R', ui::ssCtrl | ui::ssAlt);
    EXPECT_EQ(driver_.LastMessage(), "Клетка 1:5 се използва във формулата на клетка 2:7!");
    for (ui::RichGrid* g : Four())
        EXPECT_EQ(g->RowCount(), 11);
    EXPECT_EQ(w_->AdvStringGrid_Alt.Cells(1, 5), "Приходи");
    EXPECT_EQ(w_->Tb_Border()[0].R, 5);

    // A free row goes and the formula follows it up.
    w_->AdvStringGrid1.UserSelectCell(1, 2);
    driver_.PressKey(*w_, 'R', ui::ssCtrl | ui::ssAlt);
    // Row 2 is above everything in use: the formula goes back from 2:7 to 2:6 and its operands
    // from rows 5 and 6 to rows 4 and 5.
    EXPECT_EQ(w_->AdvStringGrid_Gb.Cells(2, 6), "1:4+1:5;");
    EXPECT_EQ(w_->Tb_Border()[0].R, 4);
}

TEST_F(DesignerWindow, ColumnsFollowTheShownGridAndMoveNamesToo) {
    driver_.Click(w_->ENG);
    EXPECT_FALSE(w_->AdvStringGrid1.Visible());
    EXPECT_TRUE(w_->AdvStringGrid_Gb.Visible());
    // The place of the new column is taken from the grid on show, here the English one, while the
    // other grids follow.
    w_->AdvStringGrid_Gb.UserSelectCell(1, 1);
    driver_.PressKey(*w_, 'K', ui::ssCtrl);
    for (ui::RichGrid* g : Four())
        EXPECT_EQ(g->ColCount(), 8);
    // Everything from column 1 on moves right by one, so 2:6 becomes 3:6 and its operands 1:4 and
    // 1:5 become 2:4 and 2:5.
    EXPECT_EQ(w_->AdvStringGrid1.Cells(3, 6), "2:4+2:5;");
    EXPECT_EQ(w_->AdvStringGrid1.Cells(7, 0), "7");
    EXPECT_EQ(w_->Tb_Border()[0].C, 2);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // Column 2 now holds the operands of 3:6, so it cannot be deleted either.
    w_->AdvStringGrid_Gb.UserSelectCell(2, 1);
    driver_.PressKey(*w_, 'K', ui::ssCtrl | ui::ssAlt);
    EXPECT_EQ(driver_.LastMessage(), "Клетка 2:4 се използва във формулата на клетка 3:6!");
}

TEST_F(DesignerWindow, MergeTheCountedBlockAndSplitItAlone) {
    // Corners are given as column and row: columns 3 to 5 and rows 2 to 4, a block of 3 by 3.
    w_->AdvStringGrid1.UserSelect(3, 2, 5, 4);
    // The menu item's caption depends on the selection and is chosen when the popup opens, so the
    // handler is run after selecting.
    w_->PopupMenu1Popup();
    EXPECT_EQ(w_->N1.Caption(), "Събира клетки");
    driver_.PressKey(*w_, 'Z', ui::ssCtrl);
    for (ui::RichGrid* g : Four()) {
        // The span counts the cells beyond the base: 3 columns give 2, and so do 3 rows.
        EXPECT_EQ(g->CellSpanX(3, 2), 2);
        EXPECT_EQ(g->CellSpanY(3, 2), 2);
    }
    // Selecting the base cell is enough to split the whole block; the same key and menu item do
    // both jobs.
    w_->AdvStringGrid1.UserSelectCell(3, 2);
    w_->PopupMenu1Popup();
    EXPECT_EQ(w_->N1.Caption(), "Разделя клетки");
    driver_.PressKey(*w_, 'Z', ui::ssCtrl);
    for (ui::RichGrid* g : Four())
        EXPECT_FALSE(g->IsMergedBase(3, 2));
    w_->AdvStringGrid1.UserSelectCell(2, 2);
    driver_.PressKey(*w_, 'Z', ui::ssCtrl); // a single plain cell: nothing
    EXPECT_FALSE(w_->AdvStringGrid1.IsMergedBase(2, 2));
}

TEST_F(DesignerWindow, SizesAreAskedForTheSelectionInAllThreeGrids) {
    // Columns 2 and 3 and rows 1 to 4: the widths asked for below use the columns of this
    // selection, the heights its rows.
    w_->AdvStringGrid1.UserSelect(2, 1, 3, 4);
    AnswerSize("150");
    driver_.ClickMenu(w_->N3);
    // The box offers the present width of the selection, 128, as its starting value.
    EXPECT_EQ(prompt_, "Input Box/Prompt/128");
    for (ui::RichGrid* g : {&w_->AdvStringGrid1, &w_->AdvStringGrid_Gb, &w_->AdvStringGrid_Alt}) {
        EXPECT_EQ(g->ColWidth(2), 150);
        EXPECT_EQ(g->ColWidth(3), 150);
        // Column 4 is outside the selection and keeps its width.
        EXPECT_EQ(g->ColWidth(4), 128);
    }
    // No number, too small, too large, a number with letters after it, and nothing at all.
    for (const char* bad : {"abc", "0", "1001", "12px", ""}) {
        AnswerSize(bad);
        driver_.ClickMenu(w_->N3);
        // A bad answer does not keep the old width: the column goes from 150 to the fallback of
        // 21.
        EXPECT_EQ(w_->AdvStringGrid_Alt.ColWidth(2), 21) << bad;
    }
    // The selection from the start of the test still stands, so rows 1 to 4 change and row 5 does
    // not.
    AnswerSize("40");
    driver_.ClickMenu(w_->N2);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(w_->AdvStringGrid_Gb.RowHeight(r), 40);
    EXPECT_EQ(w_->AdvStringGrid_Gb.RowHeight(5), 21);
}

TEST_F(DesignerWindow, ApplyTextOnAFormulaCellChangesTheShownGridOnly) {
    driver_.Click(w_->Alt);
    w_->AdvStringGrid_Alt.UserSelectCell(3, 5);
    // Selecting a cell updates the label with its address as column and row.
    EXPECT_EQ(w_->LKl.Caption(), "Клетка 3:5");
    w_->AdvStringGrid_Alt.UserSelectCell(2, 6);
    // The editor shows the formula as it was typed, not its token form.
    EXPECT_EQ(w_->RichEdit1.Text(), "1:4+1:5;");
    w_->RichEdit1.SetText("Общо");
    w_->RichEdit1.SetSel(0, 4);
    driver_.Click(w_->SpeedButton1);
    driver_.Click(w_->SpeedButton8);
    ASSERT_NE(w_->AdvStringGrid_Alt.Rich(2, 6), nullptr);
    EXPECT_EQ(w_->AdvStringGrid_Alt.Cells(2, 6), "Общо");
    EXPECT_TRUE(w_->AdvStringGrid_Alt.Rich(2, 6)->Runs.front().Bold);
    // One token grid serves three languages, so its cell is emptied although the other two grids
    // keep the formula's text.
    EXPECT_EQ(w_->AdvStringGrid2.Cells(2, 6), "");
    for (ui::RichGrid* g : {&w_->AdvStringGrid1, &w_->AdvStringGrid_Gb}) {
        EXPECT_EQ(g->Cells(2, 6), "1:4+1:5;");
        // A cell without rich text gives null, so bold was not carried over to the other languages
        // either.
        EXPECT_EQ(g->Rich(2, 6), nullptr);
    }
    // The rich cell comes back into the editor as rich text.
    w_->AdvStringGrid_Alt.UserSelectCell(1, 1);
    // Going by way of 1:1 makes the return to 2:6 a real change of cell, so the editor is filled
    // from the grid and not left as it was.
    w_->AdvStringGrid_Alt.UserSelectCell(2, 6);
    EXPECT_TRUE(w_->RichEdit1.Rich().Runs.front().Bold);
}

TEST_F(DesignerWindow, ThePaletteColoursTheEditorsSelectionOnly) {
    w_->RichEdit1.SetText("Общо лв.");
    // The first 4 of 8 characters are selected, which leaves " лв." as a second run without the
    // new colour.
    w_->RichEdit1.SetSel(0, 4);
    driver_.OnPickColor([](ui::Color) { return std::optional<ui::Color>(ui::clRed); });
    driver_.Click(w_->SpeedButton4);
    ASSERT_EQ(driver_.ColorRequests().size(), 1u);
    // Text without a colour of its own opens the dialog on black.
    EXPECT_EQ(driver_.ColorRequests()[0], ui::clBlack);
    EXPECT_EQ(w_->RichEdit1.SelColor(), "#FF0000");
    // The dialog opens on the selection's colour; cancelled, nothing changes.
    driver_.OnPickColor([](ui::Color) { return std::optional<ui::Color>(); });
    driver_.Click(w_->SpeedButton4);
    EXPECT_EQ(driver_.ColorRequests().back(), ui::clRed);
    EXPECT_EQ(w_->RichEdit1.SelColor(), "#FF0000");
    const ui::RichText rich = w_->RichEdit1.Rich();
    ASSERT_EQ(rich.Runs.size(), 2u);
    // An empty colour means that the run has none of its own, so colouring the first word did not
    // spread past the selection.
    EXPECT_EQ(rich.Runs[1].Color, "");
    // Nothing reaches the grid before "Приложи текст".
    EXPECT_EQ(w_->AdvStringGrid1.Rich(1, 1), nullptr);
}

TEST_F(DesignerWindow, ABorderSetOnTheEnglishGridIsDrawnInAllThree) {
    driver_.Click(w_->ENG);
    // Cells 2:3 and 3:3. Their bottom lines are also the top lines of 2:4 and 3:4 on paper, stored
    // there as 8.
    w_->AdvStringGrid_Gb.UserSelect(2, 3, 3, 3);
    driver_.Click(w_->SpeedButton10);
    for (ui::RichGrid* g : {&w_->AdvStringGrid1, &w_->AdvStringGrid_Gb, &w_->AdvStringGrid_Alt}) {
        SCOPED_TRACE(g->Name());
        EXPECT_EQ(g->CellBorder(2, 3), 1);
        EXPECT_EQ(g->CellBorder(2, 4), 0); // the implied top is printed only
        EXPECT_EQ(g->PrintBorder(2, 4), 8);
    }
    // Clearing works on the same two cells and must also take away the top lines implied beneath
    // them, or paper would still show a line that the screen does not.
    driver_.Click(w_->SpeedButton9);
    EXPECT_EQ(w_->AdvStringGrid1.CellBorder(2, 3), 0);
    EXPECT_EQ(w_->AdvStringGrid1.PrintBorder(2, 4), 0);
    EXPECT_EQ(w_->AdvStringGrid1.PrintBorder(1, 4), 1); // the report's own border stays
}

TEST_F(DesignerWindow, PreviewShowsTheShownGridInThePreviewWindow) {
    driver_.Click(w_->Alt);
    // Set directly in one grid, past the editor, so this text tells which language was printed.
    w_->AdvStringGrid_Alt.SetCells(3, 2, "Alternative caption");
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    driver_.Click(w_->Button1);
    // The catcher sets the pages when the preview opens; null here would mean that it never did.
    ASSERT_NE(pages, nullptr);
    const std::string text = pages->PageText(0);
    EXPECT_NE(text.find("Alternative caption"), std::string::npos);
    EXPECT_NE(text.find("Приходи"), std::string::npos);
    EXPECT_EQ(w_->AdvStringGrid1.Cells(3, 2), ""); // the print of the shown grid only
}

TEST_F(DesignerWindow, TheShownGridGoesToXlsxAndComesBackIntoAllThreeWithoutFormulas) {
    reporttest::TempDir dir;
    const std::string path = dir.File("alt.xlsx");
    { std::ofstream(path) << "old"; } // an existing file is replaced
    driver_.Click(w_->Alt);
    w_->AdvStringGrid_Alt.SetCells(3, 2, "Alternative");
    // The block is given as base cell and size, 2 columns by 3 rows, which comes back below as
    // spans of 1 and 2.
    w_->AdvStringGrid_Alt.MergeCells(3, 2, 2, 3);
    w_->AdvStringGrid_Alt.SetColWidth(3, 150);
    w_->AdvStringGrid_Alt.SetRowHeight(4, 40);
    // The bold cell 4:9 lies in the last used column and row. With the header this makes the
    // imported size 5 by 10, although the report had 7 columns.
    w_->AdvStringGrid_Alt.SetRich(4, 9, {{{"Bold", "", 0, true, false, false, ""}}});
    driver_.OnSaveFile([&](const ui::SaveFileRequest&) {
        return std::optional<ui::SaveFileAnswer>({path, 1});
    });
    driver_.Click(w_->XlsBtn);
    ASSERT_EQ(driver_.SaveRequests().size(), 1u);
    EXPECT_EQ(driver_.SaveRequests()[0].Filter, "XLSX files (*.xlsx)|*.xlsx|All files (*.*)|*.*");
    // An .xlsx file is a ZIP archive with its texts in a shared table, so finding the word there
    // shows that the old contents were replaced by a real workbook.
    EXPECT_NE(reporttest::ZipEntry(path, "xl/sharedStrings.xml").find("Alternative"),
              std::string::npos);

    driver_.Click(w_->BG);
    // Text in another grid before the import: it must be gone afterwards, because the import
    // replaces the contents and does not merge into them.
    w_->AdvStringGrid1.SetCells(1, 1, "gone");
    driver_.OnOpenFile([&](const ui::OpenFileRequest&) { return std::optional(path); });
    driver_.PressKey(*w_, 'I', ui::ssCtrl);
    for (ui::RichGrid* g : {&w_->AdvStringGrid1, &w_->AdvStringGrid_Gb, &w_->AdvStringGrid_Alt}) {
        SCOPED_TRACE(g->Name());
        EXPECT_EQ(g->ColCount(), 5); // the sheet's 4 used columns under the header column
        EXPECT_EQ(g->RowCount(), 10);
        EXPECT_EQ(g->Cells(3, 2), "Alternative");
        EXPECT_EQ(g->Cells(2, 6), "1:4+1:5;"); // the formula text as text
        EXPECT_EQ(g->Cells(4, 9), "Bold");
        EXPECT_EQ(g->Cells(1, 1), "");
        EXPECT_EQ(g->Cells(0, 9), "9");
        // The header column is not part of the sheet and gets its fixed width again.
        EXPECT_EQ(g->ColWidth(0), kHeaderColWidth);
        // The block and the sizes come back as written.
        EXPECT_EQ(g->CellSpanX(3, 2), 1);
        EXPECT_EQ(g->CellSpanY(3, 2), 2);
        EXPECT_EQ(g->ColWidth(3), 150);
        EXPECT_EQ(g->RowHeight(4), 40);
    }
    // The token grid takes the new size too, so that its addresses still agree with the language
    // grids.
    EXPECT_EQ(w_->AdvStringGrid2.ColCount(), 5);
    EXPECT_EQ(w_->AdvStringGrid2.RowCount(), 10);
    EXPECT_EQ(w_->AdvStringGrid2.Cells(2, 6), ""); // no formula cell is left
    ASSERT_EQ(w_->Tb_Border().size(), 1u);
    EXPECT_EQ(w_->Tb_Border()[0].Border_Prn, 1);
}

TEST_F(DesignerWindow, AGridTextLoadsWithItsMergesAndAnyOtherFileIsRefused) {
    reporttest::TempDir dir;
    report::Grid g;
    g.Cols = 4;
    g.Rows = 3;
    g.ColWidth[1] = 90;
    g.Cells[{1, 1}].Text = "Заглавие";
    // In the grid text a span counts the base cell, so 3 columns are written as 3; the window's
    // CellSpanX leaves the base out and gives 2.
    g.Cells[{1, 1}].SpanX = 3;
    const std::string gridPath = dir.File("GS.dat");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before anything reads it.
    std::ofstream(gridPath) << report::WriteGrid(g);
    const std::string notGrid = dir.File("notes.dat");
    std::ofstream(notGrid) << "<html>Заглавие</html>";
    const std::string badZip = dir.File("broken.xlsx");
    // Begins like a ZIP archive but has nothing usable behind it, so the file is taken for a
    // workbook and fails only while being read.
    std::ofstream(badZip) << "PK\x03\x04 broken";

    // Text that is not a grid, a damaged archive and a file that does not exist all end in the
    // same message.
    for (const std::string& bad : {notGrid, badZip, dir.File("missing.xlsx")}) {
        SCOPED_TRACE(bad);
        driver_.OnOpenFile([&](const ui::OpenFileRequest&) { return std::optional(bad); });
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.PressKey(*w_, 'I', ui::ssCtrl);
        EXPECT_EQ(driver_.LastMessage(), "Файлът не е във формат на справка: " + bad);
        // The old report must survive a refusal in full, with its texts, tokens and size, so a
        // file has to be read completely before the grids are touched.
        EXPECT_EQ(w_->AdvStringGrid1.Cells(2, 6), "1:4+1:5;");
        EXPECT_EQ(w_->AdvStringGrid2.Cells(2, 6), "1:4\n1:5\n+\n;\n");
        EXPECT_EQ(w_->AdvStringGrid_Alt.RowCount(), 10);
    }

    driver_.OnOpenFile([&](const ui::OpenFileRequest&) { return std::optional(gridPath); });
    // After three refusals the same window still accepts a good file.
    driver_.PressKey(*w_, 'I', ui::ssCtrl);
    for (ui::RichGrid* grid : Four()) {
        SCOPED_TRACE(grid->Name());
        EXPECT_EQ(grid->ColCount(), 4);
        EXPECT_EQ(grid->RowCount(), 3);
    }
    for (ui::RichGrid* grid :
         {&w_->AdvStringGrid1, &w_->AdvStringGrid_Gb, &w_->AdvStringGrid_Alt}) {
        EXPECT_EQ(grid->Cells(1, 1), "Заглавие");
        EXPECT_EQ(grid->CellSpanX(1, 1), 2);
        EXPECT_EQ(grid->ColWidth(1), 90);
    }
    // The title is plain text, so the token grid has no entry for it, and the tokens of the former
    // report are gone.
    EXPECT_EQ(w_->AdvStringGrid2.Cells(1, 1), "");
}

TEST_F(DesignerWindow, TheMouseOverTheMainGridKeepsTheSessionAlive) {
    int resets = 0;
    // The hook holds a reference to a local variable, so it is removed before the test returns.
    common::SetSessionClockReset([&] { ++resets; });
    w_->AdvStringGrid1.UserMouseMove(ui::ssNone, 10, 10);
    w_->AdvStringGrid_Gb.UserMouseMove(ui::ssNone, 10, 10);
    common::SetSessionClockReset(nullptr);
    // Two moves and one reset: the English grid does not report its mouse.
    EXPECT_EQ(resets, 1);
}

TEST_F(DesignerWindow, F5MaximisesAndRestores) {
    driver_.PressKey(*w_, ui::VK_F5);
    EXPECT_EQ(w_->GetWindowState(), ui::WindowState::Maximized);
    driver_.PressKey(*w_, ui::VK_F5);
    EXPECT_EQ(w_->GetWindowState(), ui::WindowState::Normal);
}

// The edit permission reads the firm's setting, on both roads.
class DesignerPermission : public testkit::FirmModes {};

TEST_P(DesignerPermission, StandardReportsNeedTheSetting) {
    auto w = ui::MakeForm<TNast_GS>();
    // Editable without the setting: a new report, 0, and numbers beyond the standard ones, of
    // which 101 is here the lowest.
    for (int id : {0, 205, 101}) {
        w->SetDefinition(FormulaReport(id));
        // The window shows its permission by having the popup menu attached to the grids and their
        // columns and rows sizable.
        EXPECT_EQ(w->AdvStringGrid1.GetPopupMenu(), &w->PopupMenu1) << id;
        EXPECT_TRUE(w->AdvStringGrid_Alt.Sizable()) << id;
    }
    // The same window is reused, so a standard number must also take away what the earlier reports
    // were given.
    w->SetDefinition(FormulaReport(42));
    w->Show();
    for (ui::RichGrid* g : {&w->AdvStringGrid1, &w->AdvStringGrid_Gb, &w->AdvStringGrid_Alt}) {
        EXPECT_EQ(g->GetPopupMenu(), nullptr);
        EXPECT_FALSE(g->Sizable());
    }
    w->AdvStringGrid1.UserSelectCell(1, 3);
    // The keyboard has to obey the permission too: without the popup Ctrl+R leaves the 10 rows as
    // they are.
    driver_.PressKey(*w, 'R', ui::ssCtrl);
    EXPECT_EQ(w->AdvStringGrid1.RowCount(), 10);

    // Renumbered to 142 in the report's data: popup and sizing come back at once.
    driver_.OnModal("GSF_Danni", [this](ui::Form& f) {
        auto& d = dynamic_cast<TGSF_Danni&>(f);
        EXPECT_EQ(d.Edit1.Text(), "42");
        driver_.SetText(d.Edit1, "142");
        driver_.Focus(d.Edit2); // a number without a row names itself "Нова"
        driver_.SetText(d.Edit2, "Своя");
        driver_.Click(d.Button1);
    });
    driver_.Click(w->B_nast);
    EXPECT_EQ(w->ID(), 142);
    EXPECT_EQ(w->Caption(), "Своя");
    EXPECT_EQ(w->AdvStringGrid_Gb.GetPopupMenu(), &w->PopupMenu1);
    EXPECT_TRUE(w->AdvStringGrid1.Sizable());
    // Back to 42: the permission follows the number in both directions, so the popup goes away
    // again.
    driver_.OnModal("GSF_Danni", [this](ui::Form& f) {
        auto& d = dynamic_cast<TGSF_Danni&>(f);
        d.Edit1.SetText("42");
        driver_.Click(d.Button1);
    });
    driver_.Click(w->B_nast);
    EXPECT_EQ(w->AdvStringGrid1.GetPopupMenu(), nullptr);

    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(3, 310, 0, 101, 'True')");
    // The setting is stored while the window is open and is taken up on activation, without
    // loading the report again.
    w->Activated();
    EXPECT_EQ(w->AdvStringGrid1.GetPopupMenu(), &w->PopupMenu1);
    driver_.PressKey(*w, 'R', ui::ssCtrl);
    // One row more than the 10 before shows that the keys work again together with the popup.
    EXPECT_EQ(w->AdvStringGrid1.RowCount(), 11);
}

PELVA_BOTH_MODES(DesignerPermission);

// The deletion of a report through the server, on both roads.
class DesignerDeletion : public testkit::FirmModes {
protected:
    // One row in each of the four tables, and a second report whose number has a 1 appended, so 12
    // brings 121. That neighbour reveals a deletion that matches numbers by their beginning.
    void StoreRows(int id) {
        const std::string n = std::to_string(id);
        Exec("INSERT INTO DBStruct.GS_Spravka (ID, Name, VidInfo) VALUES (" + n + ", 'Отчет', 0)");
        Exec("INSERT INTO DBStruct.GS_Border (ID_Spr, C, R, Border, Border_Prn) VALUES (" + n +
             ", 1, 4, 0, 1)");
        Exec("INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES (" + n +
             ", '1:4', 'Kletka')");
        Exec("INSERT INTO DBStruct.GS_Kletka (ID_Spr, CLL, CLR, Nivo) VALUES (" + n +
             ", '2:6', '1:4', 1)");
        Exec("INSERT INTO DBStruct.GS_Spravka (ID, Name, VidInfo) VALUES (" + n + "1, 'Друга', 0)");
    }
    // Adds the counts of the four tables: 4 after StoreRows, 0 after a complete deletion, and
    // anything between means that some tables were missed.
    int RowsOf(int id) {
        const std::string n = std::to_string(id);
        return static_cast<int>(
            Number("SELECT (SELECT COUNT(*) FROM DBStruct.GS_Spravka WHERE ID = " + n +
                   ") + (SELECT COUNT(*) FROM DBStruct.GS_Border WHERE ID_Spr = " + n +
                   ") + (SELECT COUNT(*) FROM DBStruct.GS_Poleta WHERE ID_Spr = " + n +
                   ") + (SELECT COUNT(*) FROM DBStruct.GS_Kletka WHERE ID_Spr = " + n + ")"));
    }
    // The window's contents come from memory and the rows from StoreRows; what ties them together
    // is the number.
    ui::Owned<TNast_GS> Open(int id) {
        auto w = ui::MakeForm<TNast_GS>();
        w->SetDefinition(FormulaReport(id));
        w->Show();
        return w;
    }
};

TEST_P(DesignerDeletion, TwoYesesDeleteEveryRowAndTheWindowTurnsNew) {
    StoreRows(12);
    // Contract values of the report and of another one.
    for (const char* spr : {"12", "121"})
        Exec(
            std::string("INSERT INTO DBStruct.GS_Label (ID_Spr, DOGOVOR, CLL, Stoinost) VALUES (") +
            spr + ", 'Д-1', '3:5', 'Обект')");
    const auto labelsOf = [this](const char* spr) {
        return Number(std::string("SELECT COUNT(*) FROM DBStruct.GS_Label WHERE ID_Spr = ") + spr);
    };
    auto w = Open(12);
    driver_.Click(w->ENG);
    // A No to either question keeps everything.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(w->Button2);
    // Answers for the same dialog are used in the order queued: Yes to the first question, No to
    // the second.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(w->Button2);
    EXPECT_EQ(RowsOf(12), 4);

    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    // The third answer closes the message about the result, which comes after the two questions.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(w->Button2);
    EXPECT_EQ(driver_.LastMessage(), "Данните са изтрити успешно");
    EXPECT_EQ(RowsOf(12), 0);
    // The neighbour has just its report row, so its full count is 1.
    EXPECT_EQ(RowsOf(121), 1);
    EXPECT_EQ(labelsOf("12"), 0);
    EXPECT_EQ(labelsOf("121"), 1);
    // Number 0 marks a report not saved yet, so a later save would have to ask for a number and
    // could not bring the deleted one back by accident.
    EXPECT_EQ(w->ID(), 0);
    EXPECT_EQ(w->NameSpr(), "НОВА");
    EXPECT_EQ(w->Caption(), "НОВА");
    for (ui::RichGrid* g :
         {&w->AdvStringGrid1, &w->AdvStringGrid_Gb, &w->AdvStringGrid_Alt, &w->AdvStringGrid2}) {
        // The header and one more, which leaves a single empty cell, 1:1.
        EXPECT_EQ(g->ColCount(), 2);
        EXPECT_EQ(g->RowCount(), 2);
        EXPECT_EQ(g->Cells(1, 1), "");
    }
    // Borders left in the list would be stored with the next report made in this window.
    EXPECT_TRUE(w->Tb_Border().empty());
    // English was on show before the deletion; the new report starts with the Bulgarian grid.
    EXPECT_TRUE(w->BG.Down());
    EXPECT_TRUE(w->AdvStringGrid1.Visible());
    EXPECT_FALSE(w->AdvStringGrid_Gb.Visible());
}

// The same stored rows and window, but with a user who lacks the setting for standard reports.
class DesignerDeletionByAUser : public DesignerDeletion {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(7, "Счетоводител", "x7777", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (7, 3, 315, 3151)");
    }
    testkit::Login WhoLogsIn() const override { return {7, "x7777"}; }
};

TEST_P(DesignerDeletionByAUser, AStandardReportStaysAndTheWindowToo) {
    StoreRows(12);
    StoreRows(205);
    auto w = Open(12);
    // The right is checked after both questions are answered, so the refusal needs three answers
    // just as a success does.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(w->Button2);
    EXPECT_NE(driver_.LastMessage().find("Нямате право да изтривате стандартна справка!"),
              std::string::npos)
        << driver_.LastMessage();
    EXPECT_EQ(RowsOf(12), 4);
    // The window turns new only after a successful deletion; here it keeps its number, formula and
    // border.
    EXPECT_EQ(w->ID(), 12);
    EXPECT_EQ(w->AdvStringGrid1.Cells(2, 6), "1:4+1:5;");
    EXPECT_EQ(w->Tb_Border().size(), 1u);

    // The same user may delete 205, so the refusal above came from the report's number and not
    // from a general lack of rights.
    auto own = Open(205);
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(own->Button2);
    EXPECT_EQ(driver_.LastMessage(), "Данните са изтрити успешно");
    EXPECT_EQ(RowsOf(205), 0);
}

PELVA_BOTH_MODES(DesignerDeletion);
// Instantiated separately, since GoogleTest treats the derived fixture as another suite; the tests
// of its base are not repeated for this user.
PELVA_BOTH_MODES(DesignerDeletionByAUser);

} // namespace designer_window_test
} // namespace designer
