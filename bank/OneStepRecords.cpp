// The screen-document rows of the one-step bank statements.
#include "bank/OneStepRecords.h"

#include <cstdint>
#include <memory>

#include "bank/posting/OneStepPosting.h"
#include "bank/posting/OneStepStatementRowViews.h"
#include "common/ServerAccess.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"

namespace bank {

namespace {

namespace osr = one_step_rows;

// Reads one side of a line as a path: the account from the field named by sm, the five codes from
// fields whose names are built from the suffix. With "" they are A1 to A5, with "Kt" they are A1Kt
// to A5Kt.
data::RowAccount AccountOf(data::DataSet& lines, const char* sm, const char* suffix) {
    data::RowAccount a;
    a.Sm = lines.FieldByName(sm).AsString();
    for (int i = 0; i < 5; ++i)
        a.An[i] = lines.FieldByName("A" + std::to_string(i + 1) + suffix).AsString();
    return a;
}

} // namespace

// Walks the table from its first row and leaves it at the end, so a caller that needs the current
// line must restore it.
void AppendOneStepRecords(const OneStepHead& head, data::DataSet& lines, data::DataSet& records) {
    std::int64_t no = 1;
    osr::HeaderWriter h;
    h.SetDataSch(head.Date)
        .SetNum(head.Num)
        .SetBank(head.Bank)
        .SetBankAcc(head.BankAcc)
        .SetOldSaldo(head.OldSaldo)
        .SetPrihod(head.Prihod)
        .SetRazhod(head.Razhod)
        .SetNewSaldo(head.NewSaldo);
    if (head.Currency) {
        // The currency head is built on the values h holds at this moment, so the setters of h
        // have to run before this line. It takes the number before no++ below moves on, and so
        // carries the same No as its record.
        osr::CurrencyHeaderWriter c(osr::CurrencyHeaderRow(osr::kCurrencyHeader, no, h.Values()));
        c.SetValuta(head.Valuta).SetKurs(head.Kurs);
        records.AppendRecord({no++, c.TipRec(), c.Sud()});
    } else {
        records.AppendRecord({no++, h.TipRec(), h.Sud()});
    }
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const auto vid = lines.FieldByName("Vid").AsInteger();
        osr::LineWriter w;
        w.SetSmetkaPath(AccountOf(lines, "Smetka", ""))
            .SetSmetkaKTPath(AccountOf(lines, "SmetkaKT", "Kt"))
            .SetVid(vid)
            .SetSuma(lines.FieldByName(vid == kReceiptVid ? "Stoin" : "Stoin2").AsFloat())
            .SetKolDT(lines.FieldByName("KolDT").AsFloat())
            .SetKolKT(lines.FieldByName("KolKT").AsFloat())
            .SetText(lines.FieldByName("Text").AsString())
            .SetRed(lines.FieldByName("Red").AsInteger());
        if (head.Currency) {
            osr::CurrencyLineWriter c(osr::CurrencyLineRow(osr::kCurrencyLine, no, w.Values()));
            c.SetPrih(lines.FieldByName("Prih").AsFloat())
                .SetRazh(lines.FieldByName("Razh").AsFloat());
            records.AppendRecord({no++, c.TipRec(), c.Sud()});
        } else {
            // Vid2 is set for leva only; a currency line adds Prih and Razh to the common values
            // instead.
            w.SetVid2(vid);
            records.AppendRecord({no++, w.TipRec(), w.Sud()});
        }
    }
}

// The register's name is joined into the text because a table name can't be a parameter; the
// account, number and year are bound.
std::optional<bool> OneStepNumberUsed(bool currency, const std::string& bankAcc,
                                      const std::string& num, int year) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT 1 AS Found FROM DBSys." +
                OneStepRegister(currency ? kOneStepCurrencyNed : kOneStepLevaNed) +
                " WHERE BankAcc = :a AND Num = :n AND Godina = :g",
            {{"a", bankAcc}, {"n", num}, {"g", year}}, 0, rows) ||
        !rows)
        return std::nullopt;
    rows->First();
    return !rows->Eof();
}

} // namespace bank
