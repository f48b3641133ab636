// The cash documents' rows through their generated views: a row of each family as the windows
// store it reads back by name, account paths and amounts included.
#include <gtest/gtest.h>

#include "cash/posting/AdvanceReportRowViews.h"
#include "cash/posting/CashOrderRowViews.h"
#include "cash/posting/CashPaymentOrderRowViews.h"
#include "cash/posting/CashSlipRowViews.h"
#include "cash/posting/CurrencyCashOrderRowViews.h"

namespace cash {
namespace cash_row_views_test {

using Levels = std::array<std::string, 5>;

TEST(CashRowViews, ALevaOrdersHeadsAndLineReadBackByName) {
    namespace co = cash_order_rows;
    // Values are counted from 0. The literals join to "Мария@@@@Север", which leaves position 12
    // empty and puts NaprL at 13, Napr at 14 and the AltSeries flag at 15, where "1" reads as
    // true.
    const auto r = co::ReceiptHeadRow::FromSud(
        co::kReceiptHead, 1,
        "15.03.2024@@45@@15.03.2024@@K7@@Иван@@София@@П1@@8001010000@@Аванс@@12.5@@M1@@Мария@@"
        "@@Север@@3@@1");
    EXPECT_EQ(r.Num_Doc(), "45");
    EXPECT_EQ(r.Izp(), "Иван");
    EXPECT_EQ(r.Text(), "Аванс");
    EXPECT_EQ(r.Suma(), 12.5);
    // In the leva order Kasier is the code at position 10 and Kasier_Id the name at 11. The
    // currency order's fields of the same names hold them the other way round.
    EXPECT_EQ(r.Kasier(), "M1");
    EXPECT_EQ(r.Kasier_Id(), "Мария");
    EXPECT_EQ(r.NaprL(), "Север");
    EXPECT_EQ(r.Napr(), "3");
    EXPECT_TRUE(r.AltSeries());
    // The payment head shares the first 13 values, then the power of attorney.
    const auto p = co::PaymentHeadRow::FromSud(
        co::kPaymentHead, 1,
        "15.03.2024@@46@@15.03.2024@@K7@@Иван@@@@@@@@Заплата@@1 250.00@@M1@@Мария@@@@ПМ-2@@"
        "01.03.2024@@Нотариус@@Юг@@RKOLv@@4@@1250@@");
    // SumaText is handed back as stored, with the blank between thousands, while EOSum is
    // converted to a number.
    EXPECT_EQ(p.SumaText(), "1 250.00");
    EXPECT_EQ(p.PMNum(), "ПМ-2");
    EXPECT_EQ(p.PMDate(), "01.03.2024");
    EXPECT_EQ(p.PMOt(), "Нотариус");
    // NaprL is at 16 here, not at 13 as in the receipt head, because the power of attorney's three
    // values come before it.
    EXPECT_EQ(p.NaprL(), "Юг");
    EXPECT_EQ(p.Masiv(), "RKOLv");
    EXPECT_EQ(p.EOSum(), 1250);
    // A line: amounts, then the two account paths after the basis document.
    const auto l = co::PaymentLineRow::FromSud(
        co::kPaymentLine, 2,
        "1@@2.5@@1@@2.5@@0@@Остатък@@0@@V1@@M@@5@@Ф-9@@602@@А1@@@@@@@@@@501@@K2@@@@@@@@К5@@да@@"
        "503");
    EXPECT_EQ(l.Ordinal(), "1");
    EXPECT_EQ(l.SumDt(), 2.5);
    EXPECT_EQ(l.KolDt(), 1);
    EXPECT_FALSE(l.CashDt());
    EXPECT_EQ(l.PoDocNum(), "Ф-9");
    // The debit path takes positions 11 to 16 and the credit path 17 to 22, the same places the
    // posting row of the LevaOrders tests fills. Five separators after А1 stand for the four empty
    // levels, so 501 falls on 17.
    EXPECT_EQ(l.SmDtPath().Sm, "602");
    EXPECT_EQ(l.SmDtPath().An, (Levels{"А1", "", "", "", ""}));
    EXPECT_EQ(l.SmKt(), "501");
    // К5 is the fifth level, reached past three empty ones; a path that stopped at the first empty
    // level would lose it.
    EXPECT_EQ(l.KtAn5(), "К5");
    EXPECT_EQ(l.Osc(), "да");
    EXPECT_EQ(l.MS2(), "503");
}

TEST(CashRowViews, ACurrencyOrdersHeadAndLinesReadBackByName) {
    namespace cu = currency_order_rows;
    const auto h = cu::ReceiptHeadRow::FromSud(
        cu::kReceiptHead, 1,
        "15.03.2024@@7@@15.03.2024@@K7@@Иван@@@@@@@@5@@Ф-3@@Обмяна@@195.58@@Мария@@M1@@0");
    EXPECT_EQ(h.VidDok(), "5");
    EXPECT_EQ(h.NomDok(), "Ф-3");
    EXPECT_EQ(h.Text(), "Обмяна");
    EXPECT_EQ(h.Suma(), 195.58);
    EXPECT_EQ(h.Kasier(), "Мария");
    EXPECT_EQ(h.Kasier_Id(), "M1");
    // In a currency line the paths come first, debit at 0 to 5 and credit at 6 to 11, and the
    // amounts start at 12.
    const auto r = cu::ReceiptLineRow::FromSud(
        cu::kReceiptLine, 2,
        "5022@@2@@M1@@@@@@@@411@@K9@@@@@@@@@@100@@100@@1.9558@@195.58@@1@@M1@@Мария@@2@@@@@@"
        "Продажба@@2");
    EXPECT_EQ(r.SmDtPath().Sm, "5022");
    EXPECT_EQ(r.SmDtPath().An, (Levels{"2", "M1", "", "", ""}));
    EXPECT_EQ(r.KtAn1(), "K9");
    EXPECT_EQ(r.PLKol(), 100);
    // EXPECT_EQ compares doubles exactly, so the text must convert to the very double the literal
    // has.
    EXPECT_EQ(r.ValKurs(), 1.9558);
    EXPECT_EQ(r.Sum(), 195.58);
    EXPECT_EQ(r.Ordinal(), "1");
    EXPECT_EQ(r.Text(), "Продажба");
    EXPECT_EQ(r.PLVal(), "2");
    // The payment line matches the receipt line up to the amounts (50 * 1.8 = 90) but differs at
    // the end: the receipt has its text at 22 and currency at 23, the payment its OsnDokTxt at 24.
    const auto p = cu::PaymentLineRow::FromSud(
        cu::kPaymentLine, 2,
        "602@@@@@@@@@@@@5022@@3@@@@@@@@@@50@@50@@1.8@@90@@1@@M1@@Мария@@3@@@@@@5@@Ф-4@@Хотел");
    EXPECT_EQ(p.Kol(), 50);
    EXPECT_EQ(p.Kurs(), 1.8);
    EXPECT_EQ(p.WidVal(), "3");
    EXPECT_EQ(p.OsnDokTxt(), "Хотел");
}

TEST(CashRowViews, APaymentOrdersHeadReadsBackWithItsRelatedPaymentOrder) {
    namespace po = payment_order_rows;
    // The string starts with a separator, so position 0 is empty and the number is at 1. After M2
    // at 13, seven separators across the two literals make six empty values and bring Pln to 20.
    const auto h = po::HeadRow::FromSud(
        po::kHead, 1,
        "@@12@@2024-03-05@@K2@@Георги@@Русе@@111@@2@@5@@77@@Заплата@@250@@Касиерка@@M2@@@@@@@@@@"
        "@@@@1@@ПН-3@@2024-02-01@@Банка");
    EXPECT_EQ(h.Num_Doc(), "12");
    // The view returns the date as stored, year first; turning it into 05.03.2024 is left to the
    // filling of the print table.
    EXPECT_EQ(h.DateDoc(), "2024-03-05");
    EXPECT_EQ(h.EGN(), "2");
    EXPECT_EQ(h.VidDok(), "5");
    EXPECT_EQ(h.NomDok(), "77");
    EXPECT_EQ(h.Suma(), 250);
    EXPECT_EQ(h.Kasier(), "Касиерка");
    EXPECT_EQ(h.Kasier_Id(), "M2");
    EXPECT_EQ(h.Pln(), "1");
    EXPECT_EQ(h.PlnN(), "ПН-3");
    EXPECT_EQ(h.PlnDate(), "2024-02-01");
    EXPECT_EQ(h.PlnFrom(), "Банка");
}

TEST(CashRowViews, TheAdvanceReportsHeadsAndLinesReadBackByName) {
    namespace ar = advance_report_rows;
    // The advance's number and date are at 8 and 9, followed by the three amounts.
    const auto h =
        ar::HeadRow::FromSud(ar::kHead, 1,
                             "15.03.2024@@15@@14.03.2024@@7@@Петър@@Варна@@П2@@8505050000@@"
                             "А-4@@01.03.2024@@600@@1000@@200");
    EXPECT_EQ(h.NumDoc(), "15");
    EXPECT_EQ(h.NIzp(), "7");
    EXPECT_EQ(h.AvansN(), "А-4");
    EXPECT_EQ(h.AvansDate(), "01.03.2024");
    EXPECT_EQ(h.Ostat(), 600);
    EXPECT_EQ(h.SumAvans(), 1000);
    EXPECT_EQ(h.SumMoment(), 200);
    const auto l = ar::LineRow::FromSud(
        ar::kLine, 2, "3@@Гориво@@120.5@@602@@1@@@@@@@@@@6021@@422@@7@@А-4@@@@@@@@K12@@Ф-88@@40");
    EXPECT_EQ(l.Napravl(), "3");
    EXPECT_EQ(l.Dop(), "Гориво");
    EXPECT_EQ(l.Stoin(), 120.5);
    EXPECT_EQ(l.SmetkaPath().Sm, "602");
    EXPECT_EQ(l.An1(), "1");
    // MSmetka at 9 stands between the two account paths, 3 to 8 and 10 to 15, so the second path
    // does not directly follow the first.
    EXPECT_EQ(l.MSmetka(), "6021");
    EXPECT_EQ(l.SmetkaAvansPath().Sm, "422");
    EXPECT_EQ(l.SmetkaAvansPath().An, (Levels{"7", "А-4", "", "", ""}));
    EXPECT_EQ(l.Kontrag(), "K12");
    EXPECT_EQ(l.NomDoc(), "Ф-88");
    EXPECT_EQ(l.Kol(), 40);
    // The currency report: the advance currency and its amounts.
    const auto c = ar::CurrencyHeadRow::FromSud(
        ar::kCurrencyHead, 1,
        "15.03.2024@@16@@14.03.2024@@7@@Петър@@@@@@@@5@@USD@@600@@1000@@01.03.2024@@400");
    EXPECT_EQ(c.VidVal(), "USD");
    EXPECT_EQ(c.Ostat(), 600);
    EXPECT_EQ(c.KolAvans(), 1000);
    // The date comes after two of the amounts here, at 12, whereas the leva report has it at 9
    // before them.
    EXPECT_EQ(c.AvansDate(), "01.03.2024");
    EXPECT_EQ(c.KolMoment(), 400);
    const auto d = ar::CurrencyLineRow::FromSud(
        ar::kCurrencyLine, 2,
        "5@@Ф-1@@Хотел@@EUR@@120@@1.1@@132@@234@@602@@1@@@@@@@@@@6021@@422@@7@@USD@@5@@16@@EUR@@"
        "10.03.2024@@False");
    EXPECT_EQ(d.VidDoc(), "5");
    EXPECT_EQ(d.VidValuta(), "EUR");
    EXPECT_EQ(d.KolValuta(), 120);
    EXPECT_EQ(d.Kurs(), 1.1);
    // 120 * 1.1 = 132, kept as a stored value of its own.
    EXPECT_EQ(d.KolRealValuta(), 132);
    EXPECT_EQ(d.Stoin(), 234);
    // All five levels are filled, so a swapped or skipped level would show, which the mostly empty
    // paths above cannot prove.
    EXPECT_EQ(d.SmetkaAvansPath().An, (Levels{"7", "USD", "5", "16", "EUR"}));
    EXPECT_EQ(d.DataDoc(), "10.03.2024");
    // KolYN stays the text "False", unlike CashDt and AltSeries, which are read as booleans.
    EXPECT_EQ(d.KolYN(), "False");
}

TEST(CashRowViews, TheCashSlipsHeadAndGoodsReadBackByName) {
    namespace cs = cash_slip_rows;
    const auto h = cs::HeadRow::FromSud(cs::kHead, 1, "15.03.2024@@1@@1@@0000000042@@15.03.2024");
    // The number must be read as text, or its leading zeros would be lost.
    EXPECT_EQ(h.ENDoc(), "0000000042");
    EXPECT_EQ(h.DocDate(), "15.03.2024");
    // Empty values at 2 and 4 surround the unit "бр"; the amounts fit together as 3 * 2.5 = 7.5.
    const auto g = cs::GoodsRow::FromSud(cs::kGoods, 2, "1@@100@@@@бр@@@@3@@0@@2.5@@7.5@@1.5");
    EXPECT_EQ(g.Mat_Usl(), "100");
    EXPECT_EQ(g.Mrka1(), "бр");
    EXPECT_EQ(g.Kol1(), 3);
    EXPECT_EQ(g.EdCena(), 2.5);
    EXPECT_EQ(g.Suma(), 7.5);
    EXPECT_EQ(g.DDS(), 1.5);
}

} // namespace cash_row_views_test
} // namespace cash
