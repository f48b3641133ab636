// Grids on the screen: the dataset grid follows the dataset's cursor both ways, refreshes when
// its rows change and edits cells with the keys; the string grid shows its fixed cells as
// headers and the background of its rows.
#include <QAbstractItemModel>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>

#include "QtTestSupport.h"
#include "platform/data/MemTable.h"
#include "platform/qt/BandHeader.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/StringGrid.h"

namespace qtfe::testing {
namespace grid_test {

// A form with both kinds of grid: a dataset grid over a table of three records in memory, and a
// string grid of 3 by 3 cells with one fixed row and column. The tests read the widgets' models
// and compare them with the dataset or the cells.
class TGridForm : public ui::Form {
public:
    explicit TGridForm(ui::Component* owner) : ui::Form(owner, "GridForm") {
        SetBounds(0, 0, 400, 300);
        Goods.AddFieldDef("Kod", data::FieldType::String, 10);
        Goods.AddFieldDef("Name", data::FieldType::String, 40);
        Goods.CreateDataSet();
        Goods.AppendRecord({"1001", "Захар кристална"});
        Goods.AppendRecord({"1002", "Олио слънчогледово"});
        Goods.AppendRecord({"1003", "Брашно тип 500"});
        // Appending leaves the cursor away from the start; the tests expect to begin at the first
        // record.
        Goods.First();
        Grid.SetBounds(8, 8, 380, 200);
        Grid.AddColumn("Kod", "Код", 60);
        Grid.AddColumn("Name", "Наименование", 200);
        Grid.SetDataSet(&Goods);
        Cells.SetBounds(8, 216, 380, 80);
        // The counts include the fixed row and column, so the view's model has 2 by 2 cells.
        // SetCells() takes the column first: cell (2, 1) with "120.50" is row 0, column 1 in the
        // model.
        Cells.SetColCount(3);
        Cells.SetRowCount(3);
        Cells.SetCells(1, 0, "Сметка");
        Cells.SetCells(2, 0, "Сума");
        Cells.SetCells(0, 1, "1");
        Cells.SetCells(1, 1, "501");
        Cells.SetCells(2, 1, "120.50");
    }
    // Detaches the grid while both objects are still whole. The members then go in reverse order:
    // Cells, Grid and last Goods.
    ~TGridForm() override { Grid.SetDataSet(nullptr); }

    data::MemTable Goods;
    ui::DBGrid Grid{this, "Grid"};
    ui::StringGrid Cells{this, "Cells"};
};

// Reads the display text. An invalid value turns into an empty string, so a cell without text and
// a cell outside the model look the same here.
QString Text(QAbstractItemModel* m, int row, int col) {
    return m->data(m->index(row, col)).toString();
}

TEST_F(FrontEndTest, TheDatasetGridShowsTheRowsAndFollowsTheCursorBothWays) {
    auto form = ui::MakeForm<TGridForm>();
    int clicks = 0;
    form->Grid.OnClick = [&](ui::Component&) { ++clicks; };
    form->Show();
    Pump();
    auto* view = qobject_cast<QTableView*>(W(form->Grid));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    ASSERT_EQ(model->rowCount(), 3);
    ASSERT_EQ(model->columnCount(), 2);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Наименование"));
    EXPECT_EQ(Text(model, 1, 1), QString::fromUtf8("Олио слънчогледово"));
    EXPECT_EQ(view->currentIndex().row(), 0);

    // The program moves the cursor: the view follows.
    form->Goods.Next();
    // The view follows in the event loop and not inside Next(), so it is checked only after the
    // events have run.
    Pump();
    EXPECT_EQ(view->currentIndex().row(), 1);

    // The user clicks the third row: the cursor moves there and OnClick fires.
    QRect cell = view->visualRect(model->index(2, 0));
    // visualRect() is in the viewport's coordinates, so the click goes to the viewport and not to
    // the view around it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // RecNo() counts from 1 and the model from 0, so row 2 is record 3. The single click counted
    // below also shows that the earlier move by the program did not fire OnClick.
    EXPECT_EQ(form->Goods.RecNo(), 3);
    EXPECT_EQ(clicks, 1);

    // Rows added or changed show after the refresh.
    form->Goods.AppendRecord({"1004", "Сол морска"});
    form->Goods.First();
    form->Goods.Edit();
    form->Goods.FieldByName("Name").SetAsString("Захар бяла");
    form->Goods.Post();
    // One Pump() covers the added record, the moved cursor and the changed field together.
    Pump();
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(Text(model, 0, 1), QString::fromUtf8("Захар бяла"));
    EXPECT_EQ(view->currentIndex().row(), 0);

    // A closed dataset shows no rows.
    form->Goods.Close();
    // The grid stays bound to the closed dataset, and the view must cope with having no rows.
    Pump();
    EXPECT_EQ(model->rowCount(), 0);
}

TEST_F(FrontEndTest, TheStringGridShowsItsFixedCellsAsHeadersAndReportsTheChosenCell) {
    auto form = ui::MakeForm<TGridForm>();
    int clicks = 0;
    form->Cells.OnClick = [&](ui::Component&) { ++clicks; };
    form->Show();
    Pump();
    auto* view = qobject_cast<QTableView*>(W(form->Cells));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    // Three rows and three columns less the fixed ones, which appear as headers instead.
    ASSERT_EQ(model->rowCount(), 2);
    ASSERT_EQ(model->columnCount(), 2);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Сметка"));
    EXPECT_EQ(model->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
    EXPECT_EQ(Text(model, 0, 1), QStringLiteral("120.50"));
    // Column 1, row 2 of the grid is row 1, column 0 of the model: one less in each direction, and
    // in the opposite order.
    form->Cells.SetCells(1, 2, "411");
    Pump();
    EXPECT_EQ(Text(model, 1, 0), QStringLiteral("411"));
    QRect cell = view->visualRect(model->index(1, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // The way back adds the fixed row and column again: model cell (1, 1) is reported as column 2,
    // row 2.
    EXPECT_EQ(form->Cells.Col(), 2);
    EXPECT_EQ(form->Cells.Row(), 2);
    EXPECT_EQ(clicks, 1);
}

// A row given a background shows it in every cell; taken off, the cells show the grid's own.
TEST_F(FrontEndTest, AStringGridRowShowsItsBackground) {
    auto form = ui::MakeForm<TGridForm>();
    form->Show();
    // Grid row 2 is model row 1, since row 0 holds the headings.
    form->Cells.SetRowColor(2, ui::clYellow);
    Pump();
    auto* view = qobject_cast<QTableView*>(W(form->Cells));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    const QVariant yellow = model->data(model->index(1, 1), Qt::BackgroundRole);
    ASSERT_TRUE(yellow.canConvert<QBrush>());
    EXPECT_EQ(yellow.value<QBrush>().color(), QColor(255, 255, 0));
    // Another row gives no value at all, not a default colour, so the view paints it with its own
    // background.
    EXPECT_FALSE(model->data(model->index(0, 1), Qt::BackgroundRole).isValid());
    form->Cells.SetRowColor(2, std::nullopt);
    Pump();
    EXPECT_FALSE(model->data(model->index(1, 1), Qt::BackgroundRole).isValid());
}

// The headings take their columns' alignment and weight, also when only those change; mouse
// moves over the rows reach the grid's handler.
TEST_F(FrontEndTest, TheDatasetGridStylesItsHeadingsAndPassesMouseMovesOn) {
    auto form = ui::MakeForm<TGridForm>();
    form->Show();
    Pump();
    auto* view = qobject_cast<QTableView*>(W(form->Grid));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    EXPECT_FALSE(model->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());

    // A copy: the changes below reach the grid only through SetColumns(). Title, width and field
    // stay the same, so the headings must refresh for a change of style alone.
    std::vector<ui::DBGridColumn> columns = form->Grid.Columns();
    columns[1].TitleAlignment = ui::TextAlignment::Center;
    columns[1].TitleBold = true;
    form->Grid.SetColumns(columns);
    Pump();
    EXPECT_TRUE(model->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
              static_cast<int>(Qt::AlignCenter));
    // The other column must keep its plain heading; the style belongs to the column and not to the
    // whole header.
    EXPECT_FALSE(model->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    // The mask drops the vertical part of the alignment, which does not matter here.
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt() &
                  Qt::AlignHorizontal_Mask,
              static_cast<int>(Qt::AlignLeft));
    // The picture is for looking at; no check depends on it.
    fe->SaveWindowImage(*form, ShotPath("grid_headings.png").toStdString());
    EXPECT_TRUE(view->horizontalHeader()->isVisible());
    form->Grid.SetShowTitles(false);
    Pump();
    EXPECT_FALSE(view->horizontalHeader()->isVisible()) << "the title row is hidden";
    form->Grid.SetShowTitles(true);
    Pump();
    EXPECT_TRUE(view->horizontalHeader()->isVisible());

    const QPoint at = view->visualRect(model->index(1, 1)).center();
    auto move = [&] {
        // The event is built by hand with no button held, so it is a plain move and not a drag.
        QMouseEvent e(QEvent::MouseMove, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &e);
        Pump();
    };
    move(); // no handler: nothing to deliver
    std::vector<QPoint> moves;
    form->Grid.OnMouseMove = [&](ui::Component&, ui::ShiftState, int x, int y) {
        moves.emplace_back(x, y);
    };
    move();
    // The handler gets the viewport's coordinates unchanged, and exactly one call: the move made
    // before it was set is not delivered late.
    EXPECT_EQ(moves, (std::vector<QPoint>{at}));
}

// The selected rows of a multi-select grid: the clicks with their keys reach the grid, whose
// selection the view's selection model shows, and a selection the program changes shows too.
TEST_F(FrontEndTest, AMultiSelectGridsViewShowsTheGridsSelectionAndPassesClicksOn) {
    auto form = ui::MakeForm<TGridForm>();
    form->Grid.SetReadOnly(true);
    form->Grid.SetMultiSelect(true);
    form->Show();
    Pump();
    auto* view = qobject_cast<QTableView*>(W(form->Grid));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    // Clicks in the first column of a row with the given keys held, then lets the view take over
    // the new selection.
    auto click = [&](int row, Qt::KeyboardModifiers keys) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, keys,
                          view->visualRect(model->index(row, 0)).center());
        Pump();
    };
    // This and gridRows() give row numbers from 1, as RecNo() does, so the two selections and the
    // cursor can be compared directly.
    auto viewRows = [&] {
        std::vector<int> out;
        for (int r = 0; r < model->rowCount(); ++r)
            if (view->selectionModel()->isRowSelected(r, QModelIndex()))
                out.push_back(r + 1);
        return out;
    };
    auto gridRows = [&] {
        std::vector<int> out;
        for (int r = 0; r < form->Grid.RowCount(); ++r)
            if (form->Grid.RowSelected(r))
                out.push_back(r + 1);
        return out;
    };
    EXPECT_EQ(viewRows(), std::vector<int>{});

    click(0, Qt::NoModifier);
    EXPECT_EQ(gridRows(), (std::vector<int>{1}));
    EXPECT_EQ(viewRows(), (std::vector<int>{1}));
    // Ctrl adds the third row to the first and moves the dataset's cursor there as well.
    click(2, Qt::ControlModifier);
    EXPECT_EQ(gridRows(), (std::vector<int>{1, 3}));
    EXPECT_EQ(viewRows(), (std::vector<int>{1, 3}));
    EXPECT_EQ(form->Goods.RecNo(), 3);
    click(0, Qt::ControlModifier); // again: off
    EXPECT_EQ(viewRows(), (std::vector<int>{3}));
    // The last click was on the first row, and it still starts the range although that click
    // switched the row off. The range covers rows 1 and 2, and row 3 is dropped.
    click(1, Qt::ShiftModifier); // from the row last clicked
    EXPECT_EQ(gridRows(), (std::vector<int>{1, 2}));
    EXPECT_EQ(viewRows(), (std::vector<int>{1, 2}));
    click(2, Qt::NoModifier);
    EXPECT_EQ(viewRows(), (std::vector<int>{3}));

    // The program's changes: a selection cleared, rows selected by the keys.
    form->Grid.ClearSelection();
    // Clearing the selection does not move the cursor, which stays on the third row. The Shift+Up
    // below therefore selects from row 3 to row 2.
    Pump();
    EXPECT_EQ(viewRows(), std::vector<int>{});
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Up, Qt::ShiftModifier);
    Pump();
    EXPECT_EQ(gridRows(), (std::vector<int>{2, 3}));
    EXPECT_EQ(viewRows(), (std::vector<int>{2, 3}));
    EXPECT_EQ(view->currentIndex().row(), 1);
    fe->SaveWindowImage(*form, ShotPath("grid_multi_select.png").toStdString());

    // A grid without several rows keeps the view's own single row.
    form->Grid.SetMultiSelect(false);
    Pump();
    EXPECT_EQ(form->Grid.SelectedRows().size(), 0u);
    // Ctrl no longer adds rows here: the view selects just the row that was clicked.
    click(0, Qt::ControlModifier);
    EXPECT_EQ(viewRows(), (std::vector<int>{1}));
}

// Typing opens the cell's editor, Enter hands its text to the row and moves on, Down past the
// last row appends, Esc drops the appended row; the read-only grid opens no editor.
TEST_F(FrontEndTest, TheDatasetGridEditsWithTheKeys) {
    auto form = ui::MakeForm<TGridForm>();
    form->Show();
    Pump();
    auto* view = qobject_cast<QTableView*>(W(form->Grid));
    ASSERT_NE(view, nullptr);
    view->setFocus();
    // The second column is the last one, which matters below: Enter there has no further column to
    // go to.
    QRect cell = view->visualRect(view->model()->index(0, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    Pump();
    ASSERT_EQ(form->Grid.SelectedIndex(), 1);
    QTest::keyClick(view, Qt::Key_F2);
    Pump();
    // The editor is found through the focus, so this also proves that F2 gave it the focus.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QString::fromUtf8("Захар кристална"));
    editor->setText(QString::fromUtf8("Захар бяла"));
    QTest::keyClick(editor, Qt::Key_Return);
    Pump();
    // Enter past the last column posted the row and went on to the next one.
    EXPECT_EQ(form->Goods.State(), data::DataSetState::Browse);
    EXPECT_EQ(form->Goods.RecNo(), 2);
    // Enter moved the cursor to record 2, so it has to go back before the edited name can be read.
    form->Goods.First();
    EXPECT_EQ(form->Goods.FieldByName("Name").AsString(), "Захар бяла");
    Pump();

    form->Goods.Last();
    Pump();
    // Sent to whichever widget has the focus, since this may be the view or an editor in it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    Pump();
    EXPECT_EQ(form->Goods.State(), data::DataSetState::Insert);
    EXPECT_EQ(view->model()->rowCount(), 4);
    // The appended row was never posted, so Esc removes it and the count goes from 4 back to 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    Pump();
    EXPECT_EQ(form->Goods.State(), data::DataSetState::Browse);
    EXPECT_EQ(view->model()->rowCount(), 3);
    QTest::keyClick(view, Qt::Key_Insert);
    Pump();
    EXPECT_EQ(form->Goods.State(), data::DataSetState::Insert);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    Pump();
    // Looked up again, as the editor used earlier belonged to another cell.
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr); // typing opened the editor with the key
    EXPECT_EQ(editor->text(), QStringLiteral("1"));
    // A single Esc in the editor gives up both the typed text and the inserted row: the dataset is
    // back in Browse with its three records.
    QTest::keyClick(editor, Qt::Key_Escape);
    Pump();
    EXPECT_EQ(form->Goods.State(), data::DataSetState::Browse);
    EXPECT_EQ(form->Goods.RecordCount(), 3);
    fe->SaveWindowImage(*form, ShotPath("grid_edit.png").toStdString());

    form->Grid.SetReadOnly(true);
    Pump();
    // The view needs the focus for the key to count; if it still has it after F2, no editor was
    // opened.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F2);
    Pump();
    EXPECT_EQ(QApplication::focusWidget(), view); // no editor took the focus
}

TEST_F(FrontEndTest, ACheckBoxColumnShowsATickForATrueValueInsteadOfItsText) {
    auto form = ui::MakeForm<TGridForm>();
    form->Goods.First();
    form->Goods.Edit();
    // The column holds text, and "1" counts as true. The second record keeps "1002", which does
    // not, so the same column shows both states.
    form->Goods.FieldByName("Kod").SetAsString("1");
    form->Goods.Post();
    form->Show();
    auto cols = form->Grid.Columns();
    cols[0].CheckBox = true;
    form->Grid.SetColumns(cols);
    Pump();
    auto* view = qobject_cast<QTableView*>(W(form->Grid));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    EXPECT_EQ(model->data(model->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model->data(model->index(1, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The text is suppressed in the check column, or it would stand beside the box. The name
    // column keeps its text and has no check state.
    EXPECT_EQ(Text(model, 0, 0), QString());
    EXPECT_FALSE(model->data(model->index(0, 1), Qt::CheckStateRole).isValid());
    EXPECT_EQ(Text(model, 0, 1), QString::fromUtf8("Захар кристална"));
    fe->SaveWindowImage(*form, ShotPath("grid_check_boxes.png").toStdString());
}

// The space bar ticks and unticks a check cell of an editable grid; Enter keeps the value.
TEST_F(FrontEndTest, TheSpaceBarTicksACheckCell) {
    auto form = ui::MakeForm<ui::Form>("CheckForm");
    form->SetBounds(0, 0, 300, 200);
    // The table is declared before the grid, so it is destroyed after it. The grid is also
    // detached at the end of the test.
    data::MemTable rows;
    rows.AddFieldDef("Chk", data::FieldType::Boolean);
    rows.AddFieldDef("Name", data::FieldType::String, 40);
    rows.CreateDataSet();
    rows.AppendRecord({false, "Едро"});
    rows.First();
    ui::DBGrid grid(form.get(), "Lists");
    grid.SetBounds(8, 8, 280, 150);
    // The name is read-only, so the tick is the only value that can be edited here.
    grid.SetColumns({{.FieldName = "Chk", .Title = " ", .Width = 24, .CheckBox = true},
                     {.FieldName = "Name", .Title = "Листа", .Width = 150, .ReadOnly = true}});
    grid.SetDataSet(&rows);
    form->Show();
    Pump();
    auto* view = qobject_cast<QTableView*>(W(grid));
    ASSERT_NE(view, nullptr);
    view->setFocus();
    // The record starts as false, so the first pass ticks it and the second takes the tick off
    // again.
    for (const bool expected : {true, false}) {
        view->setCurrentIndex(view->model()->index(0, 0)); // Enter moved on to the name
        Pump();
        // One key press both opens the check box as the cell's editor and changes its state, as
        // the check of isChecked() shows.
        QTest::keyClick(view, Qt::Key_Space);
        Pump();
        auto* box = view->findChild<QCheckBox*>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->geometry(), view->visualRect(view->currentIndex())) << "seen whole";
        EXPECT_EQ(box->isChecked(), expected);
        // Until Enter the new state is only in the editor; after it the dataset must hold the
        // value too.
        QTest::keyClick(box, Qt::Key_Return);
        Pump();
        EXPECT_EQ(rows.FieldByName("Chk").AsBoolean(), expected);
    }
    grid.SetDataSet(nullptr);
}

} // namespace grid_test
} // namespace qtfe::testing

namespace qtfe::testing {
namespace grid_test {

TEST_F(FrontEndTest, BandsAddAnUpperHeadingRowThatSpansTheirColumns) {
    auto form = ui::MakeForm<TGridForm>();
    form->Show();
    Pump();
    auto* view = qobject_cast<QTableView*>(W(form->Grid));
    ASSERT_NE(view, nullptr);
    auto* header = dynamic_cast<BandHeader*>(view->horizontalHeader());
    ASSERT_NE(header, nullptr);
    // The height without bands is kept as the measure for both later checks.
    const int oneRow = header->height();
    EXPECT_EQ(header->BandHeight(), 0);

    auto cols = form->Grid.Columns();
    // Neighbouring columns with the same band text share one heading. The line break makes it two
    // lines, so the band must be at least twice the font's height.
    cols[0].Band = cols[1].Band = "Стоки\nпо кодове";
    form->Grid.SetColumns(cols);
    Pump();
    EXPECT_GE(header->BandHeight(), 2 * header->fontMetrics().height());
    // The band is added above the titles and takes nothing from them; the header grows by exactly
    // its height.
    EXPECT_EQ(header->height(), oneRow + header->BandHeight());
    EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal).toString(),
              QString::fromUtf8("Наименование"));
    fe->SaveWindowImage(*form, ShotPath("grid_bands.png").toStdString());

    // An empty text means no band, and the header must shrink back to the height measured at the
    // start.
    cols[0].Band = cols[1].Band = "";
    form->Grid.SetColumns(cols);
    Pump();
    EXPECT_EQ(header->height(), oneRow);
}

} // namespace grid_test
} // namespace qtfe::testing
