// The date fields of the warehouse documents' headers: whether a masked date holds no digit, and
// today's date as the "+" key types it.
#pragma once
#include <string>

namespace warehouse {

// True when the text of a masked date field ("__.__.____") holds no digit.
bool DateFieldBlank(const std::string& text);
// Today as "dd.mm.yyyy".
std::string TodayDateText();

} // namespace warehouse
