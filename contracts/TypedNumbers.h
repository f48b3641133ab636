// A number as a user types it into a contract window: digits with "," or "." before the
// decimals, an optional sign, blanks around.
#pragma once
#include <optional>
#include <string>

namespace contracts {

// The number, or none for a text that is no number (an empty one included).
std::optional<double> TypedNumber(const std::string& text);

} // namespace contracts
