// The texts the period windows show: the stored dates in the user's form and the list of
// accounting years to choose from.
#pragma once
#include <string>
#include <vector>

namespace admin {

// A stored date ("2026-03-01") as "01.03.2026"; another text trimmed, as it is.
std::string ShownStoredDate(const std::string& stored);

// The years from next year down to six years back, newest first (eight).
std::vector<std::string> RecentYears();

} // namespace admin
