// The order numbers typed for a reversal or deletion: items separated by commas, each a number
// or a range "a-b" of every number from a to b (none when b < a).
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace contracts {

// The numbers in order; nullopt for a range whose ends are not numbers, whose end has more than
// nine digits, or that would give more than 10,000 numbers in all.
std::optional<std::vector<std::string>> ParseOrderNumbers(const std::string& text);

} // namespace contracts
