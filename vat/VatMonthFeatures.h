// The registrations of the VAT month closing and the small monthly procedures beside it.
#pragma once
#include <set>
#include <string>

namespace vat {

// The closing 2/891/891, the closed months 3/308/898, the monthly procedures of 2/810, the
// order-number prompt 3/313/814, the mail-package check 1/805/896 and the document kind 999.
void RegisterVatMonthFeatures();

// The feature targets registered above.
const std::set<std::string>& BuiltVatMonthTargets();

} // namespace vat
