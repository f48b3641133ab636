// Amounts in Bulgarian and English words.
#include "common/AmountInWords.h"

#include <array>

#include "common/KartLookup.h"
#include "common/Tokens.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace common {

namespace {

constexpr std::array<const char*, 10> kHundreds = {
    "",           " сто",        " двеста",      " триста",     " четиристотин",
    " петстотин", " шестстотин", " седемстотин", " осемстотин", " деветстотин"};
constexpr std::array<const char*, 10> kTens = {
    "",          "",           " двадесет",   " тридесет",  " четиридесет",
    " петдесет", " шестдесет", " седемдесет", " осемдесет", " деветдесет"};
constexpr std::array<const char*, 10> kTeens = {
    " десет",      " единадесет",  " дванадесет",   " тринадесет",  " четиринадесет",
    " петнадесет", " шестнадесет", " седемнадесет", " осемнадесет", " деветнадесет"};
constexpr std::array<const char*, 10> kUnits = {"",     " един", " два",   " три",  " четири",
                                                " пет", " шест", " седем", " осем", " девет"};

bool AllDigits(std::string_view s) {
    return s.find_first_not_of("0123456789") == std::string_view::npos;
}

int Digit(char c) {
    return c - '0';
}

// The " и" before the tens and before the units of a group.
std::string AndBeforeTens(std::string_view g) {
    const int d1 = Digit(g[0]), d2 = Digit(g[1]), d3 = Digit(g[2]);
    if (d1 != 0 && ((d2 == 0 && d3 != 0) || d2 == 1 || (d2 >= 2 && d3 == 0)))
        return " и";
    return {};
}

std::string AndBeforeUnits(std::string_view g) {
    return g[0] == '0' && g[1] == '0' ? std::string() : std::string(" и");
}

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
    default:
        return {};
    }
}

// The currency's printed name and fraction name; both empty when it is not in the catalogue.
void CurrencyNames(const std::string& code, std::string& name, std::string& fraction) {
    name.clear();
    fraction.clear();
    std::string row;
    if (!KartNoToName("FBDATA", "Wid_Valuta", "Text_Text,Text_Drop", code, row, true))
        return;
    name = Qstr(row, 0, U'\0');
    if (TokenCount(row, U'\0') > 1)
        fraction = Qstr(row, 1, U'\0');
}

} // namespace

void ThreeDigitsInWords(std::string_view Group, int Order, int Lowest, int Groups,
                        std::string& Res) {
    const int d1 = Digit(Group[0]), d2 = Digit(Group[1]), d3 = Digit(Group[2]);
    const std::string a1 = AndBeforeTens(Group), a2 = AndBeforeUnits(Group);
    std::string words = kHundreds[d1];
    bool teen = false;
    if (d2 == 1) {
        words += a1 + kTeens[d3];
        teen = true;
    } else if (d2 >= 2) {
        words += a1 + kTens[d2];
    }
    if (!teen && d3 != 0) {
        if (d3 == 1) {
            if (Order == 2)
                words += d1 == 0 && d2 == 0 ? std::string() : a2 + " една";
            else
                words += a2 + " един";
        } else if (d3 == 2) {
            words += a2 + (Order == 2 ? " две" : " два");
        } else {
            words += a2 + kUnits[d3];
        }
    }
    const bool lowestInside = Order == Lowest && Groups != Lowest && Order != 1;
    const bool belowHundred = d1 == 0 && (d2 != 0 || d3 != 0);
    const bool roundHundred = d1 != 0 && d2 == 0 && d3 == 0;
    if (lowestInside || (Order == 1 && Groups != 1 && (belowHundred || roundHundred)))
        words = " и" + words;
    Res = std::move(words);
}

void AmountInWords(std::string_view Amount, const std::string& Currency, std::string& Res) {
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
    if (fraction.size() > 2)
        fraction.resize(2);
    else if (fraction.size() == 1)
        fraction += '0';
    if (!AllDigits(whole) || !AllDigits(fraction) || (whole.empty() && fraction.empty()))
        throw core::ConversionError("'" + std::string(Amount) + "' не е валидно число");

    if (whole.size() % 3 != 0)
        whole.insert(0, 3 - whole.size() % 3, '0');
    const int groups = static_cast<int>(whole.size() / 3);
    int lowest = 1;
    for (int order = 1; order <= groups; ++order)
        if (whole.compare(whole.size() - 3 * order, 3, "000") != 0) {
            lowest = order;
            break;
        }
    std::string words;
    for (int i = 0; i < groups; ++i) {
        const std::string_view g = std::string_view(whole).substr(3 * i, 3);
        std::string groupWords;
        ThreeDigitsInWords(g, groups - i, lowest, groups, groupWords);
        words += groupWords + ScaleWord(groups - i, g);
    }
    if (whole.find_first_not_of('0') == std::string::npos)
        words = " нула";

    std::string name, fractionName;
    CurrencyNames(Currency, name, fractionName);
    words += " " + name;
    if (!fraction.empty())
        words += " и " + fraction + " " + fractionName;
    if (prefix.empty()) {
        // The first letter, after the leading blank.
        std::u32string first = core::ToU32(core::Copy(words, 2, 1));
        if (!first.empty())
            words = " " + core::CharToUtf8(core::UpperChar(first[0])) + core::CopyFrom(words, 3);
    }
    Res = prefix + words;
}

namespace {

constexpr std::array<const char*, 10> kOnes = {"",     "One", "Two",   "Three", "Four",
                                               "Five", "Six", "Seven", "Eight", "Nine"};
constexpr std::array<const char*, 10> kEnglishTeens = {
    "Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
    "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
constexpr std::array<const char*, 10> kEnglishTens = {
    "", "", "Twenty ", "Thirty ", "Forty ", "Fifty ", "Sixty ", "Seventy ", "Eighty ", "Ninety "};
constexpr std::array<const char*, 4> kScales = {" Thousand ", " Million ", " Billion ",
                                                " Trillion "};

std::string Ones(char d) {
    return d >= '0' && d <= '9' ? kOnes[Digit(d)] : "";
}

std::string Tens(std::string_view two) {
    if (two[0] == '1')
        return kEnglishTeens[Digit(two[1])];
    return kEnglishTens[Digit(two[0])] + Ones(two[1]);
}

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
    // Fixed notation: the whole digits and the decimals as written, never an exponent.
    std::string v = core::Trim(core::FormatFloat("0.###############", Amount));
    std::string prefix;
    if (Amount < 0) {
        v.erase(0, 1);
        prefix = "Minus ";
    }
    std::string cents;
    const std::size_t dot = v.find('.');
    if (dot != std::string::npos) {
        std::string two = v.substr(dot + 1, 2);
        two.resize(2, '0');
        cents = upper(Tens(two) + " Cents");
        v = core::Trim(v.substr(0, dot));
    }
    if (v.size() > 15)
        throw core::ConversionError("Сумата е твърде голяма, за да бъде изписана с думи");
    const std::size_t tail = v.size() > 3 ? v.size() - 3 : 0;
    const std::string last =
        upper(Hundreds(v.substr(tail)) + " " + std::string(Currency)) + " and ";
    v.resize(tail);
    std::string words;
    for (std::size_t k = 0; !v.empty(); ++k) {
        if (v.size() == 1) {
            words = Ones(v[0]) + kScales[k] + words;
            v.clear();
        } else {
            const std::size_t from = v.size() > 3 ? v.size() - 3 : 0;
            const std::string group = v.substr(from);
            if (!Hundreds(group).empty())
                words = Hundreds(group) + kScales[k] + words;
            v.resize(from);
        }
    }
    Res = prefix + upper(words) + last + cents;
}

} // namespace common
