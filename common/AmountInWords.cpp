// Amounts in Bulgarian and English words.
#include "common/AmountInWords.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/Tokens.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace common {

namespace {

// Spells amounts in Bulgarian from a decimal text and in English from a double. The Bulgarian path
// finds the currency's names, normalises the digits, pads them to groups of three and spells the
// groups from the highest down, each followed by its scale word. The English path starts with the
// lowest group and puts the higher ones in front. Both set a minus aside first, cut the fraction
// to two digits and refuse more than 15 whole digits, since the scale words end at trillions. The
// Bulgarian word tables carry a leading blank, so their pieces join directly.
constexpr std::array<const char*, 10> kHundreds = {
    "",           " сто",        " двеста",      " триста",     " четиристотин",
    " петстотин", " шестстотин", " седемстотин", " осемстотин", " деветстотин"};
// Entry 1 is empty because a tens digit of 1 is spelled together with the units through kTeens.
constexpr std::array<const char*, 10> kTens = {
    "",          "",           " двадесет",   " тридесет",  " четиридесет",
    " петдесет", " шестдесет", " седемдесет", " осемдесет", " деветдесет"};
constexpr std::array<const char*, 10> kTeens = {
    " десет",      " единадесет",  " дванадесет",   " тринадесет",  " четиринадесет",
    " петнадесет", " шестнадесет", " седемнадесет", " осемнадесет", " деветнадесет"};
constexpr std::array<const char*, 10> kUnits = {"",     " един", " два",   " три",  " четири",
                                                " пет", " шест", " седем", " осем", " девет"};

// An empty text passes as well, so the caller has to test for a missing number separately.
bool AllDigits(std::string_view s) {
    return s.find_first_not_of("0123456789") == std::string_view::npos;
}

int Digit(char c) {
    return c - '0';
}

const char* const kTooLarge = "Сумата е твърде голяма, за да бъде изписана с думи";

// The words of 1 and 2 by the gender of the noun they count.
const char* One(Gender g) {
    return g == Gender::Feminine ? " една" : (g == Gender::Neuter ? " едно" : " един");
}

const char* Two(Gender g) {
    return g == Gender::Masculine ? " два" : " две";
}

// A group of zeros gets no scale word, so 1000000 does not mention thousands. The singular needs
// the whole group to be 001: 21000 still takes " хиляди".
std::string ScaleWord(int order, std::string_view g) {
    if (g == "000")
        return {};
    const bool one = g == "001";
    switch (order) {
    case 2:
        return one ? " хиляда" : " хиляди";
    case 3:
        return one ? " милион" : " милиона";
    case 4:
        return one ? " милиард" : " милиарда";
    case 5:
        return one ? " трилион" : " трилиона";
    default:
        return {};
    }
}

// Any other text, an empty one included, counts as masculine.
Gender GenderOf(std::string_view rod) {
    const std::string r = core::LowerCase(core::Trim(rod));
    if (r == "ж")
        return Gender::Feminine;
    if (r == "с")
        return Gender::Neuter;
    return Gender::Masculine;
}

} // namespace

namespace {

// The names of the Wid_Valuta row with the number; none when there is no such row.
std::optional<CurrencyNames> NamesOfRow(const std::string& id) {
    std::string row;
    if (!KartNoToName("FBDATA", "Wid_Valuta", "Text_Text,Text_Drop,Text_Edn,Text_DropEdn,Rod", id,
                      row, true))
        return std::nullopt;
    // The row arrives as one text with its fields parted by NUL characters; a field beyond the
    // last one reads as empty.
    const auto field = [&row](int i) {
        return TokenCount(row, U'\0') > i ? Qstr(row, i, U'\0') : std::string();
    };
    CurrencyNames n;
    n.Name = field(0);
    n.Fraction = field(1);
    n.Singular = field(2);
    n.FractionSingular = field(3);
    n.NameGender = GenderOf(field(4));
    return n;
}

// The lev's codes (alphabetic and numeric) as documents may carry them instead of the
// catalogue's number.
bool IsLevCode(const std::string& code) {
    return core::SameText(code, "BGN") || code == "975";
}

bool IsLevShortName(const std::string& shortName) {
    const std::string t = core::Trim(shortName);
    return core::SameText(t, "лв.") || core::SameText(t, "лв") || core::SameText(t, "BGN");
}

// The lev's row: the firm's base currency row when it is the lev, else row 1 when that is.
std::optional<CurrencyNames> LevRow() {
    // Each candidate row must carry a lev short name before it is used, so a firm with another
    // base currency does not get that currency's names for "BGN".
    for (const std::string& id :
         {core::Trim(CurrentSession().Nastr_4_802_700_5), std::string("1")}) {
        std::string shortName;
        if (!id.empty() && KartNoToName("FBDATA", "Wid_Valuta", "SText", id, shortName, true) &&
            IsLevShortName(shortName))
            return NamesOfRow(id);
    }
    return std::nullopt;
}

} // namespace

// Tries the text as a row number first, then as a short name, then as a lev code. When nothing
// matches, the names come back empty and the amount is still spelled, without a currency.
CurrencyNames CurrencyNamesOf(const std::string& Currency) {
    const std::string code = core::Trim(Currency);
    if (auto n = NamesOfRow(code))
        return *n;
    // An empty text stops here, as it would otherwise be searched for as a short name.
    if (code.empty())
        return {};
    // A code such as "EUR": the row of that short name.
    std::string id;
    if (KartFind("FBDATA", "Wid_Valuta", "SText", code, "Id", id))
        if (auto n = NamesOfRow(core::Trim(id)))
            return *n;
    // "BGN" or "975" in a firm whose base currency row is the lev.
    if (IsLevCode(code))
        if (auto n = LevRow())
            return *n;
    return {};
}

// Group must hold exactly three digits, since they are read by position without a check. Order
// counts groups from the right starting at 1, and Lowest is the order of the last group that is
// not zero.
void ThreeDigitsInWords(std::string_view Group, int Order, int Lowest, int Groups, std::string& Res,
                        Gender UnitsGender) {
    const int d1 = Digit(Group[0]), d2 = Digit(Group[1]), d3 = Digit(Group[2]);
    // Thousands count the feminine "хиляди", the higher scales are masculine.
    const Gender gender =
        Order == 1 ? UnitsGender : (Order == 2 ? Gender::Feminine : Gender::Masculine);
    // The words are collected first because " и" belongs only before the last of several: 121
    // gives " сто двадесет и един", 115 gives " сто и петнадесет".
    std::vector<std::string> members;
    if (d1 != 0)
        members.push_back(kHundreds[d1]);
    if (d2 == 1)
        members.push_back(kTeens[d3]);
    else if (d2 >= 2)
        members.push_back(kTens[d2]);
    if (d2 != 1 && d3 != 0 && !(Order == 2 && Group == "001")) // one thousand: "хиляда" alone
        members.push_back(d3 == 1 ? One(gender) : (d3 == 2 ? Two(gender) : kUnits[d3]));
    std::string words;
    for (std::size_t i = 0; i < members.size(); ++i)
        words += (i + 1 == members.size() && i > 0 ? " и" : "") + members[i];
    // The last group of several is joined by " и" when it is a single member ("хиляда" alone
    // counts as one).
    const bool single = members.size() == 1 || (Order == 2 && Group == "001");
    // So 1100 reads "хиляда и сто", while 1120 reads "хиляда сто и двадесет", where the group
    // already has its own " и". The Lowest < Groups test keeps a lone group such as 100 from
    // starting with " и".
    if (Order == Lowest && Lowest < Groups && single)
        words = " и" + words;
    Res = std::move(words);
}

void AmountInWords(std::string_view Amount, const CurrencyNames& Names, std::string& Res) {
    std::string prefix;
    std::string_view text = Amount;
    if (text.starts_with('-')) {
        text.remove_prefix(1);
        prefix = "Минус ";
    }
    const char ds = core::ProcessFormatSettings().DecimalSeparator;
    const std::size_t dot = text.find(ds);
    std::string whole(text.substr(0, dot));
    std::string fraction(dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1));
    // Further decimals are cut off, not rounded: "12.349" keeps 34. A single digit means tenths,
    // so 5 becomes 50.
    if (fraction.size() > 2)
        fraction.resize(2);
    else if (fraction.size() == 1)
        fraction += '0';
    if (!AllDigits(whole) || !AllDigits(fraction) || (whole.empty() && fraction.empty()))
        throw core::ConversionError("'" + std::string(Amount) + "' не е валидно число");

    // When all digits are zeros the search finds nothing, and min() limits the erase to the whole
    // text, leaving it empty; that is the mark of zero below.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    // Leading zeros are gone by now, so they do not count towards the limit.
    if (whole.size() > 15)
        throw core::ConversionError(kTooLarge);
    const bool zero = whole.empty();
    // Has to be decided before the padding, which turns "1" into "001".
    const bool one = whole == "1";
    if (whole.size() % 3 != 0)
        whole.insert(0, 3 - whole.size() % 3, '0');
    const int groups = static_cast<int>(whole.size() / 3);
    int lowest = 1;
    // Looks from the right for the first group that is not zero: 1200000 is padded to 001 200 000,
    // so lowest becomes 2. For zero there are no groups and the loop does not run.
    for (int order = 1; order <= groups; ++order)
        if (whole.compare(whole.size() - 3 * order, 3, "000") != 0) {
            lowest = order;
            break;
        }
    std::string words;
    for (int i = 0; i < groups; ++i) {
        const std::string_view g = std::string_view(whole).substr(3 * i, 3);
        std::string groupWords;
        ThreeDigitsInWords(g, groups - i, lowest, groups, groupWords, Names.NameGender);
        words += groupWords + ScaleWord(groups - i, g);
    }
    if (zero)
        words = " нула";

    // The singular name goes only with exactly 1, not with 21 or 101, and falls back to the
    // general name when the row has none. The fraction stays in digits.
    words += " " + (one && !Names.Singular.empty() ? Names.Singular : Names.Name);
    if (!fraction.empty())
        words += " и " + fraction + " " +
                 (fraction == "01" && !Names.FractionSingular.empty() ? Names.FractionSingular
                                                                      : Names.Fraction);
    if (prefix.empty()) {
        // The first letter, after the leading blank.
        std::u32string first = core::ToU32(core::Copy(words, 2, 1));
        if (!first.empty())
            words = " " + core::CharToUtf8(core::UpperChar(first[0])) + core::CopyFrom(words, 3);
    }
    // The result is written only at the end, so an amount that is refused leaves Res as it was.
    Res = prefix + words;
}

void AmountInWords(std::string_view Amount, const std::string& Currency, std::string& Res) {
    AmountInWords(Amount, CurrencyNamesOf(Currency), Res);
}

namespace {

constexpr std::array<const char*, 10> kOnes = {"",     "One", "Two",   "Three", "Four",
                                               "Five", "Six", "Seven", "Eight", "Nine"};
constexpr std::array<const char*, 10> kEnglishTeens = {
    "Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
    "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
// These words end in a blank to take a unit after them; round tens keep that blank until the
// caller trims it.
constexpr std::array<const char*, 10> kEnglishTens = {
    "", "", "Twenty ", "Thirty ", "Forty ", "Fifty ", "Sixty ", "Seventy ", "Eighty ", "Ninety "};
constexpr std::array<const char*, 4> kScales = {"Thousand", "Million", "Billion", "Trillion"};

std::string Ones(char d) {
    return d >= '0' && d <= '9' ? kOnes[Digit(d)] : "";
}

std::string Tens(std::string_view two) {
    if (two[0] == '1')
        return kEnglishTeens[Digit(two[1])];
    return kEnglishTens[Digit(two[0])] + Ones(two[1]);
}

// Takes one to three digits and pads them on the left, so "40" is handled as "040" and gives
// "Forty"; "405" gives "Four Hundred Five". Zeros alone give an empty text, which lets the caller
// leave the group out.
std::string Hundreds(std::string_view digits) {
    if (digits.find_first_not_of('0') == std::string_view::npos)
        return {};
    std::string g(3 - digits.size(), '0');
    g += digits;
    std::string words;
    if (g[0] != '0')
        words = Ones(g[0]) + " Hundred ";
    words += g[1] != '0' ? Tens(g.substr(1)) : Ones(g[2]);
    return core::Trim(words);
}

} // namespace

void AmountInEnglishWords(double Amount, std::string_view Currency, bool UpperCase,
                          std::string& Res) {
    const auto upper = [UpperCase](std::string s) { return UpperCase ? core::UpperCase(s) : s; };
    // Words joined by one blank; empty words leave no gap.
    const auto join = [](std::initializer_list<std::string> parts) {
        std::string out;
        for (const std::string& p : parts)
            if (!p.empty())
                out += (out.empty() ? "" : " ") + p;
        return out;
    };
    // Fixed notation: the whole digits and the decimals as written, never an exponent.
    std::string v = core::Trim(core::FormatFloat("0.###############", Amount));
    std::string prefix;
    if (v.starts_with('-')) {
        v.erase(0, 1);
        prefix = "Minus ";
    }
    std::string cents;
    const std::size_t dot = v.find('.');
    if (dot != std::string::npos) {
        // The decimals are cut, not rounded: .5 becomes 50 and .999 becomes 99.
        std::string two = v.substr(dot + 1, 2);
        two.resize(2, '0');
        if (two != "00")
            cents = upper(core::Trim(Tens(two)) + (two == "01" ? " Cent" : " Cents"));
        v = core::Trim(v.substr(0, dot));
    }
    // Removes the lone 0 of amounts below one, so that an empty text means "Zero".
    v.erase(0, std::min(v.find_first_not_of('0'), v.size()));
    if (v.size() > 15)
        throw core::ConversionError(kTooLarge);
    std::string words = v.empty() ? "Zero" : Hundreds(v.substr(v.size() > 3 ? v.size() - 3 : 0));
    v.resize(v.size() > 3 ? v.size() - 3 : 0);
    // k advances for empty groups too, which keeps the scales in step: 1000003 skips the thousands
    // and still gives "One Million Three".
    for (std::size_t k = 0; !v.empty(); ++k) {
        const std::size_t from = v.size() > 3 ? v.size() - 3 : 0;
        const std::string group = Hundreds(v.substr(from));
        if (!group.empty())
            words = join({group, kScales[k], words});
        v.resize(from);
    }
    // With the currency "EUR", 1234.5 gives "One Thousand Two Hundred Thirty Four EUR and Fifty
    // Cents".
    Res = prefix + upper(join({words, std::string(Currency)})) + " and " + cents;
}

} // namespace common
