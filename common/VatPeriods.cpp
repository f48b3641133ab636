// The VAT period of a date on both paths.
#include "common/VatPeriods.h"

#include "common/LocalSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TDataSnapClient_Frm.h"

namespace common {

namespace {

constexpr int kNoPeriod = -999;
const char* const kSql = "SELECT PID FROM DBSys.DDS_Period WHERE PStart <= :d AND PFinish >= :d "
                         "ORDER BY PYear, PID";

} // namespace

int FindVatPeriod(core::DateTime Date) {
    const std::string iso = core::ToIsoDate(Date);
    if (ServerMode) {
        std::string res;
        if (!ServerSqlFields(kSql, {{"d", iso}}, "PID", res) || res.empty())
            return kNoPeriod;
        return core::TryStrToInt(res).value_or(kNoPeriod);
    }
    data::Session* db = LocalSession();
    if (!db || !db->Db().TableExists("DBSys", "DDS_Period"))
        return kNoPeriod;
    auto st = db->Db().Prepare("SELECT PID FROM DBSys.DDS_Period WHERE PStart <= ?1 AND "
                               "PFinish >= ?1 ORDER BY PYear, PID");
    st.Bind({iso});
    if (!st.Step())
        return kNoPeriod;
    return static_cast<int>(st.ColumnValue(0).AsLargeInt());
}

} // namespace common
