// How many values each warehouse row kind holds, as the windows write them and the stored
// documents keep them: a writer of the kind makes a row of exactly that many values, and the
// kind numbers belong to the view that reads them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "warehouse/posting/BarcodeLabelsRowViews.h"
#include "warehouse/posting/BreakdownRowViews.h"
#include "warehouse/posting/TransferRowViews.h"
#include "warehouse/posting/WarehouseReceiptRowViews.h"

namespace warehouse {
namespace warehouse_row_sizes_test {

template <class Writer> std::size_t Written(std::int64_t tipRec) {
    return Writer(tipRec).Values().size();
}

TEST(WarehouseRowSizes, EachKindHasItsNumberOfValues) {
    namespace tr = transfer_rows;
    namespace rr = receipt_rows;
    namespace br = breakdown_rows;
    namespace bl = barcode_label_rows;
    const struct {
        std::int64_t Kind;
        std::size_t Size;                                // the view's
        std::function<std::size_t(std::int64_t)> Writer; // a new row's
        std::function<bool(std::int64_t)> IsKind;
        std::size_t Expected;
    } cases[] = {
        {3011, tr::HeaderRow::kSize, Written<tr::HeaderWriter>, tr::HeaderRow::IsKind, 23},
        {3012, tr::LineRow::kSize, Written<tr::LineWriter>, tr::LineRow::IsKind, 32},
        {3014, tr::LineRow::kSize, Written<tr::LineWriter>, tr::LineRow::IsKind, 32},
        {3013, tr::TextRow::kSize, Written<tr::TextWriter>, tr::TextRow::IsKind, 1},
        {3015, tr::LowValueLineRow::kSize, Written<tr::LowValueLineWriter>,
         tr::LowValueLineRow::IsKind, 17},
        {3091, tr::ImportHeaderRow::kSize, Written<tr::ImportHeaderWriter>,
         tr::ImportHeaderRow::IsKind, 15},
        {3092, tr::ImportLineRow::kSize, Written<tr::ImportLineWriter>, tr::ImportLineRow::IsKind,
         17},
        {3094, tr::ImportLineRow::kSize, Written<tr::ImportLineWriter>, tr::ImportLineRow::IsKind,
         17},
        {3093, tr::ImportTextRow::kSize, Written<tr::ImportTextWriter>, tr::ImportTextRow::IsKind,
         1},
        {30325, rr::SecondMeasureLineRow::kSize, Written<rr::SecondMeasureLineWriter>,
         rr::SecondMeasureLineRow::IsKind, 21},
        {3151, br::HeaderRow::kSize, Written<br::HeaderWriter>, br::HeaderRow::IsKind, 28},
        {3152, br::ComponentRow::kSize, Written<br::ComponentWriter>, br::ComponentRow::IsKind, 31},
        {3153, br::ComponentRow::kSize, Written<br::ComponentWriter>, br::ComponentRow::IsKind, 31},
        {3154, br::ComponentRow::kSize, Written<br::ComponentWriter>, br::ComponentRow::IsKind, 31},
        {3155, br::SpliceSummaryRow::kSize, Written<br::SpliceSummaryWriter>,
         br::SpliceSummaryRow::IsKind, 5},
        {3061, bl::LabelPrintRow::kSize, Written<bl::LabelPrintWriter>, bl::LabelPrintRow::IsKind,
         12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Size, c.Expected) << c.Kind;
        EXPECT_EQ(c.Writer(c.Kind), c.Expected) << c.Kind;
        EXPECT_TRUE(c.IsKind(c.Kind)) << c.Kind;
    }
    // The transfer's head is not one of its lines, nor the line a low-value line.
    EXPECT_FALSE(tr::LineRow::IsKind(3011));
    EXPECT_FALSE(tr::LowValueLineRow::IsKind(3014));
}

// A breakdown's component read back by name: the two posting paths and the first row's quantity.
TEST(WarehouseRowSizes, ABreakdownComponentReadsBackByName) {
    namespace br = breakdown_rows;
    const auto c = br::ComponentRow::FromSud(
        br::kComponent, 2,
        "200@@Лента@@м@@40@@60@@1.5@@302@@1@@200@@@@@@@@303@@1@@100@@@@@@@@@@60@@40@@611@@100@@0@@"
        "False@@@@@@@@@@@@0");
    EXPECT_EQ(c.Mat_USL(), "200");
    EXPECT_EQ(c.Kol1(), 40);
    EXPECT_EQ(c.EdCena(), 1.5);
    EXPECT_EQ(c.SmetkaPath().An[1], "200");
    EXPECT_EQ(c.NivaIZDPath().Sm, "303");
    EXPECT_EQ(c.NivaAN2(), "100");
    EXPECT_EQ(c.KolRazpad(), 40);
    EXPECT_EQ(c.ProdSmetka(), "611");
    EXPECT_EQ(c.MSI(), "0");
    EXPECT_EQ(c.FirstKol(), 0);
}

} // namespace warehouse_row_sizes_test
} // namespace warehouse
