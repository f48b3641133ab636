// The manual posting document's rows through their generated views: a head and a posting line
// as the window stores them read back by name.
#include <gtest/gtest.h>

#include "ledger/posting/ManualPostingRowViews.h"

namespace ledger {
namespace manual_posting_row_views_test {

namespace mp = manual_posting_rows;

TEST(ManualPostingRowViews, AStoredHeadAndPostingLineReadBackByName) {
    const auto h = mp::HeadRow::FromSud(mp::kHead, 1, "15.03.2024@@12@@Наем@@5@@Ф-77@@14.03.2024");
    EXPECT_EQ(h.DataSch(), "15.03.2024");
    EXPECT_EQ(h.KStopOp(), "12");
    EXPECT_EQ(h.StopOp(), "Наем");
    EXPECT_EQ(h.KWidDoc(), "5");
    EXPECT_EQ(h.NDoc(), "Ф-77");
    EXPECT_EQ(h.DataDoc(), "14.03.2024");

    // The codes stand after the quantity and the amount on each side.
    const auto p = mp::PostingRow::FromSud(
        mp::kPosting, 2,
        "602@@0@@120.5@@d1@@d2@@0@@0@@0@@401@@2@@-120.5@@k1@@k2@@k3@@0@@k5@@Наем м.3");
    EXPECT_EQ(p.DtKSm(), "602");
    EXPECT_EQ(p.DtKol(), 0);
    EXPECT_EQ(p.DtSum(), 120.5);
    EXPECT_EQ(p.DtAN1(), "d1");
    EXPECT_EQ(p.DtAN2(), "d2");
    EXPECT_EQ(p.DtAN5(), "0");
    EXPECT_EQ(p.KtKSm(), "401");
    EXPECT_EQ(p.KtKol(), 2);
    EXPECT_EQ(p.KtSum(), -120.5);
    EXPECT_EQ(p.KtAN1(), "k1");
    EXPECT_EQ(p.KtAN3(), "k3");
    EXPECT_EQ(p.KtAN5(), "k5");
    EXPECT_EQ(p.Text(), "Наем м.3");
    EXPECT_EQ(p.Values().size(), mp::PostingRow::kSize);
    // An amount that is no number is refused; a short row lacks its last values.
    const auto bad = mp::PostingRow::FromSud(mp::kPosting, 3, "602@@0@@1.2.3");
    EXPECT_THROW(bad.DtSum(), data::RowValueError);
    EXPECT_FALSE(bad.HasValue(mp::PostingRow::Field::Text));
}

} // namespace manual_posting_row_views_test
} // namespace ledger
