// The purchase invoice's save-time steps over its rows: VAT by date and VAT-ledger column, the
// balance check and where an accepted difference goes, the services spread over the goods below
// them, and goods turned into rows under a protocol; then the screen document they make.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "purchases/PurchaseInvoiceRecords.h"
#include "purchases/PurchaseSaveSteps.h"
#include "testing/FirmModes.h"

namespace purchases {
namespace purchase_save_steps_test {

// Runs each save step on plain vectors of rows whose items are strings, so a step's effect shows
// as changed text at a numbered item. Small builders give a row its kind and item count, and the
// steps edit the vector in place, so a later call works on what the earlier one left: CheckEQ
// comes before BookDifference, and PutStOtzad before RazpredStojn. The last group adds a firm
// database, writes the invoice through WriteSM725 and reads the records back in order, in both
// modes of the fixture.
InvoiceRow Row(InvoiceRowKind kind, std::size_t n,
               std::vector<std::pair<std::size_t, std::string>> set) {
    InvoiceRow r;
    r.Kind = kind;
    r.Items.assign(n, "0");
    // Items not named in the set stay "0" rather than empty. An index of n or more throws from
    // at() instead of growing the row, so a wrong item number fails the test at once.
    for (auto& [i, v] : set)
        r.Items.at(i) = v;
    return r;
}
// A goods row: value, VAT, quantity, tax base, rate and VAT-ledger column.
InvoiceRow Goods(const char* value, const char* vat, const char* qty = "1",
                 const char* column = "1") {
    // Items 8 and 30 get the same value, so the row's value and its tax base start equal. The rate
    // in item 31 is 20 whatever VAT is passed, which lets a test type a VAT that does not match
    // it, such as 7.77 on 100.
    return Row(InvoiceRowKind::Goods, 36,
               {{1, "1"},
                {2, "100"},
                {6, qty},
                {8, value},
                {10, vat},
                {18, "+"},
                {23, "OLD"},
                {30, value},
                {31, "20"},
                {32, column}});
}
InvoiceRow Service(const char* value, const char* vat, const char* column = "1") {
    // A service keeps its amounts elsewhere than goods do: value in 6 and 26, VAT in 8, rate in 27
    // and column in 28, against 8 and 30, 10, 31 and 32. Code that reads item 8 of both kinds gets
    // a value from one and a VAT from the other.
    return Row(InvoiceRowKind::Service, 30,
               {{1, "8"}, {6, value}, {8, vat}, {26, value}, {27, "20"}, {28, column}});
}
InvoiceRow Asset(const char* value) {
    // Value and VAT sit at 8 and 10 as in a goods row, but no rate or column is set and the VAT
    // starts at "0", so a VAT found there later was put there by the step under test.
    return Row(InvoiceRowKind::Asset, 30, {{2, "7"}, {6, "1"}, {8, value}, {10, "0"}});
}
InvoiceRow Text(const char* text) {
    // Only two items exist, so a step has to look at the kind before it reads an amount: item 6 or
    // 8 would be past the end of this row.
    return Row(InvoiceRowKind::FreeText, 2, {{0, "1"}, {1, text}});
}

VatRecalcInput Input(int year, const char* kind = "1", const char* deal = "14") {
    VatRecalcInput in;
    // The year 2006 gives its last day, right at the edge of the 2007 rule; other years give 15
    // March.
    in.SchDate = year == 2006 ? core::EncodeDate(2006, 12, 31) : core::EncodeDate(year, 3, 15);
    in.VidDoc = kind;
    in.Deal = deal;
    in.AmountMask = "0.00";
    // The card answers 9 while the rows carry 20, so the resulting VAT tells which of the two
    // rates was used.
    in.CardRate = [](InvoiceRowKind, const std::string&) { return std::string("9"); };
    return in;
}

TEST(PurchaseSaveSteps, VatFollowsTheDateTheKindAndTheColumn) {
    // Before 2007 a document of kind 1 carries no VAT; kind 5 of deal 11 does, at the card's rate.
    SaveRows rows = {Goods("100", "20"), Asset("50")};
    CalcDDSRedove(rows, Input(2006));
    EXPECT_EQ(rows[0].Items[10], "0");
    EXPECT_EQ(rows[1].Items[10], "0");
    rows = {Goods("100", "20"), Asset("50")};
    // The same rows under the other kind and deal: 100 at the card's 9 % gives 9, while the
    // asset's 50 does not use the card's rate and gives 10.
    CalcDDSRedove(rows, Input(2006, "5", "11"));
    EXPECT_EQ(rows[0].Items[10], "9");
    EXPECT_EQ(rows[1].Items[10], "10") << "an asset before 2007 takes 20 %";

    // From 2007 the row's rate; column "2" keeps the typed VAT; the unit price is value / qty.
    rows = {Goods("100", "20", "4"), Goods("100", "7.77", "0", "2")};
    // First row: 100 at the row's own 20 % gives 20, and 100 / 4 gives the unit price 25. In the
    // second, 20 % would have given 20, so 7.77 surviving shows that column "2" is not
    // recalculated.
    CalcDDSRedove(rows, Input(2012));
    EXPECT_EQ(rows[0].Items[10], "20");
    EXPECT_EQ(rows[0].Items[9], "25");
    EXPECT_EQ(rows[1].Items[10], "7.77");
    EXPECT_EQ(rows[1].Items[9], "100") << "no quantity: the value";
}

TEST(PurchaseSaveSteps, TheBalanceCheckShowsDifferencesAsTheCurrencyMaskDoes) {
    SaveRows rows = {Service("100", "20"), Goods("300", "60"), Goods("100.004", "20")};
    // The difference is header minus rows. The values add up to 100 + 300 + 100.004 = 500.004 and
    // the VAT to 20 + 60 + 20 = 100, which leaves -0.004 and 0.
    BalanceCheck c = CheckEQ(rows, 500, 100, "0.00", "0.00");
    EXPECT_TRUE(c.HasValue);
    EXPECT_FALSE(c.Differs) << "-0.004 shows as 0.00";

    c = CheckEQ(rows, 500.10, 100, "0.00", "0.00");
    ASSERT_TRUE(c.Differs);
    EXPECT_EQ(c.Question,
              "ИМА РАЗЛИКА В ПОЛЕТАТА\n\rСтойност (0.10)\n\rДДС (0.00).\n\rЗАПИС ВСЕ ПАК?");
    // The question shows the masked 0.10, but what is booked is the unrounded 500.10 - 500.004 =
    // 0.096, hence 300.096.
    ASSERT_EQ(BookDifference(rows, c), DifferenceBooking::Booked);
    EXPECT_EQ(rows[1].Items[8], "300.096") << "the largest goods row takes it";

    // Only free text: nothing to check; only an asset: nothing takes a difference.
    EXPECT_FALSE(CheckEQ({Text("Бележка")}, 0, 0, "0.00", "0.00").HasValue);
    // The rows add up to 1010 with VAT 2, so 0.10 is left over. Neither the asset nor this service
    // of column "2" accepts it, and the asset must keep its 1000.
    SaveRows asset = {Asset("1000"), Service("10", "2", "2"), Text("Бележка")};
    c = CheckEQ(asset, 1010.10, 2, "0.00", "0.00");
    ASSERT_TRUE(c.Differs);
    EXPECT_EQ(BookDifference(asset, c), DifferenceBooking::NoRow);
    EXPECT_EQ(asset[0].Items[8], "1000");
}

TEST(PurchaseSaveSteps, ADifferenceThatWouldEmptyTheRowIsNotBooked) {
    // The header left at 0.00 under a line of 100.00: booking it would leave the goods with a
    // quantity and no value.
    struct Case {
        SaveRows rows;
        double value, vat;
        DifferenceBooking expected;
        int line;
    };
    // A booking goes through while the row's value stays non-zero and keeps its sign. 100 may
    // become 99.99 and -100 may become -100.01, but 100 to 0, 100 to -50 and -100 to 0 are
    // refused.
    const Case cases[] = {
        {{Text("Бележка"), Goods("100", "20")}, 0, 0, DifferenceBooking::EmptiesRow, 2},
        {{Goods("100", "20")}, -50, 0, DifferenceBooking::EmptiesRow, 1},
        {{Goods("100", "20")}, 99.99, 20, DifferenceBooking::Booked, 0},
        {{Goods("-100", "-20")}, -100.01, -20, DifferenceBooking::Booked, 0},
        {{Goods("-100", "-20")}, 0, 0, DifferenceBooking::EmptiesRow, 1},
    };
    for (const Case& c : cases) {
        // BookDifference edits the rows it is given, so it works on a copy and c.rows stays as the
        // reference for the "unchanged" check.
        SaveRows rows = c.rows;
        const BalanceCheck check = CheckEQ(rows, c.value, c.vat, "0.00", "0.00");
        ASSERT_TRUE(check.Differs) << c.value;
        int line = 0;
        EXPECT_EQ(BookDifference(rows, check, &line), c.expected) << c.value;
        EXPECT_EQ(line, c.line) << c.value;
        if (c.expected == DifferenceBooking::EmptiesRow) {
            EXPECT_EQ(rows.back().Items[8], c.rows.back().Items[8]) << "unchanged";
        }
    }
}

TEST(PurchaseSaveSteps, ServicesAreSpreadOverTheGoodsDirectlyBelowThem) {
    SaveRows rows = {Service("100", "20"), Goods("300", "60"), Goods("100", "20"),
                     Service("40", "8")};
    // The builders leave a service's item 16 at "0" and a goods row's item 18 at "+", so the
    // figures checked below come from these two calls. The 100 is shared by value: 300 of 400
    // takes 75 and 100 of 400 takes 25, giving 375 and 125.
    PutStOtzad(rows, 1, "0.00");
    RazpredStojn(rows);
    EXPECT_EQ(rows[0].Items[16], "0");
    EXPECT_EQ(rows[1].Items[18], "375");
    EXPECT_EQ(rows[2].Items[18], "125");
    EXPECT_EQ(rows[3].Items[16], "40") << "a service below all goods keeps its value";

    // Above an asset the asset's cost rises; above goods of no value the service keeps it.
    rows = {Service("10", "2"), Asset("90")};
    PutStOtzad(rows, 1, "0.00");
    RazpredStojn(rows);
    EXPECT_EQ(rows[1].Items[18], "100");
    // Shares by value need a total other than zero. These goods total 0, so there is nothing to
    // divide by and the 10 stays on the service.
    rows = {Service("10", "2"), Goods("0", "0")};
    PutStOtzad(rows, 1, "0.00");
    RazpredStojn(rows);
    EXPECT_EQ(rows[0].Items[16], "10");
}

TEST(PurchaseSaveSteps, GoodsOfAnInvoiceByProtocolBecomeProtocolRowsAtTheEnd) {
    SaveRows rows = {Text("Бележка"), Goods("300", "60", "3")};
    // The items move on conversion: the row number goes from 0 to 18, the supplier from 1 to 0,
    // the material from 2 to 1 and the quantity from 6 to 5, while the value stays at 8.
    rows[1].Items[0] = "2";
    rows[1].Items[1] = "20";
    std::string asked;
    // The callback records the path it was asked for and answers 3 * 90 = 270. As that differs
    // from the invoice value 300, item 17 is seen to come from the callback and item 8 from the
    // row.
    Convert11To97151(rows, "409", [&asked](const std::string& path, double quantity) {
        asked = path;
        return quantity * 90;
    });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Kind, InvoiceRowKind::FreeText);
    ASSERT_EQ(rows[1].Kind, InvoiceRowKind::FromProtocol);
    const auto& p = rows[1].Items;
    ASSERT_EQ(p.size(), 21u);
    EXPECT_EQ(asked, "409/20/100");
    EXPECT_EQ(p[0] + "|" + p[1] + "|" + p[5] + "|" + p[8], "20|100|3|300");
    EXPECT_EQ(p[10] + "|" + p[11] + "|" + p[12] + "|" + p[13], "409|20|100|0");
    EXPECT_EQ(p[17], "270");
    EXPECT_EQ(p[18] + p[19] + p[20], "2++");
}

// ---- The screen document ----

class PurchaseRecords : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = "0.00";
        s.CurrentBranch = 3;
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, PrDDS) VALUES ('100', 'Винт', 20);");
    }
    PurchaseSaveHeader Head(const char* date) {
        PurchaseSaveHeader h;
        h.SchDate = h.DocDate = date;
        h.NDoc = "0000000123";
        h.VidDoc = "1";
        h.Deal = "14";
        h.NDost = "21";
        h.Sum = 500;
        h.DDS = 100;
        h.SumDDS = 600;
        h.GSmetka = "401";
        return h;
    }
    // The records: kind and values of each, in order.
    std::vector<std::pair<std::int64_t, std::vector<std::string>>> Write(PurchaseSaveHeader h,
                                                                         SaveRows rows) {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        // ASSERT_ macros need a function returning void, so this helper checks with EXPECT_ and
        // the tests check sizes themselves.
        EXPECT_TRUE(data::CreateDocumentRecordSet(records, stream));
        EXPECT_TRUE(WriteSM725(h, rows, *records));
        std::vector<std::pair<std::int64_t, std::vector<std::string>>> out;
        std::int64_t no = 0;
        for (records->First(); !records->Eof(); records->Next()) {
            // Records must be numbered from 1 without gaps, in the order they are read back.
            EXPECT_EQ(records->FieldByName("No").AsLargeInt(), ++no);
            out.emplace_back(records->FieldByName("TipRec").AsLargeInt(),
                             data::SudValues(records->FieldByName("SUD").AsString()));
        }
        return out;
    }
};

TEST_P(PurchaseRecords, Before2007TheLedgerRecordHasItsThirtyOneLinesOnly) {
    const auto r = Write(Head("15.03.2006"), {Goods("500", "100")});
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].first, 10);
    EXPECT_EQ(r[0].second.size(), 47u);
    EXPECT_EQ(r[0].second[28], "Покупка-стока-Винт");
    EXPECT_EQ(r[1].first, 11);
    EXPECT_EQ(r[2].first, 3);
    ASSERT_EQ(r[2].second.size(), 31u);
    EXPECT_EQ(r[2].second[16], "4531");
    EXPECT_EQ(r[2].second[25], "3");
    EXPECT_EQ(r[2].second[7], "2");
}

TEST_P(PurchaseRecords, From2007TheColumnsAreGroupedInTheirOrder) {
    const auto r =
        Write(Head("15.03.2012"), {Goods("300", "60", "1", "1"), Goods("100", "0", "1", "3"),
                                   Goods("100", "20", "1", "1")});
    ASSERT_EQ(r.size(), 5u);
    const auto& v = r[4].second;
    ASSERT_EQ(v.size(), 33u);
    // Two rows of column 1 merge into one group, 300 + 100 and 60 + 20, and column 3 follows. Each
    // group adds one line after the fixed 31, which makes 33.
    EXPECT_EQ(v[31], "1#400#80");
    EXPECT_EQ(v[32], "3#100#0");
    EXPECT_EQ(v[27], "0");
}

TEST_P(PurchaseRecords, AColumnTwoRowRecountsTheLedgerAmountsFromTheGroups) {
    const auto r =
        Write(Head("15.03.2012"), {Goods("300", "60", "1", "1"), Goods("100", "8", "1", "2")});
    const auto& v = r.back().second;
    ASSERT_EQ(v.size(), 33u);
    // The header's 500, 100 and 600 give way to the rows' sums: 300 + 100 = 400, 60 + 8 = 68 and
    // together 468.00. The column 2 group still shows 20.00, which is 20 % of its 100 and not the
    // typed 8.
    EXPECT_EQ(v[13] + "|" + v[14] + "|" + v[15], "400|68|468.00");
    EXPECT_EQ(v[32], "2#100#20.00");
}

PELVA_BOTH_MODES(PurchaseRecords);

} // namespace purchase_save_steps_test
} // namespace purchases
