// Text form of numbers, money and dates under the process format settings, never the machine's
// locale: the number and date pattern languages and the matching text-to-value conversions.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

namespace core {

struct FormatSettings {
    std::string CurrencyString = "лв";
    int CurrencyFormat = 3; // 0 "лв1", 1 "1лв", 2 "лв 1", 3 "1 лв"
    int NegCurrFormat = 8;  // 0..15; 8 is "-1 лв"
    int CurrencyDecimals = 2;
    char DateSeparator = '.';
    char TimeSeparator = ':';
    std::string ShortDateFormat = "dd.MM.yyyy";
    std::string LongDateFormat = "dd.MM.yyyy";
    char DecimalSeparator = '.';
    char ThousandSeparator = ' ';
    std::string ShortTimeFormat = "HH:mm";
    std::string LongTimeFormat = "HH:mm:ss";
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    std::array<std::string, 12> ShortMonthNames{"яну", "фев", "март", "апр", "май", "юни",
                                                "юли", "авг", "сеп",  "окт", "ное", "дек"};
    std::array<std::string, 12> LongMonthNames{"януари",    "февруари", "март",    "април",
                                               "май",       "юни",      "юли",     "август",
                                               "септември", "октомври", "ноември", "декември"};
    // Index 0 is Sunday.
    std::array<std::string, 7> ShortDayNames{"нд", "пн", "вт", "ср", "чт", "пт", "сб"};
    std::array<std::string, 7> LongDayNames{"неделя",    "понеделник", "вторник", "сряда",
                                            "четвъртък", "петък",      "събота"};
    // Two-digit years fall within the hundred years starting this many years before today.
    int TwoDigitYearCenturyWindow = 50;
};

// The settings every conversion uses unless given others; they hold the values above from start.
FormatSettings& ProcessFormatSettings();
// Puts back decimal ".", short date "dd.mm.yyyy", date separator "." and thousands " ".
// Writes only what differs, so calling it while other threads format is harmless.
void SetDotFormatSettings();

// Number patterns: 0 # . , E+ E- 'text' "text", up to three sections "positive;negative;zero".
// A blank between digit placeholders ("# ##0.00") groups thousands like ",". Rounds half away
// from zero on the decimal value. An empty pattern gives FloatToStr.
std::string FormatFloat(std::string_view pattern, double value,
                        const FormatSettings& fs = ProcessFormatSettings());
std::string FormatFloat(std::string_view pattern, Currency value,
                        const FormatSettings& fs = ProcessFormatSettings());
// Money with the currency string: "1 234.50 лв", "-1.00 лв".
std::string FormatCurrency(double value, const FormatSettings& fs = ProcessFormatSettings());
std::string FormatCurrency(Currency value, const FormatSettings& fs = ProcessFormatSettings());

// Up to 15 significant digits, no grouping; scientific beyond 15 integer digits or below 0.00001
// ("1E20", "1E-6"). NaN and infinities give "NAN", "INF", "-INF".
std::string FloatToStr(double value, const FormatSettings& fs = ProcessFormatSettings());
// [blanks][sign]digits[decimal separator digits][E[sign]digits][blanks]; no grouping.
// StrToFloat throws ConversionError naming the text.
double StrToFloat(std::string_view text, const FormatSettings& fs = ProcessFormatSettings());
std::optional<double> TryStrToFloat(std::string_view text,
                                    const FormatSettings& fs = ProcessFormatSettings());

std::string IntToStr(std::int64_t value);
// [blanks][sign]digits, or hexadecimal after "$" or "0x"; no trailing characters.
int StrToInt(std::string_view text);
std::optional<int> TryStrToInt(std::string_view text);
std::int64_t StrToInt64(std::string_view text);
std::optional<std::int64_t> TryStrToInt64(std::string_view text);

// Date patterns: d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz t tt c
// am/pm a/p ampm, "/" and ":" for the separators, 'text' "text"; letters in any case. An m or mm
// after h or hh (literals between) is minutes. An empty pattern is "c".
std::string FormatDateTime(std::string_view pattern, DateTime value,
                           const FormatSettings& fs = ProcessFormatSettings());
std::string DateToStr(DateTime value, const FormatSettings& fs = ProcessFormatSettings());
std::string TimeToStr(DateTime value, const FormatSettings& fs = ProcessFormatSettings());
// The date, then the time when it is not midnight.
std::string DateTimeToStr(DateTime value, const FormatSettings& fs = ProcessFormatSettings());

// Day, month and year in the order of the short date format, with the date separator; the year
// may be two digits (century window) or left out (this year). Throw ConversionError naming the
// text.
DateTime StrToDate(std::string_view text, const FormatSettings& fs = ProcessFormatSettings());
std::optional<DateTime> TryStrToDate(std::string_view text,
                                     const FormatSettings& fs = ProcessFormatSettings());
// h:mm[:ss[.zzz]] with an optional AM/PM.
DateTime StrToTime(std::string_view text, const FormatSettings& fs = ProcessFormatSettings());
std::optional<DateTime> TryStrToTime(std::string_view text,
                                     const FormatSettings& fs = ProcessFormatSettings());
// A date, a date and a time after blanks, or a time alone.
DateTime StrToDateTime(std::string_view text, const FormatSettings& fs = ProcessFormatSettings());
std::optional<DateTime> TryStrToDateTime(std::string_view text,
                                         const FormatSettings& fs = ProcessFormatSettings());

} // namespace core
