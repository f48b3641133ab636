// The VAT periods of a year, one per calendar month, added where missing.
#include "ledger/posting/VatPeriodYears.h"

#include "platform/core/DateTime.h"
#include "platform/data/Database.h"

namespace ledger {

int AddMissingVatPeriods(data::Database& db, int year) {
    if (year < 1 || year > 9998 || !db.TableExists("DBSys", "DDS_Period"))
        return 0;
    int added = 0;
    for (int month = 1; month <= 12; ++month) {
        const std::string first = core::ToIsoDate(core::EncodeDate(year, month, 1));
        const std::string last =
            core::ToIsoDate(core::EncodeDate(year, month, core::DaysInMonth(year, month)));
        added += static_cast<int>(db.Execute(
            "INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) SELECT ?, ?, ?, ? "
            "WHERE NOT EXISTS (SELECT 1 FROM DBSys.DDS_Period WHERE (PYear = ? AND PID = ?) OR "
            "(PStart <= ? AND PFinish >= ?))",
            {year, month, first, last, year, month, last, first}));
    }
    return added;
}

} // namespace ledger
