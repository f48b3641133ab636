// Number and date formatting and parsing under the process format settings. Nothing here reads
// the C or C++ locale: digits come from std::to_chars/from_chars and hand-written scanners.
#include "platform/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/DateTimeError.h"
#include "platform/core/DecimalDigits.h"
#include "platform/core/Error.h"

namespace core {

using detail::DecimalDigits;

FormatSettings& ProcessFormatSettings() {
    static FormatSettings settings;
    return settings;
}

void SetDotFormatSettings() {
    FormatSettings& s = ProcessFormatSettings();
    if (s.DecimalSeparator != '.')
        s.DecimalSeparator = '.';
    if (s.ShortDateFormat != "dd.mm.yyyy")
        s.ShortDateFormat = "dd.mm.yyyy";
    if (s.DateSeparator != '.')
        s.DateSeparator = '.';
    if (s.ThousandSeparator != ' ')
        s.ThousandSeparator = ' ';
}

namespace {

// ---- shared helpers ----

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view s, std::size_t i, std::string_view word) {
    if (i + word.size() > s.size())
        return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (Lower(s[i + k]) != Lower(word[k]))
            return false;
    return true;
}

// A quoted literal starting at i: its text, and the position after the closing quote.
std::size_t QuotedLiteral(std::string_view s, std::size_t i, std::string_view& text) {
    const std::size_t close = s.find(s[i], i + 1);
    if (close == std::string_view::npos) {
        text = s.substr(i + 1);
        return s.size();
    }
    text = s.substr(i + 1, close - i - 1);
    return close + 1;
}

void AppendNumber(std::string& out, std::int64_t v, std::size_t width) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    const std::size_t len = static_cast<std::size_t>(res.ptr - buf);
    if (len < width)
        out.append(width - len, '0');
    out.append(buf, len);
}

// The whole part's digits of a rounded value ("" when below one).
std::string IntegerDigits(const DecimalDigits& d) {
    std::string s;
    for (int i = 0; i < d.exponent; ++i)
        s.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
    return s;
}

// `count` digits after the point.
std::string FractionDigits(const DecimalDigits& d, int count) {
    std::string s;
    for (int j = 0; j < count; ++j) {
        const int idx = d.exponent + j;
        s.push_back(idx >= 0 && idx < static_cast<int>(d.digits.size()) ? d.digits[idx] : '0');
    }
    return s;
}

void AppendGrouped(std::string& out, const std::string& digits, char separator) {
    const std::size_t len = digits.size();
    for (std::size_t i = 0; i < len; ++i) {
        out.push_back(digits[i]);
        const std::size_t fromRight = len - 1 - i;
        if (fromRight > 0 && fromRight % 3 == 0)
            out.push_back(separator);
    }
}

// ---- number patterns ----

bool IsPlaceholder(char c) {
    return c == '0' || c == '#';
}

bool IsExponent(std::string_view s, std::size_t i) {
    return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

// A blank between two digit placeholders asks for thousands grouping, like ",".
bool IsGroupingBlank(std::string_view s, std::size_t i) {
    return s[i] == ' ' && i > 0 && i + 1 < s.size() && IsPlaceholder(s[i - 1]) &&
           IsPlaceholder(s[i + 1]);
}

struct NumberSection {
    std::string_view text;
    int intPlaces = 0; // digit placeholders before the point
    int minInt = 0;    // whole digits always shown (from the first '0' before the point)
    int maxDec = 0;    // placeholders after the point
    int minDec = 0;    // up to the last '0' after the point
    bool grouping = false;
    bool scientific = false;
    bool expPlus = false;
    int expDigits = 0;
};

NumberSection ParseSection(std::string_view s) {
    NumberSection n;
    n.text = s;
    bool afterPoint = false;
    int firstZero = -1;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '\'' || c == '"') {
            std::string_view ignored;
            i = QuotedLiteral(s, i, ignored);
            continue;
        }
        if (IsExponent(s, i)) {
            n.scientific = true;
            n.expPlus = s[i + 1] == '+';
            i += 2;
            while (i < s.size() && s[i] == '0') {
                ++n.expDigits;
                ++i;
            }
            break; // the rest is literal text
        }
        if (IsPlaceholder(c)) {
            if (!afterPoint) {
                if (c == '0' && firstZero < 0)
                    firstZero = n.intPlaces;
                ++n.intPlaces;
            } else {
                ++n.maxDec;
                if (c == '0')
                    n.minDec = n.maxDec;
            }
        } else if (c == '.') {
            afterPoint = true;
        } else if (c == ',') {
            n.grouping = true;
        } else if (!afterPoint && IsGroupingBlank(s, i)) {
            n.grouping = true;
        }
        ++i;
    }
    n.minInt = firstZero < 0 ? 0 : n.intPlaces - firstZero;
    n.expDigits = std::clamp(n.expDigits, 1, 4);
    return n;
}

void RoundForSection(const NumberSection& n, DecimalDigits& d) {
    if (n.scientific)
        detail::RoundSignificant(d, std::max(1, n.intPlaces + n.maxDec));
    else
        detail::RoundDecimals(d, n.maxDec);
}

// Writes the section with the (already rounded) absolute value; `minus` puts "-" in front.
std::string RenderSection(const NumberSection& n, const DecimalDigits& d, bool minus,
                          const FormatSettings& fs) {
    std::string whole, frac, expText;
    if (n.scientific) {
        const int count = std::max(1, n.intPlaces + n.maxDec);
        DecimalDigits m = d; // mantissa digits as 0.ddd, placed with intPlaces before the point
        const int exp10 = d.IsZero() ? 0 : d.exponent - n.intPlaces;
        m.exponent = n.intPlaces;
        whole = d.IsZero() ? std::string() : IntegerDigits(m);
        frac = FractionDigits(m, std::max(0, count - n.intPlaces));
        if (exp10 < 0)
            expText = "-";
        else if (n.expPlus)
            expText = "+";
        AppendNumber(expText, exp10 < 0 ? -exp10 : exp10, static_cast<std::size_t>(n.expDigits));
    } else {
        whole = IntegerDigits(d);
        frac = FractionDigits(d, n.maxDec);
    }
    while (static_cast<int>(frac.size()) > n.minDec && frac.back() == '0')
        frac.pop_back();
    if (static_cast<int>(whole.size()) < n.minInt)
        whole.insert(0, n.minInt - whole.size(), '0');
    const bool grouping = n.grouping && !n.scientific;

    const std::string_view s = n.text;
    const int places = n.intPlaces;
    const int len = static_cast<int>(whole.size());
    std::string out;
    if (minus)
        out.push_back('-');
    auto putDigit = [&](int fromRight) {
        out.push_back(whole[len - 1 - fromRight]);
        if (grouping && fromRight > 0 && fromRight % 3 == 0)
            out.push_back(fs.ThousandSeparator);
    };
    int intIndex = 0;
    std::size_t fracIndex = 0;
    bool afterPoint = false, afterExponent = false;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '\'' || c == '"') {
            std::string_view text;
            i = QuotedLiteral(s, i, text);
            out.append(text);
            continue;
        }
        if (!afterExponent) {
            if (IsExponent(s, i)) {
                out.push_back(c);
                out.append(expText);
                i += 2;
                while (i < s.size() && s[i] == '0')
                    ++i;
                afterExponent = true;
                continue;
            }
            if (IsPlaceholder(c)) {
                if (!afterPoint) {
                    const int fromRight = places - 1 - intIndex;
                    if (intIndex == 0) {
                        for (int r = len - 1; r >= fromRight; --r)
                            putDigit(r); // all extra digits
                    } else if (fromRight < len) {
                        putDigit(fromRight);
                    }
                    ++intIndex;
                } else {
                    if (fracIndex < frac.size())
                        out.push_back(frac[fracIndex]);
                    ++fracIndex;
                }
                ++i;
                continue;
            }
            if (c == '.' && !afterPoint) {
                afterPoint = true;
                if (places == 0)
                    for (int r = len - 1; r >= 0; --r)
                        putDigit(r);
                if (!frac.empty())
                    out.push_back(fs.DecimalSeparator);
                ++i;
                continue;
            }
            if (c == ',' || (!afterPoint && IsGroupingBlank(s, i))) {
                ++i;
                continue;
            }
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            std::string_view ignored;
            i = QuotedLiteral(pattern, i, ignored);
            continue;
        }
        if (c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
            if (sections.size() == 2)
                break; // a third section runs to the end
        }
        ++i;
    }
    if (sections.size() < 3)
        sections.push_back(pattern.substr(start));
    if (sections.size() == 3) {
        // drop anything after a further ';'
        std::string_view& z = sections[2];
        for (std::size_t i = 0; i < z.size();) {
            if (z[i] == '\'' || z[i] == '"') {
                std::string_view ignored;
                i = QuotedLiteral(z, i, ignored);
                continue;
            }
            if (z[i] == ';') {
                z = z.substr(0, i);
                break;
            }
            ++i;
        }
    }
    return sections;
}

// nullopt when the general format must be used instead.
std::optional<std::string> FormatDigits(std::string_view pattern, const DecimalDigits& value,
                                        const FormatSettings& fs) {
    if (pattern.empty())
        return std::nullopt;
    const std::vector<std::string_view> sections = SplitSections(pattern);
    std::size_t sec = value.negative && sections.size() > 1 && !sections[1].empty() ? 1 : 0;
    if (sections[sec].empty())
        return std::nullopt;
    NumberSection n = ParseSection(sections[sec]);
    DecimalDigits d = value;
    RoundForSection(n, d);
    if (d.IsZero()) {
        sec = sections.size() > 2 && !sections[2].empty() ? 2 : 0;
        if (sections[sec].empty())
            return std::nullopt;
        n = ParseSection(sections[sec]);
        d = DecimalDigits{};
    }
    if (!n.scientific && d.exponent > 18)
        return std::nullopt;
    return RenderSection(n, d, sec == 0 && d.negative, fs);
}

std::string CurrencyText(DecimalDigits d, const FormatSettings& fs) {
    const int decimals = std::max(0, fs.CurrencyDecimals);
    detail::RoundDecimals(d, decimals);
    std::string num;
    std::string whole = IntegerDigits(d);
    if (whole.empty())
        whole = "0";
    AppendGrouped(num, whole, fs.ThousandSeparator);
    if (decimals > 0) {
        num.push_back(fs.DecimalSeparator);
        num += FractionDigits(d, decimals);
    }
    const std::string& cur = fs.CurrencyString;
    if (!d.negative) {
        switch (fs.CurrencyFormat) {
        case 0:
            return cur + num;
        case 1:
            return num + cur;
        case 2:
            return cur + " " + num;
        default:
            return num + " " + cur;
        }
    }
    switch (fs.NegCurrFormat) {
    case 0:
        return "(" + cur + num + ")";
    case 1:
        return "-" + cur + num;
    case 2:
        return cur + "-" + num;
    case 3:
        return cur + num + "-";
    case 4:
        return "(" + num + cur + ")";
    case 5:
        return "-" + num + cur;
    case 6:
        return num + "-" + cur;
    case 7:
        return num + cur + "-";
    case 9:
        return "-" + cur + " " + num;
    case 10:
        return num + " " + cur + "-";
    case 11:
        return cur + " " + num + "-";
    case 12:
        return cur + " -" + num;
    case 13:
        return num + "- " + cur;
    case 14:
        return "(" + cur + " " + num + ")";
    case 15:
        return "(" + num + " " + cur + ")";
    default:
        return "-" + num + " " + cur;
    }
}

[[noreturn]] void ThrowConversion(std::string_view text, const char* what) {
    throw ConversionError("'" + std::string(text) + "' " + what);
}

[[noreturn]] void ThrowDateConversion(std::string_view text, const char* what) {
    throw DateTimeError("'" + std::string(text) + "' " + what);
}

// ---- integers ----

// [blanks][sign][$|0x|x]digits, the magnitude in 64 bits.
bool ScanInteger(std::string_view t, bool& negative, bool& hex, std::uint64_t& magnitude) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negative = t[i++] == '-';
    hex = false;
    if (i < t.size() && (t[i] == '$' || t[i] == 'x' || t[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < t.size() && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    const unsigned base = hex ? 16 : 10;
    magnitude = 0;
    bool any = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (hex && Lower(c) >= 'a' && Lower(c) <= 'f')
            digit = static_cast<unsigned>(Lower(c) - 'a' + 10);
        else
            return false;
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / base)
            return false;
        magnitude = magnitude * base + digit;
        any = true;
    }
    return any;
}

// ---- dates ----

struct DateFields {
    DateParts date;
    TimeParts time;
    int dayOfWeek = 1;
};

// Length of an am/pm token at i, or 0.
std::size_t AmPmLength(std::string_view p, std::size_t i) {
    if (StartsWithNoCase(p, i, "am/pm"))
        return 5;
    if (StartsWithNoCase(p, i, "a/p"))
        return 3;
    if (StartsWithNoCase(p, i, "ampm"))
        return 4;
    return 0;
}

bool AmPmFollows(std::string_view p, std::size_t i) {
    while (i < p.size()) {
        if (p[i] == '\'' || p[i] == '"') {
            std::string_view ignored;
            i = QuotedLiteral(p, i, ignored);
            continue;
        }
        if (AmPmLength(p, i) != 0)
            return true;
        ++i;
    }
    return false;
}

std::size_t RunLength(std::string_view p, std::size_t i) {
    const char c = Lower(p[i]);
    std::size_t n = 0;
    while (i + n < p.size() && Lower(p[i + n]) == c)
        ++n;
    return n;
}

void FormatDate(std::string& out, std::string_view p, const DateFields& f, const FormatSettings& fs,
                int depth) {
    if (depth > 3)
        return; // settings that name themselves
    bool afterHour = false;
    std::size_t i = 0;
    while (i < p.size()) {
        const char c = p[i];
        const char lc = Lower(c);
        std::size_t n = 1;
        switch (lc) {
        case '\'':
        case '"': {
            std::string_view text;
            i = QuotedLiteral(p, i, text);
            out.append(text);
            continue;
        }
        case 'd':
            n = RunLength(p, i);
            if (n == 1 || n == 2)
                AppendNumber(out, f.date.day, n);
            else if (n == 3)
                out += fs.ShortDayNames[f.dayOfWeek - 1];
            else if (n == 4)
                out += fs.LongDayNames[f.dayOfWeek - 1];
            else if (n == 5)
                FormatDate(out, fs.ShortDateFormat, f, fs, depth + 1);
            else
                FormatDate(out, fs.LongDateFormat, f, fs, depth + 1);
            afterHour = false;
            break;
        case 'm':
            n = RunLength(p, i);
            if (afterHour && n <= 2)
                AppendNumber(out, f.time.minute, n);
            else if (n <= 2)
                AppendNumber(out, f.date.month, n);
            else if (n == 3)
                out += fs.ShortMonthNames[f.date.month - 1];
            else
                out += fs.LongMonthNames[f.date.month - 1];
            afterHour = false;
            break;
        case 'y':
            n = RunLength(p, i);
            if (n <= 2)
                AppendNumber(out, f.date.year % 100, 2);
            else
                AppendNumber(out, f.date.year, 4);
            afterHour = false;
            break;
        case 'h': {
            n = RunLength(p, i);
            int hour = f.time.hour;
            if (AmPmFollows(p, i + n)) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            AppendNumber(out, hour, n >= 2 ? 2 : 1);
            afterHour = true;
            break;
        }
        case 'n':
            n = RunLength(p, i);
            AppendNumber(out, f.time.minute, n >= 2 ? 2 : 1);
            afterHour = false;
            break;
        case 's':
            n = RunLength(p, i);
            AppendNumber(out, f.time.second, n >= 2 ? 2 : 1);
            afterHour = false;
            break;
        case 'z':
            n = RunLength(p, i);
            AppendNumber(out, f.time.msec, n >= 2 ? 3 : 1);
            afterHour = false;
            break;
        case 't':
            n = RunLength(p, i);
            FormatDate(out, n == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, f, fs, depth + 1);
            afterHour = false;
            break;
        case 'c':
            FormatDate(out, fs.ShortDateFormat, f, fs, depth + 1);
            if (f.time.hour || f.time.minute || f.time.second || f.time.msec) {
                out.push_back(' ');
                FormatDate(out, fs.LongTimeFormat, f, fs, depth + 1);
            }
            afterHour = false;
            break;
        case 'a': {
            n = AmPmLength(p, i);
            const bool pm = f.time.hour >= 12;
            if (n == 5) {
                out.append(p.substr(pm ? i + 3 : i, 2));
            } else if (n == 3) {
                out.push_back(p[pm ? i + 2 : i]);
            } else if (n == 4) {
                out += pm ? fs.TimePMString : fs.TimeAMString;
            } else {
                out.push_back(c);
                n = 1;
            }
            break;
        }
        case '/':
            out.push_back(fs.DateSeparator);
            break;
        case ':':
            out.push_back(fs.TimeSeparator);
            break;
        default:
            out.push_back(c); // other text, including each byte of UTF-8 letters, as it is
            break;
        }
        i += n;
    }
}

struct Scanner {
    std::string_view s;
    std::size_t pos = 0;

    void Blanks() {
        while (pos < s.size() && s[pos] == ' ')
            ++pos;
    }
    bool AtEnd() const { return pos == s.size(); }
    bool Char(char c) {
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    // 1 to maxDigits decimal digits.
    bool Number(int& value, int& digits, int maxDigits) {
        value = 0;
        digits = 0;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            if (++digits > maxDigits)
                return false;
            value = value * 10 + (s[pos] - '0');
            ++pos;
        }
        return digits > 0;
    }
    bool Word(std::string_view w) {
        if (w.empty() || !StartsWithNoCase(s, pos, w))
            return false;
        pos += w.size();
        return true;
    }
};

// The order of day, month and year in a date pattern, as "dmy", "mdy", "ymd"...
std::string DateOrder(std::string_view pattern) {
    std::string order;
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] == '\'' || pattern[i] == '"') {
            std::string_view ignored;
            i = QuotedLiteral(pattern, i, ignored);
            continue;
        }
        const char c = Lower(pattern[i]);
        if ((c == 'd' || c == 'm' || c == 'y') && order.find(c) == std::string::npos)
            order.push_back(c);
        ++i;
    }
    for (char c : std::string_view("dmy"))
        if (order.find(c) == std::string::npos)
            order.push_back(c);
    return order;
}

int ExpandYear(int year, const FormatSettings& fs) {
    const int current = DecodeDate(core::Date()).year;
    if (fs.TwoDigitYearCenturyWindow <= 0)
        return year + current / 100 * 100;
    const int pivot = current - fs.TwoDigitYearCenturyWindow;
    year += pivot / 100 * 100;
    if (year < pivot)
        year += 100;
    return year;
}

std::optional<DateTime> ScanDate(Scanner& sc, const FormatSettings& fs) {
    sc.Blanks();
    int v[3] = {0, 0, 0}, digits[3] = {0, 0, 0};
    if (!sc.Number(v[0], digits[0], 4) || !sc.Char(fs.DateSeparator) ||
        !sc.Number(v[1], digits[1], 4))
        return std::nullopt;
    int count = 2;
    if (sc.Char(fs.DateSeparator)) {
        if (!sc.Number(v[2], digits[2], 4))
            return std::nullopt;
        count = 3;
    }
    std::string order = DateOrder(fs.ShortDateFormat);
    if (count == 2)
        order.erase(order.find('y'), 1);
    int year = 0, month = 0, day = 0, yearDigits = 0;
    for (int k = 0; k < count; ++k) {
        switch (order[k]) {
        case 'd':
            day = v[k];
            break;
        case 'm':
            month = v[k];
            break;
        default:
            year = v[k];
            yearDigits = digits[k];
            break;
        }
    }
    if (count == 2)
        year = DecodeDate(core::Date()).year;
    else if (yearDigits <= 2)
        year = ExpandYear(year, fs);
    return TryEncodeDate(year, month, day);
}

std::optional<TimeParts> ScanTime(Scanner& sc, const FormatSettings& fs) {
    sc.Blanks();
    TimeParts t;
    int digits = 0;
    if (!sc.Number(t.hour, digits, 2) || !sc.Char(fs.TimeSeparator) ||
        !sc.Number(t.minute, digits, 2))
        return std::nullopt;
    if (sc.Char(fs.TimeSeparator)) {
        if (!sc.Number(t.second, digits, 2))
            return std::nullopt;
        if (sc.Char(fs.DecimalSeparator)) {
            int fraction = 0;
            if (!sc.Number(fraction, digits, 3))
                return std::nullopt;
            t.msec = fraction * (digits == 1 ? 100 : digits == 2 ? 10 : 1);
        }
    }
    sc.Blanks();
    int half = 0; // 1 before noon, 2 after
    if (sc.Word(fs.TimeAMString) || sc.Word("AM"))
        half = 1;
    else if (sc.Word(fs.TimePMString) || sc.Word("PM"))
        half = 2;
    if (half != 0) {
        if (t.hour < 1 || t.hour > 12)
            return std::nullopt;
        t.hour = t.hour % 12 + (half == 2 ? 12 : 0);
    }
    if (t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

} // namespace

// ---- numbers ----

std::string FormatFloat(std::string_view pattern, double value, const FormatSettings& fs) {
    if (!std::isfinite(value))
        return FloatToStr(value, fs);
    auto text = FormatDigits(pattern, detail::DigitsOfDouble(value), fs);
    return text ? *text : FloatToStr(value, fs);
}

std::string FormatFloat(std::string_view pattern, Currency value, const FormatSettings& fs) {
    auto text = FormatDigits(pattern, detail::DigitsOfScaled(value.Raw(), 4), fs);
    return text ? *text : FloatToStr(value.ToDouble(), fs);
}

std::string FormatCurrency(double value, const FormatSettings& fs) {
    if (!std::isfinite(value))
        return FloatToStr(value, fs);
    return CurrencyText(detail::DigitsOfDouble(value), fs);
}

std::string FormatCurrency(Currency value, const FormatSettings& fs) {
    return CurrencyText(detail::DigitsOfScaled(value.Raw(), 4), fs);
}

std::string FloatToStr(double value, const FormatSettings& fs) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    DecimalDigits d = detail::DigitsOfDouble(value);
    detail::RoundSignificant(d, 15);
    if (d.IsZero())
        return "0";
    std::string s = d.negative ? "-" : "";
    const int len = static_cast<int>(d.digits.size());
    if (d.exponent > 15 || d.exponent < -4) {
        s.push_back(d.digits[0]);
        if (len > 1) {
            s.push_back(fs.DecimalSeparator);
            s.append(d.digits, 1);
        }
        s.push_back('E');
        AppendNumber(s, d.exponent - 1, 1);
        return s;
    }
    if (d.exponent <= 0) {
        s.push_back('0');
        s.push_back(fs.DecimalSeparator);
        s.append(static_cast<std::size_t>(-d.exponent), '0');
        s += d.digits;
        return s;
    }
    s += IntegerDigits(d);
    if (len > d.exponent) {
        s.push_back(fs.DecimalSeparator);
        s.append(d.digits, static_cast<std::size_t>(d.exponent));
    }
    return s;
}

std::optional<double> TryStrToFloat(std::string_view text, const FormatSettings& fs) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    std::string mantissa; // normalised: '-', digits, '.'
    std::size_t i = b;
    if (i < e && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            mantissa.push_back('-');
        ++i;
    }
    bool any = false, point = false;
    for (; i < e; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            mantissa.push_back(c);
            any = true;
        } else if (c == fs.DecimalSeparator && !point) {
            mantissa.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    if (!any)
        return std::nullopt;
    std::string number = mantissa;
    long long exponent = 0;
    if (i < e && (text[i] == 'E' || text[i] == 'e')) {
        number.push_back('e');
        ++i;
        bool negativeExp = false;
        if (i < e && (text[i] == '+' || text[i] == '-')) {
            negativeExp = text[i] == '-';
            if (negativeExp)
                number.push_back('-');
            ++i;
        }
        bool expDigits = false;
        for (; i < e && text[i] >= '0' && text[i] <= '9'; ++i) {
            number.push_back(text[i]);
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i] - '0');
            expDigits = true;
        }
        if (!expDigits)
            return std::nullopt;
        if (negativeExp)
            exponent = -exponent;
    }
    if (i != e)
        return std::nullopt;
    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        DecimalDigits m;
        detail::DigitsOfText(mantissa, m);
        if (m.IsZero() || m.exponent + exponent < 0)
            return mantissa[0] == '-' ? -0.0 : 0.0;
        return std::nullopt; // beyond the largest double
    }
    if (res.ec != std::errc() || res.ptr != number.data() + number.size())
        return std::nullopt;
    return value;
}

double StrToFloat(std::string_view text, const FormatSettings& fs) {
    auto v = TryStrToFloat(text, fs);
    if (!v)
        ThrowConversion(text, "не е валидно число");
    return *v;
}

std::string IntToStr(std::int64_t value) {
    std::string s;
    AppendNumber(s, value, 1);
    return s;
}

std::optional<std::int64_t> TryStrToInt64(std::string_view text) {
    bool negative = false, hex = false;
    std::uint64_t m = 0;
    if (!ScanInteger(text, negative, hex, m))
        return std::nullopt;
    if (!hex && m > (negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1))
        return std::nullopt;
    const std::uint64_t u = negative ? std::uint64_t{0} - m : m; // hexadecimal wraps around
    return static_cast<std::int64_t>(u);
}

std::optional<int> TryStrToInt(std::string_view text) {
    bool negative = false, hex = false;
    std::uint64_t m = 0;
    if (!ScanInteger(text, negative, hex, m))
        return std::nullopt;
    if (hex) {
        if (m > 0xFFFFFFFFu)
            return std::nullopt;
        const std::uint32_t u = static_cast<std::uint32_t>(m);
        return static_cast<int>(negative ? std::uint32_t{0} - u : u);
    }
    if (m > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    return static_cast<int>(negative ? -static_cast<std::int64_t>(m)
                                     : static_cast<std::int64_t>(m));
}

int StrToInt(std::string_view text) {
    auto v = TryStrToInt(text);
    if (!v)
        ThrowConversion(text, "не е валидно цяло число");
    return *v;
}

std::int64_t StrToInt64(std::string_view text) {
    auto v = TryStrToInt64(text);
    if (!v)
        ThrowConversion(text, "не е валидно цяло число");
    return *v;
}

// ---- dates ----

std::string FormatDateTime(std::string_view pattern, DateTime value, const FormatSettings& fs) {
    DateFields f;
    f.date = DecodeDate(value);
    f.time = DecodeTime(value);
    f.dayOfWeek = DayOfWeek(value);
    if (f.date.month < 1)
        f.date.month = 1; // an undecodable value prints as zeros, not garbage
    std::string out;
    FormatDate(out, pattern.empty() ? std::string_view("c") : pattern, f, fs, 0);
    return out;
}

std::string DateToStr(DateTime value, const FormatSettings& fs) {
    return FormatDateTime(fs.ShortDateFormat, value, fs);
}

std::string TimeToStr(DateTime value, const FormatSettings& fs) {
    return FormatDateTime(fs.LongTimeFormat, value, fs);
}

std::string DateTimeToStr(DateTime value, const FormatSettings& fs) {
    return FormatDateTime("c", value, fs);
}

std::optional<DateTime> TryStrToDate(std::string_view text, const FormatSettings& fs) {
    Scanner sc{text};
    auto d = ScanDate(sc, fs);
    sc.Blanks();
    if (!d || !sc.AtEnd())
        return std::nullopt;
    return d;
}

DateTime StrToDate(std::string_view text, const FormatSettings& fs) {
    auto d = TryStrToDate(text, fs);
    if (!d)
        ThrowDateConversion(text, "не е валидна дата");
    return *d;
}

std::optional<DateTime> TryStrToTime(std::string_view text, const FormatSettings& fs) {
    Scanner sc{text};
    auto t = ScanTime(sc, fs);
    sc.Blanks();
    if (!t || !sc.AtEnd())
        return std::nullopt;
    return EncodeTime(t->hour, t->minute, t->second, t->msec);
}

DateTime StrToTime(std::string_view text, const FormatSettings& fs) {
    auto t = TryStrToTime(text, fs);
    if (!t)
        ThrowDateConversion(text, "не е валиден час");
    return *t;
}

std::optional<DateTime> TryStrToDateTime(std::string_view text, const FormatSettings& fs) {
    Scanner sc{text};
    if (auto d = ScanDate(sc, fs)) {
        const std::size_t dateEnd = sc.pos;
        sc.Blanks();
        if (sc.AtEnd())
            return d;
        if (sc.pos == dateEnd)
            return std::nullopt; // the time must follow a blank
        auto t = ScanTime(sc, fs);
        sc.Blanks();
        if (!t || !sc.AtEnd())
            return std::nullopt;
        const DateParts p = DecodeDate(*d);
        return EncodeDateTime(p.year, p.month, p.day, t->hour, t->minute, t->second, t->msec);
    }
    return TryStrToTime(text, fs);
}

DateTime StrToDateTime(std::string_view text, const FormatSettings& fs) {
    auto d = TryStrToDateTime(text, fs);
    if (!d)
        ThrowDateConversion(text, "не е валидна дата и час");
    return *d;
}

} // namespace core
