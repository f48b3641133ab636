// The proforma family's rows through their generated views: rows as the window's writer stored
// them before the views read back by name, the views write the same values again, and a number
// that does not read is refused naming the row, its kind and the value.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/RowView.h"
#include "sales/posting/ProformaRowViews.h"

namespace sales {
namespace proforma_row_views_test {

namespace pr = proforma_rows;

// An order's goods line of 3 pieces at 20.00 of article 100 from warehouse 1, in the stored form:
// the empty values at its end but one left out, as the rows were sent.
constexpr const char* kStoredGoods =
    "1@@100@@@@бр@@@@3@@0@@20@@60@@12@@304@@1@@100@@@@@@@@@@702@@1@@100@@@@@@@@@@45@@1@@0@@0@@20@@"
    "+@@@@0@@0@@0@@0@@0@@@@@@0@@K-1@@210@@@@@@@@@@@@@@0@@60@@20@@5@@@@@@";
// The closing row of a proforma.
constexpr const char* kStoredClosing =
    "15.03.2024@@999@@Продажба - Доставка@@1@@201203001@@14.03.2024@@03.2024@@1@@1@@15@@Алфа "
    "ООД@@София,ул. Шипка 5@@BG123@@500@@100@@600@@4532@@0@@0@@0@@0@@0@@0@@0";

TEST(ProformaRowViews, AStoredRowReadsBackByName) {
    const auto g = pr::GoodsRow::FromSud(pr::kGoods, 2, kStoredGoods);
    EXPECT_EQ(g.Values().size(), pr::GoodsRow::kSize - 1);
    EXPECT_EQ(g.Skld(), "1");
    EXPECT_EQ(g.Mat_Usl(), "100");
    EXPECT_EQ(g.Mrka1(), "бр");
    EXPECT_EQ(g.Kol1(), 3);
    EXPECT_EQ(g.Kol2(), 0);
    EXPECT_EQ(g.EdCena(), 20);
    EXPECT_EQ(g.Suma(), 60);
    EXPECT_EQ(g.DDS(), 12);
    EXPECT_EQ(g.SmetkaPath().An, (std::array<std::string, 5>{"1", "100", "", "", ""}));
    EXPECT_EQ(g.Smetka_Pr(), "702");
    EXPECT_EQ(g.CenaSch(), 45);
    EXPECT_EQ(g.Ordinal(), "1");
    EXPECT_FALSE(g.SecMqrkaFlag());
    EXPECT_EQ(g.EdCenaAgain(), 20);
    EXPECT_EQ(g.Plus(), "+");
    EXPECT_EQ(g.KoefText(), "");
    EXPECT_EQ(g.DocOts(), 0);
    EXPECT_EQ(g.D5(), "K-1");
    EXPECT_EQ(g.Wath(), "210");
    EXPECT_EQ(g.IntraCode(), "0");
    EXPECT_EQ(g.DanOsnova(), 60);
    EXPECT_EQ(g.DDSOsnovanie(), "5");
    // The value left out reads as empty.
    EXPECT_FALSE(g.HasValue(pr::GoodsRow::Field::ConsiFLAgain));
    EXPECT_EQ(g.ConsiFLAgain(), "");

    const auto c = pr::ClosingRow::FromSud(pr::kClosing, 5, kStoredClosing);
    EXPECT_EQ(c.Values().size(), pr::ClosingRow::kSize);
    EXPECT_EQ(c.Code999(), "999");
    EXPECT_EQ(c.Description(), "Продажба - Доставка");
    EXPECT_EQ(c.ENDoc(), "201203001");
    EXPECT_EQ(c.CustTownAddr(), "София,ул. Шипка 5");
    EXPECT_EQ(c.Base(), 500);
    EXPECT_EQ(c.Total(), 600);
    EXPECT_EQ(c.AccountPath(), "4532");
    EXPECT_EQ(c.Zero24(), "0");
}

TEST(ProformaRowViews, TheWritersWriteTheStoredValuesAgain) {
    pr::GoodsWriter g;
    g.SetSkld("1").SetMat_Usl("100").SetMrka1("бр").SetKol1(3).SetKol2(0).SetEdCena(20);
    g.SetSuma(60).SetDDS(12).SetSmetkaPath({"304", {"1", "100"}});
    g.SetSmetka_PrPath({"702", {"1", "100"}}).SetCenaSch(45).SetOrdinal("1");
    g.SetSecMqrkaFlag(false).SetKol2Again(0).SetEdCenaAgain(20).SetPlus("+");
    g.SetPE_DE(0).SetDE(0).SetOtsGrp("0").SetOtsSumPrc(0).SetOtsStoinost(0).SetDocOts(0);
    g.SetD5("K-1").SetWath("210").SetIntraCode("0").SetDanOsnova(60).SetDDSPrcText("20");
    g.SetDDSOsnovanie("5");
    auto stored = data::SudValues(kStoredGoods);
    stored.resize(pr::GoodsRow::kSize);
    EXPECT_EQ(g.Values(), stored);
}

// A number that does not read is refused with the row's number, its kind and the value's name.
TEST(ProformaRowViews, AnUnreadableNumberIsRefusedNamingRowKindAndValue) {
    std::string goods = kStoredGoods;
    goods.replace(goods.find("@@60@@12@@"), 10, "@@6..0@@12@@");
    std::string closing = kStoredClosing;
    closing.replace(closing.find("@@600@@"), 7, "@@6,0,0@@");
    const struct {
        const char* what;
        std::function<double()> read;
        const char* message;
    } cases[] = {
        {"goods amount", [&] { return pr::GoodsRow::FromSud(pr::kGoods, 2, goods).Suma(); },
         "Невалидно число \"6..0\" на ред 2, вид 22, стойност Suma"},
        {"the same row from a protocol",
         [&] { return pr::GoodsRow::FromSud(pr::kGoodsFromProtocol, 4, goods).Suma(); },
         "Невалидно число \"6..0\" на ред 4, вид 25, стойност Suma"},
        {"closing total", [&] { return pr::ClosingRow::FromSud(pr::kClosing, 5, closing).Total(); },
         "Невалидно число \"6,0,0\" на ред 5, вид 3, стойност Total"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.read();
            ADD_FAILURE() << "read";
        } catch (const data::RowValueError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(pr::GoodsRow::FromSud(pr::kGoods, 2, goods).Kol1(), 3);
}

} // namespace proforma_row_views_test
} // namespace sales
