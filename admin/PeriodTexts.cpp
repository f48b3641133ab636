// Stored dates shown and the years offered by the period windows.
#include "admin/PeriodTexts.h"

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace admin {

std::string ShownStoredDate(const std::string& stored) {
    const std::string t = core::Trim(stored);
    if (const auto d = core::FromIso(t))
        return core::DateToStr(*d);
    return t;
}

std::vector<std::string> RecentYears() {
    const int year = core::DecodeDate(core::Date()).year;
    std::vector<std::string> years;
    for (int y = year + 1; y >= year - 6; --y)
        years.push_back(std::to_string(y));
    return years;
}

} // namespace admin
