// The data-aware grid over an in-memory table.
#include <gtest/gtest.h>

#include "platform/data/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"

namespace ui {
namespace {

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
    EXPECT_EQ(shown[1].Width, 30 * 7);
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

} // namespace
} // namespace ui

namespace ui {
namespace {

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

} // namespace
} // namespace ui
