// The protocols' rows through their generated views: a row as the window's writer stored it
// before the views reads back by name, and the views write it again byte for byte.
#include <gtest/gtest.h>

#include "platform/data/DocumentRecordSet.h"
#include "sales/posting/ProtocolRowViews.h"

namespace sales {
namespace protocol_row_views_test {

namespace pr = protocol_rows;

// A goods row of 9716 in the stored form, every value told apart.
constexpr const char* kStoredGoods = "1@@100@@П1@@бр@@кг@@3@@1.5@@10@@30@@6@@304@@1@@100@@a3@@a4@@"
                                     "a5@@6@@205@@1@@2@@G@@5@@1.5";

TEST(ProtocolRowViews, AStoredGoodsRowReadsBackByName) {
    const auto g = pr::GoodsRow::FromSud(97, 2, kStoredGoods);
    EXPECT_EQ(g.Skld(), "1");
    EXPECT_EQ(g.Mat_Usl(), "100");
    EXPECT_EQ(g.NoPart(), "П1");
    EXPECT_EQ(g.Mrka1(), "бр");
    EXPECT_EQ(g.Mrka2(), "кг");
    EXPECT_EQ(g.Kol1(), 3);
    EXPECT_EQ(g.Kol2(), 1.5);
    EXPECT_EQ(g.EdCena(), 10);
    EXPECT_EQ(g.Suma(), 30);
    EXPECT_EQ(g.DDS(), 6);
    const auto stock = g.SmetkaPath();
    EXPECT_EQ(stock.Sm, "304");
    EXPECT_EQ(stock.An, (std::array<std::string, 5>{"1", "100", "a3", "a4", "a5"}));
    EXPECT_EQ(g.CenaSch(), 6);
    EXPECT_EQ(g.Wath(), "205");
    EXPECT_EQ(g.Ordinal(), "1");
    EXPECT_EQ(g.Koef(), 2);
    EXPECT_EQ(g.OtsGrp(), "G");
    EXPECT_EQ(g.OtsSumPrc(), 5);
    EXPECT_EQ(g.OtsStoinost(), 1.5);
    // The plain protocol's goods row is the first 19 of them.
    EXPECT_EQ(pr::PlainGoodsRow::FromSud(97, 2, kStoredGoods).Ordinal(), "1");
}

TEST(ProtocolRowViews, TheWritersWriteTheStoredTextsAgain) {
    pr::GoodsWriter g;
    g.SetSkld("1").SetMat_Usl("100").SetNoPart("П1").SetMrka1("бр").SetMrka2("кг");
    g.SetKol1(3).SetKol2(1.5).SetEdCena(10).SetSuma(30).SetDDS(6);
    g.SetSmetkaPath({"304", {"1", "100", "a3", "a4", "a5"}});
    g.SetCenaSch(6).SetWath("205").SetOrdinal("1").SetKoef(2).SetOtsGrp("G").SetOtsSumPrc(5);
    g.SetOtsStoinost(1.5);
    std::string sent = kStoredGoods;
    data::ReplaceAtAtWithCRLF(sent);
    EXPECT_EQ(g.Sud(), sent + "\r\n");
    EXPECT_EQ(pr::GoodsRow::FromSud(97, 2, g.Sud()).Values(),
              pr::GoodsRow::FromSud(97, 2, kStoredGoods).Values());
    // Cut to the plain protocol: 19 values, the kind kept.
    const pr::PlainGoodsWriter plain(g);
    EXPECT_EQ(plain.TipRec(), 97);
    EXPECT_EQ(plain.Values().size(), 19u);
    EXPECT_EQ(plain.Values().back(), "1");
}

} // namespace protocol_row_views_test
} // namespace sales
