// The print of a stock availability level: the lines and places of the chosen widths (718 a line,
// 1047 in landscape) and the layout's columns with a sum under the summable ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/trade/StockPrint.h"
#include "analysis/trade/TIntrNal.h"
#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "testing/FirmModes.h"

namespace analysis {
namespace stock_print_test {

TEST(StockPrintPlan, WidthsAreCutToTheLineAndContinueOnTheNextLine) {
    const struct {
        std::vector<int> widths;
        bool landscape;
        int lines;
        std::vector<PrintColumnPlace> places;
    } cases[] = {
        {{200, 200}, false, 1, {{1, 0, 200}, {1, 200, 518}}},
        {{2000}, false, 1, {{1, 0, 718}}},
        {{2000}, true, 1, {{1, 0, 1047}}},
        {{400, 400, 100}, false, 2, {{1, 0, 400}, {2, 0, 400}, {2, 400, 318}}},
        {{600, 400}, true, 1, {{1, 0, 600}, {1, 600, 447}}},
    };
    for (const auto& c : cases) {
        const LevelPrintPlan plan = PlanStockPrint(c.widths, c.landscape);
        EXPECT_EQ(plan.LineWidth, c.landscape ? 1047 : 718);
        EXPECT_EQ(plan.Lines, c.lines) << c.widths[0];
        ASSERT_EQ(plan.Places.size(), c.places.size());
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_EQ(plan.Places[i].Line, c.places[i].Line) << c.widths[0] << " " << i;
            EXPECT_EQ(plan.Places[i].Left, c.places[i].Left) << c.widths[0] << " " << i;
            EXPECT_EQ(plan.Places[i].Width, c.places[i].Width) << c.widths[0] << " " << i;
        }
    }
}

// The layout names the firm: a workstation logged in.
class StockPrintLayout : public testkit::FirmModes {};

TEST_P(StockPrintLayout, SummableColumnsGetASumAndTheBandsGrowByLines) {
    data::MemTable level;
    level.AddFieldDef("ID_Sklad", data::FieldType::String, 10);
    level.AddFieldDef("KKol", data::FieldType::Float);
    level.FieldDefs()[1].Tag = 999;
    level.CreateDataSet();
    level.Append();
    level.FieldByName("ID_Sklad").SetAsString("1");
    level.FieldByName("KKol").SetAsFloat(12);
    level.Post();
    auto layout = ui::MakeForm<TIntrNal>();
    FillStockLayout(
        *layout, level, {0, 1}, {500, 500}, false,
        {"Анализ на Наличностите", "от: 01.03.2024 до: 31.03.2024", "Справка по Складове", "", {}});
    EXPECT_EQ(layout->QRLabel4.Caption(), "Анализ на Наличностите");
    EXPECT_EQ(layout->QRBand2.Height(), 80);
    EXPECT_EQ(layout->QRBand3.Height(), 34);
    EXPECT_EQ(layout->FindComponent("ColSum1"), nullptr);
    auto* sum = dynamic_cast<report::QRExpr*>(layout->FindComponent("ColSum2"));
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->ExpressionText(), "SUM(MemTable.KKol)");
    EXPECT_EQ(sum->Tag(), 7777);
}

PELVA_BOTH_MODES(StockPrintLayout);

} // namespace stock_print_test
} // namespace analysis
