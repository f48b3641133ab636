// The order of two version numbers ("5.0.12.45").
#pragma once
#include <string_view>

namespace common {

// 1 when A is a later version than B, -1 when earlier, 0 when equal. The "."-separated parts
// compare by value from the left; a missing or empty part counts as 0 ("1.2" equals "1.2.0").
int CompareVersionStrings(std::string_view A, std::string_view B);

} // namespace common
