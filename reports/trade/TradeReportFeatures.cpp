// The trade reports under their feature targets.
#include "reports/trade/TradeReportFeatures.h"

#include <string>

#include "features/FeatureRegistry.h"
#include "reports/trade/AdvancesReport.h"

namespace trade {

namespace {

std::string Arg(const features::FeatureCall& call, std::size_t i) {
    return i < call.Args.size() ? call.Args[i].AsString() : std::string();
}

} // namespace

void RegisterTradeReportFeatures() {
    using features::FeatureCall;
    features::RegisterFeatureProcedure("ReportAdvancesReceived",
                                       [](FeatureCall& c) { ReportAdvancesReceived(Arg(c, 0)); });
}

} // namespace trade
