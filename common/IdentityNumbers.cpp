// BULSTAT and EGN check digits.
#include "common/IdentityNumbers.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/Amount.h"
#include "platform/core/Text.h"

namespace common {

namespace {

// Decides whether identity, VAT and bank account numbers are well formed, by arithmetic on their
// characters alone; no register is asked and no state is kept. The BULSTAT and EGN checks first
// trim the text and test its length and digits, because D and Weighted index the string without a
// bounds test. Both then compare the last digit with a weighted sum modulo 11. The Bulgarian VAT
// check strips its prefix and tries both of them, while the IBAN check has its own modulo 97 loop.
bool AllDigits(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int D(const std::string& s, int n) { // digit n, counted from 1
    return s[static_cast<std::size_t>(n - 1)] - '0';
}

// The weighted sum of digits first.. of s, modulo 11.
template <std::size_t N>
int Weighted(const std::string& s, int first, const std::array<int, N>& w) {
    int sum = 0;
    for (std::size_t i = 0; i < N; ++i)
        sum += w[i] * D(s, first + static_cast<int>(i));
    return sum % 11;
}

// A check digit with a second set of weights when the first leaves 10, and 0 when that does too.
template <std::size_t N>
int CheckDigit(const std::string& s, int first, const std::array<int, N>& w1,
               const std::array<int, N>& w2) {
    // For "12345678" the first weights give 204, and 204 % 11 = 6, so 123456786 passes. For
    // "00002000" they give 10, so the second set decides: 2 * 7 = 14, remainder 3.
    int c = Weighted(s, first, w1);
    if (c == 10)
        c = Weighted(s, first, w2);
    return c == 10 ? 0 : c;
}

bool NineDigitCheck(const std::string& s) {
    return D(s, 9) == CheckDigit<8>(s, 1, {1, 2, 3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8, 9, 10});
}

bool BranchCheck(const std::string& s) {
    // The sum starts at the ninth digit, which ties the branch part to its main number: after
    // 123456786 the branch digits 001 give 6 * 2 + 1 * 5 = 17, remainder 6, hence 1234567860016.
    return D(s, 13) == CheckDigit<4>(s, 9, {2, 7, 3, 5}, {4, 9, 5, 7});
}

// The birth date of an EGN: the month carries the century (1-12 the 1900s, 21-32 the 1800s,
// 41-52 the 2000s) and the day must exist in that month of that year.
bool EgnDateExists(const std::string& s) {
    int year = 10 * D(s, 1) + D(s, 2);
    int month = 10 * D(s, 3) + D(s, 4);
    const int day = 10 * D(s, 5) + D(s, 6);
    if (month >= 1 && month <= 12) {
        year += 1900;
    } else if (month >= 21 && month <= 32) {
        year += 1800;
        month -= 20;
    } else if (month >= 41 && month <= 52) {
        year += 2000;
        month -= 40;
    } else {
        return false;
    }
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The full year matters here: "000229" is 29 February 1900 and is refused, while "004229" is
    // the same day of 2000 and is accepted.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The century offset is already off the month, so the index stays within 0 to 11.
    const int days = month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
    return day >= 1 && day <= days;
}

} // namespace

bool IsValidBulstat(std::string_view Text) {
    const std::string s = core::Trim(Text);
    // Zero needs its own test, since a row of zeros has the sum 0 and would match its check digit
    // 0.
    if (s.empty() || core::ParseAmount(s) == 0 || !AllDigits(s))
        return false;
    if (s.size() == 9)
        return NineDigitCheck(s);
    if (s.size() == 13)
        return NineDigitCheck(s) && (s.compare(9, 4, "0000") == 0 || BranchCheck(s));
    return false;
}

bool IsValidEGN(std::string_view Text) {
    const std::string s = core::Trim(Text);
    if (s.size() != 10 || !AllDigits(s) || s == "0000000000")
        return false;
    if (!EgnDateExists(s))
        return false;
    int c = Weighted(s, 1, std::array<int, 9>{2, 4, 8, 5, 10, 9, 7, 3, 6});
    // There is no second set of weights here, unlike in CheckDigit; a remainder of 10 counts as 0
    // at once.
    if (c == 10)
        c = 0;
    return D(s, 10) == c;
}

bool IsValidBgVatNumber(std::string_view Text) {
    const std::string s = core::Trim(Text);
    if (s.size() < 3 || s.compare(0, 2, "BG") != 0)
        return false;
    // The view points into s, which outlives both calls. They trim again, so blanks between "BG"
    // and the number are accepted.
    const std::string_view number = std::string_view(s).substr(2);
    return IsValidBulstat(number) || IsValidEGN(number);
}

bool IsForeignVatNumber(std::string_view Text) {
    const std::string s = core::Trim(Text);
    const auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The length is tested first, which makes s[0] and s[1] valid to read. Only the form is
    // checked, and small letters fail.
    if (s.size() < 4 || s.size() > 15 || !letter(s[0]) || !letter(s[1]) ||
        s.compare(0, 2, "BG") == 0)
        return false;
    for (std::size_t i = 2; i < s.size(); ++i)
        if (!letter(s[i]) && !digit(s[i]))
            return false;
    return true;
}

std::string BgVatNumberOf(std::string_view Id) {
    std::string id = core::Trim(Id);
    // Only the length is looked at, not the check digits: 1234567860016 gives BG123456786.
    if (id.size() == 13)
        id.resize(9);
    return "BG" + id;
}

bool IsValidIban(std::string_view Text) {
    std::string s;
    for (char c : Text) {
        if (c == ' ')
            continue;
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        const bool digit = c >= '0' && c <= '9';
        if (!digit && !(c >= 'A' && c <= 'Z'))
            return false;
        s += c;
    }
    // This must come before the tests of the first four characters, which a shorter text might not
    // have.
    if (s.size() < 15 || s.size() > 34)
        return false;
    const auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!letter(s[0]) || !letter(s[1]) || !digit(s[2]) || !digit(s[3]))
        return false;
    if (s.compare(0, 2, "BG") == 0 && s.size() != 22)
        return false;
    // The country and check digits go to the end; letters count as 10 to 35.
    const std::string moved = s.substr(4) + s.substr(0, 4);
    int rest = 0;
    for (char c : moved) {
        const int value = digit(c) ? c - '0' : c - 'A' + 10;
        // Taking the remainder at each step keeps the value small, at most 96 * 100 + 35 before
        // the division, where the whole number would overflow. A letter adds two decimal places,
        // so from 0 "B" gives 11 and "G" then gives 1116 % 97 = 49.
        rest = value >= 10 ? (rest * 100 + value) % 97 : (rest * 10 + value) % 97;
    }
    return rest == 1;
}

} // namespace common
