// The purchase documents' rows through their generated views: rows as the windows stored them
// read back by name, short rows lacking their last values.
#include <gtest/gtest.h>

#include "purchases/posting/ConsignmentDeliveryRowViews.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"

namespace purchases {
namespace purchase_row_views_test {

// A stored row is its values joined by "@@", and a name is nothing more than a position in it. An
// empty value still takes its place between two separators, so one field added or dropped in the
// middle of a view would shift every name after it.
TEST(PurchaseRowViews, AStoredPurchaseInvoiceReadsBackByName) {
    namespace ir = invoice_rows;
    const auto h = ir::HeaderRow::FromSud(
        ir::kHeader, 1,
        "01.03.2024@@F-77@@28.02.2024@@978@@1.95583@@1@@11@@7@@Доставчик@@София@@ул. Роза 1@@"
        "02123@@Банка@@BNK@@Иванов@@BG123@@123@@K1@@100@@20@@120@@401@@7@@F-77@@978@@@@@@@@"
        "Покупка@@15.03.2024@@@@@@@@0@@@@@@@@@@@@@@0@@28.02.2024@@0@@@@1@@@@");
    EXPECT_EQ(h.NDoc(), "F-77");
    EXPECT_EQ(h.Valuta(), "978");
    // Rate is the fifth value of the text and comes back as a number, while Valuta before it stays
    // text.
    EXPECT_EQ(h.Rate(), 1.95583);
    EXPECT_EQ(h.NDost(), "7");
    EXPECT_EQ(h.DostAddr(), "ул. Роза 1");
    EXPECT_EQ(h.DostMol(), "Иванов");
    EXPECT_EQ(h.SumDDS(), 120);
    // An counts from zero: the path is stored as 401, 7, F-77, so An[0] is the supplier and An[1]
    // the document number.
    EXPECT_EQ(h.GSmetkaPath().An[1], "F-77");
    EXPECT_EQ(h.Description(), "Покупка");
    EXPECT_EQ(h.SrokPl(), "15.03.2024");
    EXPECT_EQ(h.DanData(), "28.02.2024");
    EXPECT_EQ(h.VidPL(), "1");

    // The quantities and prices come back as numbers, the codes as text. Suma 50 and CenaSch 97.79
    // are two separate stored values, so a view that mixed up their positions would be caught
    // here.
    const auto g = ir::GoodsRow::FromSud(
        ir::kGoods, 2,
        "1@@2@@100@@П1@@1@@KML@@4@@0@@50@@12.5@@10@@304@@2@@100@@@@@@@@@@97.79@@S-9@@+@@@@304@@"
        "OLD@@@@@@0@@0@@0@@0@@50@@20@@@@978@@1@@");
    EXPECT_EQ(g.Skld(), "2");
    EXPECT_EQ(g.Mat_Usl(), "100");
    EXPECT_EQ(g.Kol1(), 4);
    EXPECT_EQ(g.Suma(), 50);
    EXPECT_EQ(g.EdCena(), 12.5);
    EXPECT_EQ(g.An1(), "2");
    EXPECT_EQ(g.CenaSch(), 97.79);
    EXPECT_EQ(g.SklRazp(), "S-9");
    EXPECT_EQ(g.NewBatch(), "OLD");
    EXPECT_EQ(g.DanOsnova(), 50);
    EXPECT_EQ(g.Valuta(), "978");

    const auto c = ir::ConsignmentRow::FromSud(
        ir::kConsignment, 3,
        "4011@@3@@200@@0@@0@@0@@5@@0@@2@@1@@10@@2@@12@@1@@304@@3@@200@@P1@@978@@2@@4019@@@@@@@@"
        "@@@@@@1@@@@S-10@@10@@20@@");
    // This row holds two accounts. Smetka_Pr is the first value, 4011, while SmetkaPath begins
    // much later with 304 and has P1 as its third level.
    EXPECT_EQ(c.Smetka_Pr(), "4011");
    EXPECT_EQ(c.Skld(), "3");
    EXPECT_EQ(c.Kol1(), 5);
    EXPECT_EQ(c.EdCena(), 2);
    EXPECT_EQ(c.Suma(), 10);
    EXPECT_EQ(c.SmetkaPath().An[2], "P1");
    EXPECT_EQ(c.ConsiVid(), "1");
    EXPECT_EQ(c.SklRazp(), "S-10");
    EXPECT_EQ(c.DDSPrc(), "20");

    // From the chooser, 29 values; converted at save from a goods row, 21: no receipt number.
    const auto p = ir::FromProtocolRow::FromSud(
        ir::kFromProtocol, 4,
        "7@@300@@99@@1@@0@@6@@0@@3@@18@@3.6@@409@@7@@300@@P-2@@978@@3@@@@-18@@4@@+@@False@@"
        "False@@S-11@@P-2@@False@@409/7/P-2@@20@@20.02.2024@@11");
    EXPECT_EQ(p.Skld(), "7");
    EXPECT_EQ(p.Mat_Usl(), "300");
    EXPECT_EQ(p.Kol1(), 6);
    EXPECT_EQ(p.Suma(), 18);
    EXPECT_EQ(p.SmetkaPath().An[2], "P-2");
    // CenaSch is stored with the opposite sign of Suma, -18 against 18, and the view must hand it
    // over unchanged.
    EXPECT_EQ(p.CenaSch(), -18);
    EXPECT_EQ(p.SklRazp(), "S-11");
    EXPECT_EQ(p.NProt(), "P-2");
    EXPECT_EQ(p.ProtDate(), "20.02.2024");
    EXPECT_EQ(p.VidDoc(), "11");
    const auto converted = ir::FromProtocolRow::FromSud(
        ir::kFromProtocol, 5,
        "7@@300@@99@@1@@0@@6@@0@@3@@18@@3.6@@409@@7@@300@@P-2@@978@@3@@@@"
        "-18@@4@@+@@False");
    // The short row ends at its 21st value, and SklRazp is the 23rd in the full row above.
    // HasValue has to report it as absent, so that calling code can tell an old short row from one
    // with an empty receipt number.
    EXPECT_FALSE(converted.HasValue(ir::FromProtocolRow::Field::SklRazp));
}

TEST(PurchaseRowViews, AStoredWeighedProtocolReadsBackByName) {
    namespace pr = protocol_rows;
    // The order differs from the purchase invoice: the number is the third value here and the
    // second there. The two header views cannot stand in for one another, although both rows begin
    // with a date.
    const auto h = pr::HeaderRow::FromSud(
        pr::kHeader, 1,
        "01.03.2024@@11@@P-5@@01.03.2024@@15.03.2024@@1@@975@@1@@7@@Доставчик@@Русе@@ул. 1@@"
        "Банка@@BG11@@BG7@@7@@100@@20@@120@@Стоки получени с протокол@@0@@False@@@@@@@@@@@@0@@"
        "CA1234@@@@@@@@5@@Лаборант@@Ремарке@@Шофьор@@2");
    EXPECT_EQ(h.ENDoc(), "P-5");
    EXPECT_EQ(h.DocDate(), "01.03.2024");
    EXPECT_EQ(h.Rate(), 1);
    EXPECT_EQ(h.NDost(), "7");
    EXPECT_EQ(h.DostName(), "Доставчик");
    EXPECT_EQ(h.Description(), "Стоки получени с протокол");
    EXPECT_EQ(h.BSkl(), "CA1234");
    EXPECT_EQ(h.LaborantName(), "Лаборант");
    EXPECT_EQ(h.Remarke(), "Ремарке");
    EXPECT_EQ(h.DriverName(), "Шофьор");
    EXPECT_EQ(h.BranchID(), "2");

    const auto g = pr::GoodsRow::FromSud(
        pr::kReceived, 2,
        "3@@300@@@@1@@@@1000@@0@@0.5@@500@@100@@500@@304@@3@@300@@@@@@@@@@401@@CA1234@@@@500@@20@@"
        "@@@@@@@@False@@205@@@@@@@@@@@@@@@@False@@1@@@@True@@2@@20@@@@11000@@10000@@"
        "01.03.2024 08:15:00@@01.03.2024 08:40:00");
    EXPECT_EQ(g.Skld(), "3");
    EXPECT_EQ(g.Mat_Usl(), "300");
    EXPECT_EQ(g.Mrka1(), "1");
    EXPECT_EQ(g.Kol1(), 1000);
    EXPECT_EQ(g.Suma(), 500);
    EXPECT_EQ(g.SmetkaPath().An[1], "300");
    EXPECT_EQ(g.BSkl(), "CA1234");
    // A run of empty values stands before 205, so this and the checks after it fail if the view
    // counts one place too few or too many.
    EXPECT_EQ(g.Wath(), "205");
    EXPECT_EQ(g.ConsiFl(), "True");
    EXPECT_EQ(g.DE(), "2");
    EXPECT_EQ(g.PE_DE(), 20);
    EXPECT_EQ(g.FirstKol(), 11000);
    EXPECT_EQ(g.FirstEdCena(), 10000);
    // The two weighing times stand side by side at the end of the row; MSSM is the last one,
    // 08:40, not 08:15.
    EXPECT_EQ(g.MSSM(), "01.03.2024 08:40:00");
    // One view serves received and returned goods alike, so a change to its layout touches both
    // kinds of row.
    EXPECT_TRUE(pr::GoodsRow::IsKind(pr::kReturned));
}

TEST(PurchaseRowViews, AStoredConsignmentDeliveryReadsBackByName) {
    namespace cr = consignment_rows;
    // The header has 20 values and the goods row 23, the same counts that the consignment window's
    // test expects from the records it writes. A change of layout has to be made in the window,
    // the view and both tests.
    const auto h = cr::HeaderRow::FromSud(
        cr::kHeader, 1,
        "01.03.2024@@11@@K-3@@01.03.2024@@31.03.2024@@1@@978@@1.95583@@7@@Доставчик@@Русе@@"
        "ул. 1@@Банка@@BG11@@BG7@@7@@100@@20@@120@@Стоки получени с протокол");
    EXPECT_EQ(h.ENDoc(), "K-3");
    EXPECT_EQ(h.Rate(), 1.95583);
    EXPECT_EQ(h.DostName(), "Доставчик");
    EXPECT_EQ(h.SumDDS(), 120);
    const auto g = cr::GoodsRow::FromSud(
        cr::kGoods, 2,
        "3@@300@@@@1@@@@5@@0@@2@@10@@2@@2.0000@@3041@@3@@300@@@@@@@@4011@@300@@3@@K-3@@978@@2");
    EXPECT_EQ(g.Skld(), "3");
    EXPECT_EQ(g.Kol1(), 5);
    EXPECT_EQ(g.Suma(), 10);
    // Stored as "2.0000" and read as the number 2, so the number of decimals in the text does not
    // matter.
    EXPECT_EQ(g.CenaSch(), 2);
    EXPECT_EQ(g.SmetkaPath().Sm, "3041");
    // The row has two full paths, its own from 3041 and the consignor's from 4011. The second is
    // 4011/300/3/K-3/978/2, which puts the protocol number at An[2] and the price in the fifth
    // level.
    EXPECT_EQ(g.Smetka_PrPath().An[2], "K-3");
    EXPECT_EQ(g.An5_Pr(), "2");
}

} // namespace purchase_row_views_test
} // namespace purchases
