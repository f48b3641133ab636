// The totals arithmetic of sales documents: fixed-point totals rounded up, the special discount
// scheme at the document's own VAT rate, the credit-limit check, the eco-tax line and the due
// date.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "documents/SalesTotals.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"

namespace documents {
namespace sales_totals_test {

const char* const kMask = "#,##0.00";

core::Currency C(double v) {
    return core::Currency::FromDouble(v);
}

// A line table with the fields the arithmetic reads.
void MakeLines(data::MemTable& t) {
    // The tests append records by position, so this order of fields is part of every record below:
    // sign, Wath, article, text, then the six numbers.
    t.AddFieldDef("Sign", data::FieldType::Integer);
    t.AddFieldDef("Wath", data::FieldType::Integer);
    t.AddFieldDef("Mat_Usl", data::FieldType::String, 40);
    t.AddFieldDef("Text", data::FieldType::String, 250);
    for (const char* f : {"Kol1", "Suma", "DDS", "SumaDDS", "Teglo", "Akciz"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.Open();
}

TEST(SalesTotals, TotalsRoundUpToTheAmountDecimals) {
    data::MemTable t;
    MakeLines(t);
    // The net sums make 15.001, the VAT 3.0002 and the gross 12.0012 + 6 = 18.0012; each is
    // rounded up on its own.
    t.AppendRecord({22, 205, "1", "", 2, 10.001, 2.0002, 12.0012, 1.5, 0});
    t.AppendRecord({22, 205, "2", "", 3, 5.0, 1.0, 6.0, 0.5, 0});
    const auto a = ComputeLineAggregates(t);
    EXPECT_DOUBLE_EQ(AggregateByName(a, "SUM(Kol1)"), 5);
    // Aggregate names are found without regard to case, and the weight is a plain sum, 1.5 + 0.5,
    // not multiplied by the quantity. A name outside the known ones throws instead of giving 0.
    EXPECT_DOUBLE_EQ(AggregateByName(a, "sum(teglo)"), 2);
    EXPECT_THROW(AggregateByName(a, "SUM(Akciz)"), core::Error);
    const auto totals = ComputeDocumentTotals(a, true, kMask);
    EXPECT_EQ(totals.Sum.Raw(), 150100); // 15.001 up to 15.01
    EXPECT_EQ(totals.DDS.Raw(), 30100);
    EXPECT_EQ(totals.SumDDS.Raw(), 180100);
    EXPECT_EQ(ComputeDocumentTotals(a, false, kMask).SumDDS.Raw(), 0);
    // In binary, 1.1 times 100 comes out a hair above 110, and plain rounding up would make it
    // 1.11.
    EXPECT_EQ(FixedTotal(kMask, 1.1).Raw(), 11000) << "no binary noise rounds 1.1 up";
}

TEST(SalesTotals, SpecialSchemeTenLinesAtTheirOwnRate) {
    // 10 lines, 100.00 without VAT: 2 % for cash, no line-count discount, then 1 % turnover.
    const struct {
        double Vat;
        double V, T;
    } cases[] = {{20, 19.41, 116.43}, {9, 8.74, 105.76}, {0, 0, 97.02}};
    for (const auto& c : cases) {
        LineAggregates a;
        a.Suma = 100;
        a.DDS = c.Vat;
        a.SumaDDS = 100 + c.Vat;
        // The rate comes from the lines' own sums, 9 / 100 for the second case, and not from a
        // fixed 20 %. VAT is then counted on 97.02: 8.7318 goes up to 8.74. With no VAT the total
        // equals the net amount.
        const auto r = ApplySpecialDiscountScheme(C(100), DocumentVatRate(a), 10, kMask, kMask);
        EXPECT_DOUBLE_EQ(r.PayDiscount, 2.0) << c.Vat;
        EXPECT_DOUBLE_EQ(r.RowDiscount, 0) << c.Vat;
        EXPECT_EQ(r.TurnoverPercent, 1) << c.Vat;
        EXPECT_DOUBLE_EQ(r.ValDiscount, 0.98) << c.Vat;
        EXPECT_NEAR(r.G, 97.02, 1e-9) << c.Vat;
        EXPECT_NEAR(r.V, c.V, 1e-9) << c.Vat;
        EXPECT_NEAR(r.T, c.T, 1e-9) << c.Vat;
        EXPECT_EQ(r.PayOts, "Отстъпка за плащане в брой (2%):  2.00");
        EXPECT_EQ(r.RowOts, "");
        EXPECT_EQ(r.ValOts, "Отстъпка за оборот (1%):  0.98");
    }
}

TEST(SalesTotals, SpecialSchemeLargeTurnoverReplacesTheOtherDiscounts) {
    // 30 lines of 510.00 at 20 %: after 2 % and 2 % for the lines the amount with VAT is above
    // 501, so 10 % counts on the undiscounted amount and the other two are dropped.
    const auto r = ApplySpecialDiscountScheme(C(510), 0.2, 30, kMask, kMask);
    // The percentage for the lines is still reported as 2, although its amount is dropped, so use
    // the amount to see what was deducted.
    EXPECT_EQ(r.RowPercent, 2);
    EXPECT_EQ(r.TurnoverPercent, 10);
    EXPECT_DOUBLE_EQ(r.PayDiscount, 0);
    EXPECT_DOUBLE_EQ(r.RowDiscount, 0);
    EXPECT_EQ(r.PayOts, "");
    EXPECT_EQ(r.RowOts, "");
    EXPECT_DOUBLE_EQ(r.ValDiscount, 51);
    EXPECT_NEAR(r.G, 459, 1e-9);
    EXPECT_NEAR(r.V, 91.8, 1e-9);
    EXPECT_EQ(r.ValOts, "Отстъпка за оборот (10%):  51.00");

    // 20 lines of 50.00: the line-count discount stays and nothing is given for turnover.
    const auto small = ApplySpecialDiscountScheme(C(50), 0.2, 20, kMask, kMask);
    // 50 less 1.00 for cash is 49, and 1 % of that is 0.49, leaving 48.51. With VAT this is about
    // 58, below the first turnover step of 80.
    EXPECT_EQ(small.RowOts, "Отстъпка за бр. редове (1%):  0.49");
    EXPECT_EQ(small.TurnoverPercent, 0);
    EXPECT_EQ(small.ValOts, "");
    EXPECT_NEAR(small.G, 48.51, 1e-9);

    // A document without lines totals 0, whatever amount is passed in.
    EXPECT_DOUBLE_EQ(ApplySpecialDiscountScheme(C(100), 0.2, 0, kMask, kMask).T, 0);
}

TEST(SalesTotals, DiscountSteps) {
    // The keys lie on both sides of each step, so moving a limit by one line fails: 16 lines give
    // nothing, 17 give 1 %.
    const std::map<int, int> rows = {{0, 0},  {16, 0}, {17, 1}, {25, 1}, {26, 2},
                                     {30, 2}, {31, 3}, {40, 4}, {41, 5}};
    for (const auto& [n, pct] : rows)
        EXPECT_EQ(RowDiscountPercent(n), pct) << n;
    // A limit belongs to the higher step: 200.99 gives 1 %, 201 gives 2 %.
    const std::map<double, int> turnover = {{79.99, 0}, {80, 1},    {200.99, 1}, {201, 2},
                                            {501, 10},  {1500, 10}, {1501, 12},  {5001, 15}};
    for (const auto& [t, pct] : turnover)
        EXPECT_EQ(TurnoverDiscountPercent(t), pct) << t;
}

TEST(SalesTotals, CreditLimit) {
    EXPECT_TRUE(CreditCheckApplies(true, true, C(1000), "2"));
    // From here each call changes one argument of the call that applies, so every condition is
    // shown to be enough to switch the check off.
    EXPECT_FALSE(CreditCheckApplies(true, true, C(1000), "1"));
    EXPECT_FALSE(CreditCheckApplies(true, true, C(0), "2"));
    EXPECT_FALSE(CreditCheckApplies(true, true, C(1000), ""));
    EXPECT_FALSE(CreditCheckApplies(true, false, C(1000), "2"));
    EXPECT_FALSE(CreditCheckApplies(false, true, C(1000), "2"));
    EXPECT_TRUE(OverCreditLimit(C(1000), C(900), C(120), 1));
    EXPECT_FALSE(OverCreditLimit(C(1000), C(880), C(120), 1)) << "exactly at the limit";
    // The document's amount is converted at its rate before comparing: 600 × 1.9558 = 1173.48,
    // over 1000 even without a debt.
    EXPECT_TRUE(OverCreditLimit(C(1000), C(0), C(600), 1.9558));
}

TEST(SalesTotals, EkotaxaLineOverFinishedProducts) {
    data::MemTable t;
    MakeLines(t);
    for (int i = 0; i < 3; ++i)
        t.AppendRecord({22, 210, "P" + std::to_string(i), "", 1, 10, 2, 12, 0, 0});
    // With its quantity of 5 this line would add 1.665 if goods were counted, so a mistake shows
    // clearly in the sum.
    t.AppendRecord({22, 205, "G", "", 5, 10, 2, 12, 0, 0});  // goods: no eco-tax
    t.AppendRecord({49, 210, "NR", "", 4, 10, 2, 12, 0, 0}); // a product without a rate
    auto rate = [](const std::string& mat) { return mat == "NR" ? 0.0 : 0.333; };
    const double sum = EkotaxaSum(t, rate);
    EXPECT_NEAR(sum, 0.999, 1e-12);
    ASSERT_TRUE(AppendEkotaxaLine(t, sum, kMask));
    // Five lines were entered; the eco-tax line is the sixth and last. It carries its amount in
    // Akciz only and leaves Suma at 0.
    EXPECT_EQ(t.RecordCount(), 6);
    t.Last();
    EXPECT_EQ(t.FieldByName("Sign").AsInteger(), 24);
    EXPECT_EQ(t.FieldByName("Wath").AsInteger(), 400);
    EXPECT_DOUBLE_EQ(t.FieldByName("Akciz").AsFloat(), 1.00);
    EXPECT_DOUBLE_EQ(t.FieldByName("Suma").AsFloat(), 0);
    EXPECT_EQ(t.FieldByName("Text").AsString(), "Дължима екотакса по фактурата 0.999");

    data::MemTable none;
    MakeLines(none);
    none.AppendRecord({22, 205, "G", "", 5, 10, 2, 12, 0, 0});
    // A sum of zero adds no line, and the false result tells the caller so.
    EXPECT_FALSE(AppendEkotaxaLine(none, EkotaxaSum(none, rate), kMask));
    EXPECT_EQ(none.RecordCount(), 1);
}

TEST(SalesTotals, DueDate) {
    const auto doc = core::EncodeDate(2012, 3, 5);
    const struct {
        const char* Customer;
        const char* Setting;
        // The customer's own days win when they are above zero: "10" with setting "7" gives the
        // 15th. An empty, zero or unreadable value falls back to the setting. An empty setting
        // means 5 days and "0" the same day, while an unreadable or negative one gives no date.
        int Day; // 0: the due date stays
    } cases[] = {{"", "7", 12},  {"", "abc", 0}, {"", "", 10},  {"10", "7", 15},
                 {"0", "7", 12}, {"", "0", 5},   {"", "-3", 0}, {"x", "", 10}};
    for (const auto& c : cases) {
        const auto due = DueDateFor(doc, c.Customer, c.Setting);
        if (c.Day == 0) {
            EXPECT_FALSE(due.has_value()) << c.Customer << "/" << c.Setting;
        } else {
            ASSERT_TRUE(due.has_value()) << c.Customer << "/" << c.Setting;
            EXPECT_EQ(due->value, core::EncodeDate(2012, 3, c.Day).value)
                << c.Customer << "/" << c.Setting;
        }
    }
}

} // namespace sales_totals_test
} // namespace documents
