// The screen-document rows of the two-step bank statements and the reads of the statement
// tables.
#include "bank/StatementRecords.h"

#include <memory>

#include "bank/posting/BankStatementRowViews.h"
#include "common/ServerAccess.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"

namespace bank {

namespace {

namespace sr = statement_rows;

// An amount of exactly 0 cannot be told from an unused column. A receipt with SumKt 120.5 and
// SumDt 0 gives an empty debit text and a filled credit text.
std::string AmountText(double v) {
    return v == 0 ? std::string() : core::DotFloatToStr(v);
}

// The bank path of a row: account, bank, bank account, then (currency) the currency, the number
// and the branch, or (leva) the number, the branch and an empty code.
data::RowAccount BankPath(const StatementEntry& s) {
    // Both layouts fill five places, but the number moves: it is fourth in a currency path and
    // third in a leva one. Code that reads the path by position must know which kind of account it
    // has.
    data::RowAccount p;
    p.Sm = s.SmetkaZbanka;
    if (s.Currency)
        p.An = {s.Bank, s.BankAcc, s.Valuta, s.Num, s.Branch};
    else
        p.An = {s.Bank, s.BankAcc, s.Num, s.Branch, ""};
    return p;
}

// Text that does not parse as a document date is returned unchanged, so an odd stored value still
// reaches the screen instead of turning blank or failing the whole read.
std::string DottedDate(const std::string& stored) {
    const auto d = ledger::ParseDocumentDate(stored);
    return d ? ledger::FormatDocumentDate(*d) : stored;
}

// A table name cannot be a bound value in SQL, so it is joined into the query text. It comes from
// these constants, while the bank, account, number and year are bound.
const char* Statements(bool currency) {
    return currency ? "DBSys.ABankIzvl" : "DBSys.ABankIzvlLv";
}
const char* Rows(bool currency) {
    return currency ? "DBSys.ABankReds" : "DBSys.ABankRedsLv";
}

} // namespace

// Numbering restarts at 1 on each call, whatever records already holds, and the header has to go
// in first because it takes No 1.
void AppendStatementRecords(const StatementEntry& s, data::DataSet& records) {
    std::int64_t no = 1;
    sr::HeaderWriter header(s.Currency ? sr::kCurrencyHeader : sr::kLevaHeader);
    header.SetBank(s.Bank)
        .SetBankAcc(s.BankAcc)
        .SetDataIzv(s.DataIzv)
        .SetDataPosl(s.DataPosl)
        .SetNum(s.Num)
        .SetValuta(s.Valuta)
        .SetKurs(s.Currency ? s.Kurs : "1");
    records.AppendRecord({no++, header.TipRec(), header.Sud()});
    // The opposite side carries only its account; its analytic places are left as a new RowAccount
    // has them.
    data::RowAccount other;
    other.Sm = s.SmetkaZobsta;
    const data::RowAccount bankPath = BankPath(s);
    for (std::size_t i = 0; i < s.Lines.size(); ++i) {
        const StatementLine& line = s.Lines[i];
        // The statement's side is the reverse of the bank account's. A line "D" with SumDt 50 is
        // money paid out, so the general account is debited and the bank path credited. Anything
        // other than "D" is treated as a receipt and gets the bank path on the debit side.
        const bool paidOut = line.Dt_Kt == "D";
        const data::RowAccount& dt = paidOut ? other : bankPath;
        const data::RowAccount& kt = paidOut ? bankPath : other;
        // The line number within the statement is one less than the record number: the first line
        // has Red 1 and goes out as No 2.
        const auto red = static_cast<double>(i + 1);
        if (s.Currency) {
            sr::CurrencyLineWriter w;
            w.SetBank(s.Bank)
                .SetBankAcc(s.BankAcc)
                .SetDataIzv(s.DataIzv)
                .SetDataPosl(s.DataPosl)
                .SetNum(s.Num)
                .SetValuta(s.Valuta)
                .SetRed(red)
                .SetText(line.Text)
                .SetSumDtText(AmountText(line.SumDt))
                .SetSumKtText(AmountText(line.SumKt))
                .SetKolDtText(AmountText(line.KolDt))
                .SetKolKtText(AmountText(line.KolKt))
                .SetKurs(s.Kurs)
                .SetDtPath(dt)
                .SetKtPath(kt)
                .SetDt_Kt(line.Dt_Kt);
            records.AppendRecord({no++, w.TipRec(), w.Sud()});
        } else {
            // A leva row carries no quantities, so KolDt and KolKt of the line are not sent, and
            // its rate is the constant "1" whatever Kurs holds.
            sr::LevaLineWriter w;
            w.SetBank(s.Bank)
                .SetBankAcc(s.BankAcc)
                .SetDataIzv(s.DataIzv)
                .SetDataPosl(s.DataPosl)
                .SetNum(s.Num)
                .SetValuta(s.Valuta)
                .SetRed(red)
                .SetText(line.Text)
                .SetSumDtText(AmountText(line.SumDt))
                .SetSumKtText(AmountText(line.SumKt))
                .SetKurs("1")
                .SetDtPath(dt)
                .SetKtPath(kt)
                .SetDt_Kt(line.Dt_Kt);
            records.AppendRecord({no++, w.TipRec(), w.Sud()});
        }
    }
}

// An empty list means the account has no matching statements, while nullopt means the read failed.
// Callers have to keep the two apart.
std::optional<std::vector<StatementListItem>> ReadStatementList(bool currency,
                                                                const std::string& bank,
                                                                const std::string& bankAcc,
                                                                std::optional<int> year) {
    std::unique_ptr<data::MemTable> rows;
    const std::string order = currency ? "DataIzv, WidValuta, Num" : "DataIzv, Num";
    // The value for :g is added under the same test that puts the Godina condition into the text,
    // so the query and its values stay matched.
    common::SqlValues values = {{"b", bank}, {"a", bankAcc}};
    if (year)
        values.push_back({"g", *year});
    if (!common::ServerSqlTable(std::string("SELECT DataIzv, Num FROM ") + Statements(currency) +
                                    " WHERE " + (year ? "Godina = :g AND " : "") +
                                    "Bank = :b AND BankAcc = :a ORDER BY " + order,
                                values, 0, rows) ||
        !rows)
        return std::nullopt;
    std::vector<StatementListItem> list;
    for (rows->First(); !rows->Eof(); rows->Next())
        list.push_back({DottedDate(rows->FieldByName("DataIzv").AsString()),
                        rows->FieldByName("Num").AsString()});
    return list;
}

// Only the presence of a row matters. The result has three states, and an optional holding false
// still tests as true, so a caller must check for nullopt first and then look at the value inside.
std::optional<bool> StatementNumberUsed(bool currency, const std::string& bank,
                                        const std::string& bankAcc, const std::string& num,
                                        int year) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(std::string("SELECT 1 AS Found FROM ") + Statements(currency) +
                                    " WHERE Bank = :b AND BankAcc = :a AND Num = :n AND "
                                    "Godina = :g",
                                {{"b", bank}, {"a", bankAcc}, {"n", num}, {"g", year}}, 0, rows) ||
        !rows)
        return std::nullopt;
    rows->First();
    return !rows->Eof();
}

// Rows are read first and the header second, in two separate calls. If either fails, the whole
// result is nullopt. A header that is merely absent is no failure: HeaderFound stays false and the
// rows are still returned.
std::optional<StoredStatement> ReadStoredStatement(bool currency, const std::string& bank,
                                                   const std::string& bankAcc, int year,
                                                   const std::string& num) {
    // Both queries share this key and the condition below, so the rows and the header belong to
    // the same statement.
    const common::SqlValues key = {{"g", year}, {"b", bank}, {"a", bankAcc}, {"n", num}};
    const std::string where = " WHERE Godina = :g AND Bank = :b AND BankAcc = :a AND Num = :n";
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(std::string("SELECT * FROM ") + Rows(currency) + where +
                                    " ORDER BY Red",
                                key, 0, rows) ||
        !rows)
        return std::nullopt;
    StoredStatement s;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        StoredLine line;
        line.Text = rows->FieldByName("Text").AsString();
        // The stored side is the bank account's: "D" was entered in the credit column.
        const bool received = core::Trim(rows->FieldByName("Dt_Kt").AsString()) == "D";
        // This undoes the reversal made when the statement was sent. A stored "D" with Sum 100
        // becomes "K" with SumKt 100 and SumDt 0. Any other stored side, an empty one included,
        // becomes "D" and fills the debit column.
        line.Dt_Kt = std::string(1, received ? 'K' : 'D');
        const double sum = rows->FieldByName("Sum").AsFloat();
        // The quantity is read for currency rows only; a leva line keeps 0 in both quantity
        // columns.
        const double kol = currency ? rows->FieldByName("Kol").AsFloat() : 0;
        (line.Dt_Kt == "K" ? line.SumKt : line.SumDt) = sum;
        (line.Dt_Kt == "K" ? line.KolKt : line.KolDt) = kol;
        line.Red = static_cast<int>(rows->FieldByName("Red").AsInteger());
        line.Done = core::Trim(rows->FieldByName("Done").AsString());
        line.Sar1 = rows->FieldByName("SAR1").AsLargeInt();
        line.Sar2 = rows->FieldByName("SAR2").AsLargeInt();
        s.Lines.push_back(std::move(line));
    }
    std::unique_ptr<data::MemTable> head;
    if (!common::ServerSqlTable(std::string("SELECT * FROM ") + Statements(currency) + where, key,
                                0, head) ||
        !head)
        return std::nullopt;
    // Only the first record found is used as the header.
    head->First();
    if (!head->Eof()) {
        s.HeaderFound = true;
        s.DataIzv = DottedDate(head->FieldByName("DataIzv").AsString());
        s.DataPosl = DottedDate(head->FieldByName("DataPosl").AsString());
        // In leva, WidValuta stays empty and ValKurs stays 0, so neither may be read as a real
        // currency or rate there.
        if (currency) {
            s.WidValuta = head->FieldByName("WidValuta").AsString();
            s.ValKurs = head->FieldByName("ValKurs").AsFloat();
        }
    }
    return s;
}

} // namespace bank
