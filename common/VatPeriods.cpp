// The VAT period of a date, asked through the server.
#include "common/VatPeriods.h"

#include "common/ServerAccess.h"
#include "platform/core/Format.h"

namespace common {

namespace {

// Looks up a VAT period with one parameterised query on the server. The lookup and the call asked
// ahead share the same text, values and field, so they must change together.
constexpr int kNoPeriod = -999;
const char* const kSql = "SELECT PID FROM DBSys.DDS_Period WHERE PStart <= :d AND PFinish >= :d "
                         "ORDER BY PYear, PID";

SqlValues DateValues(core::DateTime Date) {
    return {{"d", core::ToIsoDate(Date)}};
}

} // namespace

net::BatchedCall VatPeriodRead(core::DateTime Date) {
    return ServerSqlFieldsRead(kSql, DateValues(Date), "PID");
}

int FindVatPeriod(core::DateTime Date) {
    std::string res;
    // A failed read, an empty value and a text that is no number all end as kNoPeriod.
    if (!ServerSqlFields(kSql, DateValues(Date), "PID", res) || res.empty())
        return kNoPeriod;
    return core::TryStrToInt(res).value_or(kNoPeriod);
}

} // namespace common
