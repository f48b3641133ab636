// Preliminary breakdown quantities and prices, and the period report's divisions.
#include <gtest/gtest.h>

#include "platform/report/PreparedPages.h"
#include "printing/BreakdownLayouts.h"

namespace breakdown_layouts_test {

using printing::ComputePreliminaryNeed;
using printing::PreliminaryNeed;

TEST(PreliminaryBreakdown, QuantityAndPricesFromTheRecipe) {
    struct Case {
        PreliminaryNeed need;
        double recKol, kol, pointPrice, markUp;
        double expKol, expEdCena, expProdCena;
    } cases[] = {
        {{1.25, 0.25, 2}, 10, 20, 1.25, 20, 2, 2.5, 3}, // points at a price, 20 % mark-up
        {{1, 0, -3.5}, 1, 1, 99, 0, 1, 3.5, 3.5},       // negative points are the price
        {{1.0001, 0, 0}, 1, 2, 1, 0, 2.01, 0, 0},       // 2.0002 rounds up to 2.01
        {{1, 0, 1}, 0, 5, 1, 0, 0, 1, 1},               // recipe quantity 0: quantity 0
        {{1, 0, 0.333}, 1, 1, 1, 10, 1, 0.34, 0.38},    // each step rounds up
    };
    for (const Case& c : cases) {
        const auto l =
            ComputePreliminaryNeed(c.need, c.recKol, c.kol, c.pointPrice, c.markUp, "0.00", "0.00");
        EXPECT_DOUBLE_EQ(l.Kol, c.expKol) << c.need.KolBrutto;
        EXPECT_DOUBLE_EQ(l.EdCena, c.expEdCena) << c.need.Tocki;
        EXPECT_DOUBLE_EQ(l.ProdCena, c.expProdCena) << c.need.Tocki;
    }
}

TEST(PeriodBreakdown, ZeroDivisorsGiveZero) {
    EXPECT_DOUBLE_EQ(printing::BreakdownShare(2, 8), 25);
    EXPECT_DOUBLE_EQ(printing::BreakdownShare(2, 0), 0);
    EXPECT_DOUBLE_EQ(printing::BreakdownUnitPrice(10, 4), 2.5);
    EXPECT_DOUBLE_EQ(printing::BreakdownUnitPrice(10, 0), 0);
}

} // namespace breakdown_layouts_test

namespace breakdown_layouts_test {

// The print: each need's computed quantity and prices in its row, rounded up to the masks.
TEST(PreliminaryBreakdownPrint, RowsShowTheComputedValues) {
    printing::TPrnPredRazpadF f(nullptr);
    for (const char* n : {"NeedID", "Need_Text", "TextS_Text"})
        f.Needs.AddFieldDef(n, data::FieldType::String, 40);
    for (const char* n : {"Need_KolBrutto", "Need_Otpadak", "Need_Tocki"})
        f.Needs.AddFieldDef(n, data::FieldType::Float);
    f.Needs.CreateDataSet();
    f.Needs.AppendRecord({"M1", "Брашно", "кг", 1.25, 0.25, 2.0});
    f.Needs.AppendRecord({"M2", "Захар", "кг", 1.00005, 0.0, -3.5});
    f.Kol = 20;
    f.RecKol = 10;
    f.EdCena = 1.25;
    f.Proc = 20;
    f.QuantityMask = "0.00";
    f.PriceMask = "0.00";
    const auto pages = f.QRep.Prepare();
    const auto kol = pages->FindItems(0, "KolTxt");
    const auto price = pages->FindItems(0, "EdCenaTxt");
    const auto sale = pages->FindItems(0, "Prod_CenaTxt");
    ASSERT_EQ(kol.size(), 2u);
    EXPECT_EQ(kol[0]->Text, "2.00");
    EXPECT_EQ(price[0]->Text, "2.50");
    EXPECT_EQ(sale[0]->Text, "3.00");
    EXPECT_EQ(kol[1]->Text, "2.01"); // 2.0001 rounds up
    EXPECT_EQ(price[1]->Text, "3.50");
    EXPECT_EQ(sale[1]->Text, "4.20");
}

} // namespace breakdown_layouts_test
