// What the line dialogs share: the session's masks with their defaults and the strict reading
// of a number typed into a quantity, price or amount field.
#pragma once
#include <string>

namespace documents::line_entry {

std::string AmountMask();
std::string QuantityMask();
std::string PriceMask();
std::string RateMask();

// Digits with separators and a sign only ("abc" or "12x" is not a number, though the tolerant
// reader would give 0 or 12); an empty field reads as 0; at most 1e12 in size.
bool Number(const std::string& text, double& value);

} // namespace documents::line_entry
