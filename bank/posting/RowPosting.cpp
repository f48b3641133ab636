// The builder of the bank statement row postings and the statement row steps run with them.
#include "bank/posting/RowPosting.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bank/posting/BankRowPostingRowViews.h"
#include "bank/posting/StatementPosting.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/RowView.h"
#include "platform/data/Session.h"

namespace bank {

namespace {

namespace pr = row_posting_rows;
using ledger::DocumentError;
using ledger::OnRow;

// Differences from this value up are refused: 100.004 against 100.00 passes, 100.01 does not. It
// serves amounts and quantities alike.
constexpr double kTotalTolerance = 0.005;

bool IsCurrencyPosting(int ned) {
    return ned == kRowPostingCurrencyNed;
}
const char* StatementRowsTable(bool currency) {
    return currency ? "DBSys.ABankReds" : "DBSys.ABankRedsLv";
}

// The statement row a document posts, read from its head.
struct RowKey {
    bool Currency = false;
    int Godina = 0;
    std::string Bank, BankAcc, Num;
    std::int64_t Red = 0;
    core::DateTime DataIzv{};
    bool Received = false; // the side "Dt": money received
    std::string Kurs, Valuta;
};

// Leva and currency heads are read into one key, so building, marking and reopening all address
// the statement row by the same trimmed values. The checks come after both branches and hold for
// either kind.
RowKey ReadRowKey(const ledger::DocumentRow& head) {
    RowKey key;
    key.Currency = pr::CurrencyHeadRow::IsKind(head.TipRec);
    std::string date, side;
    double red = 0;
    if (key.Currency) {
        const pr::CurrencyHeadRow h(head);
        date = h.DataIzv();
        side = h.Side();
        key.Bank = h.Bank();
        key.BankAcc = h.BankAcc();
        key.Num = h.Num();
        red = h.Red();
        key.Kurs = h.Kurs();
        key.Valuta = core::Trim(h.Valuta());
    } else {
        const pr::LevaHeadRow h(head);
        date = h.DataIzv();
        side = h.Side();
        key.Bank = h.Bank();
        key.BankAcc = h.BankAcc();
        key.Num = h.Num();
        red = h.Red();
    }
    const auto d = ledger::ParseDocumentDate(core::Trim(date));
    if (!d)
        throw DocumentError("Невалиден вальор \"" + date + "\"");
    key.DataIzv = *d;
    // The year is part of the statement row's key and is taken from the value date, as it is when
    // the statement is stored.
    key.Godina = core::DecodeDate(*d).year;
    key.Bank = core::Trim(key.Bank);
    key.BankAcc = core::Trim(key.BankAcc);
    key.Num = core::Trim(key.Num);
    // Letter case does not matter. Any text other than "DT", an empty one included, counts as
    // money paid out; MarkRowPosted later compares the side with the stored row.
    key.Received = core::UpperCase(core::Trim(side)) == "DT";
    if (key.Bank.empty() || key.BankAcc.empty())
        throw DocumentError("Липсва банка или банкова сметка на извлечението");
    if (key.Num.empty())
        throw DocumentError("Не е въведен номер на банковото извлечение!");
    if (core::Length(key.Num) > kStatementNumberMax)
        throw DocumentError("Номерът на извлечението е по-дълъг от " +
                            std::to_string(kStatementNumberMax) + " знака");
    // Checked before the cast, which would cut 2.5 down to row 2 and so address another row. Zero,
    // negatives and values that are not numbers fail here as well.
    if (red < 1 || red != std::floor(red))
        throw DocumentError("Невалиден номер на ред от извлечението");
    key.Red = static_cast<std::int64_t>(red);
    return key;
}

// Finds which of the two head kinds the document has, then fetches the head by that kind. The
// build and MarkRowPosted both come through here and so work from the same head.
const ledger::DocumentRow& HeadOf(const std::vector<ledger::DocumentRow>& rows) {
    const auto head = std::find_if(rows.begin(), rows.end(), [](const ledger::DocumentRow& r) {
        return pr::LevaHeadRow::IsKind(r.TipRec) || pr::CurrencyHeadRow::IsKind(r.TipRec);
    });
    if (head == rows.end())
        throw DocumentError("Липсва заглавен ред на документа");
    return ledger::HeaderRow(rows, head->TipRec);
}

// An amount or a quantity as the dialog showed it, read as ParseAmount reads typed amounts.
double AmountOf(const pr::LineRow& line, data::RowField field) {
    const double v = core::ParseAmount(line.ValueText(field));
    // Text that is no number, an infinite value and one at or beyond kMaxRowNumber are refused
    // with the row and field named, so the sums and comparisons that follow work on finite values.
    if (v == core::kNotANumber || !std::isfinite(v) || std::fabs(v) >= data::kMaxRowNumber)
        throw DocumentError("Невалидно число \"" + line.ValueText(field) + "\"" +
                            OnRow(line.RowNo()) + ", стойност " + field.Name);
    return v;
}

// What the lines add up to on the bank's side: the value and the quantity.
struct BankSideTotals {
    double Sum = 0, Kol = 0;
};

// Adds up the document's lines, not its postings: a line through an intermediate account makes two
// postings but counts once here.
BankSideTotals Totals(const std::vector<ledger::DocumentRow>& rows, bool received) {
    BankSideTotals t;
    for (const auto& row : rows) {
        if (!pr::LineRow::IsKind(row.TipRec))
            continue;
        const pr::LineRow line(row);
        using F = pr::LineRow::Field;
        // The debit amount stands for either side, since BuildRowPosting refuses a line whose two
        // amounts differ by the tolerance or more.
        t.Sum += AmountOf(line, F::SumDt);
        // Quantities may differ between the sides, so the bank's own is taken: the debit one when
        // money is received, the credit one when it is paid out.
        t.Kol += AmountOf(line, received ? F::KolDt : F::KolKt);
    }
    return t;
}

} // namespace

ledger::DocumentType RowPostingType(int ned) {
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL2 = 709;
    type.RightL3 = ned;
    type.CheckValues = &pr::CheckRowValues;
    type.Build = &BuildRowPosting;
    type.AfterStore = &MarkRowPosted;
    // Only the original document is passed on, because the mark on the statement row carries the
    // original's archive numbers.
    type.AfterReverse = [](data::Session& db, const ledger::StoredDocument& original,
                           const ledger::StoredDocument&) { ReopenRow(db, original); };
    return type;
}

ledger::BuiltDocument BuildRowPosting(data::Session& db,
                                      const std::vector<ledger::DocumentRow>& rows) {
    const ledger::DocumentRow& head = HeadOf(rows);
    const RowKey key = ReadRowKey(head);
    ledger::BuiltDocument doc;
    doc.Head.NDoc = key.Num;
    doc.Head.DataSch = key.DataIzv;
    doc.Head.DataDoc = key.DataIzv;
    if (key.Currency) {
        const double rate = core::ParseAmount(key.Kurs);
        // The first test refuses zero, negatives and values that do not compare; the second names
        // the parser's own failure value, so the refusal does not depend on what that value is.
        if (!(rate > 0) || rate == core::kNotANumber)
            throw DocumentError("Не е въведен валутен курс!");
        doc.Head.VKurs = rate;
        doc.Head.KVidVal = core::TryStrToInt(key.Valuta).value_or(0);
    }
    // The head decides the line kind, so a leva line in a currency document is refused, and the
    // other way round.
    const std::int64_t lineKind = key.Currency ? pr::kCurrencyLine : pr::kLevaLine;
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == head.TipRec)
            continue;
        if (row.TipRec != lineKind)
            ledger::RefuseRowKind(row);
        const pr::LineRow line(row);
        using F = pr::LineRow::Field;
        const double amount = AmountOf(line, F::SumDt);
        // Within the tolerance the debit amount is posted on both sides: 100.004 against 100.00
        // posts 100.004 twice, and the posting balances.
        if (std::fabs(AmountOf(line, F::SumKt) - amount) >= kTotalTolerance)
            throw DocumentError("Сумите на дебита и кредита се различават" + OnRow(row.No));
        ledger::PostingLine p;
        p.SarN = row.No;
        p.Dt = ledger::TrimmedPath(line.DtPath());
        p.Kt = ledger::TrimmedPath(line.KtPath());
        postings.Check(row.No, p.Dt.Sm);
        postings.Check(row.No, p.Kt.Sm);
        p.SumDt = p.SumKt = amount;
        p.KolDt = AmountOf(line, F::KolDt);
        p.KolKt = AmountOf(line, F::KolKt);
        p.Text = core::Trim(line.Text());
        const std::string through = core::Trim(line.MSmetka());
        if (through.empty()) {
            postings.Add(row.No, std::move(p));
            continue;
        }
        // Through the intermediate account: Dt debit path / Kt intermediate, then
        // Dt intermediate / Kt credit path, each side keeping its own quantity.
        postings.Check(row.No, through);
        // The copy must be taken before p is changed, as it carries the credit path and credit
        // quantity into the second posting. A line Dt 503 / Kt 411 for 100 with quantities 2 and 3
        // through 499 becomes Dt 503 / Kt 499 with 2 and 0, then Dt 499 / Kt 411 with 0 and 3. The
        // intermediate account gets 100 on each side and ends at zero.
        ledger::PostingLine second = p;
        p.Kt = ledger::AccountPath{through, {}};
        p.KolKt = 0;
        second.Dt = ledger::AccountPath{through, {}};
        second.KolDt = 0;
        postings.Add(row.No, std::move(p));
        postings.Add(row.No, std::move(second));
    }
    doc.Postings = postings.Take();
    if (doc.Postings.empty())
        throw DocumentError("Не са въведени данни!");
    return doc;
}

void MarkRowPosted(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                   const ledger::BuiltDocument&, const ledger::StoredDocument& stored) {
    const RowKey key = ReadRowKey(HeadOf(rows));
    // The table is chosen by the head kind here but by the ned in ReopenRow. Requiring the two to
    // agree makes a later reversal look in the table that was marked.
    if (key.Currency != IsCurrencyPosting(stored.Ned))
        throw ledger::StepRefused("Недопустим тип запис за документ " + std::to_string(stored.Ned));
    auto& d = db.Db();
    const std::string where =
        std::string(" FROM ") + StatementRowsTable(key.Currency) +
        " WHERE Godina = ? AND Bank = ? AND BankAcc = ? AND Num = ? AND Red = ?";
    const std::vector<data::Value> args = {key.Godina, key.Bank, key.BankAcc, key.Num, key.Red};
    // The leva query selects a constant 0 in place of Kol, so Done stays in column 3 for both
    // tables.
    auto st = d.Prepare("SELECT Dt_Kt, Sum, " + std::string(key.Currency ? "Kol" : "0") + ", Done" +
                        where);
    st.Bind(args);
    if (!st.Step())
        throw ledger::StepRefused("Редът на извлечението не е намерен!");
    const std::string side = core::Trim(st.ColumnText(0));
    const double sum = st.ColumnDouble(1);
    const double kol = st.ColumnDouble(2);
    const std::string done = core::Trim(st.ColumnText(3));
    // The columns have been copied into locals by now, so the query can be ended before the same
    // table is updated.
    st.Reset();
    // Tested before the totals, so a row posted earlier is reported as such even when the amounts
    // differ as well.
    if (done == "Ц")
        throw ledger::StepRefused("Този ред вече е обработен!");
    const BankSideTotals totals = Totals(rows, key.Received);
    // The document says "Dt" where the row stores "D"; otherwise the row must hold "K". A received
    // row of 250.00 needs side "D" and lines adding up to 250.00. Quantity is compared for
    // currency only, since a leva row was read with 0.
    if (side != (key.Received ? "D" : "K") || std::fabs(totals.Sum - sum) >= kTotalTolerance ||
        (key.Currency && std::fabs(totals.Kol - kol) >= kTotalTolerance))
        throw ledger::StepRefused("Сумата на документа не съответства на реда от извлечението!");
    // Both archive numbers are kept with the mark, because ReopenRow clears the row only when they
    // match the reversed document.
    d.Execute(std::string("UPDATE ") + StatementRowsTable(key.Currency) +
                  " SET Done = ?, SAR1 = ?, SAR2 = ? WHERE Godina = ? AND Bank = ? AND "
                  "BankAcc = ? AND Num = ? AND Red = ?",
              {std::string("Ц"), stored.Arh.Sar1, stored.Arh.Sar2, key.Godina, key.Bank,
               key.BankAcc, key.Num, key.Red});
}

void ReopenRow(data::Session& db, const ledger::StoredDocument& original) {
    ledger::DocumentStore store(db);
    const auto doc = store.Find(original.Arh, original.Ned, original.Godina, original.Mesec);
    // Without the stored document there is no head to take the key from, so the statement row is
    // left as it is.
    if (!doc)
        return;
    const bool currency = IsCurrencyPosting(original.Ned);
    const std::int64_t kind = currency ? pr::kCurrencyHead : pr::kLevaHead;
    // Only the head record is requested, as it holds the whole key of the statement row; the lines
    // are not needed to clear a mark.
    const auto rows =
        ledger::ReadRecordSet(store.RecordSet(*doc, {kind}, false), ledger::SudForm::LinesOrStored);
    const RowKey key = ReadRowKey(ledger::HeaderRow(rows, kind));
    // Only the row this document marked: a row posted again since keeps its mark.
    db.Db().Execute(std::string("UPDATE ") + StatementRowsTable(currency) +
                        " SET Done = '', SAR1 = 0, SAR2 = 0 WHERE Godina = ? AND Bank = ? AND "
                        "BankAcc = ? AND Num = ? AND Red = ? AND SAR1 = ? AND SAR2 = ?",
                    {key.Godina, key.Bank, key.BankAcc, key.Num, key.Red, original.Arh.Sar1,
                     original.Arh.Sar2});
}

} // namespace bank
