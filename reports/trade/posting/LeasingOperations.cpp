// The leasing reports' operations: the instalments due in a period (DogovoriLizing_Period) and
// the leases granted in a month (Zadyljeniq_Lizing). The firm keeps no leasing contracts yet, so
// both answer that there are no rows.
#include <string>

#include "platform/data/DataStream.h"
#include "reports/trade/posting/TradeOperations.h"
#include "server/api/OperationRights.h"

namespace trade {

namespace leasing_operations {

bool DogovoriLizing_Period(const server::CallContext& /*ctx*/, server::FirmSession& /*firm*/,
                           const std::string& /*DataB*/, const std::string& /*DataE*/,
                           data::Bytes& RSStream, std::int64_t& RsSize, std::int64_t& RsIdx) {
    RSStream.clear();
    RsSize = RsIdx = 0;
    return false;
}

bool Zadyljeniq_Lizing(const server::CallContext& /*ctx*/, server::FirmSession& /*firm*/,
                       const std::int32_t& /*Godina*/, const std::int32_t& /*Mesec*/,
                       const std::int32_t& /*Kod*/, data::Bytes& RSStream, std::int64_t& RsSize,
                       const std::int64_t& /*RsIdx*/) {
    RSStream.clear();
    RsSize = 0;
    return false;
}

} // namespace leasing_operations

void RegisterLeasingOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::DogovoriLizing_Period>(
        &leasing_operations::DogovoriLizing_Period,
        server::RightsOfFeatures({"ReportLeasingDueDates"}));
    registry.Register<op::Zadyljeniq_Lizing>(&leasing_operations::Zadyljeniq_Lizing,
                                             server::RightsOfFeatures({"ReportLeasesGranted"}));
}

} // namespace trade
