// The furniture maker's waybill rows through their generated views: a head and the loaded
// items as stored read back by name, an older item row without its warehouse.
#include <gtest/gtest.h>

#include "custom/posting/WaybillRowViews.h"

namespace custom {
namespace waybill_row_views_test {

namespace wb = waybill_rows;

TEST(WaybillRowViews, AStoredWaybillReadsBackByName) {
    const auto h =
        wb::HeaderRow::FromSud(wb::kHeader, 1, "2019-06-05@@T-17@@55@@Мебели ООД@@2@@ул. Рила 3");
    EXPECT_EQ(h.ScanDate(), "2019-06-05");
    EXPECT_EQ(h.ScanDoc(), "T-17");
    EXPECT_EQ(h.DeliveryCust(), "55");
    EXPECT_EQ(h.BranchID(), "2");
    EXPECT_EQ(h.BranchName(), "ул. Рила 3");

    const auto i = wb::ItemRow::FromSud(
        wb::kItem, 2, "100.B1\r\n\r\n55\r\nZ-40\r\nK-3\r\n2\r\n\r\n1.5\r\n11\r\n\r\n\r\n310\r\n");
    EXPECT_EQ(i.MatId(), "100.B1");
    EXPECT_EQ(i.Cust(), "55");
    EXPECT_EQ(i.ZNum(), "Z-40");
    EXPECT_EQ(i.NDoc(), "K-3");
    EXPECT_EQ(i.Kol(), 1.5);
    EXPECT_EQ(i.RecId(), "11");
    EXPECT_EQ(i.RowState(), "");
    EXPECT_EQ(i.Skl(), "310");

    const auto old =
        wb::ItemRow::FromSud(wb::kItem, 3, "100.B1@@@@55@@Z-40@@K-3@@@@@@1@@12@@100@@2019-06-10");
    EXPECT_EQ(old.RowState(), "100");
    EXPECT_EQ(old.ExpedDate(), "2019-06-10");
    EXPECT_FALSE(old.HasValue(wb::ItemRow::Field::Skl));
}

} // namespace waybill_row_views_test
} // namespace custom
