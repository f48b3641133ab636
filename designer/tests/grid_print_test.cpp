// The print of a designer grid: sizes on paper, a merged block as one box with its text wrapped
// inside, the print borders as lines, the fixed numbers left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "designer/GridPrint.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Printables.h"
#include "platform/ui/Form.h"

namespace designer {
namespace grid_print_test {

struct Line {
    report::ShapeKind Kind;
    int Left, Top, Width, Height;
};

TEST(GridPrint, SizesBlocksBordersAndNoFixedNumbers) {
    auto owner = ui::MakeOwned<ui::Form>("GridPrintOwner");
    ui::RichGrid grid(owner.get(), "Grid");
    grid.SetColCount(4);
    grid.SetRowCount(4);
    grid.SetNumberFixed(true);
    grid.SetDefaultColWidth(50);
    grid.SetDefaultRowHeight(21);
    grid.SetColWidth(1, 80);
    grid.SetRowHeight(1, 30);
    const std::string caption = "Приходи от продажби на стоки и услуги за периода";
    grid.SetCells(2, 1, caption);
    grid.MergeCells(2, 1, 2, 2);
    ui::RichText total;
    total.Runs = {{"Общо", "", 12, true, false, false, "#FF0000"}};
    grid.SetRich(1, 2, total);
    const std::vector<BorderRow> borders = {{1, 1, 0, 9}, {2, 1, 0, 2}};

    auto rep = BuildGridPrint(grid, borders);
    ASSERT_EQ(rep->Bands().size(), 1u);
    const report::QRBand& band = *rep->Bands().front();
    EXPECT_EQ(band.Height(), 55 + 37 + 37);
    std::vector<const report::QRLabel*> labels;
    std::vector<Line> lines;
    for (const report::QRPrintable* p : band.Printables()) {
        if (auto* l = dynamic_cast<const report::QRLabel*>(p))
            labels.push_back(l);
        if (auto* s = dynamic_cast<const report::QRShape*>(p))
            lines.push_back({s->Shape(), s->Left(), s->Top(), s->Width(), s->Height()});
    }
    // Only the two texts: the fixed row and column numbers are not printed.
    ASSERT_EQ(labels.size(), 2u);
    const report::QRLabel* block = labels[0]->Caption() == caption ? labels[0] : labels[1];
    EXPECT_EQ(block->Left(), 240 + 2);
    EXPECT_EQ(block->Width(), 2 * 150 - 4); // one box over both columns and rows
    EXPECT_EQ(block->Height(), 55 + 37 - 2);
    EXPECT_TRUE(block->WordWrap());
    const report::QRLabel* other = block == labels[0] ? labels[1] : labels[0];
    EXPECT_EQ(other->Caption(), "Общо"); // in the look of its rich text
    EXPECT_TRUE(other->GetFont().Bold);
    EXPECT_EQ(other->GetFont().Size, 12);
    EXPECT_EQ(other->GetFont().FontColor, ui::clRed);
    // 9: bottom and top of 1:1; 2: the right side of the block.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Kind, report::ShapeKind::HorLine);
    EXPECT_EQ(lines[0].Top, 54);
    EXPECT_EQ(lines[0].Width, 240);
    EXPECT_EQ(lines[1].Kind, report::ShapeKind::HorLine);
    EXPECT_EQ(lines[1].Top, 0);
    EXPECT_EQ(lines[2].Kind, report::ShapeKind::VertLine);
    EXPECT_EQ(lines[2].Left, 240 + 300 - 1);
    EXPECT_EQ(lines[2].Height, 55 + 37);

    auto pages = rep->Prepare();
    ASSERT_NE(pages, nullptr);
    const std::string text = pages->PageText(0);
    EXPECT_NE(text.find("Общо"), std::string::npos);
}

TEST(GridPrint, AGridWiderThanThePageIsScaledToItsWidth) {
    auto owner = ui::MakeOwned<ui::Form>("GridPrintOwner");
    ui::RichGrid grid(owner.get(), "Grid");
    grid.SetColCount(11);
    grid.SetRowCount(3);
    grid.SetDefaultColWidth(128);
    grid.SetDefaultRowHeight(21);
    grid.SetCells(10, 2, "Последна колона");
    const std::vector<BorderRow> borders = {{10, 2, 0, 2}};

    auto rep = BuildGridPrint(grid, borders);
    EXPECT_EQ(rep->Page.PageOrientation, report::Orientation::Landscape);
    const int page = rep->PrintableWidth();
    ASSERT_LT(page, 10 * 128 * 3);
    const report::QRBand& band = *rep->Bands().front();
    const report::QRLabel* last = nullptr;
    const report::QRShape* right = nullptr;
    for (const report::QRPrintable* p : band.Printables()) {
        if (auto* l = dynamic_cast<const report::QRLabel*>(p))
            last = l;
        if (auto* s = dynamic_cast<const report::QRShape*>(p))
            right = s;
    }
    ASSERT_NE(last, nullptr);
    ASSERT_NE(right, nullptr);
    // The right side of the last column lies on the page's right margin, proportions kept.
    EXPECT_NEAR(right->Left() + 1, page, 2);
    const double f = static_cast<double>(page) / (10 * 128 * 3);
    EXPECT_NEAR(last->Left(), 9 * 384 * f + 2, 2);
    EXPECT_NEAR(band.Height(), 2 * 37 * f, 2);
    // The texts scaled too, down to 4 points.
    EXPECT_EQ(last->GetFont().Size, std::max(4, static_cast<int>(9 * f + 0.5)));
    auto pages = rep->Prepare();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->PageCount(), 1);
    EXPECT_NE(pages->PageText(0).find("Последна колона"), std::string::npos);
}

} // namespace grid_print_test
} // namespace designer
