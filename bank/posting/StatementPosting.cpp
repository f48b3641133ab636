// The posting builder of the two-step bank statements and the statement tables written and
// removed with them.
#include "bank/posting/StatementPosting.h"

#include <algorithm>
#include <string>

#include "bank/posting/BankStatementRowViews.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/Session.h"

namespace bank {

namespace {

namespace sr = statement_rows;
using ledger::DocumentError;
using ledger::OnRow;

inline constexpr const char* kDuplicateStatement =
    "За тази банка, банков код и година \r\nсъществува този номер извлечение!";
inline constexpr const char* kProcessedRows =
    "Извлечението има обработени редове - първо сторнирайте техните документи!";

bool IsCurrency(int ned) {
    return ned == kStatementCurrencyNed;
}

// What identifies a statement, read and checked from its header row.
struct StatementKey {
    int Godina = 0;
    std::string Num, Bank, BankAcc;
    core::DateTime DataIzv{};
    std::optional<core::DateTime> DataPosl;
};

// Building, storing and removing all take their key from here, so the values a statement is
// removed by are trimmed and checked exactly as those it was stored under.
StatementKey ReadKey(const sr::HeaderRow& h) {
    StatementKey key;
    const auto date = ledger::ParseDocumentDate(core::Trim(h.DataIzv()));
    if (!date)
        throw DocumentError("Невалиден вальор \"" + h.DataIzv() + "\"");
    key.DataIzv = *date;
    // The year in the key comes from the value date, not from the day of entry.
    key.Godina = core::DecodeDate(*date).year;
    // This date is optional: text that cannot be read as a date leaves it empty and does not
    // refuse the statement, unlike the value date above.
    key.DataPosl = ledger::ParseDocumentDate(core::Trim(h.DataPosl()));
    key.Num = core::Trim(h.Num());
    key.Bank = core::Trim(h.Bank());
    key.BankAcc = core::Trim(h.BankAcc());
    if (key.Num.empty())
        throw DocumentError("Не е въведен номер на банковото извлечение!");
    if (core::Length(key.Num) > kStatementNumberMax)
        throw DocumentError("Номерът на извлечението е по-дълъг от " +
                            std::to_string(kStatementNumberMax) + " знака");
    if (key.Bank.empty() || key.BankAcc.empty())
        throw DocumentError("Липсва банка или банкова сметка на извлечението");
    return key;
}

// Together with RowsTable this picks the pair of tables for a ned; any ned but
// kStatementCurrencyNed gets the leva pair, so storing and removing stay on the same two tables.
const char* StatementTable(int ned) {
    return IsCurrency(ned) ? "DBSys.ABankIzvl" : "DBSys.ABankIzvlLv";
}
const char* RowsTable(int ned) {
    return IsCurrency(ned) ? "DBSys.ABankReds" : "DBSys.ABankRedsLv";
}

// The rate of a currency statement: a number above 0.
double ReadRate(const sr::HeaderRow& h) {
    std::string text = core::Trim(h.Kurs());
    // The parser is given point-decimal settings, so a typed "1,95583" has to become "1.95583"
    // first.
    std::replace(text.begin(), text.end(), ',', '.');
    const auto rate = core::TryStrToFloat(text, core::DotFormatSettings());
    if (!rate || !(*rate > 0))
        throw DocumentError("Не е въведен валутен курс!");
    return *rate;
}

// The one amount of a row: its debit or its credit column, never both or neither.
double RowAmount(const data::RowView& line, data::RowField dt, data::RowField kt) {
    // The text is tested rather than the number, so a typed 0 counts as a filled column and only
    // blank text as an empty one.
    const bool hasDt = !core::Trim(line.ValueText(dt)).empty();
    const bool hasKt = !core::Trim(line.ValueText(kt)).empty();
    // Equal flags mean both columns are filled or both are blank, so one comparison refuses both
    // cases.
    if (hasDt == hasKt)
        throw DocumentError("Редът трябва да има сума или в дебит, или в кредит" +
                            OnRow(line.RowNo()));
    return line.NumberOf(hasDt ? dt : kt);
}

// Puts the one amount and one quantity of a row on both sides of a single posting, which therefore
// balances.
void PostLine(ledger::PostingCollector& postings, std::int64_t rowNo, const data::RowAccount& dt,
              const data::RowAccount& kt, double amount, double quantity, const std::string& text) {
    ledger::PostingLine p;
    p.Dt = ledger::TrimmedPath(dt);
    p.Kt = ledger::TrimmedPath(kt);
    p.SumDt = p.SumKt = amount;
    p.KolDt = p.KolKt = quantity;
    p.Text = core::Trim(text);
    postings.Add(rowNo, std::move(p));
}

// The bank account's side of a row: the debit column is money paid out.
std::string BankSide(const std::string& dtKt) {
    // The statement shows the row from the other side: 50.00 in its debit column is stored as "K",
    // money leaving the account. Anything but "D", blank included, is stored as "D". MarkRowPosted
    // compares a document's side with this stored letter, so changing it here would make row
    // postings refused.
    return core::Trim(dtKt) == "D" ? "K" : "D";
}

} // namespace

ledger::DocumentType StatementType(int ned) {
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL2 = 709;
    type.RightL3 = ned;
    type.CheckValues = &sr::CheckRowValues;
    type.Build = &BuildStatement;
    type.AfterStore = &StoreStatement;
    // The reversal document is dropped: the statement to remove is found through the header of the
    // original one.
    type.AfterReverse = [](data::Session& db, const ledger::StoredDocument& original,
                           const ledger::StoredDocument&) { RemoveStatement(db, original); };
    return type;
}

ledger::BuiltDocument BuildStatement(data::Session& db,
                                     const std::vector<ledger::DocumentRow>& rows) {
    // The header kind found here settles leva or currency for the whole document, and with it the
    // line kind, the rate and the use of quantities.
    const auto headerRow = std::find_if(rows.begin(), rows.end(), [](const ledger::DocumentRow& r) {
        return sr::HeaderRow::IsKind(r.TipRec);
    });
    if (headerRow == rows.end())
        throw DocumentError("Липсва заглавен ред на извлечението");
    const sr::HeaderRow header(ledger::HeaderRow(rows, headerRow->TipRec));
    const bool currency = header.TipRec() == sr::kCurrencyHeader;
    const StatementKey key = ReadKey(header);

    ledger::BuiltDocument doc;
    doc.Head.NDoc = key.Num;
    doc.Head.DataSch = key.DataIzv;
    doc.Head.DataDoc = key.DataIzv;
    if (currency) {
        doc.Head.VKurs = ReadRate(header);
        // A code that is not a whole number is kept as 0 in the document head; StoreStatement
        // writes the header's own text to the statement table.
        doc.Head.KVidVal = core::TryStrToInt(core::Trim(header.Valuta())).value_or(0);
    }
    ledger::PostingCollector postings(db);
    const std::int64_t lineKind = currency ? sr::kCurrencyLine : sr::kLevaLine;
    for (const auto& row : rows) {
        if (row.TipRec == header.TipRec())
            continue;
        // Lines of the other currency kind are refused here, which lets StoreStatement read the
        // same rows without testing their kind again.
        if (row.TipRec != lineKind)
            ledger::RefuseRowKind(row);
        if (currency) {
            const sr::CurrencyLineRow line(row);
            using F = sr::CurrencyLineRow::Field;
            const double amount = RowAmount(line, F::SumDt, F::SumKt);
            // RowAmount has made sure that exactly one column is filled, so a blank debit means a
            // credit row. The quantity must come from the same column as the amount.
            const bool dt = !core::Trim(line.SumDtText()).empty();
            const double quantity = dt ? line.KolDt() : line.KolKt();
            PostLine(postings, row.No, line.DtPath(), line.KtPath(), amount, quantity, line.Text());
        } else {
            const sr::LevaLineRow line(row);
            using F = sr::LevaLineRow::Field;
            const double amount = RowAmount(line, F::SumDt, F::SumKt);
            // Leva rows post no quantity, hence the 0.
            PostLine(postings, row.No, line.DtPath(), line.KtPath(), amount, 0, line.Text());
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

// Writes the statement and its rows after the document is stored. The duplicate test comes before
// the first insert, so a refused statement adds nothing to either table.
void StoreStatement(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                    const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const int ned = stored.Ned;
    // The header is fetched by the kind that belongs to the stored ned, the same ned that picks
    // the tables below.
    const auto& headerRow =
        ledger::HeaderRow(rows, IsCurrency(ned) ? sr::kCurrencyHeader : sr::kLevaHeader);
    const sr::HeaderRow header(headerRow);
    const StatementKey key = ReadKey(header);
    auto& d = db.Db();
    const std::string statements = StatementTable(ned);
    // The year is part of the test, so number 15 of an account can be used again next year, and
    // two accounts may share a number within one year.
    if (!d.QueryValue("SELECT 1 FROM " + statements +
                          " WHERE Godina = ? AND Num = ? AND Bank = ? AND BankAcc = ?",
                      {key.Godina, key.Num, key.Bank, key.BankAcc})
             .IsNull())
        throw DocumentError(kDuplicateStatement);
    // A missing date is stored as an empty value rather than as blank text.
    const data::Value posl =
        key.DataPosl ? data::Value(core::ToIsoDate(*key.DataPosl)) : data::Value();
    const std::string izv = core::ToIsoDate(key.DataIzv);
    // The currency table has two more columns. The rate comes from the built document, where it is
    // already a number above 0, and the currency from the header as text.
    if (IsCurrency(ned))
        d.Execute("INSERT INTO " + statements +
                      " (Godina, Num, Bank, BankAcc, DataIzv, DataPosl, WidValuta, ValKurs)"
                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  {key.Godina, key.Num, key.Bank, key.BankAcc, izv, posl,
                   core::Trim(header.Valuta()), built.Head.VKurs});
    else
        d.Execute("INSERT INTO " + statements +
                      " (Godina, Num, Bank, BankAcc, DataIzv, DataPosl) VALUES (?, ?, ?, ?, ?, ?)",
                  {key.Godina, key.Num, key.Bank, key.BankAcc, izv, posl});
    const std::string reds = RowsTable(ned);
    // Each line becomes one open statement row: Done is not written here, and MarkRowPosted sets
    // it when the row is posted. Red is stored as a whole number because row postings look the row
    // up by it.
    for (const auto& row : rows) {
        if (row.TipRec == headerRow.TipRec)
            continue;
        if (IsCurrency(ned)) {
            const sr::CurrencyLineRow line(row);
            using F = sr::CurrencyLineRow::Field;
            // Picks the quantity by the column that holds the amount, as BuildStatement does, so
            // the stored row and the posting carry the same quantity.
            const bool dt = !core::Trim(line.SumDtText()).empty();
            d.Execute("INSERT INTO " + reds +
                          " (Godina, Bank, BankAcc, Num, Red, Text, Dt_Kt, Sum, Kol, ADate)"
                          " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {key.Godina, key.Bank, key.BankAcc, key.Num,
                       static_cast<std::int64_t>(line.Red()), core::Trim(line.Text()),
                       BankSide(line.Dt_Kt()), RowAmount(line, F::SumDt, F::SumKt),
                       dt ? line.KolDt() : line.KolKt(), izv});
        } else {
            // No Kol is written for leva, which is why MarkRowPosted does not select that column
            // from this table.
            const sr::LevaLineRow line(row);
            using F = sr::LevaLineRow::Field;
            d.Execute("INSERT INTO " + reds +
                          " (Godina, Bank, BankAcc, Num, Red, Text, Dt_Kt, Sum, ADate)"
                          " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {key.Godina, key.Bank, key.BankAcc, key.Num,
                       static_cast<std::int64_t>(line.Red()), core::Trim(line.Text()),
                       BankSide(line.Dt_Kt()), RowAmount(line, F::SumDt, F::SumKt), izv});
        }
    }
}

void RemoveStatement(data::Session& db, const ledger::StoredDocument& original) {
    ledger::DocumentStore store(db);
    const auto doc = store.Find(original.Arh, original.Ned, original.Godina, original.Mesec);
    // The key can be read only from the stored document, so when it is not found both tables are
    // left alone.
    if (!doc)
        return;
    const int ned = original.Ned;
    const std::int64_t kind = IsCurrency(ned) ? sr::kCurrencyHeader : sr::kLevaHeader;
    // The header record alone is enough to rebuild the key; the statement's lines are removed by
    // that key, not one by one.
    const auto rows =
        ledger::ReadRecordSet(store.RecordSet(*doc, {kind}, false), ledger::SudForm::LinesOrStored);
    const StatementKey key = ReadKey(sr::HeaderRow(ledger::HeaderRow(rows, kind)));
    auto& d = db.Db();
    const std::string where = " WHERE Godina = ? AND Num = ? AND Bank = ? AND BankAcc = ?";
    // The order must follow the placeholders in where, as the values are bound by position.
    const std::vector<data::Value> args = {key.Godina, key.Num, key.Bank, key.BankAcc};
    // One processed row is enough to refuse. The test stands before both deletes, because a
    // removed row would leave its own posting document without a statement row to reopen.
    if (!d.QueryValue("SELECT 1 FROM " + std::string(RowsTable(ned)) + where + " AND Done = ?",
                      {key.Godina, key.Num, key.Bank, key.BankAcc, std::string("Ц")})
             .IsNull())
        throw ledger::StepRefused(kProcessedRows);
    // Both tables share the four key columns, so one condition clears the rows and then the
    // statement, and the number becomes free for StoreStatement again.
    d.Execute("DELETE FROM " + std::string(RowsTable(ned)) + where, args);
    d.Execute("DELETE FROM " + std::string(StatementTable(ned)) + where, args);
}

} // namespace bank
