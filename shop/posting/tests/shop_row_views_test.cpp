// The shop documents' rows through their generated views: a delivery's and a sales report's
// head and row as the windows store them read back by name.
#include <gtest/gtest.h>

#include "shop/posting/ShopDeliveryRowViews.h"
#include "shop/posting/ShopSalesReportRowViews.h"

namespace shop {
namespace shop_row_views_test {

using Levels = std::array<std::string, 5>;

// FromSud cuts the stored text at each @@ and the getters find their values by position, so the
// literals below have to keep the full order of the fields, including the descriptions that no
// check reads.
TEST(ShopRowViews, ADeliverysHeadAndRowReadBackByName) {
    namespace dr = delivery_rows;
    const auto h = dr::HeadRow::FromSud(
        dr::kHead, 1,
        "15.03.2024@@31@@15.03.2024@@1@@От склад@@2@@Склад 2@@7@@Магазин 7@@0@@Стокa@@M1@@Иван@@"
        "M7@@Петя");
    // NDoc is the second value and KodMag the fourth; a value added or lost before them would
    // shift the later names by one.
    EXPECT_EQ(h.NDoc(), "31");
    EXPECT_EQ(h.KodMag(), "1");
    EXPECT_EQ(h.Skld(), "2");
    EXPECT_EQ(h.SkldName(), "Склад 2");
    EXPECT_EQ(h.MagSkld(), "7");
    EXPECT_EQ(h.MagSkldName(), "Магазин 7");
    EXPECT_EQ(h.MatKind(), "0");
    EXPECT_EQ(h.Mol(), "M1");
    EXPECT_EQ(h.MolName(), "Иван");
    EXPECT_EQ(h.MolPol(), "M7");
    EXPECT_EQ(h.MolPolName(), "Петя");
    // Four account paths, each followed by its amount.
    const auto r = dr::LineRow::FromSud(
        dr::kFromShop, 2,
        "100@@Чай@@бр@@304@@7@@100@@0@@0@@0@@10@@24@@3041@@2@@100@@0@@0@@0@@15@@378@@7@@100@@0@@"
        "0@@0@@5@@4532@@7@@100@@0@@0@@0@@4@@Регистрирана");
    // The row above was read as kFromShop; the same view also has to accept the rows that come
    // from a warehouse.
    EXPECT_TRUE(dr::LineRow::IsKind(dr::kFromWarehouse));
    EXPECT_EQ(r.MatNo(), "100");
    EXPECT_EQ(r.Mesure(), "бр");
    EXPECT_EQ(r.MagSmetkaPath().Sm, "304");
    // A path takes six values, the account and five levels: 304 is followed by 7, 100, 0, 0, 0,
    // and only then comes the amount 10.
    EXPECT_EQ(r.MagSmetkaPath().An, (Levels{"7", "100", "0", "0", "0"}));
    EXPECT_EQ(r.Amount(), 10);
    // The sale value is the whole of the row's parts: 15 + 5 + 4 = 24.
    EXPECT_EQ(r.SaleValue(), 24);
    EXPECT_EQ(r.Smetka(), "3041");
    EXPECT_EQ(r.Sklad_st(), 15);
    EXPECT_EQ(r.NadcSmetka(), "378");
    EXPECT_EQ(r.Nadcenka(), 5);
    EXPECT_EQ(r.DDSSmetkaPath().Sm, "4532");
    EXPECT_EQ(r.DDS(), 4);
    EXPECT_EQ(r.RegDDS(), "Регистрирана");
}

TEST(ShopRowViews, ASalesReportsHeadAndRowReadBackByName) {
    namespace sr = sales_report_rows;
    const auto h = sr::HeadRow::FromSud(
        sr::kHead, 1,
        "15.03.2024@@0000000044@@15.03.2024@@7@@Магазин 7@@M7@@Петя@@M1@@Иван@@120.5@@0@@0@@0@@0@@"
        "0@@0@@0@@True@@K5@@Клиент ООД@@123456789@@BG123456789@@Русе@@Георгиев@@100.42@@20.08");
    EXPECT_EQ(h.Mag(), "7");
    // Here the first MOL of the head is M7 and the second M1, the reverse of the delivery's head
    // above.
    EXPECT_EQ(h.MolName(), "Петя");
    EXPECT_EQ(h.MolPolName(), "Иван");
    EXPECT_EQ(h.RealSum(), 120.5);
    EXPECT_EQ(h.PrnFakt(), "True");
    EXPECT_EQ(h.CuName(), "Клиент ООД");
    EXPECT_EQ(h.Bulstat(), "123456789");
    EXPECT_EQ(h.DanNom(), "BG123456789");
    EXPECT_EQ(h.FAddr(), "Русе");
    EXPECT_EQ(h.FMol(), "Георгиев");
    EXPECT_EQ(h.TotalBase(), 100.42);
    EXPECT_EQ(h.TotalDDS(), 20.08);
    // The revenue account stands before the liabilities account.
    const auto r = sr::LineRow::FromSud(
        sr::kLine, 2,
        "100@@Чай@@бр@@2@@4.8@@0.5@@0.8@@3.5@@702@@7@@100@@@@@@@@304@@378@@4532@@702@@401@@7@@"
        "100@@0@@0@@0@@4532@@4@@Регистрирана");
    EXPECT_EQ(r.Amount(), 2);
    EXPECT_EQ(r.Value2(), 4.8);
    EXPECT_EQ(r.Nadcenka(), 0.5);
    EXPECT_EQ(r.DDS(), 0.8);
    EXPECT_EQ(r.Sklad_st2(), 3.5);
    // The four separators in a row after 100 stand for three empty levels. They have to be kept:
    // if they were dropped, 304 would slide into the third level.
    EXPECT_EQ(r.SmetkaPath().An, (Levels{"7", "100", "", "", ""}));
    EXPECT_EQ(r.PrihodiSmetka(), "702");
    EXPECT_EQ(r.ZadSmetka(), "401");
    EXPECT_EQ(r.AN1_60(), "7");
    EXPECT_EQ(r.Sm4532(), "4532");
    // The value without VAT is stored in the row itself, 4.8 - 0.8 = 4.
    EXPECT_EQ(r.ValueNoDDS(), 4);
    EXPECT_EQ(r.RegDDS(), "Регистрирана");
}

} // namespace shop_row_views_test
} // namespace shop
