// The warehouse documents' rows through their generated views: rows as the windows stored them
// read back by name, short rows lacking their last values.
#include <gtest/gtest.h>

#include "warehouse/posting/InventoryRowViews.h"
#include "warehouse/posting/IssueRequestRowViews.h"
#include "warehouse/posting/ReturnedGoodsRowViews.h"
#include "warehouse/posting/TransferRowViews.h"
#include "warehouse/posting/WarehouseReceiptRowViews.h"

namespace warehouse {
namespace warehouse_row_views_test {

// Feeds stored rows of transfers, issue requests, receipts, inventories and returned goods through
// the row views and compares what the named getters give back. FromSud takes a kind, a row number
// and one string whose values are parted by "@@"; a getter then finds its value by position, so
// two neighbouring separators hold an empty value that still counts. Adding or dropping a value in
// a sample therefore shifts the getters behind it. The tests share no state and can run in any
// order.
TEST(WarehouseRowViews, AStoredTransferReadsBackByName) {
    namespace tr = transfer_rows;
    const auto h = tr::HeaderRow::FromSud(
        tr::kHeader, 1,
        "01.03.2024@@17@@02.03.2024@@1@@Склад 1@@2@@Склад 2@@10@@Иван@@11@@Петър@@CA1234@@"
        "Камион@@200@@0@@5@@50@@60@@@@a@b.bg@@c@d.bg@@З-5@@1");
    EXPECT_EQ(h.DataSch(), "01.03.2024");
    EXPECT_EQ(h.NomDoc(), "17");
    EXPECT_EQ(h.DataDoc(), "02.03.2024");
    EXPECT_EQ(h.FromSKLName(), "Склад 1");
    EXPECT_EQ(h.ToSKL(), "2");
    EXPECT_EQ(h.FromSKLMOLName(), "Иван");
    EXPECT_EQ(h.ToSKLMOLName(), "Петър");
    EXPECT_EQ(h.Prevoz(), "CA1234");
    EXPECT_EQ(h.PrevozName(), "Камион");
    EXPECT_EQ(h.Mail2(), "c@d.bg");
    EXPECT_EQ(h.PoZaiavki(), "З-5");
    EXPECT_TRUE(h.KantarFL());

    // A weighed line, and a line of a window that wrote no order or weights.
    const auto g = tr::LineRow::FromSud(
        tr::kLine, 2,
        "100@@Брашно@@кг@@1.5@@40@@60@@304@@1@@100@@a3@@a4@@a5@@2@@1@@2@@1.75@@@@@@@@@@@@@@@@@@"
        "@@@@0@@@@120@@160@@01.03.2024 08:15:00@@01.03.2024 08:40:00");
    EXPECT_EQ(g.MatNo(), "100");
    EXPECT_EQ(g.Amount(), 40);
    EXPECT_EQ(g.Stoinost(), 60);
    EXPECT_EQ(g.SmetkaPath().Sm, "304");
    EXPECT_EQ(g.AN2(), "100");
    EXPECT_EQ(g.ToSKL(), "2");
    EXPECT_TRUE(g.IsPrice2());
    EXPECT_EQ(g.Price2(), 1.75);
    EXPECT_EQ(g.QEmpty(), 120);
    EXPECT_EQ(g.QFull(), 160);
    EXPECT_EQ(g.EndTime(), "01.03.2024 08:40:00");
    const auto low = tr::LowValueLineRow::FromSud(
        tr::kLowValueLine, 3, "7@@Чаша@@бр@@2@@3@@6@@303@@1@@7@@@@@@@@2@@0@@@@0@@11");
    EXPECT_EQ(low.ToSKLMOL(), "11");
    // HasValue is asked here with a field of the longer line kind: this row ends after its 17th
    // value, before the place of QFull.
    EXPECT_FALSE(low.HasValue(tr::LineRow::Field::QFull));

    // A branch transfer's head names both branches; its line the receiving levels.
    const auto bh = tr::BranchHeaderRow::FromSud(
        tr::kBranchHeader, 1,
        "01.03.2024@@5@@01.03.2024@@1@@С1@@2@@С2@@10@@И@@11@@П@@3@@К3@@4@@К4");
    // The branches fill the 12th to 15th values. The ordinary head above keeps Prevoz and
    // PrevozName from the 12th on, so one view could not read both heads.
    EXPECT_EQ(bh.FromKlon(), "3");
    EXPECT_EQ(bh.ToKlon(), "4");
    EXPECT_EQ(bh.ToKlonName(), "К4");
    const auto bl = tr::BranchLineRow::FromSud(
        tr::kBranchLine, 2, "100@@Брашно@@кг@@1.5@@4@@6@@304@@1@@100@@3@@@@@@2@@2@@100@@4@@@@");
    // The receiving levels repeat the head's receiving side: level 1 is warehouse 2 and level 3 is
    // branch 4.
    EXPECT_EQ(bl.ToAN1(), "2");
    EXPECT_EQ(bl.ToAN3(), "4");

    const auto c = tr::CodeToCodeRow::FromSud(
        tr::kCodeToCode, 1,
        "01.03.2024@@8@@01.03.2024@@1@@С1@@100@@Брашно@@101@@Брашно тип 500@@4@@6@@10@@15@@"
        "304@@1@@101@@@@@@@@304@@1@@100@@@@@@@@4@@2@@С2@@False@@@@@@1.50@@");
    EXPECT_EQ(c.OtMat(), "100");
    EXPECT_EQ(c.KumMatName(), "Брашно тип 500");
    EXPECT_EQ(c.OtKol(), 4);
    EXPECT_EQ(c.Suma(), 6);
    // An counts from zero, so An[1] is the second level. The debit side holds the receiving code
    // 101 there, the credit side the issued code 100.
    EXPECT_EQ(c.SMDtPath().An[1], "101");
    EXPECT_EQ(c.KtAn2(), "100");
    EXPECT_EQ(c.KumKol(), 4);
    EXPECT_EQ(c.KumSklad(), "2");
    // This getter returns text, so the last zero of "1.50" stays.
    EXPECT_EQ(c.EdCena(), "1.50");
    EXPECT_TRUE(tr::CodeToCodeRow::IsKind(tr::kRedCodeToCode));
}

TEST(WarehouseRowViews, AStoredIssueRequestReadsBackByName) {
    namespace ir = issue_rows;
    // Neighbouring literals join before the row is split, so "Склад " and "1" make one value.
    const auto h = ir::HeaderRow::FromSud(ir::kHeader, 1,
                                          "01.03.2024@@12@@01.03.2024@@1@@Склад "
                                          "1@@10@@Иван@@5@@Цех@@11@@Петър@@samples@@Клиент@@3021");
    EXPECT_EQ(h.NomDoc(), "12");
    EXPECT_EQ(h.SklName(), "Склад 1");
    EXPECT_EQ(h.PrMolName(), "Иван");
    EXPECT_EQ(h.ZvenoPolName(), "Цех");
    EXPECT_EQ(h.PolMol(), "11");
    EXPECT_EQ(h.KodRazName(), "Клиент");
    EXPECT_EQ(h.Ned(), "3021");
    // The four separators that close the row add four empty values after the 16th, which is how
    // the count below reaches 20.
    const auto g = ir::LineRow::FromSud(
        ir::kLine, 2, "100@@Брашно@@кг@@1.5@@4@@6@@304@@1@@100@@@@@@@@@@602@@5@@100@@@@@@@@");
    EXPECT_EQ(g.Price(), 1.5);
    EXPECT_EQ(g.Amount(), 4);
    EXPECT_EQ(g.Stoinost(), 6);
    EXPECT_EQ(g.Smetka60Path().Sm, "602");
    EXPECT_EQ(g.AN2_60(), "100");
    // A line of 302 has no second quantity: its 20 values end with Mej_smetka60.
    EXPECT_EQ(g.Values().size(), 20u);
    // Text without a separator is a row of one value.
    EXPECT_EQ(ir::TextRow::FromSud(ir::kText, 3, "Забележка").MatDesc(), "Забележка");
}

TEST(WarehouseRowViews, AStoredWarehouseReceiptReadsBackByName) {
    namespace rr = receipt_rows;
    // The two dates stand side by side here, so the number is the third value, not the second as
    // in the transfer and issue heads.
    const auto h = rr::HeaderRow::FromSud(
        rr::kHeader, 1,
        "01.03.2024@@02.03.2024@@33@@4@@Покупка@@7@@Доставчик@@1@@Склад 1@@10@@Иван@@CA1@@Камион@@"
        "True@@12");
    EXPECT_EQ(h.DataDoc(), "02.03.2024");
    EXPECT_EQ(h.NumDoc(), "33");
    EXPECT_EQ(h.DostName(), "Доставчик");
    EXPECT_EQ(h.Skl(), "1");
    EXPECT_EQ(h.MolName(), "Иван");
    EXPECT_EQ(h.PrevozName(), "Камион");
    // The flag comes back as the stored word, the same "True" that ReceiptHeaderRow writes for a
    // ticked box.
    EXPECT_EQ(h.MMP(), "True");
    EXPECT_EQ(h.MMPMol(), "12");
    const auto g = rr::LineRow::FromSud(
        rr::kLine, 2, "100@@Брашно@@кг@@1.5@@4@@6@@304@@1@@100@@@@@@@@@@401@@7@@@@@@@@@@@@@@@@");
    EXPECT_EQ(g.Mesure(), "кг");
    EXPECT_EQ(g.Stoinost(), 6);
    // The second account is the 14th value: the first account is the 7th, and its five levels and
    // Mej_smetka lie between them.
    EXPECT_EQ(g.Smetka60(), "401");
    // The low-value posting in place of a line: its second level is the material.
    const auto off = rr::LowValueOffBalanceRow::FromSud(
        rr::kLowValueOffBalance, 3, "609@@1@@100@@@@@@@@699@@4@@6@@a1@@a2@@@@@@");
    EXPECT_EQ(off.MMPAn2(), "100");
    // The counter account follows the five levels of the first account; then come quantity, value
    // and the five levels of the receipt code, 14 values in all.
    EXPECT_EQ(off.KorSmetka(), "699");
    EXPECT_EQ(off.Amount(), 4);
    EXPECT_EQ(off.Stoinost(), 6);
    EXPECT_EQ(off.KodPriAn2(), "a2");
}

TEST(WarehouseRowViews, AStoredInventoryReadsBackByName) {
    namespace ir = inventory_rows;
    const auto h =
        ir::HeaderRow::FromSud(ir::kHeader, 1, "31.03.2024@@4@@31.03.2024@@1@@Склад 1@@0@@True");
    EXPECT_EQ(h.NomDoc(), "4");
    EXPECT_EQ(h.SklName(), "Склад 1");
    EXPECT_EQ(h.CanExtract(), "True");
    // Both accounts stand together as the 6th and 7th values, ahead of the levels of either,
    // unlike the receipt line, where levels follow their own account.
    const auto g = ir::LineRow::FromSud(
        ir::kLine, 2,
        "100.A1@@Брашно@@кг@@38@@40@@304@@609@@1@@100@@@@@@@@1@@100@@@@@@@@3@@0.5@@False@@@@0@@"
        "@@@@@@@@@@@@False@@@@@@@@@@@@@@2@@BG@@True");
    EXPECT_EQ(g.MatNo(), "100.A1");
    EXPECT_EQ(g.Price(), 38);
    EXPECT_EQ(g.Amount(), 40);
    EXPECT_EQ(g.Smetka(), "304");
    EXPECT_EQ(g.Smetka60(), "609");
    EXPECT_EQ(g.AN2_60(), "100");
    // The value is read as stored, not worked out: 38 and 40 stand beside a 3.
    EXPECT_EQ(g.Stoinost(), 3);
    EXPECT_EQ(g.Price2(), 0.5);
    EXPECT_EQ(g.CashStat(), "False");
    EXPECT_EQ(g.ZSkl(), "2");
    EXPECT_EQ(g.IntrSndCntr(), "BG");
    EXPECT_EQ(g.MinusRow(), "True");
    // A row cut after its value has no second price.
    const auto cut = ir::LineRow::FromSud(ir::kLine, 3,
                                          "100@@Брашно@@кг@@38@@40@@304@@609@@1@@"
                                          "100@@@@@@@@1@@100@@@@@@@@3");
    // The cut row ends with its 18th value and the second price would be the 19th. Its text getter
    // may still be called and gives an empty string.
    EXPECT_FALSE(cut.HasValue(ir::LineRow::Field::Price2));
    EXPECT_EQ(cut.Price2Text(), "");
}

// The two protocols of returned goods share their head's first values; the consignment one keeps
// its currency where the other starts its totals.
TEST(WarehouseRowViews, AStoredProtocolOfReturnedGoodsReadsBackByName) {
    namespace rg = returned_goods_rows;
    // Starts with a separator and ends without one, so it can be joined between a head's first
    // four values and its totals. It adds 11 values, the 5th to the 15th.
    const std::string party = "@@К1@@Клиент ООД@@София@@ул. Роза 5@@02@@Банка@@BG11@@Иван@@"
                              "BG121@@121@@Връщане на стока дадена на консигнация";
    // Totals start at the 16th value, which puts SumDDS at the 18th.
    const auto own = rg::ReturnHeadRow::FromSud(
        rg::kReturnHeader, 1, "01.03.2024@@8@@02.03.2024@@5" + party + "@@100@@20@@120");
    EXPECT_EQ(own.NProt(), "8");
    EXPECT_EQ(own.Skld(), "5");
    EXPECT_EQ(own.CustBankAccount(), "BG11");
    EXPECT_EQ(own.SumDDS(), 120);
    // The currency takes the 16th place and moves the totals on by one, so SumDDS is the 19th
    // value here.
    const auto consigned = rg::ConsignmentReturnHeadRow::FromSud(rg::kConsignmentReturnHeader, 1,
                                                                 "01.03.2024@@9@@02.03.2024@@К1" +
                                                                     party + "@@978@@100@@20@@120");
    EXPECT_EQ(consigned.CustBulstat(), "121");
    EXPECT_EQ(consigned.Valuta(), "978");
    EXPECT_EQ(consigned.SumDDS(), 120);

    // The protocol П5 stands twice, as a level of the first account and as the 22nd value. The
    // empty values between d1 and d5 keep d5 in its fifth place.
    const auto line = rg::LineWithAnalyticsRow::FromSud(
        rg::kLineByConsignmentProtocol, 2,
        "M1@@БР@@БР@@2@@2@@50@@100@@304@@1@@M1@@П5@@EUR@@25.5@@702@@@@@@@@@@@@48@@К1@@П5@@d1@@@@"
        "@@@@d5");
    EXPECT_EQ(line.Kol1(), 2);
    EXPECT_EQ(line.Suma(), 100);
    EXPECT_EQ(line.An4(), "EUR");
    EXPECT_EQ(line.An5(), "25.5");
    EXPECT_EQ(line.Smetka_Pr(), "702");
    EXPECT_EQ(line.Protocol(), "П5");
    EXPECT_EQ(line.D5(), "d5");
    // LineRow accepts the consignment line's kind as well, so one view serves it.
    EXPECT_TRUE(rg::LineRow::IsKind(rg::kConsignmentLine));
}

} // namespace warehouse_row_views_test
} // namespace warehouse
