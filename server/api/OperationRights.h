// The feature rights that let a user call an operation. An operation that reads a report's data
// names the features of the feature table whose windows or procedures call it; the dispatch
// refuses a caller who is not an administrator and holds none of their rights.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Error.h"

namespace server {

class FirmSession;

// The right of menu leaf L1/L2/L3 (the user's Prava row).
struct OperationRight {
    int L1 = 0;
    int L2 = 0;
    int L3 = 0;
};

// A call refused because the user holds none of the operation's rights.
class RightError : public core::Error {
public:
    using core::Error::Error;
};

// The rights of every row of the feature table whose target is one of targets. Throws
// core::Error naming a target that no row opens (a renamed window must not leave a gap).
std::vector<OperationRight> RightsOfFeatures(std::initializer_list<std::string_view> targets);
// The rights of the rows of target whose feature number is one of features, where only those
// variants of a window or procedure call the operation. Throws core::Error naming a feature
// that no row of target has.
std::vector<OperationRight> RightsOfFeatureRows(std::string_view target,
                                                std::initializer_list<int> features);
// The rights of every feature of menu group menu1 (the documents: 1), for what every window of
// the group calls.
std::vector<OperationRight> RightsOfMenuGroup(int menu1);
// Both lists in one, each right once.
std::vector<OperationRight> JoinRights(std::vector<OperationRight> a,
                                       const std::vector<OperationRight>& b);

// Throws RightError naming the first feature (its menu text) unless the caller is an
// administrator or holds one of rights.
void CheckOperationRights(FirmSession& firm, const std::string& operation,
                          const std::vector<OperationRight>& rights);

} // namespace server
