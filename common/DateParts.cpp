// Parts of a date.
#include "common/DateParts.h"

namespace common {

// Decodes the date anew for each part asked and narrows that part to 16 bits; no state is kept.
std::uint16_t YearOfDate(core::DateTime d) {
    return static_cast<std::uint16_t>(core::DecodeDate(d).year);
}
std::uint16_t MonthOfDate(core::DateTime d) {
    return static_cast<std::uint16_t>(core::DecodeDate(d).month);
}
std::uint16_t DayOfDate(core::DateTime d) {
    return static_cast<std::uint16_t>(core::DecodeDate(d).day);
}

} // namespace common
