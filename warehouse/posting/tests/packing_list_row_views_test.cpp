// The packing list's rows through their generated views: a head, a pallet and a packed reel as
// the packing window stores them read back by name, an older reel row lacking its last values.
#include <gtest/gtest.h>

#include "warehouse/posting/PackingListRowViews.h"

namespace warehouse {
namespace packing_list_row_views_test {

namespace pl = packing_list_rows;

TEST(PackingListRowViews, AStoredPackingListReadsBackByName) {
    const auto h = pl::HeaderRow::FromSud(
        pl::kHeader, 1,
        "03.06.2019\r\n0\r\n0\r\nП-7\r\n03.06.2019\r\n55\r\n0\r\n0\r\n40\r\n3\r\nФ-12\r\n300\r\n"
        "Sofia\r\nул. Рила 3\r\n2\r\n500\r\nбележка\r\n12.5\r\n100\r\nЗП-1\r\nPAC1\r\n2\r\n8\r\n"
        "False\r\n2\r\n");
    EXPECT_EQ(h.Endoc(), "П-7");
    EXPECT_EQ(h.DFCust(), "55");
    EXPECT_EQ(h.ZNum(), "40");
    EXPECT_EQ(h.InvNum(), "Ф-12");
    EXPECT_EQ(h.SkladGP(), "300");
    EXPECT_EQ(h.CustAddr(), "ул. Рила 3");
    EXPECT_EQ(h.Note(), "бележка");
    EXPECT_EQ(h.TotalSuma(), 12.5);
    EXPECT_EQ(h.PackOrderNum(), "ЗП-1");
    EXPECT_EQ(h.OrderClosing(), "False");
    EXPECT_EQ(h.Pallets(), "2");

    const auto p = pl::PalletRow::FromSud(
        pl::kPallet, 2, "P1@@1@@50@@55@@@@PMI@@03.06.2019@@4@@100.L1@@@@Доставчик^^ЕООД");
    EXPECT_EQ(p.PID(), "P1");
    EXPECT_EQ(p.Neto(), 50);
    EXPECT_EQ(p.Bruto(), 55);
    EXPECT_EQ(p.MatId(), "100.L1");
    EXPECT_EQ(p.Vendor(), "Доставчик^^ЕООД");
    EXPECT_FALSE(p.HasValue(pl::PalletRow::Field::MF_ID));

    // A reel weighed on its own, and a row written before the weight values were kept.
    const auto r = pl::ReelRow::FromSud(
        pl::kReel, 3, "300@@100.L1@@4@@2@@8@@@@@@@@PO-1@@@@@@0@@0@@4.2@@120x80@@0@@0@@6@@True@@");
    EXPECT_EQ(r.SkladGP(), "300");
    EXPECT_EQ(r.Mat_Usl(), "100.L1");
    EXPECT_EQ(r.Kol1(), 4);
    EXPECT_EQ(r.D3(), "PO-1");
    EXPECT_EQ(r.Teglo(), 4.2);
    EXPECT_EQ(r.MSmetka(), "120x80");
    EXPECT_EQ(r.WeightKol(), 6);
    EXPECT_EQ(r.WeightStatFL(), "True");
    EXPECT_TRUE(r.HasValue(pl::ReelRow::Field::Empty20));
    const auto old = pl::ReelRow::FromSud(pl::kReel, 4, "300@@200.L2@@5@@2@@10");
    EXPECT_EQ(old.Kol1(), 5);
    EXPECT_FALSE(old.HasValue(pl::ReelRow::Field::Empty20));
    EXPECT_EQ(old.WeightStatFL(), "");
}

} // namespace packing_list_row_views_test
} // namespace warehouse
