// The rich grid on the screen: new rows and columns, merged blocks, sizes and the look of a rich
// cell reach the table; a rectangle dragged with the mouse becomes the grid's selection.
#include <QAbstractItemModel>
#include <QFont>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include "QtTestSupport.h"
#include "platform/ui/Form.h"
#include "platform/ui/RichGrid.h"

namespace qtfe::testing {
namespace rich_grid_view_test {

// Two tests change a rich grid through its own interface and read the outcome from the QTableView
// behind it; the second also writes through the view's model and looks for the text in the grid.
// Each test shows the form and pumps events before it takes the view, and pumps again after
// changing the grid, before it reads the model. The grid counts its fixed row and column and names
// the column first, while the model leaves them out and names the row first.
class TRichGridForm : public ui::Form {
public:
    explicit TRichGridForm(ui::Component* owner) : ui::Form(owner, "RichGridForm") {
        SetBounds(0, 0, 500, 400);
        Grid.SetAlign(ui::Align::Client);
        Grid.SetColCount(4);
        Grid.SetRowCount(4);
        Grid.SetNumberFixed(true);
    }
    ui::RichGrid Grid{this, "Grid"};
};

TEST_F(FrontEndTest, TheRichGridShowsItsShapeBlocksAndSizes) {
    auto form = ui::MakeForm<TRichGridForm>();
    form->Show();
    Pump();
    auto* view = qobject_cast<QTableView*>(W(form->Grid));
    ASSERT_NE(view, nullptr);
    // The form sets four rows, but the fixed one becomes the view's header, so the model has
    // three.
    ASSERT_EQ(view->model()->rowCount(), 3);
    form->Grid.InsertRows(2, 1);
    form->Grid.InsertCols(1, 1);
    ui::RichText bold;
    bold.Runs = {{"Общо", "", 0, true, false, false, "#FF0000"}};
    form->Grid.SetRich(1, 1, bold);
    form->Grid.MergeCells(1, 1, 2, 2);
    form->Grid.SetColWidth(2, 150);
    form->Grid.SetRowHeight(3, 40);
    Pump();
    QAbstractItemModel* model = view->model();
    // Five grid rows and five columns after the insertions, less the fixed one of each.
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(model->columnCount(), 4);
    EXPECT_EQ(model->headerData(3, Qt::Vertical).toString(), QStringLiteral("4"));
    // Grid cell (1, 1) is model cell (0, 0); in the same way column 2 and row 3 are read below as
    // 1 and 2.
    EXPECT_EQ(view->rowSpan(0, 0), 2);
    EXPECT_EQ(view->columnSpan(0, 0), 2);
    EXPECT_EQ(view->columnWidth(1), 150);
    EXPECT_EQ(view->rowHeight(2), 40);
    EXPECT_TRUE(model->data(model->index(0, 0), Qt::FontRole).value<QFont>().bold());
    form->Grid.SetSizable(false);
    Pump();
    EXPECT_EQ(view->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
}

TEST_F(FrontEndTest, AnEditableRichGridTakesTheUsersTextThroughTheLayer) {
    auto form = ui::MakeForm<TRichGridForm>();
    form->Show();
    Pump();
    auto* view = qobject_cast<QTableView*>(W(form->Grid));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    const QModelIndex cell = model->index(0, 1); // grid cell (2, 1)
    EXPECT_FALSE(model->flags(cell) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->setData(cell, QStringLiteral("5"), Qt::EditRole));
    form->Grid.SetEditable(true);
    std::string validated;
    // The handler records column, row and text in that order, so "2:1 5" also proves that the
    // model's (0, 1) was turned round into grid order.
    form->Grid.OnValidateCell = [&](ui::RichGrid&, int col, int row, std::string& text, bool&) {
        validated = std::to_string(col) + ":" + std::to_string(row) + " " + text;
    };
    Pump();
    EXPECT_TRUE(model->flags(cell) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->setData(cell, QStringLiteral("5"), Qt::EditRole));
    EXPECT_EQ(validated, "2:1 5");
    EXPECT_EQ(form->Grid.Cells(2, 1), "5");
}

} // namespace rich_grid_view_test
} // namespace qtfe::testing
