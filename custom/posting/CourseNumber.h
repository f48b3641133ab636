// The number of a production course as typed: whole digits only, since it names the course's
// rows and documents.
#pragma once
#include <algorithm>
#include <string>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace custom {

// The trimmed number; core::Error "Невалиден номер на курс!" when it is not a whole number.
inline std::string CheckedCourseNumber(const std::string& text) {
    const std::string n = core::Trim(text);
    if (n.empty() || n.size() > 18 ||
        !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw core::Error("Невалиден номер на курс!");
    return n;
}

} // namespace custom
