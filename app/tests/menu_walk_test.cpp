// The menu walk on a fresh firm, on both roads: the administrator's rights offer every row of the
// feature table, and every row reaches a registered target except the ones listed as not built
// with their reason or as a later issue's. Only the registry is asked; no window is opened.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "app/BuiltFeatures.h"
#include "app/tests/ShellTargetsNotBuilt.h"
#include "common/FeatureRights.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "testing/FirmModes.h"

namespace app {
namespace menu_walk_test {

using features::FeatureRow;

class MenuWalk : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterBuiltFeatures();
    }
};

// A row that would answer "все още не е изградена": its guarding handler, or its window or
// procedure, is not registered.
bool AnswersNotBuilt(const FeatureRow& r) {
    if (!r.Handler.empty() && features::FindFeatureHandler(r.Handler) == nullptr)
        return true;
    return !features::FeatureTargetBuilt(r);
}

TEST_P(MenuWalk, EveryRowOpensOrIsListedWithItsReason) {
    const std::map<std::string, std::string>* lists[] = {&kShellTargetsNotBuilt, &kTargetsNotBuilt,
                                                         &kTargetsOfLaterIssues};
    std::set<std::string> notBuilt;
    int rows = 0;
    for (const FeatureRow& r : features::FeatureTable::Builtin().Rows()) {
        SCOPED_TRACE(r.Source);
        ++rows;
        EXPECT_TRUE(common::UserHasRight(r.Menu1, r.Menu2, r.Feature))
            << "the administrator's menu does not offer the row";
        if (!AnswersNotBuilt(r))
            continue;
        bool listed = false;
        for (const auto* list : lists)
            listed = listed || list->count(r.Target) > 0;
        EXPECT_TRUE(listed) << r.Target << " answers that it is not built and is not listed";
        notBuilt.insert(r.Target);
    }
    EXPECT_EQ(rows, 790);
    // A listed target that has since been built leaves its list.
    for (const auto* list : lists)
        for (const auto& [target, why] : *list)
            EXPECT_TRUE(notBuilt.count(target)) << target << " is built: take it off the list";
}

TEST(MenuWalkLists, EachTargetIsListedOnceWithAReasonOrAnIssue) {
    std::set<std::string> seen;
    for (const auto* list : {&kShellTargetsNotBuilt, &kTargetsNotBuilt, &kTargetsOfLaterIssues})
        for (const auto& [target, why] : *list) {
            EXPECT_TRUE(seen.insert(target).second) << target << " is listed twice";
            EXPECT_FALSE(why.empty()) << target;
        }
    const std::regex tag("F(19[0-9]|2[01][0-9]|22[0-4])");
    for (const auto& [target, issue] : kTargetsOfLaterIssues)
        EXPECT_TRUE(std::regex_match(issue, tag)) << target << ": " << issue;
}

PELVA_BOTH_MODES(MenuWalk);

} // namespace menu_walk_test
} // namespace app
