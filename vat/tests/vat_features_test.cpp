// The VAT subsystem's registration: every target of the feature table's VAT rows that the
// subsystem has built is a VAT row's target and stays registered.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "vat/VatFeatures.h"

namespace vat {
namespace vat_features_test {

TEST(VatFeatures, BuiltTargetsAreRegisteredVatRows) {
    RegisterVatFeatures();
    std::set<std::string> found;
    for (const features::FeatureRow& r : features::FeatureTable::Builtin().Rows()) {
        if (r.Subsystem != "vat" || !BuiltVatTargets().count(r.Target))
            continue;
        found.insert(r.Target);
        EXPECT_TRUE(features::FeatureTargetBuilt(r)) << r.Source << ": " << r.Target;
    }
    EXPECT_EQ(found, BuiltVatTargets());
}

} // namespace vat_features_test
} // namespace vat
