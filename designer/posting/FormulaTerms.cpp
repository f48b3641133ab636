// The tokens of report formulas and their classes.
#include "designer/posting/FormulaTerms.h"

#include <array>

#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace designer {

namespace {

// Cuts formula text into tokens and sorts each token into an operand class by string tests alone,
// with no stored state. GetString walks the text by the delimiters listed here, and the caller
// carries the position from one call to the next. PreobrazuvaString names the class and IsOperand
// only tells whether there is one, both through the same five tests. Labels and account terms are
// matched in either letter case, while "ERROR" and the firm keywords are compared as given, so a
// caller upper-cases those first.
bool IsDelimiter(char c) {
    return std::string_view("\t ()*+,-;<=>\\").find(c) != std::string_view::npos;
}

bool IsComparisonChar(char c) {
    return c == '<' || c == '=' || c == '>';
}

bool IsTermLetter(char c) {
    return std::string_view("#-@DEGKMNS[]").find(c) != std::string_view::npos;
}

bool IsPathChar(char c) {
    return (c >= '0' && c <= '9') || std::string_view("%*/:_").find(c) != std::string_view::npos;
}

bool AllPathChars(std::string_view s) {
    for (char c : s)
        if (!IsPathChar(c))
            return false;
    return true;
}

bool IsInteger(std::string_view s) {
    return core::TryStrToInt(s).has_value();
}

const std::array<std::string_view, 23> kFirmKeywords = {
    "DATAB",     "DATAE",      "FIRMANAME", "FIRMANAMEGB", "FIRMANAMEALT", "ADDRESS",
    "ADDRESSGB", "ADDRESSALT", "BANKA",     "BANKSM",      "TEL",          "FAX",
    "EMAIL",     "DN",         "BULSTAT",   "BOSS",        "BOSSEGN",      "BOSSGB",
    "BOSSALT",   "SCHET",      "SCHETEGN",  "SCHETGB",     "SCHETALT"};

bool StartsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}

} // namespace

// From "1:2+5" at position 1 this returns "1:2" and sets position to 4, then returns "+" and sets
// it to 5. Zero or a negative position starts at the first character.
std::string GetString(std::string_view text, int& position) {
    std::size_t i = position > 0 ? static_cast<std::size_t>(position - 1) : 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsDelimiter(text[i]))
        ++i;
    // A delimiter met at once is itself the token, which also guarantees that each call moves on.
    // Two comparison characters in a row stay together, so "<=" is one token.
    if (i == start && i < text.size()) {
        ++i;
        if (IsComparisonChar(text[start]) && i < text.size() && IsComparisonChar(text[i]))
            ++i;
    }
    position = static_cast<int>(i) + 1;
    return std::string(text.substr(start, i - start));
}

bool IsLabelToken(std::string_view token) {
    return StartsWith(core::UpperCase(token), ":LABEL:");
}

std::optional<double> NumberOf(std::string_view text) {
    return core::TryStrToFloat(text, core::DotFormatSettings());
}

bool IsNumberToken(std::string_view token) {
    if (token == "ERROR")
        return true;
    // The comma separates arguments, so it is refused before the float parser sees it.
    if (token == ",")
        return false;
    return NumberOf(token).has_value();
}

bool IsFirmKeyword(std::string_view token) {
    for (std::string_view k : kFirmKeywords)
        if (token == k)
            return true;
    return false;
}

// Peels the optional parts off from the outside in, and each step relies on the ones before it.
// "-M[3]NSD411/1#[2]" loses "-", "M[3]", "[2]", "#" and "N" in turn, leaving kind "SD" and path
// "411/1", which passes.
bool IsAccountTerm(std::string_view token) {
    std::string t = core::UpperCase(token);
    if (t.empty())
        return false;
    // Without a "/" each character must belong to one of the two sets. With one, the codes may
    // hold other characters, so this test is skipped.
    if (t.find('/') == std::string::npos)
        for (char c : t)
            if (!IsTermLetter(c) && !IsPathChar(c))
                return false;
    if (t[0] == '-')
        t.erase(0, 1);
    // Just one leading minus is allowed; a second one anywhere refuses the term.
    if (t.empty() || t.find('-') != std::string::npos)
        return false;
    // Must come before the test for a plain "M" below, which would take the letter and leave the
    // bracket behind.
    if (StartsWith(t, "M[")) {
        const std::size_t close = t.find(']');
        if (close == std::string::npos || !IsInteger(std::string_view(t).substr(2, close - 2)))
            return false;
        t.erase(0, close + 1);
    }
    if (!t.empty() && t.back() == ']') {
        const std::size_t open = t.find('[');
        if (open == std::string::npos ||
            !IsInteger(std::string_view(t).substr(open + 1, t.size() - open - 2)))
            return false;
        t.resize(open);
    }
    // The "#" stands before the bracketed number, so it is at the end only once that number is
    // gone. Any other "#" refuses the term.
    if (!t.empty() && t.back() == '#')
        t.pop_back();
    if (t.find('#') != std::string::npos)
        return false;
    if (StartsWith(t, "N"))
        t.erase(0, 1);
    if (StartsWith(t, "E"))
        t.erase(0, 1);
    // "G" and "M" exclude each other: "GM" is refused, while either one alone is dropped.
    if (StartsWith(t, "G")) {
        t.erase(0, 1);
        if (StartsWith(t, "M"))
            return false;
    } else if (StartsWith(t, "M")) {
        t.erase(0, 1);
    }
    // Digits are not term letters, so the kind ends at the first digit: "SD411" gives "SD" and
    // "411". A kind with no path after it is no term.
    std::size_t k = 0;
    while (k < t.size() && IsTermLetter(t[k]))
        ++k;
    const std::string kind = t.substr(0, k), rest = t.substr(k);
    if (rest.empty())
        return false;
    if (rest.find('/') == std::string::npos) {
        if (!AllPathChars(rest))
            return false;
    } else {
        if (rest.find(':') != std::string::npos) {
            if (kind != "D" && kind != "K")
                return false;
            // Among the first characters of the rest, as many as the kind has, at most two "/".
            int slashes = 0;
            for (std::size_t i = 0; i < kind.size() && i < rest.size(); ++i)
                slashes += rest[i] == '/';
            if (slashes > 2)
                return false;
        }
        int slashes = 0;
        for (char c : rest)
            slashes += c == '/';
        // Five slashes pass and a sixth refuses the term, in line with the five codes
        // SplitTermPath keeps.
        if (slashes > 5)
            return false;
    }
    return kind == "SD" || kind == "SK" || kind == "@SD" || kind == "@SK" || kind == "S" ||
           kind == "D" || kind == "K";
}

// "3:7" gives column 3, row 7. Only the form is tested; the numbers are not compared with the size
// of a grid.
std::optional<std::pair<int, int>> CellOf(std::string_view name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const auto c = core::TryStrToInt(name.substr(0, colon));
    const auto r = core::TryStrToInt(name.substr(colon + 1));
    if (!c || !r)
        return std::nullopt;
    return std::make_pair(*c, *r);
}

bool IsCellName(std::string_view token) {
    return CellOf(token).has_value();
}

std::string CellName(int col, int row) {
    return std::to_string(col) + ":" + std::to_string(row);
}

std::string PreobrazuvaString(std::string_view token) {
    std::string result(token);
    if (IsLabelToken(token))
        result = "Label";
    else if (IsNumberToken(token))
        result = "NumberLiteral";
    else if (IsFirmKeyword(token))
        result = "Id";
    else if (IsAccountTerm(token))
        result = "SSM";
    // Stands outside the chain above, so a cell name wins over a class already chosen.
    if (IsCellName(token))
        result = "Kletka";
    return result;
}

bool IsOperand(std::string_view token) {
    return IsLabelToken(token) || IsNumberToken(token) || IsFirmKeyword(token) ||
           IsAccountTerm(token) || IsCellName(token);
}

} // namespace designer
