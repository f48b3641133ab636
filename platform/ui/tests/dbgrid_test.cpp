// The data-aware grid over an in-memory table: columns, the cursor, and editing by the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"

namespace ui {
namespace dbgrid_test {

struct TGridForm : Form {
    explicit TGridForm(Component* owner) : Form(owner, "GridForm") {
        Mat.AddFieldDef("ID", data::FieldType::Integer);
        Mat.AddFieldDef("Name", data::FieldType::String, 30);
        Mat.AddFieldDef("Price", data::FieldType::Float);
        Mat.CreateDataSet();
        Mat.AppendRecord({1, "Болт", 0.25});
        Mat.AppendRecord({2, "Гайка", 0.1});
        Mat.AppendRecord({3, "Шайба", 0.05});
        Grid.SetDataSet(&Mat);
    }
    data::MemTable Mat; // declared before the grid: it outlives it
    DBGrid Grid{this, "Grid"};
};

TEST(DBGridTest, ColumnsFromFieldsOrGiven) {
    TestDriver driver;
    auto f = MakeForm<TGridForm>();
    auto shown = f->Grid.ShownColumns();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].Title, "Name");
    EXPECT_EQ(shown[1].Width, 30 * 7 + 8); // from the field size
    EXPECT_EQ(f->Grid.RowCount(), 3);
    EXPECT_EQ(f->Grid.CellText(1, 1), "Гайка");
    EXPECT_EQ(f->Grid.CellText(0, 2), "0.25");

    f->Grid.AddColumn("name", "Наименование", 200);
    f->Grid.AddColumn("Missing");
    f->Grid.SetColumns(
        {{"Name", "Наименование", 200, true}, {"ID", "", 40, false}, {"Missing", "", 50, true}});
    shown = f->Grid.ShownColumns();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Title, "Наименование");
    EXPECT_EQ(shown[1].Title, "Missing");
    EXPECT_EQ(f->Grid.CellText(2, 0), "Шайба");
    EXPECT_EQ(f->Grid.CellText(2, 1), ""); // no such field
    EXPECT_EQ(f->Grid.CellText(9, 0), "");
}

TEST(DBGridTest, AUsersColumnWidthIsKeptAndReportedAndBandsMakeASecondHeadingRow) {
    TestDriver driver;
    auto f = MakeForm<TGridForm>();
    f->Grid.SetColumns({{"ID", "", 40, false}, {"Name", "Име", 100}, {"Price", "Цена", 80}});
    EXPECT_FALSE(f->Grid.HasHeadingBands());
    std::vector<int> resized;
    f->Grid.OnColumnResize = [&](DBGrid& g, int col) {
        resized.push_back(col);
        EXPECT_EQ(g.ShownColumns()[static_cast<size_t>(col)].Width, 90);
    };
    f->Grid.UserSetColumnWidth(1, 90); // the shown Price: the hidden ID is passed over
    f->Grid.UserSetColumnWidth(5, 90);
    EXPECT_EQ(resized, std::vector<int>{1});
    EXPECT_EQ(f->Grid.Columns()[2].Width, 90);

    auto cols = f->Grid.Columns();
    cols[0].Band = "Скрита";
    f->Grid.SetColumns(cols);
    EXPECT_FALSE(f->Grid.HasHeadingBands()); // only shown columns count
    cols[1].Band = "Материал";
    f->Grid.SetColumns(cols);
    EXPECT_TRUE(f->Grid.HasHeadingBands());
}

TEST(DBGridTest, ANumberColumnWithADisplayFormatShowsItsMask) {
    TestDriver driver;
    auto f = MakeForm<TGridForm>();
    DBGridColumn price{"Price", "Цена", 80};
    price.DisplayFormat = "#,##0.00";
    DBGridColumn id{"ID", "", 40};
    id.DisplayFormat = "0.000";
    DBGridColumn name{"Name", "", 100};
    name.DisplayFormat = "0.00"; // not a number: the text as it is
    f->Grid.SetColumns({price, id, name});
    f->Mat.First();
    f->Mat.Edit();
    f->Mat.FieldByName("Price").SetValue(1234.5);
    f->Mat.Post();
    EXPECT_EQ(f->Grid.CellText(0, 0), "1 234.50");
    EXPECT_EQ(f->Grid.CellText(1, 0), "0.10");
    EXPECT_EQ(f->Grid.CellText(1, 1), "2.000");
    EXPECT_EQ(f->Grid.CellText(1, 2), "Гайка");
    // The row being edited shows what is typed, unmasked.
    f->Mat.Edit();
    f->Mat.FieldByName("Price").SetValue(7.125);
    EXPECT_EQ(f->Grid.CellText(0, 0), "7.125");
    f->Mat.Cancel();
}

// Columns made from the fields follow the fields' display properties: hidden ones are left out,
// the width and mask come from the field where the column gives none.
TEST(DBGridTest, FieldColumnsFollowTheFieldsDisplayProperties) {
    TestDriver driver;
    auto f = MakeForm<TGridForm>();
    auto& defs = f->Mat.FieldDefs();
    defs[0].Visible = false;
    defs[2].DisplayLabel = "Цена";
    defs[2].DisplayWidth = 80;
    defs[2].DisplayFormat = "#,##0.000";
    auto shown = f->Grid.ShownColumns();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].FieldName, "Name");
    EXPECT_EQ(shown[1].Title, "Цена");
    EXPECT_EQ(shown[1].Width, 80);
    EXPECT_EQ(f->Grid.CellText(0, 1), "0.250");

    f->Grid.SetColumns({{"ID", "", 0}, {"Price", "", 50}});
    shown = f->Grid.ShownColumns();
    ASSERT_EQ(shown.size(), 2u); // a given column stays, the field's visibility aside
    EXPECT_EQ(shown[1].Width, 50);
    EXPECT_EQ(f->Grid.CellText(0, 1), "0.250");
}

// A row's style comes from the handler, which reads fields of the row that are not shown; the
// row being edited is read from its edit buffer.
TEST(DBGridTest, CellStylesComeFromTheRowsOwnFields) {
    TestDriver driver;
    auto f = MakeForm<TGridForm>();
    f->Grid.SetColumns({{"Name", "Наименование", 200}});
    EXPECT_EQ(f->Grid.CellStyle(0, 0).FontColor, clDefault); // no handler: the grid's font
    f->Grid.OnGetCellStyle = [](DBGrid& g, int row, const std::string& field,
                                DBGridCellStyle& style) {
        if (field == "Name" && g.FieldTextAt(row, "Price") == "0.1") {
            style.FontColor = clRed;
            style.Bold = true;
        }
    };
    EXPECT_EQ(f->Grid.CellStyle(0, 0).FontColor, clDefault);
    EXPECT_EQ(f->Grid.CellStyle(1, 0).FontColor, clRed);
    EXPECT_TRUE(f->Grid.CellStyle(1, 0).Bold);
    EXPECT_FALSE(f->Grid.CellStyle(9, 0).Bold);
    EXPECT_FALSE(f->Grid.CellStyle(1, 3).Bold);
    f->Mat.First();
    f->Mat.Edit();
    f->Mat.FieldByName("Price").SetAsFloat(0.1);
    EXPECT_TRUE(f->Grid.CellStyle(0, 0).Bold);
    f->Mat.Cancel();
    EXPECT_FALSE(f->Grid.CellStyle(0, 0).Bold);
}

// The footer row is not a data row: its texts go by field, it changes no row count, and the
// style handler is asked for it with kFooterRow; a column's alignment is where a cell starts.
TEST(DBGridTest, FooterTextsByFieldAndCellsStartWithTheirColumnsAlignment) {
    TestDriver driver;
    auto f = MakeForm<TGridForm>();
    DBGridColumn price{"Price", "Цена", 80};
    price.Alignment = TextAlignment::Right;
    f->Grid.SetColumns({{"Name", "Наименование", 200}, price});
    EXPECT_FALSE(f->Grid.HasFooter());
    int dataChanges = 0;
    f->Grid.AddObserver([&](Component&, Property p) {
        if (p == Property::Data)
            ++dataChanges;
    });
    f->Grid.SetFooterText("price", "0.40");
    f->Grid.SetFooterText("Name", "Общо:");
    f->Grid.SetFooterText("Name", "Общо:"); // the same text: no change to show
    EXPECT_EQ(dataChanges, 2);
    EXPECT_TRUE(f->Grid.HasFooter());
    EXPECT_EQ(f->Grid.RowCount(), 3);
    EXPECT_EQ(f->Grid.FooterText(0), "Общо:");
    EXPECT_EQ(f->Grid.FooterText(1), "0.40");
    EXPECT_EQ(f->Grid.FooterText(5), "");

    EXPECT_EQ(f->Grid.CellStyle(0, 0).Alignment, TextAlignment::Left);
    EXPECT_EQ(f->Grid.CellStyle(0, 1).Alignment, TextAlignment::Right);
    std::vector<int> asked;
    f->Grid.OnGetCellStyle = [&](DBGrid&, int row, const std::string& field,
                                 DBGridCellStyle& style) {
        asked.push_back(row);
        if (row == DBGrid::kFooterRow && field == "Price") {
            style.FontColor = clGreen;
            style.BackColor = clSilver;
            style.FontSize = 12;
        }
    };
    const DBGridCellStyle footer = f->Grid.FooterStyle(1);
    EXPECT_EQ(footer.FontColor, clGreen);
    EXPECT_EQ(footer.BackColor, clSilver);
    EXPECT_EQ(footer.FontSize, 12);
    EXPECT_EQ(footer.Alignment, TextAlignment::Right);
    EXPECT_EQ(f->Grid.CellStyle(0, 1).FontColor, clDefault);
    EXPECT_EQ(asked, (std::vector<int>{DBGrid::kFooterRow, 0}));
}

TEST(DBGridTest, TitleStylesFollowTheShownColumnsAndMouseMovesReachTheForm) {
    TestDriver driver;
    auto f = MakeForm<TGridForm>();
    DBGridColumn id{"ID", "№", 40};
    id.Visible = false;
    id.TitleBold = true;
    DBGridColumn name{"Name", "Наименование", 200};
    name.TitleAlignment = TextAlignment::Center;
    name.TitleBold = true;
    f->Grid.SetColumns({id, name, {"Price", "Цена", 80}});
    // The hidden column's heading is not drawn: shown column 0 is the name's.
    EXPECT_EQ(f->Grid.TitleStyle(0).Alignment, TextAlignment::Center);
    EXPECT_TRUE(f->Grid.TitleStyle(0).Bold);
    EXPECT_EQ(f->Grid.TitleStyle(1).Alignment, TextAlignment::Left);
    EXPECT_FALSE(f->Grid.TitleStyle(1).Bold);
    EXPECT_FALSE(f->Grid.TitleStyle(2).Bold);

    f->Grid.UserMouseMove(ssNone, 5, 5); // nobody listens: nothing happens
    std::vector<std::string> moves;
    f->Grid.OnMouseMove = [&](Component& sender, ShiftState shift, int x, int y) {
        moves.push_back(sender.Name() + " " + std::to_string(shift) + " " + std::to_string(x) +
                        "," + std::to_string(y));
    };
    f->Grid.UserMouseMove(ssShift, 12, 30);
    EXPECT_EQ(moves, (std::vector<std::string>{"Grid 1 12,30"}));
}

TEST(DBGridTest, TheCurrentRowFollowsTheCursorBothWays) {
    TestDriver driver;
    auto f = MakeForm<TGridForm>();
    int dataChanges = 0;
    f->Grid.AddObserver([&](Component&, Property p) {
        if (p == Property::Data)
            ++dataChanges;
    });
    f->Mat.First();
    EXPECT_EQ(f->Grid.Row(), 1);
    f->Mat.Next();
    EXPECT_EQ(f->Grid.Row(), 2);
    EXPECT_GT(dataChanges, 0);
    f->Show();
    driver.Click(f->Grid);
    f->Grid.UserSelectRow(3);
    EXPECT_EQ(f->Mat.RecNo(), 3);
    EXPECT_EQ(f->Mat.FieldByName("Name").AsString(), "Шайба");
    f->Mat.Close();
    EXPECT_EQ(f->Grid.RowCount(), 0);
    EXPECT_EQ(f->Grid.Row(), 0);
    f->Grid.SetDataSet(nullptr);
    EXPECT_TRUE(f->Grid.ShownColumns().empty());
}

} // namespace dbgrid_test
} // namespace ui

namespace ui {
namespace dbgrid_test {

TEST(DBGridTest, ForgetsADataSetDestroyedBeforeIt) {
    TestDriver driver;
    auto f = MakeForm<Form>();
    DBGrid grid{f.get(), "Grid2"};
    {
        data::MemTable t;
        t.AddFieldDef("ID", data::FieldType::Integer);
        t.CreateDataSet();
        t.AppendRecord({1});
        grid.SetDataSet(&t);
        EXPECT_EQ(grid.RowCount(), 1);
    }
    EXPECT_EQ(grid.GetDataSet(), nullptr);
    EXPECT_EQ(grid.RowCount(), 0);
}

} // namespace dbgrid_test
} // namespace ui

namespace ui {
namespace dbgrid_test {

// Materials with a required key and name and a unique key.
struct TEditForm : Form {
    explicit TEditForm(Component* owner) : Form(owner, "EditForm") {
        Mat.AddFieldDef("ID", data::FieldType::Integer, 0, true);
        Mat.AddFieldDef("Name", data::FieldType::String, 30, true);
        Mat.AddFieldDef("Price", data::FieldType::Float);
        Mat.FieldDefs()[1].DisplayLabel = "Наименование";
        Mat.AddIndex({"ByID", "ID", true, true, false, false});
        Mat.CreateDataSet();
        Mat.AppendRecord({1, "Болт", 0.25});
        Mat.AppendRecord({2, "Гайка", 0.1});
        Mat.AppendRecord({3, "Шайба", 0.05});
        Mat.First();
        Grid.SetDataSet(&Mat);
    }
    std::vector<std::string> Stored() const {
        std::vector<std::string> out;
        Mat.ForEachStoredRow([&](const data::DataSet::Row& r) {
            out.push_back(r[0].AsString() + " " + r[1].AsString() + " " + r[2].AsString());
        });
        return out;
    }
    data::MemTable Mat;
    DBGrid Grid{this, "Grid"};
};

using data::DataSetState;

// A script of keys on the grid and what it leaves: the dataset's state, the grid's cell, the
// stored rows and the last message.
struct EditKeyCase {
    const char* name;
    std::function<void(TestDriver&, TEditForm&)> script;
    DataSetState state;
    int row; // the grid's current row; 0: not checked
    int column;
    std::vector<std::string> stored;
    const char* message; // the last message shown, if any
};

const std::vector<std::string> kStart = {"1 Болт 0.25", "2 Гайка 0.1", "3 Шайба 0.05"};

// Moving between the cells of a row, posting and cancelling it.
std::vector<EditKeyCase> CellKeyCases() {
    return {
        {"Enter moves to the next cell",
         [](TestDriver& d, TEditForm& f) { d.PressKey(f, VK_RETURN); }, DataSetState::Browse, 1, 1,
         kStart, nullptr},
        {"Tab keeps the edited row in edit",
         [](TestDriver& d, TEditForm& f) {
             f.Grid.SetSelectedIndex(1);
             d.SetText(f.Grid, "Болт М8");
             d.PressKey(f, VK_TAB);
         },
         DataSetState::Edit, 1, 2, kStart, nullptr},
        {"Shift+Tab goes back a cell",
         [](TestDriver& d, TEditForm& f) {
             f.Grid.SetSelectedIndex(2);
             d.PressKey(f, VK_TAB, ssShift);
         },
         DataSetState::Browse, 1, 1, kStart, nullptr},
        {"Enter past the last cell posts and goes to the next row",
         [](TestDriver& d, TEditForm& f) {
             f.Grid.SetSelectedIndex(2);
             d.SetText(f.Grid, "0.3");
             d.PressKey(f, VK_RETURN);
         },
         DataSetState::Browse,
         2,
         0,
         {"1 Болт 0.3", "2 Гайка 0.1", "3 Шайба 0.05"},
         nullptr},
        {"Esc cancels the row",
         [](TestDriver& d, TEditForm& f) {
             f.Grid.SetSelectedIndex(1);
             d.SetText(f.Grid, "Болт М8");
             d.PressKey(f, VK_ESCAPE);
         },
         DataSetState::Browse, 1, 1, kStart, nullptr},
    };
}

// Inserting, deleting and appending rows, and moving between them.
std::vector<EditKeyCase> RowKeyCases() {
    return {
        {"Insert adds a row before the current one",
         [](TestDriver& d, TEditForm& f) {
             f.Mat.Next();
             d.PressKey(f, VK_INSERT);
         },
         DataSetState::Insert, 2, 0, kStart, nullptr},
        {"Insert, typing and Enter to the end store the row",
         [](TestDriver& d, TEditForm& f) {
             d.PressKey(f, VK_INSERT);
             d.SetText(f.Grid, "4");
             d.PressKey(f, VK_RETURN);
             d.SetText(f.Grid, "Шплинт");
             d.PressKey(f, VK_RETURN);
             d.PressKey(f, VK_RETURN);
         },
         DataSetState::Browse,
         0,
         0,
         {"4 Шплинт ", "1 Болт 0.25", "2 Гайка 0.1", "3 Шайба 0.05"},
         nullptr},
        {"Ctrl+Delete deletes after Yes",
         [](TestDriver& d, TEditForm& f) {
             f.Mat.Next();
             d.OnModal("MessageForm", d.PressButton("Yes"));
             d.PressKey(f, VK_DELETE, ssCtrl);
         },
         DataSetState::Browse,
         2,
         0,
         {"1 Болт 0.25", "3 Шайба 0.05"},
         "Да се изтрие ли записът?"},
        {"Ctrl+Delete keeps the row after No",
         [](TestDriver& d, TEditForm& f) {
             d.OnModal("MessageForm", d.PressButton("No"));
             d.PressKey(f, VK_DELETE, ssCtrl);
         },
         DataSetState::Browse, 1, 0, kStart, "Да се изтрие ли записът?"},
        {"Down moves to the next row", [](TestDriver& d, TEditForm& f) { d.PressKey(f, VK_DOWN); },
         DataSetState::Browse, 2, 0, kStart, nullptr},
        {"Down past the last row appends one, and only one",
         [](TestDriver& d, TEditForm& f) {
             f.Mat.Last();
             d.PressKey(f, VK_DOWN);
             d.PressKey(f, VK_DOWN);
         },
         DataSetState::Insert, 4, 0, kStart, nullptr},
        {"Up leaves an untouched appended row out",
         [](TestDriver& d, TEditForm& f) {
             f.Mat.Last();
             d.PressKey(f, VK_DOWN);
             d.PressKey(f, VK_UP);
         },
         DataSetState::Browse, 3, 0, kStart, nullptr},
        {"Down after typing in the appended row stores it and appends the next",
         [](TestDriver& d, TEditForm& f) {
             f.Mat.Last();
             d.PressKey(f, VK_DOWN);
             d.SetText(f.Grid, "5");
             f.Grid.SetSelectedIndex(1);
             d.SetText(f.Grid, "Нит");
             d.PressKey(f, VK_DOWN);
         },
         DataSetState::Insert,
         5,
         1,
         {"1 Болт 0.25", "2 Гайка 0.1", "3 Шайба 0.05", "5 Нит "},
         nullptr},
    };
}

// What the dataset refuses keeps the row in edit.
std::vector<EditKeyCase> RefusedEditCases() {
    return {
        {"A required field left empty keeps the row in edit with the dataset's message",
         [](TestDriver& d, TEditForm& f) {
             f.Mat.Last();
             d.PressKey(f, VK_DOWN);
             d.SetText(f.Grid, "4");
             d.OnModal("MessageForm", d.PressButton("OK"));
             d.PressKey(f, VK_DOWN);
         },
         DataSetState::Insert, 4, 0, kStart, "Полето 'Name' трябва да има стойност"},
        {"A duplicate key keeps the row in edit",
         [](TestDriver& d, TEditForm& f) {
             f.Grid.SetSelectedIndex(0);
             d.SetText(f.Grid, "2");
             d.OnModal("MessageForm", d.PressButton("OK"));
             d.PressKey(f, VK_DOWN);
         },
         DataSetState::Edit, 1, 0, kStart, "Запис с такъв ключ вече съществува (индекс 'ByID')"},
        {"A text that is no number is refused and the field keeps its value",
         [](TestDriver& d, TEditForm& f) {
             f.Grid.SetSelectedIndex(2);
             d.OnModal("MessageForm", d.PressButton("OK"));
             d.SetText(f.Grid, "abc");
         },
         DataSetState::Edit, 1, 2, kStart, nullptr},
    };
}

void RunEditKeyCase(const EditKeyCase& c) {
    SCOPED_TRACE(c.name);
    TestDriver driver;
    auto f = MakeForm<TEditForm>();
    f->Show();
    driver.Focus(f->Grid);
    c.script(driver, *f);
    EXPECT_EQ(f->Mat.State(), c.state);
    if (c.row != 0) {
        EXPECT_EQ(f->Grid.Row(), c.row);
    }
    EXPECT_EQ(f->Grid.SelectedIndex(), c.column);
    EXPECT_EQ(f->Stored(), c.stored);
    if (c.message) {
        EXPECT_EQ(driver.LastMessage(), c.message);
    }
    EXPECT_EQ(driver.PendingAnswers(), 0);
    EXPECT_TRUE(f->Visible()); // no key of the grid closes the form
    if (f->Mat.State() != DataSetState::Browse)
        f->Mat.Cancel();
}

TEST(DBGridEditTest, KeysWithTheStateAndTheStoredRowsAfterThem) {
    for (const auto& cases : {CellKeyCases(), RowKeyCases(), RefusedEditCases()})
        for (const EditKeyCase& c : cases)
            RunEditKeyCase(c);
}

TEST(DBGridEditTest, ReadOnlyGridsAndColumnsTakeNoEdits) {
    TestDriver driver;
    auto f = MakeForm<TEditForm>();
    f->Show();
    driver.Focus(f->Grid);
    f->Grid.SetReadOnly(true);
    driver.PressKey(*f, VK_INSERT);
    driver.PressKey(*f, VK_F2);
    EXPECT_EQ(f->Mat.State(), DataSetState::Browse);
    EXPECT_FALSE(f->Grid.Editing());
    EXPECT_THROW(driver.SetText(f->Grid, "x"), ScriptError);
    f->Grid.SetReadOnly(false);
    DBGridColumn id;
    id.FieldName = "ID";
    id.ReadOnly = true;
    DBGridColumn name;
    name.FieldName = "Name";
    f->Grid.SetColumns({id, name});
    EXPECT_FALSE(f->Grid.CanEditCell(0));
    EXPECT_TRUE(f->Grid.CanEditCell(1));
    EXPECT_THROW(driver.SetText(f->Grid, "7"), ScriptError);
    driver.PressKey(*f, VK_F2);
    EXPECT_FALSE(f->Grid.Editing());
    f->Grid.SetSelectedIndex(1);
    driver.PressKey(*f, VK_F2);
    EXPECT_TRUE(f->Grid.Editing());
    // Titles from the field's display label, widths from its size.
    EXPECT_EQ(f->Grid.ShownColumns()[1].Title, "Наименование");
    EXPECT_EQ(f->Grid.ShownColumns()[1].Width, 30 * 7 + 8);
    EXPECT_EQ(f->Grid.ShownColumns()[0].Title, "ID");
}

TEST(DBGridEditTest, EditorsByFieldType) {
    TestDriver driver;
    auto f = MakeForm<Form>();
    data::MemTable t;
    t.AddFieldDef("Name", data::FieldType::String, 10);
    t.AddFieldDef("Qty", data::FieldType::Float);
    t.AddFieldDef("Day", data::FieldType::Date);
    t.AddFieldDef("Done", data::FieldType::Boolean);
    t.AddFieldDef("Kind", data::FieldType::String, 5);
    t.AddFieldDef("Acc", data::FieldType::String, 10);
    t.CreateDataSet();
    DBGrid grid{f.get(), "Grid"};
    grid.SetDataSet(&t);
    std::vector<DBGridColumn> columns(6);
    const char* names[] = {"Name", "Qty", "Day", "Done", "Kind", "Acc"};
    for (int i = 0; i < 6; ++i)
        columns[static_cast<size_t>(i)].FieldName = names[i];
    columns[4].PickList = {"А", "Б"};
    columns[5].Button = true;
    grid.SetColumns(columns);
    const CellEditor want[] = {CellEditor::Text,  CellEditor::Number,   CellEditor::Date,
                               CellEditor::Check, CellEditor::PickList, CellEditor::Lookup};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(grid.EditorOf(i), want[i]) << names[i];
    int looked = 0;
    grid.OnEditButtonClick = [&](Component&) { ++looked; };
    grid.EditButtonClick();
    EXPECT_EQ(looked, 1);
    grid.SetDataSet(nullptr);
}

TEST(DBGridEditTest, EscClosesAnMdiWindowOnceNothingIsLeftToCancel) {
    TestDriver driver;
    auto main = MakeForm<Form>();
    main->SetFormStyle(FormStyle::MDIForm);
    App().SetMainForm(main.get());
    main->Show();
    auto& child = CreateForm<TEditForm>(App());
    child.SetFormStyle(FormStyle::MDIChild);
    child.OnClose = [](Component&, CloseAction& action) { action = CloseAction::Free; };
    child.Show();
    driver.Focus(child.Grid);
    child.Grid.SetSelectedIndex(1);
    driver.SetText(child.Grid, "Болт М8");
    driver.PressKey(child, VK_ESCAPE); // cancels the row
    EXPECT_TRUE(child.Visible());
    EXPECT_EQ(child.Mat.State(), DataSetState::Browse);
    driver.PressKey(child, VK_ESCAPE); // closes the window
    EXPECT_EQ(App().MDIChildCount(), 0);
    App().SetMainForm(nullptr);
}

} // namespace dbgrid_test
} // namespace ui

namespace ui {
namespace dbgrid_test {

// The IDs of the selected rows, in the order they were selected; the cursor stays.
std::vector<int> SelectedIds(TEditForm& f) {
    std::vector<int> out;
    const auto here = f.Mat.GetBookmark();
    for (const auto mark : f.Grid.SelectedRows()) {
        f.Mat.GotoBookmark(mark);
        out.push_back(f.Mat.FieldByName("ID").AsInteger());
    }
    f.Mat.GotoBookmark(here);
    return out;
}

TEST(DBGridSelectTest, CtrlTogglesShiftSelectsARangeAndAPlainMoveClears) {
    TestDriver driver;
    auto f = MakeForm<TEditForm>();
    f->Show();
    driver.Focus(f->Grid);
    // Off by default: a Ctrl+click only moves.
    f->Grid.UserSelectRow(2, ssCtrl);
    EXPECT_TRUE(f->Grid.SelectedRows().empty());

    f->Grid.SetMultiSelect(true);
    f->Grid.UserSelectRow(1, ssCtrl);
    f->Grid.UserSelectRow(3, ssCtrl);
    EXPECT_EQ(SelectedIds(*f), (std::vector<int>{1, 3}));
    EXPECT_TRUE(f->Grid.RowSelected(0));
    EXPECT_FALSE(f->Grid.RowSelected(1));
    EXPECT_TRUE(f->Grid.RowSelected(2));
    f->Grid.UserSelectRow(1, ssCtrl); // again: off
    EXPECT_EQ(SelectedIds(*f), (std::vector<int>{3}));
    EXPECT_EQ(f->Grid.Row(), 1);

    // From the row last clicked (1) to 3, the cursor ending on 3.
    f->Grid.UserSelectRow(3, ssShift);
    EXPECT_EQ(SelectedIds(*f), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(f->Grid.Row(), 3);
    f->Grid.UserSelectRow(2); // a plain click: row 2 alone
    EXPECT_EQ(SelectedIds(*f), (std::vector<int>{2}));

    // Shift+Up from row 2 takes rows 2 and 1; a plain Down clears and moves.
    driver.PressKey(*f, VK_UP, ssShift);
    EXPECT_EQ(SelectedIds(*f), (std::vector<int>{2, 1}));
    EXPECT_EQ(f->Grid.Row(), 1);
    EXPECT_EQ(f->Mat.State(), data::DataSetState::Browse);
    driver.PressKey(*f, VK_DOWN);
    EXPECT_TRUE(f->Grid.SelectedRows().empty());
    EXPECT_EQ(f->Grid.Row(), 2);

    // A deleted row takes the selection with it.
    f->Grid.UserSelectRow(3, ssCtrl);
    f->Mat.First();
    f->Mat.Delete();
    EXPECT_TRUE(f->Grid.SelectedRows().empty());
    EXPECT_FALSE(f->Grid.RowSelected(1));
}

// A script of clicks on the rows of a multi-select grid and the rows it leaves selected, in the
// order they were selected, and the current row.
struct ClickCase {
    const char* name;
    std::vector<std::pair<int, ShiftState>> clicks;
    std::vector<int> selected;
    int row;
};

TEST(DBGridSelectTest, PlainCtrlAndShiftClicksSelectAsADesktopGrid) {
    const ClickCase cases[] = {
        {"a plain click selects its row", {{2, ssNone}}, {2}, 2},
        {"Ctrl adds to the row clicked before", {{1, ssNone}, {3, ssCtrl}}, {1, 3}, 3},
        {"a plain click clears the others", {{1, ssNone}, {3, ssCtrl}, {2, ssNone}}, {2}, 2},
        {"Ctrl on a selected row takes it out", {{1, ssNone}, {3, ssCtrl}, {1, ssCtrl}}, {3}, 1},
        {"Ctrl on the only selected row leaves none", {{2, ssNone}, {2, ssCtrl}}, {}, 2},
        {"Ctrl first selects only that row", {{2, ssCtrl}}, {2}, 2},
        {"Shift extends down from the anchor", {{1, ssNone}, {3, ssShift}}, {1, 2, 3}, 3},
        {"Shift extends up from the anchor", {{3, ssNone}, {1, ssShift}}, {3, 2, 1}, 1},
        {"the anchor is the row last clicked with Ctrl",
         {{1, ssNone}, {3, ssCtrl}, {2, ssShift}},
         {3, 2},
         2},
        {"a second Shift click moves the range's end",
         {{2, ssNone}, {3, ssShift}, {1, ssShift}},
         {2, 1},
         1},
        {"a plain click on the current row selects it", {{1, ssNone}, {1, ssNone}}, {1}, 1},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver driver;
        auto f = MakeForm<TEditForm>();
        f->Show();
        f->Grid.SetMultiSelect(true);
        int clicks = 0;
        f->Grid.OnClick = [&clicks](Component&) { ++clicks; };
        for (const auto& [recNo, shift] : c.clicks)
            f->Grid.UserSelectRow(recNo, shift);
        EXPECT_EQ(SelectedIds(*f), c.selected);
        EXPECT_EQ(f->Grid.Row(), c.row);
        EXPECT_EQ(clicks, static_cast<int>(c.clicks.size()));
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(f->Grid.RowSelected(row),
                      std::find(c.selected.begin(), c.selected.end(), row + 1) != c.selected.end())
                << row;
    }
}

// Another dataset in the grid starts without a selection, whatever its rows' bookmarks.
TEST(DBGridSelectTest, AnotherDataSetClearsTheSelection) {
    TestDriver driver;
    auto f = MakeForm<TEditForm>();
    f->Show();
    f->Grid.SetMultiSelect(true);
    f->Grid.UserSelectRow(2);
    data::MemTable other;
    other.AddFieldDef("ID", data::FieldType::Integer);
    other.CreateDataSet();
    for (int id : {7, 8, 9})
        other.AppendRecord({id});
    other.First();
    f->Grid.SetDataSet(&other);
    EXPECT_TRUE(f->Grid.SelectedRows().empty());
    EXPECT_FALSE(f->Grid.RowSelected(1));
    f->Grid.UserSelectRow(3, ssCtrl);
    EXPECT_EQ(f->Grid.SelectedRows().size(), 1u);
    f->Grid.SetDataSet(&f->Mat);
    EXPECT_TRUE(f->Grid.SelectedRows().empty());
}

// A click on a cell selects its row as a click on the row does.
TEST(DBGridSelectTest, ACellClickSelectsItsRow) {
    TestDriver driver;
    auto f = MakeForm<TEditForm>();
    f->Show();
    f->Grid.SetMultiSelect(true);
    f->Grid.UserSelectCell(3, 1);
    EXPECT_EQ(SelectedIds(*f), (std::vector<int>{3}));
    EXPECT_EQ(f->Grid.SelectedIndex(), 1);
}

TEST(DBGridTest, SortIndicatorsFollowTitleClicksAndReadBackFromText) {
    TestDriver driver;
    auto f = MakeForm<TGridForm>();
    std::vector<DBGridSort> after;
    f->Grid.OnTitleClick = [&](Component&, int col) {
        after = f->Grid.SortAfterTitleClick(col, f->Grid.TitleClickShift());
        f->Grid.SetSortIndicators(after);
    };
    f->Grid.UserClickTitle(2);
    EXPECT_EQ(after, (std::vector<DBGridSort>{{"Price", false}}));
    f->Grid.UserClickTitle(2); // a second click turns it
    EXPECT_EQ(after, (std::vector<DBGridSort>{{"Price", true}}));
    f->Grid.UserClickTitle(1, ssCtrl); // Ctrl adds a column
    EXPECT_EQ(after, (std::vector<DBGridSort>{{"Price", true}, {"Name", false}}));
    bool desc = false;
    EXPECT_EQ(f->Grid.SortIndexOf(2, &desc), 1);
    EXPECT_TRUE(desc);
    EXPECT_EQ(f->Grid.SortIndexOf(1), 2);
    EXPECT_EQ(f->Grid.SortIndexOf(0), 0);
    f->Grid.UserClickTitle(0); // a plain click sorts by that column alone
    EXPECT_EQ(after, (std::vector<DBGridSort>{{"ID", false}}));

    f->Grid.SetSortIndicators({{"Price", true}, {"Name", false}});
    const std::string text = f->Grid.SortIndicatorsText();
    EXPECT_EQ(text, "Price:D;Name:A");
    f->Grid.SetSortIndicators({});
    f->Grid.SetSortIndicatorsText(text);
    EXPECT_EQ(f->Grid.SortIndicators().size(), 2u);
    f->Grid.SetSortIndicatorsText("Price:X");
    EXPECT_TRUE(f->Grid.SortIndicators().empty());
}

TEST(DBGridTest, RowNumbersWidthsFromTextsAndFindingText) {
    TestDriver driver;
    auto f = MakeForm<TGridForm>();
    EXPECT_FALSE(f->Grid.ShowRowNumbers());
    f->Grid.SetShowRowNumbers(true);
    EXPECT_TRUE(f->Grid.ShowRowNumbers());
    f->Mat.AppendRecord({4, "Дълго наименование на стока", 1.5});
    f->Grid.AutoSizeColumns(7, 400);
    const auto shown = f->Grid.ShownColumns();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].Width, (27 + 2) * 7); // the longest name, in characters
    EXPECT_EQ(shown[0].Width, (2 + 2) * 7);  // the title "ID"
    const auto first = f->Grid.FindText("гай");
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, std::make_pair(1, 1));
    EXPECT_FALSE(f->Grid.FindText("гай", first->first, first->second + 1));
    const auto price = f->Grid.FindText("0.");
    ASSERT_TRUE(price);
    EXPECT_EQ(*price, std::make_pair(0, 2));
    EXPECT_EQ(*f->Grid.FindText("0.", 0, 3), std::make_pair(1, 2));
    EXPECT_FALSE(f->Grid.FindText(""));
}

} // namespace dbgrid_test
} // namespace ui
