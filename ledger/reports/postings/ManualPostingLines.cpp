// The articles of the manual posting document turned into posting lines and the record set.
#include "ledger/reports/postings/ManualPostingLines.h"

#include <array>
#include <map>

#include "ledger/posting/ManualPostingRowViews.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"

namespace ledger {

namespace {

namespace mp = manual_posting_rows;

// Turns the entered articles into posting lines and packs header, lines and an optional VAT row
// into one record set. BuildManualPostingRecords drives the steps: it copies the articles, spreads
// the left side over the rows, builds the lines, fills their empty codes and writes the record
// set. The order matters, because the line builder uses the left sums that the spreading has just
// set. CheckArticleBalances stands apart and has to see the articles as entered, since spreading
// makes left and right sums equal in each row.
double Number(data::DataSet& ds, int row, const char* field) {
    const data::Value& v = ds.RowAt(row)[ds.FieldByName(field).Index()];
    return v.IsNull() ? 0 : v.AsFloat();
}

std::string Text(data::DataSet& ds, int row, const std::string& field) {
    const data::Value& v = ds.RowAt(row)[ds.FieldByName(field).Index()];
    return v.IsNull() ? std::string() : v.AsString();
}

// One side of a posting line: account, quantity, amount and the five codes.
struct Side {
    std::string Account;
    double Kol = 0, Sum = 0;
    std::array<std::string, 5> An;
};

// The side of an article row: "L" or "R".
Side RowSide(data::DataSet& ds, int row, const std::string& s) {
    Side side;
    side.Account = Text(ds, row, s + "KSm");
    side.Kol = Number(ds, row, (s + "Kol").c_str());
    side.Sum = Number(ds, row, (s + "Sum").c_str());
    for (int i = 0; i < 5; ++i)
        side.An[i] = Text(ds, row, s + "AN" + std::to_string(i + 1));
    return side;
}

// Minus the value, a zero staying 0 (not -0) in the stored text.
double Minus(double v) {
    return v == 0 ? 0 : -v;
}

Side Zeroed(Side s) {
    s.Kol = s.Sum = 0;
    return s;
}

// Both sides go through the same field list and the prefix picks the columns, so a line is posted
// with account, quantity, sum and codes set on each side; prefix "Dt" with i = 0 gives DtAN1.
void AppendLine(data::DataSet& lines, const Side& dt, const Side& kt, const std::string& text) {
    lines.Append();
    const auto put = [&lines](const std::string& prefix, const Side& s) {
        lines.FieldByName(prefix + "KSm").SetAsString(s.Account);
        lines.FieldByName(prefix + "Kol").SetAsFloat(s.Kol);
        lines.FieldByName(prefix + "Sum").SetAsFloat(s.Sum);
        for (int i = 0; i < 5; ++i)
            lines.FieldByName(prefix + "AN" + std::to_string(i + 1)).SetAsString(s.An[i]);
    };
    put("Dt", dt);
    put("Kt", kt);
    lines.FieldByName("Text").SetAsString(text);
    lines.Post();
}

} // namespace

bool CheckArticleBalances(data::DataSet& articles, const std::string& amountMask, int& article) {
    // Articles in the order of their first row, with the first row's left amount and the sum of
    // the right amounts.
    std::vector<int> order;
    std::map<int, std::pair<double, double>> sums;
    for (int i = 0; i < articles.RecordCount(); ++i) {
        const int m = static_cast<int>(Number(articles, i, "MRow"));
        // try_emplace keeps a pair already stored for this MRow, so the left amount comes from the
        // article's first row and later LSum values are ignored.
        auto [it, first] = sums.try_emplace(m, Number(articles, i, "LSum"), 0.0);
        if (first)
            order.push_back(m);
        it->second.second += Number(articles, i, "RSum");
    }
    for (const int m : order) {
        const auto& [left, right] = sums[m];
        // Comparing the formatted texts hides binary rounding: with two decimals in the mask 0.1 +
        // 0.2 equals 0.3 here although the doubles differ. The loop stops at the first mismatch in
        // row order, not at the lowest MRow.
        if (core::FormatFloat(amountMask, left) != core::FormatFloat(amountMask, right)) {
            article = m;
            return true;
        }
    }
    article = 0;
    return false;
}

void SpreadLeftSide(data::DataSet& articles) {
    std::map<int, int> firstRow; // MRow -> its first row's position
    for (int i = 0; i < articles.RecordCount(); ++i) {
        const int m = static_cast<int>(Number(articles, i, "MRow"));
        articles.SetRecNo(i + 1);
        articles.Edit();
        // The first row of an article is remembered by position and keeps its own left account and
        // quantity. Later rows copy from it, and their quantity becomes 0 so that the article's
        // left quantity is counted once.
        auto [it, first] = firstRow.try_emplace(m, i);
        if (!first) {
            const int f = it->second;
            for (const std::string name :
                 {"LWidSm", "LKSm", "LAN1", "LAN2", "LAN3", "LAN4", "LAN5"})
                articles.FieldByName(name).SetAsString(Text(articles, f, name));
            articles.FieldByName("LKol").SetAsFloat(0);
        }
        // A balanced article with left 100 and rights 60 and 40 ends as rows 60/60 and 40/40, so
        // its left parts still add up to 100.
        articles.FieldByName("LSum").SetAsFloat(Number(articles, i, "RSum"));
        articles.Post();
    }
}

std::vector<bool> BuildPostingLines(data::DataSet& articles, data::DataSet& lines) {
    std::vector<bool> creditFirst;
    for (int i = 0; i < articles.RecordCount(); ++i) {
        const Side left = RowSide(articles, i, "L"), right = RowSide(articles, i, "R");
        const std::string text = Text(articles, i, "Text");
        const std::string kind = Text(articles, i, "LWidSm");
        if (kind == "Dt") {
            AppendLine(lines, left, right, text);
        } else if (kind == "Kt") {
            AppendLine(lines, right, left, text);
            // Growing the vector to the current line count fills the lines before this one with
            // false, so index and line position stay in step even after red rows, which add two
            // lines.
            creditFirst.resize(static_cast<std::size_t>(lines.RecordCount()), false);
            creditFirst.back() = true;
        } else if (kind == "-Dt") {
            // With left account A, right account B and sum 50 this gives Dt A -50 / Kt B 0, then
            // Dt B 50 / Kt A 0. The second line keeps the right side's own quantity.
            Side reduced = left;
            reduced.Kol = Minus(left.Kol);
            reduced.Sum = Minus(left.Sum);
            AppendLine(lines, reduced, Zeroed(right), text);
            Side added = right;
            added.Sum = left.Sum;
            AppendLine(lines, added, Zeroed(left), text);
        } else if (kind == "-Kt") {
            // The same A, B and 50 give Dt B 0 / Kt A -50, then Dt A 0 / Kt B 50. The spread made
            // both sums equal, so right.Sum serves here as left.Sum does above.
            Side reduced = left;
            reduced.Kol = Minus(left.Kol);
            reduced.Sum = Minus(right.Sum);
            AppendLine(lines, Zeroed(right), reduced, text);
            AppendLine(lines, Zeroed(left), right, text);
        }
    }
    // Lines after the last "Kt" row still need their false. A row of another kind than the four
    // above has added no line.
    creditFirst.resize(static_cast<std::size_t>(lines.RecordCount()), false);
    return creditFirst;
}

void FillEmptyAnalytics(data::DataSet& lines) {
    for (int i = 0; i < lines.RecordCount(); ++i) {
        lines.SetRecNo(i + 1);
        bool editing = false;
        for (const char* side : {"Dt", "Kt"})
            for (int n = 1; n <= 5; ++n) {
                data::Field& f = lines.FieldByName(std::string(side) + "AN" + std::to_string(n));
                if (!f.IsNull() && !f.AsString().empty())
                    continue;
                // Edit state is entered once per line and only when a code is missing, so complete
                // lines are neither edited nor posted.
                if (!editing) {
                    lines.Edit();
                    editing = true;
                }
                f.SetAsString("0");
            }
        if (editing)
            lines.Post();
    }
}

void FillDocumentRecordSet(data::MemTable& recordSet, const ManualPostingHeader& header,
                           data::DataSet& lines, const std::vector<std::string>* vatRow,
                           const std::vector<bool>* creditFirst) {
    std::int64_t no = 1;
    mp::HeadWriter h;
    h.SetDataSch(header.DataSch)
        .SetKStopOp(header.KStopOp)
        .SetStopOp(header.StopOp)
        .SetKWidDoc(header.KWidDoc)
        .SetNDoc(header.NDoc)
        .SetDataDoc(header.DataDoc);
    recordSet.AppendRecord({no, std::int64_t{h.TipRec()}, h.Sud()});
    for (int i = 0; i < lines.RecordCount(); ++i) {
        mp::PostingWriter p;
        p.SetDtKSm(Text(lines, i, "DtKSm"))
            .SetDtKol(Number(lines, i, "DtKol"))
            .SetDtSum(Number(lines, i, "DtSum"))
            .SetDtAN1(Text(lines, i, "DtAN1"))
            .SetDtAN2(Text(lines, i, "DtAN2"))
            .SetDtAN3(Text(lines, i, "DtAN3"))
            .SetDtAN4(Text(lines, i, "DtAN4"))
            .SetDtAN5(Text(lines, i, "DtAN5"))
            .SetKtKSm(Text(lines, i, "KtKSm"))
            .SetKtKol(Number(lines, i, "KtKol"))
            .SetKtSum(Number(lines, i, "KtSum"))
            .SetKtAN1(Text(lines, i, "KtAN1"))
            .SetKtAN2(Text(lines, i, "KtAN2"))
            .SetKtAN3(Text(lines, i, "KtAN3"))
            .SetKtAN4(Text(lines, i, "KtAN4"))
            .SetKtAN5(Text(lines, i, "KtAN5"))
            .SetText(Text(lines, i, "Text"));
        // A missing or shorter vector leaves the line unmarked instead of being read past its end.
        const auto at = static_cast<std::size_t>(i);
        if (creditFirst && at < creditFirst->size() && (*creditFirst)[at])
            p.AddEnteredFirst(kCreditFirst);
        recordSet.AppendRecord({++no, std::int64_t{p.TipRec()}, p.Sud()});
    }
    if (vatRow) {
        mp::VatWriter v;
        for (const std::string& line : *vatRow)
            v.AddLine(line);
        recordSet.AppendRecord({++no, std::int64_t{v.TipRec()}, v.Sud()});
    }
}

void BuildManualPostingRecords(data::DataSet& articles, const ManualPostingHeader& header,
                               const std::vector<std::string>* vatRow, data::DataSet& lines,
                               data::MemTable& recordSet) {
    data::MemTable work;
    work.CopyDataSet(articles, true);
    work.Open();
    SpreadLeftSide(work);
    // The flags are matched to the lines by position, so nothing may insert, delete or reorder
    // lines between here and the record set.
    const std::vector<bool> creditFirst = BuildPostingLines(work, lines);
    FillEmptyAnalytics(lines);
    FillDocumentRecordSet(recordSet, header, lines, vatRow, &creditFirst);
}

} // namespace ledger
