// The VAT period of a date, asked through the server.
#include "common/VatPeriods.h"

#include "common/ServerAccess.h"
#include "platform/core/Format.h"

namespace common {

namespace {

constexpr int kNoPeriod = -999;
const char* const kSql = "SELECT PID FROM DBSys.DDS_Period WHERE PStart <= :d AND PFinish >= :d "
                         "ORDER BY PYear, PID";

} // namespace

int FindVatPeriod(core::DateTime Date) {
    const std::string iso = core::ToIsoDate(Date);
    std::string res;
    if (!ServerSqlFields(kSql, {{"d", iso}}, "PID", res) || res.empty())
        return kNoPeriod;
    return core::TryStrToInt(res).value_or(kNoPeriod);
}

} // namespace common
