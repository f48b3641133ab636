// The blank check and today's text of the headers' date fields.
#include "warehouse/HeaderDates.h"

#include "platform/core/Clock.h"
#include "platform/core/Format.h"

namespace warehouse {

bool DateFieldBlank(const std::string& text) {
    for (char c : text)
        if (c >= '0' && c <= '9')
            return false;
    return true;
}

std::string TodayDateText() {
    return core::FormatDateTime("dd.mm.yyyy", core::Date());
}

} // namespace warehouse
