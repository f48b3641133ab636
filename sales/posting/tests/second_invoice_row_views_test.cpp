// The second invoice's rows through their generated views: goods rows as the window's writer
// stored them before the views read back by name, and the views write them again byte for byte.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/data/DocumentRecordSet.h"
#include "sales/posting/SecondInvoiceRowViews.h"

namespace sales {
namespace second_invoice_row_views_test {

namespace sr = second_invoice_rows;

// A goods line of 2 boxes of 12 (24 items at 5.00) and a chain line of 24 items in 2 dispatch
// units of 12, in the stored form.
constexpr const char* kStoredGoods =
    "@@100@@@@@@@@2@@0@@60@@120@@0@@304@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@1@@1@@24@@5@@+@@12";
constexpr const char* kStoredChain =
    "@@100@@@@@@@@24@@0@@5@@120@@0@@304@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@2@@0@@24@@5@@+@@@@12@@2";

std::string Sent(const char* stored) {
    std::string sent = stored;
    data::ReplaceAtAtWithCRLF(sent);
    return sent + "\r\n";
}

TEST(SecondInvoiceRowViews, AStoredGoodsRowReadsBackByName) {
    const auto g = sr::GoodsRow::FromSud(sr::kGoods, 2, kStoredGoods);
    EXPECT_EQ(g.Values().size(), sr::GoodsRow::kSize);
    EXPECT_EQ(g.Skld(), "");
    EXPECT_EQ(g.Mat_Usl(), "100");
    EXPECT_EQ(g.FirstKol(), 2);
    EXPECT_EQ(g.Kol2(), 0);
    EXPECT_EQ(g.FirstEdCena(), 60);
    EXPECT_EQ(g.Suma(), 120);
    EXPECT_EQ(g.DDS(), 0);
    EXPECT_EQ(g.SmetkaPath().Sm, "304");
    EXPECT_EQ(g.SmetkaPath().An, (std::array<std::string, 5>{}));
    EXPECT_EQ(g.Smetka_Pr(), "");
    EXPECT_EQ(g.CenaSchText(), "");
    EXPECT_EQ(g.Ordinal(), "1");
    EXPECT_TRUE(g.SecMqrkaFlag());
    EXPECT_EQ(g.Kol1(), 24);
    EXPECT_EQ(g.EdCena(), 5);
    EXPECT_EQ(g.Plus(), "+");
    EXPECT_EQ(g.Koef(), 12);

    const auto c = sr::BillaGoodsRow::FromSud(sr::kGoodsBilla, 3, kStoredChain);
    EXPECT_EQ(c.Values().size(), sr::BillaGoodsRow::kSize);
    EXPECT_EQ(c.FirstKol(), 24);
    EXPECT_FALSE(c.SecMqrkaFlag());
    EXPECT_EQ(c.Ordinal(), "2");
    EXPECT_EQ(c.KoefText(), "");
    EXPECT_EQ(c.PE_DE(), 12);
    EXPECT_EQ(c.DE(), 2);
}

TEST(SecondInvoiceRowViews, TheWritersWriteTheStoredTextsAgain) {
    sr::GoodsWriter g;
    g.SetMat_Usl("100").SetFirstKol(2).SetKol2(0).SetFirstEdCena(60).SetSuma(120).SetDDS(0);
    g.SetSmetka("304").SetOrdinal("1").SetSecMqrkaFlag(true).SetKol1(24).SetEdCena(5);
    g.SetPlus("+").SetKoefText("12");
    EXPECT_EQ(g.Sud(), Sent(kStoredGoods));

    sr::BillaGoodsWriter c;
    c.SetMat_Usl("100").SetFirstKol(24).SetKol2(0).SetFirstEdCena(5).SetSuma(120).SetDDS(0);
    c.SetSmetka("304").SetOrdinal("2").SetSecMqrkaFlag(false).SetKol1(24).SetEdCena(5);
    c.SetPlus("+").SetPE_DE(12).SetDE(2);
    EXPECT_EQ(c.Sud(), Sent(kStoredChain));
    // The goods receipt's chain row is the same row under its own kind.
    const sr::BillaGoodsWriter receipt(
        sr::BillaGoodsRow::FromSud(sr::kReceiptGoods, 2, kStoredChain));
    EXPECT_EQ(receipt.TipRec(), sr::kReceiptGoods);
    EXPECT_EQ(receipt.Sud(), Sent(kStoredChain));
}

} // namespace second_invoice_row_views_test
} // namespace sales
