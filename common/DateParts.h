// The year, month and day of a date as small numbers.
#pragma once
#include <cstdint>

#include "platform/core/DateTime.h"

namespace common {

std::uint16_t YearOfDate(core::DateTime d);
std::uint16_t MonthOfDate(core::DateTime d); // 1..12
std::uint16_t DayOfDate(core::DateTime d);   // 1..31

} // namespace common
