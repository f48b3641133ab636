// The balance tables built over a session, with the previous year carried for a year not opened
// yet.
#include "ledger/ReportSaldoTables.h"

#include "common/ClientSession.h"
#include "ledger/posting/SaldoTables.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/MessageDialog.h"

namespace ledger {

using namespace common;

namespace {

// Set while the previous year's tables of that builder are built and not carried yet.
bool pathLastYear = false, accountsLastYear = false, assetsLastYear = false;

// With working year 2024 the year 2025 passes, while 2026 shows the message and returns true, on
// which the callers stop.
bool YearTooLate(int year) {
    if (year <= common::CurrentSession().WorkYear + 1)
        return false;
    ui::ShowPlainMessage("Счетоводна година: " + std::to_string(common::CurrentSession().WorkYear) +
                         "\n\rГодина документа: " + std::to_string(year) + "?!?");
    return true;
}

// A build with lastYear fills the "_LastYear" tables and raises the builder's flag. The next build
// without it fills the plain tables and, finding the flag raised, lowers it and carries the
// previous year over. The carry must come last, since it needs both pairs of tables.
void Build(data::Session& db, int year, bool qty, bool lastYear,
           const ledger::SaldoSelection& selection, bool& flag) {
    ledger::BuildSaldoPair(db, lastYear ? "_LastYear" : "", year, qty, selection);
    if (lastYear) {
        flag = true;
        return;
    }
    if (flag) {
        flag = false;
        ledger::CarryPreviousYear(db);
    }
}

// The added condition gets its own parentheses, so an OR inside it cannot escape the AND: "Smetka
// = ?" with "An1 = '5' OR An1 = '6'" stays limited to the account. A blank text adds nothing.
ledger::SaldoSelection WithExtra(ledger::SaldoSelection s, const std::string& extra) {
    if (!core::Trim(extra).empty())
        s.Condition += (s.Condition.empty() ? "" : " AND ") + std::string("(") + extra + ")";
    return s;
}

} // namespace

void BuildSaldoTables(data::Session& Db, int Year, const std::string& Acc, const std::string& An1,
                      const std::string& An2, const std::string& An3, const std::string& An4,
                      const std::string& An5, bool Qty, bool LastYear,
                      const std::string& ExtraWhere) {
    if (YearTooLate(Year))
        return;
    // The inner call gets the working year itself, so the recursion ends after one step. It has to
    // run before the build below, which finds the flag raised and carries the totals.
    if (Year == common::CurrentSession().WorkYear + 1)
        BuildSaldoTables(Db, Year - 1, Acc, An1, An2, An3, An4, An5, Qty, true, ExtraWhere);
    ledger::SaldoSelection s{"Smetka = ?", {Acc}};
    const std::string codes[] = {An1, An2, An3, An4, An5};
    // Each mark and its value are added together to keep them in the same order. An1 "5" and An3
    // "7" give "Smetka = ? AND An1 = ? AND An3 = ?" with the values Acc, 5, 7.
    for (int k = 0; k < 5; ++k)
        if (!codes[k].empty()) {
            s.Condition += " AND An" + std::to_string(k + 1) + " = ?";
            s.Values.emplace_back(codes[k]);
        }
    Build(Db, Year, Qty, LastYear, WithExtra(s, ExtraWhere), pathLastYear);
}

void BuildSaldoTablesForAccounts(data::Session& Db, int Year,
                                 const std::vector<std::string>& Accounts, bool Qty, bool LastYear,
                                 const std::string& ExtraWhere) {
    if (YearTooLate(Year))
        return;
    if (Year == common::CurrentSession().WorkYear + 1)
        BuildSaldoTablesForAccounts(Db, Year - 1, Accounts, Qty, true, ExtraWhere);
    ledger::SaldoSelection s;
    for (const auto& a : Accounts) {
        s.Condition += (s.Condition.empty() ? "" : " OR ") + std::string("Smetka = ?");
        s.Values.emplace_back(a);
    }
    // An empty list of accounts must select nothing, hence the false condition. Otherwise the ORs
    // are enclosed, so that an extra condition applies to all the accounts and not just to the
    // last.
    s.Condition = s.Condition.empty() ? "0 = 1" : "(" + s.Condition + ")";
    Build(Db, Year, Qty, LastYear, WithExtra(s, ExtraWhere), accountsLastYear);
}

// Unlike the other two builders, it shows no message for a later year and still builds the tables.
void BuildAssetSaldoTables(data::Session& Db, int Year, bool LastYear,
                           std::unique_ptr<data::MemTable>* Res) {
    if (Year == common::CurrentSession().WorkYear + 1)
        BuildAssetSaldoTables(Db, Year - 1, true, nullptr);
    // For a year beyond the next one a local flag is passed, so that build neither carries a
    // previous year nor uses up a pending assetsLastYear.
    const bool previous = Year <= common::CurrentSession().WorkYear + 1;
    ledger::SaldoSelection s{"Smetka >= '20' AND Smetka <= '29'", {}, true};
    bool noCarry = false;
    Build(Db, Year, false, LastYear, s, previous ? assetsLastYear : noCarry);
    // The copy is taken after the carry, so it includes the opening totals; the inner call for the
    // previous year passes null and makes none.
    if (Res)
        data::CreateClientDataSetFromTable(Db, *Res, "Sald_A", true, "Temp", true);
}

// Any table object already held is replaced. When Active is false the caller has to open the new
// one.
void OpenSaldoTable(data::Session& Db, std::unique_ptr<data::Table>& Table, bool Active) {
    Table = std::make_unique<data::Table>(Db, "Temp", "Sald_A");
    if (Active)
        Table->Open();
}

} // namespace ledger
