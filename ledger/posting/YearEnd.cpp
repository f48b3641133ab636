// The year closing on the server: the balances of a year carried into the openings of the next
// by the accounts' year codes (MS_Year of the chart of accounts).
#include <array>
#include <optional>
#include <string>

#include "ledger/posting/DayState.h"
#include "ledger/posting/LedgerOperations.h"
#include "ledger/posting/VatPeriodYears.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/WriterTransaction.h"

namespace ledger {

namespace {

constexpr int kFirstClosedYear = 1900;
constexpr int kLastClosedYear = 9998;

// Year codes: 0 nothing is carried, 8 the balance without analytics, 9 the turnovers with every
// analytic level, 1..4 the turnovers down to that level.
constexpr int kBalanceOnly = 8;
constexpr int kFullAnalytics = 9;

std::string MonthSum(const char* side) {
    std::string out = std::string("s.") + side + "Nach";
    for (int m = 1; m <= 12; ++m)
        out += std::string(" + s.") + side + "M" + std::to_string(m);
    return out;
}

// The openings of year+1 in one archive table (analytics: the table has An1..An5; mark: BelS or
// BelK), replaced by what the year carries. A code 8 account carries its net balance on one
// row without analytics; the others carry the year's debit and credit totals, their analytic
// levels beyond the code's blanked.
void CarryTable(data::Database& d, const std::string& table, bool analytics, const char* mark,
                int year) {
    d.Execute("UPDATE " + table + " SET DtNach = 0, KtNach = 0 WHERE Godina = ?", {year + 1});
    std::string keys = "Smetka", levels;
    if (analytics) {
        for (int k = 1; k <= 5; ++k) {
            const std::string an = "An" + std::to_string(k);
            keys += ", " + an;
            levels += ", CASE WHEN m.MS_Year = " + std::to_string(kFullAnalytics) +
                      (k <= 4 ? " OR m.MS_Year BETWEEN " + std::to_string(k) + " AND 4" : "") +
                      " THEN s." + an + " ELSE '' END AS " + an;
        }
    }
    keys += std::string(", ") + mark;
    const std::string dt = "SUM(" + MonthSum("Dt") + ")", kt = "SUM(" + MonthSum("Kt") + ")";
    const std::string balanceOnly = "MIN(m.MS_Year) = " + std::to_string(kBalanceOnly);
    d.Execute("INSERT INTO " + table + " (Godina, " + keys +
                  ", DtNach, KtNach) SELECT * FROM (SELECT ? AS Godina, s.Smetka" + levels +
                  ", s." + mark + ", CASE WHEN " + balanceOnly + " THEN (CASE WHEN " + dt + " > " +
                  kt + " THEN " + dt + " - " + kt + " ELSE 0 END) ELSE " + dt +
                  " END AS DtNach, CASE WHEN " + balanceOnly + " THEN (CASE WHEN " + kt + " > " +
                  dt + " THEN " + kt + " - " + dt + " ELSE 0 END) ELSE " + kt +
                  " END AS KtNach FROM " + table +
                  " s JOIN DBPelva.MS m ON m.Ms_id = s.Smetka WHERE s.Godina = ? AND "
                  "(m.MS_Year IN (" +
                  std::to_string(kBalanceOnly) + ", " + std::to_string(kFullAnalytics) +
                  ") OR m.MS_Year BETWEEN 1 AND 4) GROUP BY " +
                  (analytics ? "2, 3, 4, 5, 6, 7, 8" : "2, 3") +
                  ") c WHERE c.DtNach <> 0 OR c.KtNach <> 0 ON CONFLICT (Godina, " + keys +
                  ") DO UPDATE SET DtNach = excluded.DtNach, KtNach = excluded.KtNach",
              {year + 1, year});
}

// Closes the year Godina: the archive's openings of Godina+1 become what Godina carries, in
// one transaction, and the months of Godina+1 and Godina+2 get the VAT periods they lack;
// running it again gives the same openings. Only once the daily processing has
// emptied the daily array (state 809 or 810), since the day's turnovers would be left out.
// Needs the administrator or the right of the year closing (2/898/899).
bool EndYear(const server::CallContext& ctx, server::FirmSession& firm,
             const std::int32_t& Godina) {
    if (!firm.LoggedIn() || ctx.FirmId <= 0)
        return false;
    if (!firm.IsAdmin() && !firm.HasRight(2, 898, 899)) {
        firm.LogEvent("EndYearRefused", "без права за приключване на година");
        return false;
    }
    if (Godina < kFirstClosedYear || Godina > kLastClosedYear) {
        firm.LogEvent("EndYearRefused", "невалидна година " + std::to_string(Godina));
        return false;
    }
    server::WriterTransaction tx(firm);
    data::Session& db = tx.Data();
    const auto state = ReadFirmDayState(db);
    if (!state || (*state != kDayDone && *state != kDayExported)) {
        firm.Log("EndYear",
                 "фирма " + std::to_string(ctx.FirmId) + ": не е извършена дневна обработка");
        return false;
    }
    try {
        CarryTable(db.Db(), db.QualifiedName("DbSysA", "S_OV_A"), false, "BelS", Godina);
        CarryTable(db.Db(), db.QualifiedName("DbSysA", "S_AMS_A"), true, "BelS", Godina);
        CarryTable(db.Db(), db.QualifiedName("DbSysA", "S_AMK_A"), true, "BelK", Godina);
        // The new year and the one after it have their VAT periods.
        AddMissingVatPeriods(db.Db(), Godina + 1);
        AddMissingVatPeriods(db.Db(), Godina + 2);
        tx.Commit();
    } catch (const core::Error& e) {
        tx.Rollback();
        firm.Log("EndYear", "фирма " + std::to_string(ctx.FirmId) + ", година " +
                                std::to_string(Godina) + ": " + e.what());
        return false;
    }
    firm.LogEvent("EndYear", std::to_string(Godina));
    return true;
}

} // namespace

void RegisterYearEnd(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::EndYear>(&EndYear);
}

} // namespace ledger
