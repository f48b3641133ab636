// Parts and texts of dates as the windows use them: day, month and year read from the
// "dd.mm.yyyy" text, month/day/year and ddmmyyyy texts, the days of a month, and the date with
// the process date separator.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace common {

// From "dd.mm.yyyy" of Date: characters 1-2 the day (1 when not a number), 4-5 the month (1)
// and 7-10 the year (1900).
void DecodeDateDMY(int& Year, int& Month, int& Day, core::DateTime Date);
// The same numbers as decimal texts without leading zeros.
void DecodeDateToStrings(std::string& Year, std::string& Month, std::string& Day,
                         core::DateTime Date);
// "3/5/2021": month, day and year without leading zeros.
std::string DateToMDY(core::DateTime Date);
// "05032021": day and month in two digits, the year in four, no separators.
std::string DateToDDMMYYYY(core::DateTime Date);
// 31, 30, or for February 29 in a leap year (by the rules of 400, 100 and 4) else 28. Month
// is 1..12.
int DaysInMonth(int Month, int Year);
// "05.03.2024": day, month and year joined by the process date separator.
void FormatDateDMY(core::DateTime D, std::string& Res);

} // namespace common
