// The sales invoice's rows through their generated views: rows as the window's writer stored
// them before the views read back by name, the views write them again byte for byte, and a
// number that does not read is refused naming the row, its kind and the value.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/DocumentRecordSet.h"
#include "platform/data/RowView.h"
#include "sales/posting/InvoiceRowViews.h"

namespace sales {
namespace invoice_row_views_test {

namespace ir = invoice_rows;

// A goods line of 2 pieces (0.5 of the second unit) at 50.00 of article 100 from order PO-7, in
// the stored form: every value told apart where the row has room.
constexpr const char* kStoredGoods =
    "1@@100@@П-3@@бр@@кг@@2@@0.5@@50@@100@@20@@304@@1@@100@@@@@@@@@@702@@1@@100@@@@@@@@@@30@@1@@"
    "0@@0.5@@50@@+@@12@@0@@0@@0@@5@@5@@@@1@@0@@@@@@PO-7@@2024@@3@@@@@@@@0@@95@@20@@5@@@@@@@@@@@@@@"
    "@@@@1.2@@1.5@@1";
// The VAT-ledger row with two VAT groups after its fixed values.
constexpr const char* kStoredVat =
    "15.03.2024@@1@@Стока 100@@1@@0000000101@@14.03.2024@@03.2024@@1@@1@@15@@Алфа ООД@@София,ул. "
    "Шипка 5@@BG123@@130@@26@@156@@4532@@0@@0@@0@@0@@0@@0@@0@@@@1@@7@@0@@0@@0@@0@@5#100#20@@"
    "13#30#6";

std::string Sent(const char* stored) {
    std::string sent = stored;
    data::ReplaceAtAtWithCRLF(sent);
    return sent + "\r\n";
}

TEST(InvoiceRowViews, AStoredGoodsRowReadsBackByName) {
    const auto g = ir::GoodsRow::FromSud(ir::kGoods, 2, kStoredGoods);
    EXPECT_EQ(g.Values().size(), ir::GoodsRow::kSize);
    EXPECT_EQ(g.Skld(), "1");
    EXPECT_EQ(g.Mat_Usl(), "100");
    EXPECT_EQ(g.NoPart(), "П-3");
    EXPECT_EQ(g.Mrka1(), "бр");
    EXPECT_EQ(g.Mrka2(), "кг");
    EXPECT_EQ(g.Kol1(), 2);
    EXPECT_EQ(g.Kol2(), 0.5);
    EXPECT_EQ(g.EdCena(), 50);
    EXPECT_EQ(g.Suma(), 100);
    EXPECT_EQ(g.DDS(), 20);
    EXPECT_EQ(g.SmetkaPath().Sm, "304");
    EXPECT_EQ(g.SmetkaPath().An, (std::array<std::string, 5>{"1", "100", "", "", ""}));
    EXPECT_EQ(g.Smetka_PrPath().Sm, "702");
    EXPECT_EQ(g.An2_Pr(), "100");
    EXPECT_EQ(g.CenaSch(), 30);
    EXPECT_EQ(g.Ordinal(), "1");
    EXPECT_FALSE(g.SecMqrkaFlag());
    EXPECT_EQ(g.Kol2Again(), 0.5);
    EXPECT_EQ(g.EdCenaAgain(), 50);
    EXPECT_EQ(g.Plus(), "+");
    EXPECT_EQ(g.Koef(), 12);
    EXPECT_EQ(g.OtsSumPrc(), 5);
    EXPECT_EQ(g.OtsStoinost(), 5);
    EXPECT_EQ(g.Setting880(), "1");
    EXPECT_EQ(g.NZ(), "PO-7");
    EXPECT_EQ(g.ZGod(), "2024");
    EXPECT_EQ(g.ZMes(), "3");
    EXPECT_EQ(g.IntraCode(), "0");
    EXPECT_EQ(g.DanOsnova(), 95);
    EXPECT_EQ(g.DDSPrcText(), "20");
    EXPECT_EQ(g.DDSOsnovanie(), "5");
    EXPECT_EQ(g.Teglo(), 1.2);
    EXPECT_EQ(g.Brutto(), 1.5);
    EXPECT_EQ(g.Paleti(), 1);

    const auto v = ir::VatLedgerRow::FromSud(ir::kVatLedger, 5, kStoredVat);
    EXPECT_EQ(v.CustTownAddr(), "София,ул. Шипка 5");
    EXPECT_EQ(v.Base(), 130);
    EXPECT_EQ(v.VAT(), 26);
    EXPECT_EQ(v.VatAccount(), "4532");
    EXPECT_EQ(v.TextAkciz(), "");
    EXPECT_EQ(v.Counter(), "7");
    EXPECT_EQ(v.SecondVatAccount(), "0");
    EXPECT_EQ(v.VatGroups(), (std::vector<std::string>{"5#100#20", "13#30#6"}));
}

TEST(InvoiceRowViews, TheWritersWriteTheStoredTextsAgain) {
    ir::GoodsWriter g;
    g.SetSkld("1").SetMat_Usl("100").SetNoPart("П-3").SetMrka1("бр").SetMrka2("кг");
    g.SetKol1(2).SetKol2(0.5).SetEdCena(50).SetSuma(100).SetDDS(20);
    g.SetSmetkaPath({"304", {"1", "100", "", "", ""}}).SetSmetka_PrPath({"702", {"1", "100"}});
    g.SetCenaSch(30).SetOrdinal("1").SetSecMqrkaFlag(false).SetKol2Again(0.5).SetEdCenaAgain(50);
    g.SetPlus("+").SetKoefText("12").SetPE_DEText("0").SetDEText("0").SetOtsGrp("0");
    g.SetOtsSumPrc(5).SetOtsStoinost(5).SetSetting880("1").SetDocOts(0);
    g.SetNZ("PO-7").SetZGod("2024").SetZMes("3").SetIntraCode("0").SetDanOsnova(95);
    g.SetDDSPrcText("20").SetDDSOsnovanie("5").SetTeglo(1.2).SetBrutto(1.5).SetPaleti(1);
    EXPECT_EQ(g.Sud(), Sent(kStoredGoods));

    // A row read before and written again keeps its VAT groups.
    const ir::VatLedgerWriter v(ir::VatLedgerRow::FromSud(ir::kVatLedger, 5, kStoredVat));
    EXPECT_EQ(v.Sud(), Sent(kStoredVat));
}

// A number that does not read is refused with the row's number, its kind and the value's name.
TEST(InvoiceRowViews, AnUnreadableNumberIsRefusedNamingRowKindAndValue) {
    std::string goods = kStoredGoods;
    goods.replace(goods.find("@@2@@0.5@@"), 10, "@@2..0@@0.5@@");
    std::string vat = kStoredVat;
    vat.replace(vat.find("@@26@@"), 6, "@@2,6,0@@");
    const struct {
        const char* what;
        std::function<double()> read;
        const char* message;
    } cases[] = {
        {"goods quantity", [&] { return ir::GoodsRow::FromSud(ir::kGoods, 2, goods).Kol1(); },
         "Невалидно число \"2..0\" на ред 2, вид 22, стойност Kol1"},
        {"the same row as a chain line",
         [&] { return ir::GoodsRow::FromSud(ir::kGoodsExcise, 3, goods).Kol1(); },
         "Невалидно число \"2..0\" на ред 3, вид 49, стойност Kol1"},
        {"VAT of the ledger row",
         [&] { return ir::VatLedgerRow::FromSud(ir::kVatLedger, 5, vat).VAT(); },
         "Невалидно число \"2,6,0\" на ред 5, вид 3, стойност VAT"},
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
    // The row's other values still read.
    EXPECT_EQ(ir::GoodsRow::FromSud(ir::kGoods, 2, goods).Suma(), 100);
    EXPECT_EQ(ir::GoodsRow::FromSud(ir::kGoods, 2, goods).Kol1Text(), "2..0");
}

} // namespace invoice_row_views_test
} // namespace sales
