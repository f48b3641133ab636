// The open items, the distribution and the posting rows of the offsetting document.
#include "ledger/reports/debts/OffsettingDistribution.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "ledger/posting/DocumentDates.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Text.h"

namespace ledger {

namespace {

core::Currency RoundUp(core::Currency v, int decimals) {
    return v.Round(decimals, core::Rounding::Up);
}

// The balance in whole ten-thousandths before any rounding up, so that a binary remainder of a
// sum never rounds a whole cent up.
core::Currency DecimalAmount(double v) {
    // For example 0.1 + 0.2 is slightly above 0.3 as a double; taken to ten-thousandths it is
    // 0.3000 and rounds up to 0.30, where rounding the double directly could give 0.31.
    return core::Currency::FromDouble(v);
}

std::string CodeOrZero(const std::string& code) {
    return code.empty() ? "0" : code;
}

} // namespace

std::vector<MonthlyBalanceRow> MonthlyBalanceRows(data::DataSet& rows) {
    std::vector<MonthlyBalanceRow> out;
    // Looked up once and allowed to be missing, in which case every row is left without a date.
    // The other fields are read with FieldByName on each row.
    data::Field* last = rows.FindField("LDate");
    for (rows.First(); !rows.Eof(); rows.Next()) {
        MonthlyBalanceRow r;
        r.Smetka = core::Trim(rows.FieldByName("Smetka").AsString());
        for (int k = 0; k < 5; ++k)
            r.An[k] = core::Trim(rows.FieldByName("AN" + std::to_string(k + 1)).AsString());
        // The opening balance must go in first: the pair of month m then stands at index m, and
        // OpenItemsFromBalances counts on that.
        r.Pairs.emplace_back(rows.FieldByName("DtNach").AsFloat(),
                             rows.FieldByName("KtNach").AsFloat());
        for (int m = 1; m <= 12; ++m)
            r.Pairs.emplace_back(rows.FieldByName("DtM" + std::to_string(m)).AsFloat(),
                                 rows.FieldByName("KtM" + std::to_string(m)).AsFloat());
        // The date may arrive as text or as a real date field. Only text needs parsing, and text
        // that is not a date leaves LDate empty.
        if (last && !last->IsNull())
            r.LDate = last->DataType() == data::FieldType::String
                          ? ParseDocumentDate(core::Trim(last->AsString()))
                          : std::optional<core::DateTime>(last->AsDateTime());
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<OffsetItem> OpenItemsFromBalances(const std::vector<MonthlyBalanceRow>& rows,
                                              OffsetBalance side, core::DateTime accountingDate,
                                              int decimals) {
    const auto [year, month, day] = core::DecodeDate(accountingDate);
    const bool debit = side == OffsetBalance::Debit;
    std::vector<OffsetItem> items;
    for (const auto& row : rows) {
        if (row.Smetka.empty())
            continue;
        double b = 0;
        // Index 0 is the opening pair, so the bound includes the month itself: an accounting date
        // in March adds indexes 0 to 3. The size test covers rows with fewer pairs.
        for (std::size_t i = 0; i <= static_cast<std::size_t>(month) && i < row.Pairs.size(); ++i)
            b += row.Pairs[i].first - row.Pairs[i].second;
        // The tolerance drops remainders of floating-point sums. A balance on the other side is
        // skipped, not negated, so one row contributes to one side at most.
        if (std::fabs(b) < 0.000001 || (debit ? b < 0 : b > 0))
            continue;
        const core::Currency x = RoundUp(DecimalAmount(debit ? b : -b), decimals);
        // A row without a date still needs a place in the order. A debit item counts as posted on
        // 1 January of the accounting year; a credit item gets a date in 1899, which puts it ahead
        // of later dates and passes the check against the accounting date below.
        const core::DateTime t =
            row.LDate ? *row.LDate
                      : (debit ? core::EncodeDate(year, 1, 1) : core::EncodeDate(1899, 1, 1));
        // Only the codes are compared, not the account, so rows of different accounts with the
        // same path become one item.
        auto it = std::find_if(items.begin(), items.end(),
                               [&](const OffsetItem& i) { return i.An == row.An; });
        if (it != items.end()) {
            it->ObDt += x;
            it->ObKt = it->ObDt;
            it->Data = std::max(it->Data, t);
        } else if (debit || !(t > accountingDate)) {
            items.push_back({row.An, x, x, t});
        }
    }
    // A balance such as 0.00002 passes the tolerance above but is zero in ten-thousandths, so it
    // can still reach this point as an empty item.
    std::erase_if(
        items, [&](const OffsetItem& i) { return RoundUp(i.ObDt, decimals) == core::Currency(); });
    // Paths are unique after the merge, so date and codes together give one fixed order. The codes
    // compare as text: "10" comes before "9".
    std::sort(items.begin(), items.end(), [](const OffsetItem& a, const OffsetItem& b) {
        return std::tie(a.Data, a.An) < std::tie(b.Data, b.An);
    });
    return items;
}

OffsetDistribution DistributeOffset(std::vector<OffsetItem>& first, core::Currency firstTotal,
                                    std::vector<OffsetItem>& second, core::Currency secondTotal,
                                    core::Currency amount, int decimals) {
    OffsetDistribution d;
    d.Asked = amount;
    if (amount <= core::Currency())
        return d;
    const core::Currency smaller = std::min(firstTotal, secondTotal);
    // Both sides are rounded so that the amount can be the rounded total itself: with 2 decimals,
    // a total of 99.9950 accepts 100.00.
    if (RoundUp(amount, decimals) > RoundUp(smaller, decimals)) {
        d.Result = OffsetDistribution::Outcome::TooLarge;
        return d;
    }
    d.Result = OffsetDistribution::Outcome::Done;
    // The reset lets the same lists be distributed again with another amount. It comes after the
    // checks, so a refused amount leaves the earlier remainders in place.
    for (auto* list : {&first, &second})
        for (auto& item : *list)
            item.ObKt = item.ObDt;
    std::size_t i = 0, j = 0;
    core::Currency left = std::min(smaller, amount);
    while (left > core::Currency() && i < first.size() && j < second.size()) {
        // Items of 100 and 50 against 70 and 80 with an amount of 120 give lines of 70, 30 and 20:
        // the first 70 closes the second list's item, 30 closes the first list's item, and 20 uses
        // up the amount. Both current items are then left with 30.
        const core::Currency k = std::min({first[i].ObKt, left, second[j].ObKt});
        const core::Currency m = RoundUp(k, decimals);
        if (m <= core::Currency())
            break; // a remainder below the smallest step; nothing more can be paired
        d.Lines.push_back({first[i].An, second[j].An, m});
        d.Distributed += m;
        // The rounded m can be larger than what was left of the item, so the remainder may fall
        // below zero; the test is therefore "not above zero", not "equal to zero".
        first[i].ObKt = RoundUp(first[i].ObKt - m, decimals);
        if (first[i].ObKt <= core::Currency())
            ++i;
        second[j].ObKt = RoundUp(second[j].ObKt - m, decimals);
        if (second[j].ObKt <= core::Currency())
            ++j;
        left -= m;
    }
    d.Short = left > core::Currency();
    return d;
}

std::vector<std::pair<std::int64_t, manual_posting_rows::PostingWriter>>
OffsettingPostingRows(OffsetPage page, const std::string& firstAccount,
                      const std::string& secondAccount, const std::vector<OffsetLine>& lines,
                      std::int64_t firstNo) {
    // Account and Codes are references into the arguments and the current line, so a Part must not
    // outlive its pass of the loop. The amount is a copy because it differs between the rows of
    // one line.
    struct Part {
        const std::string& Account;
        const OffsetCodes& Codes;
        std::string Amount;
    };
    const auto row = [](const Part& dt, const Part& kt) {
        manual_posting_rows::PostingWriter w;
        w.SetDtKSm(dt.Account).SetDtKolText("0").SetDtSumText(dt.Amount);
        w.SetDtAN1(CodeOrZero(dt.Codes[0])).SetDtAN2(CodeOrZero(dt.Codes[1]));
        w.SetDtAN3(CodeOrZero(dt.Codes[2])).SetDtAN4(CodeOrZero(dt.Codes[3]));
        w.SetDtAN5(CodeOrZero(dt.Codes[4]));
        w.SetKtKSm(kt.Account).SetKtKolText("0").SetKtSumText(kt.Amount);
        w.SetKtAN1(CodeOrZero(kt.Codes[0])).SetKtAN2(CodeOrZero(kt.Codes[1]));
        w.SetKtAN3(CodeOrZero(kt.Codes[2])).SetKtAN4(CodeOrZero(kt.Codes[3]));
        w.SetKtAN5(CodeOrZero(kt.Codes[4]));
        w.SetText("");
        return w;
    };
    std::vector<std::pair<std::int64_t, manual_posting_rows::PostingWriter>> out;
    std::int64_t no = firstNo;
    for (const auto& l : lines) {
        const std::string amount = core::DotFloatToStr(l.Sum);
        const std::string negated = core::DotFloatToStr(-l.Sum);
        const Part f{firstAccount, l.First, amount}, s{secondAccount, l.Second, amount};
        switch (page) {
        case OffsetPage::Customers:
            out.emplace_back(no++, row(f, s));
            break;
        case OffsetPage::Suppliers:
            out.emplace_back(no++, row(s, f));
            break;
        case OffsetPage::InternalDebit:
            // On the internal pages the sum stands only on the debit half of each row. A line of
            // 25 here gives the first account -25 in debit against 0 for the second, then the
            // second account 25 in debit against 0 for the first. InternalCredit does the same
            // with the accounts swapped. Each row takes its own number, so two lines from 2 use 2
            // to 5.
            out.emplace_back(no++, row({f.Account, f.Codes, negated}, {s.Account, s.Codes, "0"}));
            out.emplace_back(no++, row(s, {f.Account, f.Codes, "0"}));
            break;
        case OffsetPage::InternalCredit:
            out.emplace_back(no++, row({s.Account, s.Codes, negated}, {f.Account, f.Codes, "0"}));
            out.emplace_back(no++, row(f, {s.Account, s.Codes, "0"}));
            break;
        }
    }
    return out;
}

manual_posting_rows::HeadWriter OffsettingHeadRow(const std::string& accountingDate,
                                                  const std::string& number,
                                                  const std::string& documentDate) {
    manual_posting_rows::HeadWriter h;
    h.SetDataSch(accountingDate).SetKStopOp("").SetStopOp("").SetKWidDoc("9");
    h.SetNDoc(number).SetDataDoc(documentDate);
    return h;
}

} // namespace ledger
