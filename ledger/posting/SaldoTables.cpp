// Building and carrying the temporary balance tables.
#include "ledger/posting/SaldoTables.h"

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/TurnoverAccumulation.h"
#include "platform/core/Error.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

// One column list serves as the primary key, the insert list and the conflict target.
// CarryPreviousYear depends on this, since ON CONFLICT must name the columns of a unique key
// exactly.
constexpr const char* kKey = "Smetka, AN1, AN2, AN3, AN4, AN5";

// The order here must stay that of Sums(): BuildSaldoPair pairs the two lists by position in
// INSERT ... SELECT, so a swapped pair would store debits as credits without an error.
std::string MonthColumns() {
    std::string out = "DtNach, KtNach";
    for (int m = 1; m <= 12; ++m)
        out += ", DtM" + std::to_string(m) + ", KtM" + std::to_string(m);
    return out;
}

std::string Sums() {
    std::string out = "SUM(DtNach), SUM(KtNach)";
    for (int m = 1; m <= 12; ++m)
        out += ", SUM(DtM" + std::to_string(m) + "), SUM(KtM" + std::to_string(m) + ")";
    return out;
}

// Drops what an earlier run left under the name. The path columns are NOT NULL with '' for an
// empty level, because SQLite treats NULLs in a key as distinct and the same path could then be
// stored twice.
void CreateTable(data::Session& db, const std::string& name) {
    const std::string t = db.QualifiedName("Temp", name);
    db.Db().Execute("DROP TABLE IF EXISTS " + t);
    std::string cols = "Smetka VARCHAR(20) NOT NULL";
    for (int i = 1; i <= 5; ++i)
        cols += ", AN" + std::to_string(i) + " VARCHAR(30) NOT NULL DEFAULT ''";
    cols += ", DtNach REAL NOT NULL DEFAULT 0, KtNach REAL NOT NULL DEFAULT 0";
    for (int m = 1; m <= 12; ++m)
        cols += ", DtM" + std::to_string(m) + " REAL NOT NULL DEFAULT 0, KtM" + std::to_string(m) +
                " REAL NOT NULL DEFAULT 0";
    db.Db().Execute("CREATE TABLE " + t + " (" + cols + ", PRIMARY KEY (" + kKey + "))");
}

} // namespace

void BuildSaldoPair(data::Session& db, const std::string& suffix, int year, bool qty,
                    const SaldoSelection& selection) {
    const std::string a = "Sald_A" + suffix, d = "Sald_D" + suffix;
    CreateTable(db, a);
    CreateTable(db, d);
    const std::string stem = qty ? "S_AMK" : "S_AMS";
    for (const auto& [array, name] :
         {std::pair{DocumentArray::Archive, a}, std::pair{DocumentArray::Daily, d}}) {
        // The parentheses keep an OR inside the condition from reaching past the year test that
        // follows it.
        const std::string where =
            selection.Condition.empty() ? "" : "(" + selection.Condition + ") AND ";
        // With ThreeLevels the constants '' stand in for levels 4 and 5 and the grouping stops at
        // An3, so paths that differ below the third level add up into one row.
        db.Db().Execute("INSERT INTO " + db.QualifiedName("Temp", name) + " (" + kKey + ", " +
                            MonthColumns() + ") SELECT Smetka, An1, An2, An3, " +
                            (selection.ThreeLevels ? "'', '', " : "An4, An5, ") + Sums() +
                            " FROM " + ArrayTable(array, stem) + " WHERE " + where +
                            "Godina = " + std::to_string(year) + " GROUP BY Smetka, An1, An2, An3" +
                            (selection.ThreeLevels ? "" : ", An4, An5"),
                        selection.Values);
    }
    const auto r =
        AccumulateTurnoverTables(db.Db(), db.SchemaName("Temp"), a, db.SchemaName("Temp"), d);
    if (!r.Ok)
        throw core::Error("Грешка при натрупване на оборотите в " + a);
}

// Needs Sald_A and Sald_A_LastYear built beforehand. Debit and credit are carried apart: an
// opening debit of 100, a debit turnover of 50 and a credit turnover of 30 give DtNach 150 and
// KtNach 30, not a net 120.
void CarryPreviousYear(data::Session& db) {
    const std::string a = db.QualifiedName("Temp", "Sald_A");
    const std::string last = db.QualifiedName("Temp", "Sald_A_LastYear");
    std::string dt = "DtNach", kt = "KtNach";
    for (int m = 1; m <= 12; ++m) {
        dt += " + DtM" + std::to_string(m);
        kt += " + KtM" + std::to_string(m);
    }
    data::Transaction tx(db.Db());
    // The months are not in the column list, so an existing path keeps its turnovers and a new one
    // starts from the zero defaults. SQLite needs the WHERE true, or it would read ON as a join
    // condition of the SELECT.
    db.Db().Execute("INSERT INTO " + a + " (" + kKey + ", DtNach, KtNach) SELECT " + kKey + ", " +
                    dt + ", " + kt + " FROM " + last + " WHERE true ON CONFLICT (" + kKey +
                    ") DO UPDATE SET DtNach = excluded.DtNach, KtNach = excluded.KtNach");
    tx.Commit();
}

} // namespace ledger
