// Entries, corrections and totals of the lines table of the one-step bank statements.
#include "bank/OneStepLines.h"

#include <algorithm>
#include <cmath>

#include "bank/posting/OneStepPosting.h"
#include "platform/data/DataSet.h"

namespace bank {

namespace {

// Keeps the entries of a bank statement as rows of one lines table, where the rows of one entry
// share a number in Red. NextEntryNumber supplies the number, TakeOverEntry appends the dialog's
// lines under it, EntryLines reads them back for correction and DeleteEntry removes them. Receipts
// are stored with debit and credit swapped between the two column sets, so the writing and reading
// functions must change together. The functions walk the table and move its cursor.
std::string LevelName(int i, bool kt) {
    return "A" + std::to_string(i + 1) + (kt ? "Kt" : "");
}

// The kt flag picks the column set, not the side of the entry: Smetka with A1 to A5, or SmetkaKT
// with A1Kt to A5Kt.
void PutAccount(data::DataSet& lines, bool kt, const data::RowAccount& a) {
    lines.FieldByName(kt ? "SmetkaKT" : "Smetka").SetAsString(a.Sm);
    for (int i = 0; i < 5; ++i)
        lines.FieldByName(LevelName(i, kt)).SetAsString(a.An[i]);
}

data::RowAccount GetAccount(data::DataSet& lines, bool kt) {
    data::RowAccount a;
    a.Sm = lines.FieldByName(kt ? "SmetkaKT" : "Smetka").AsString();
    for (int i = 0; i < 5; ++i)
        a.An[i] = lines.FieldByName(LevelName(i, kt)).AsString();
    return a;
}

// With 2 levels shown, the codes at 2 to 4 are emptied, so values left from another account are
// not stored. Without the callback the codes stay as they are.
void ClearHiddenLevels(data::RowAccount& a, const TakeOverContext& ctx) {
    if (!ctx.Levels)
        return;
    const int shown = std::clamp(ctx.Levels(a.Sm), 0, 5);
    for (int i = shown; i < 5; ++i)
        a.An[i].clear();
}

// Whole ten-thousandths add up without binary error: 0.1 and 0.2 give 1000 + 2000 = 3000.
std::int64_t Units(double v) {
    return std::llround(v * 10000);
}

} // namespace

// One above the highest number and not the first free one: 1, 2 and 5 give 6. An empty table gives
// 1.
int NextEntryNumber(data::DataSet& lines) {
    int most = 0;
    for (lines.First(); !lines.Eof(); lines.Next())
        most = std::max(most, lines.FieldByName("Red").AsInteger());
    return most + 1;
}

// Only appends: rows already under this number stay. The dialog lines come by value, so the
// corrections below do not reach the caller's copy.
void TakeOverEntry(data::DataSet& lines, int kind, int red, std::vector<DialogLine> dialog,
                   const TakeOverContext& ctx) {
    const bool receipt = kind == kReceiptVid;
    // Without the callback every account counts as keeping quantities.
    const auto keeps = [&](const std::string& account) {
        return !ctx.KeepsQuantity || ctx.KeepsQuantity(account);
    };
    for (auto& d : dialog) {
        ClearHiddenLevels(d.Dt, ctx);
        ClearHiddenLevels(d.Kt, ctx);
        if (ctx.Currency) {
            if (!keeps(d.Dt.Sm))
                (receipt ? d.KolKT : d.KolDT) = 0;
        } else if (receipt ? !keeps(d.Dt.Sm) : !keeps(d.Kt.Sm)) {
            (receipt ? d.KolDT : d.KolKT) = 0;
        }
        lines.Append();
        lines.FieldByName("Red").SetAsInteger(red);
        // For a receipt the credit account goes to the plain columns and the debit account to the
        // Kt ones; a payment keeps its sides.
        PutAccount(lines, false, receipt ? d.Kt : d.Dt);
        PutAccount(lines, true, receipt ? d.Dt : d.Kt);
        lines.FieldByName(receipt ? "Stoin" : "Stoin2").SetAsFloat(d.Stoin);
        lines.FieldByName("KolDT").SetAsFloat(d.KolDT);
        lines.FieldByName("KolKT").SetAsFloat(d.KolKT);
        lines.FieldByName("Text").SetAsString(d.Text);
        lines.FieldByName("Vid").SetAsInteger(kind);
        lines.FieldByName("NIzvl").SetAsString(ctx.Number);
        lines.FieldByName("OtData").SetAsDateTime(ctx.Date);
        if (ctx.Currency) {
            lines.FieldByName("IzvlVal").SetAsString(ctx.Valuta);
            lines.FieldByName("IzvlKurs").SetAsString(ctx.Kurs);
            // In a currency statement the quantity is the amount in that currency, and
            // ComputeDayTotals sums these two columns in place of Stoin and Stoin2.
            if (receipt)
                lines.FieldByName("Prih").SetAsFloat(d.KolDT);
            else
                lines.FieldByName("Razh").SetAsFloat(d.KolKT);
        }
        lines.Post();
    }
    lines.Last();
}

std::vector<DialogLine> EntryLines(data::DataSet& lines, int red) {
    std::vector<DialogLine> out;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        if (lines.FieldByName("Red").AsInteger() != red)
            continue;
        const bool receipt = lines.FieldByName("Vid").AsInteger() == kReceiptVid;
        DialogLine d;
        // Undoes the swap: the debit account of a receipt is read from the Kt columns.
        d.Dt = GetAccount(lines, receipt);
        d.Kt = GetAccount(lines, !receipt);
        d.Stoin = lines.FieldByName(receipt ? "Stoin" : "Stoin2").AsFloat();
        d.KolDT = lines.FieldByName("KolDT").AsFloat();
        d.KolKT = lines.FieldByName("KolKT").AsFloat();
        d.Text = lines.FieldByName("Text").AsString();
        out.push_back(std::move(d));
    }
    return out;
}

void DeleteEntry(data::DataSet& lines, int red) {
    lines.First();
    while (!lines.Eof()) {
        if (lines.FieldByName("Red").AsInteger() == red)
            lines.Delete();
        else
            lines.Next();
    }
}

// The results are in ten-thousandths. An old balance of 100 with receipts of 50 and payments of 20
// gives 1000000 + 500000 - 200000 = 1300000, that is 130. sdt and skt are added to the day's
// receipts and payments before the balance is taken.
DayTotals ComputeDayTotals(data::DataSet& lines, bool currency, double oldSaldo, double sdt,
                           double skt) {
    DayTotals t;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        t.Prihod += Units(lines.FieldByName(currency ? "Prih" : "Stoin").AsFloat());
        t.Razhod += Units(lines.FieldByName(currency ? "Razh" : "Stoin2").AsFloat());
    }
    t.Receipts = t.Prihod + Units(sdt);
    t.Payments = t.Razhod + Units(skt);
    t.NewSaldo = Units(oldSaldo) + t.Receipts - t.Payments;
    return t;
}

// Unused levels stay as empty places, so the number of separators does not depend on the depth:
// account 501 with codes a and b at depth 2 gives "501/a/b////". A depth outside 1 to 5 keeps no
// codes.
std::string BalancePath(const std::string& account, const std::array<std::string, 5>& codes,
                        int nivoZaSaldo) {
    const int kept = nivoZaSaldo >= 1 && nivoZaSaldo <= 5 ? nivoZaSaldo : 0;
    std::string path = account;
    for (int i = 0; i < 5; ++i)
        path += "/" + (i < kept ? codes[i] : std::string());
    return path + "/";
}

} // namespace bank
