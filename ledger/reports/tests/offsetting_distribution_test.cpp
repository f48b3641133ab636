// The offsetting document's computations: the open items of a side from its monthly balances,
// the pairing of the oldest items up to an amount, and the posting rows of each page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ledger/reports/debts/OffsettingDistribution.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"

namespace ledger {
namespace offsetting_distribution_test {

namespace mp = manual_posting_rows;
using core::Currency;

Currency Amount(const std::string& text) {
    return Currency::Parse(text);
}

// A balance row of account `account` with `debit` and `credit` in the opening pair and `month`'s.
MonthlyBalanceRow Balance(const std::string& account, OffsetCodes codes, double debit,
                          double credit, std::optional<core::DateTime> last, int month = 0) {
    MonthlyBalanceRow r{account, std::move(codes), std::vector<std::pair<double, double>>(13),
                        last};
    r.Pairs[month] = {debit, credit};
    return r;
}

const core::DateTime kMarch31 = core::EncodeDate(2012, 3, 31);

// The customers' page of 31.03.2012: 412/15 owes 300.00 back, 411/15 has invoices 1500 (120.00)
// and 1501 (250.00) open.
struct Customers {
    std::vector<OffsetItem> first =
        OpenItemsFromBalances({Balance("412", {"15"}, 0, 300, core::EncodeDate(2012, 1, 5), 1)},
                              OffsetBalance::Credit, kMarch31, 2);
    std::vector<OffsetItem> second = OpenItemsFromBalances(
        {Balance("411", {"15", "1501"}, 250, 0, core::EncodeDate(2012, 2, 20), 2),
         Balance("411", {"15", "1500"}, 120, 0, core::EncodeDate(2012, 1, 10), 1)},
        OffsetBalance::Debit, kMarch31, 2);
};

TEST(OffsettingDistribution, TheOldestItemsArePairedUntilTheAmountIsUsed) {
    Customers c;
    ASSERT_EQ(c.first.size(), 1u);
    EXPECT_EQ(c.first[0].ObDt, Amount("300"));
    ASSERT_EQ(c.second.size(), 2u);
    EXPECT_EQ(c.second[0].An[1], "1500"); // the older invoice first
    const auto d =
        DistributeOffset(c.first, Amount("300"), c.second, Amount("370"), Amount("300"), 2);
    ASSERT_EQ(d.Result, OffsetDistribution::Outcome::Done);
    EXPECT_FALSE(d.Short);
    ASSERT_EQ(d.Lines.size(), 2u);
    EXPECT_EQ(d.Lines[0].Second[1], "1500");
    EXPECT_EQ(d.Lines[0].Sum, Amount("120"));
    EXPECT_EQ(d.Lines[1].Second[1], "1501");
    EXPECT_EQ(d.Lines[1].Sum, Amount("180"));
    EXPECT_EQ(d.Distributed, Amount("300"));

    // Debit under "Dt" (412), credit under "Kt" (411), the codes of unused levels "0".
    const auto rows = OffsettingPostingRows(OffsetPage::Customers, "412", "411", d.Lines);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, 2);
    EXPECT_EQ(mp::PostingRow::FromSud(mp::kPosting, 2, rows[0].second.Sud()).Values(),
              (std::vector<std::string>{"412", "0", "120", "15", "0", "0", "0", "0", "411", "0",
                                        "120", "15", "1500", "0", "0", "0", ""}));
    EXPECT_EQ(rows[1].first, 3);
}

TEST(OffsettingDistribution, AmountsOutsideTheTotalsAreRefusedOrIgnored) {
    const struct {
        const char* Amount;
        OffsetDistribution::Outcome Result;
    } cases[] = {
        {"0", OffsetDistribution::Outcome::Nothing},
        {"-5", OffsetDistribution::Outcome::Nothing},
        {"300.005", OffsetDistribution::Outcome::TooLarge}, // rounds up to 300.01
        {"300.01", OffsetDistribution::Outcome::TooLarge},
        {"299.999", OffsetDistribution::Outcome::Done},
    };
    for (const auto& c : cases) {
        Customers s;
        const auto d =
            DistributeOffset(s.first, Amount("300"), s.second, Amount("370"), Amount(c.Amount), 2);
        EXPECT_EQ(d.Result, c.Result) << c.Amount;
        if (c.Result != OffsetDistribution::Outcome::Done) {
            EXPECT_TRUE(d.Lines.empty()) << c.Amount;
        }
    }
    // An empty side refuses every positive amount.
    Customers s;
    std::vector<OffsetItem> none;
    EXPECT_EQ(DistributeOffset(s.first, Amount("300"), none, Currency(), Amount("1"), 2).Result,
              OffsetDistribution::Outcome::TooLarge);
}

TEST(OffsettingDistribution, ListsThatRunOutEndTheDistribution) {
    // Totals that promise more than the lists hold: the loop stops at the last row.
    Customers c;
    const auto d =
        DistributeOffset(c.first, Amount("500"), c.second, Amount("500"), Amount("400"), 2);
    ASSERT_EQ(d.Result, OffsetDistribution::Outcome::Done);
    EXPECT_TRUE(d.Short);
    EXPECT_EQ(d.Distributed, Amount("300"));
    EXPECT_EQ(d.Lines.size(), 2u);
    // A second distribution starts again from the open amounts.
    const auto again =
        DistributeOffset(c.first, Amount("300"), c.second, Amount("370"), Amount("300"), 2);
    EXPECT_EQ(again.Distributed, Amount("300"));
}

TEST(OffsettingDistribution, OpenItemsMergePathsAndDropWhatIsNotOpen) {
    const OffsetCodes a = {"15", "1500"}, b = {"15", "1501"}, z = {"15", "9"}, late = {"16"};
    const std::vector<MonthlyBalanceRow> rows = {
        Balance("411", a, 0.1, 0, core::EncodeDate(2012, 1, 10)),
        Balance("411", a, 0.2, 0, core::EncodeDate(2012, 2, 1), 2), // merged: 0.30, later date
        Balance("411", b, 50, 0, std::nullopt),                     // no date: 1 January
        Balance("411", z, 10, 10, core::EncodeDate(2012, 1, 3)),    // settled
        Balance("411", late, 70, 0, core::EncodeDate(2012, 5, 2)),
        Balance("411", late, 0, 90, core::EncodeDate(2012, 5, 2)),
        Balance("411", {"17"}, 40, 0, core::EncodeDate(2012, 1, 2), 4), // April: after March
    };
    const auto debit = OpenItemsFromBalances(rows, OffsetBalance::Debit, kMarch31, 2);
    ASSERT_EQ(debit.size(), 3u);
    EXPECT_EQ(debit[0].An, b);
    EXPECT_EQ(debit[0].Data, core::EncodeDate(2012, 1, 1));
    EXPECT_EQ(debit[1].An, a);
    EXPECT_EQ(debit[1].ObDt, Amount("0.3")); // 0.1 + 0.2 never rounds up to 0.31
    EXPECT_EQ(debit[1].Data, core::EncodeDate(2012, 2, 1));
    EXPECT_EQ(debit[2].An, late); // listed on the debit side with its later posting
    EXPECT_EQ(debit[2].ObDt, Amount("70"));

    // On the credit side a path first seen after the accounting date is left out.
    const auto credit = OpenItemsFromBalances(rows, OffsetBalance::Credit, kMarch31, 2);
    EXPECT_TRUE(credit.empty());
}

TEST(OffsettingDistribution, InternalPagesGiveTwoRowsTheFirstNegated) {
    // Account 401 from 401/20 (credit 50.00) to 401/21 (debit 80.00), 50.00.
    std::vector<OffsetItem> from = {{{"20"}, Amount("50"), {}, core::EncodeDate(2012, 1, 1)}};
    std::vector<OffsetItem> to = {{{"21"}, Amount("80"), {}, core::EncodeDate(2012, 1, 1)}};
    const auto d = DistributeOffset(from, Amount("50"), to, Amount("80"), Amount("50"), 2);
    ASSERT_EQ(d.Lines.size(), 1u);
    const auto rows = OffsettingPostingRows(OffsetPage::InternalCredit, "401", "401", d.Lines, 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, 2);
    EXPECT_EQ(rows[1].first, 3);
    const auto values = [](const mp::PostingWriter& w) {
        return mp::PostingRow::FromSud(mp::kPosting, 2, w.Sud()).Values();
    };
    EXPECT_EQ(values(rows[0].second),
              (std::vector<std::string>{"401", "0", "-50", "21", "0", "0", "0", "0", "401", "0",
                                        "0", "20", "0", "0", "0", "0", ""}));
    EXPECT_EQ(values(rows[1].second),
              (std::vector<std::string>{"401", "0", "50", "20", "0", "0", "0", "0", "401", "0", "0",
                                        "21", "0", "0", "0", "0", ""}));
    // The debit page mirrors it: the first side negated against the second.
    const auto dt = OffsettingPostingRows(OffsetPage::InternalDebit, "401", "401", d.Lines, 2);
    EXPECT_EQ(values(dt[0].second)[2], "-50");
    EXPECT_EQ(values(dt[0].second)[3], "20");
    EXPECT_EQ(values(dt[1].second)[3], "21");
}

TEST(OffsettingDistribution, TheServersBalanceRowsReadByName) {
    data::MemTable t;
    t.AddFieldDef("Smetka", data::FieldType::String, 20);
    for (int k = 1; k <= 5; ++k)
        t.AddFieldDef("AN" + std::to_string(k), data::FieldType::String, 30);
    t.AddFieldDef("DtNach", data::FieldType::Float);
    t.AddFieldDef("KtNach", data::FieldType::Float);
    for (int m = 1; m <= 12; ++m) {
        t.AddFieldDef("DtM" + std::to_string(m), data::FieldType::Float);
        t.AddFieldDef("KtM" + std::to_string(m), data::FieldType::Float);
    }
    t.AddFieldDef("LDate", data::FieldType::String, 10);
    t.CreateDataSet();
    std::vector<data::Value> v = {data::Value("411"), data::Value("15"), data::Value("1500"),
                                  data::Value(""),    data::Value(""),   data::Value("")};
    for (int i = 0; i < 26; ++i)
        v.emplace_back(i == 2 ? 120.0 : 0.0); // DtM1
    v.emplace_back("10.01.2012");
    t.AppendRecord(v);
    const auto rows = MonthlyBalanceRows(t);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].An[1], "1500");
    ASSERT_EQ(rows[0].Pairs.size(), 13u);
    EXPECT_EQ(rows[0].Pairs[1].first, 120);
    EXPECT_EQ(rows[0].LDate, core::EncodeDate(2012, 1, 10));
}

} // namespace offsetting_distribution_test
} // namespace ledger
