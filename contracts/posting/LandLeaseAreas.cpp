// The used areas of the lease contracts.
#include "contracts/posting/LandLeaseAreas.h"

#include "contracts/posting/LeaseContractPosting.h"
#include "platform/core/Text.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"

namespace contracts {

namespace {

bool LandLeaseUsedAreas(const server::CallContext&, server::FirmSession& firm,
                        const std::int32_t& Year, const std::string& Municipality,
                        const std::string& Massif, data::Bytes& ResStream, std::int64_t& ResSize) {
    ResStream.clear();
    ResSize = 0;
    if (!firm.LoggedIn())
        return false;
    data::Query q(firm.Data());
    PrepareUsedAreas(q, firm.Data(), Year, Municipality, Massif);
    ResStream = q.SaveResultToBytes({}, true);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    return true;
}

} // namespace

void PrepareUsedAreas(data::Query& q, data::Session& db, int year, const std::string& municipality,
                      const std::string& massif) {
    const bool byLocality = !core::Trim(massif).empty();
    // Every posting counts: the two arrays and the opening quantities are added, never merged.
    const std::string where =
        " WHERE Godina = :y AND Smetka = :s AND " +
        std::string(byLocality ? "An3 = :m" : "substr(An3, 1, length(:m)) = :m");
    const std::string an4 = byLocality ? "An4" : "''";
    const std::string part = "SELECT An3, " + an4 + " AS An4, ";
    q.SetSQL("SELECT An3, An4, SUM(Kol) AS Kol FROM (" + part + "KolDt AS Kol FROM DBSysA.S_MST_A" +
             where + " UNION ALL " + part + "KolDt FROM DBSysD.S_MST_D" + where + " UNION ALL " +
             part + "DtNach FROM DBSysA.S_AMK_A" + where + " UNION ALL " + part +
             "DtNach FROM DBSysD.S_AMK_D" + where + ") GROUP BY An3, An4 ORDER BY An3, An4");
    q.ParamByName("y") = data::Value(year);
    q.ParamByName("s") = data::Value(LandLeaseAccount(db, 1));
    const std::string ob = core::Trim(municipality);
    q.ParamByName("m") = data::Value(byLocality ? ob + "-" + core::Trim(massif) : ob + "-");
}

void RegisterLandLeaseAreaOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::LandLeaseUsedAreas>(
        &LandLeaseUsedAreas, server::RightsOfFeatures({"ReportLandByMunicipality"}));
}

} // namespace contracts
