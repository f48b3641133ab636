// The trade reports' one table of targets: each names a row of the feature table, once, and that
// row reaches it after the registration.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "reports/trade/TradeReportFeatures.h"

namespace trade {
namespace trade_report_targets_test {

TEST(TradeReportTargets, EachTableTargetIsAFeatureRowAndBuilt) {
    RegisterTradeReportFeatures();
    std::set<std::string> targets;
    for (const features::ProcedureEntry& e : TradeReportProcedures()) {
        EXPECT_TRUE(targets.insert(e.Target).second) << e.Target << " is in the table twice";
        EXPECT_NE(e.Run, nullptr) << e.Target;
    }
    std::set<std::string> rows;
    for (const features::FeatureRow& r : features::FeatureTable::Builtin().Rows()) {
        if (!targets.count(r.Target))
            continue;
        rows.insert(r.Target);
        EXPECT_TRUE(features::FeatureTargetBuilt(r)) << r.Source << ": " << r.Target;
    }
    EXPECT_EQ(rows, targets) << "a target of the table that no feature row names";
}

} // namespace trade_report_targets_test
} // namespace trade
