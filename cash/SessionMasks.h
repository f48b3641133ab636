// The number masks of the logged-in session that the cash windows show amounts, quantities and
// rates with, and the masks used before a session sets them.
#pragma once
#include <string>

namespace cash {

std::string SessionAmountMask();
std::string SessionQuantityMask();
std::string SessionRateMask();

} // namespace cash
