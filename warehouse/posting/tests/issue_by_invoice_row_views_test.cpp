// The rows of the protocol of goods issued by invoice through their generated views: a head and
// a line as the window stores them read back by name.
#include <gtest/gtest.h>

#include "warehouse/posting/IssueByInvoiceRowViews.h"

namespace warehouse {
namespace issue_by_invoice_row_views_test {

namespace ib = issue_by_invoice_rows;

TEST(IssueByInvoiceRowViews, AStoredHeadAndLineReadBackByName) {
    const auto h = ib::HeadRow::FromSud(ib::kHead, 1, "15.03.2024@@P-12@@14.03.2024");
    EXPECT_EQ(h.SchDate(), "15.03.2024");
    EXPECT_EQ(h.ENDoc(), "P-12");
    EXPECT_EQ(h.DocDate(), "14.03.2024");
    // The settlement path names the client and the invoice the goods are issued by.
    const auto l = ib::LineRow::FromSud(
        ib::kLine, 2,
        "1@@100@@бр@@кг@@3@@1.5@@30@@304@@1@@100@@0@@0@@0@@M@@702@@a1@@a2@@0@@0@@0@@MP@@411@@K5@@"
        "0000000077@@100@@0@@0@@499@@0@@0@@0@@0@@0@@97231@@220@@1@@12.5");
    EXPECT_EQ(l.Skld(), "1");
    EXPECT_EQ(l.Mat_Usl(), "100");
    EXPECT_EQ(l.Mrka1(), "бр");
    EXPECT_EQ(l.Mrka2(), "кг");
    EXPECT_EQ(l.Kol1(), 3);
    EXPECT_EQ(l.Kol2(), 1.5);
    EXPECT_EQ(l.Suma(), 30);
    EXPECT_EQ(l.SmetkaPath().Sm, "304");
    EXPECT_EQ(l.MSmetka(), "M");
    EXPECT_EQ(l.Smetka_Pr(), "702");
    EXPECT_EQ(l.An2_Pr(), "a2");
    EXPECT_EQ(l.MSmetka_Pr(), "MP");
    EXPECT_EQ(l.Smetka_X(), "411");
    EXPECT_EQ(l.An1_X(), "K5");
    EXPECT_EQ(l.An2_X(), "0000000077");
    EXPECT_EQ(l.An3_X(), "100");
    EXPECT_EQ(l.Smetka_Y(), "499");
    EXPECT_EQ(l.Sign(), "97231");
    EXPECT_EQ(l.Wath(), "220");
    EXPECT_EQ(l.AvFl(), "1");
    EXPECT_EQ(l.ProdCen(), 12.5);
    EXPECT_EQ(l.Values().size(), ib::LineRow::kSize);
}

} // namespace issue_by_invoice_row_views_test
} // namespace warehouse
