// An account term of a report formula ("SD411/7", "-M[2]GD602:401#[12]") taken apart, and the
// turnover period or balance date it works on for a report period.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace designer {

// Why a term is not a valid account term; its value is then 0.
enum class TermFault {
    None,
    Empty,
    TooLong,             // more than kMaxTermChars characters
    WideCharacter,       // a character above code 255
    NoAccountCharacter,  // none of "%*/:_0-9"
    BadLeadingCharacter, // before the account: only "#-@DEGKMNS[]"
    Hyphen,              // a "-" after the leading sign
    MonthSelector,       // "M[n]" without "]" or with n not a whole number
    BackShift,           // "[b]" at the end without "[" or with b not a whole number
    QuantityMark,        // a "#" that is not the last character
    MAfterG,
    BadKind,
    EmptyPath,
    BadPathCharacter,           // "[", "]" or "#" left in a path
    CorrespondentNeedsTurnover, // analytic codes with a correspondent outside "D" and "K"
    TooManyLevels,              // more than five "/" in a path
};

constexpr std::size_t kMaxTermChars = 200;
// A text of more bytes has more characters than a term may: the operations refuse it before it
// is parsed.
constexpr std::size_t kMaxTermBytes = 4 * kMaxTermChars;
// What a parse holds for each byte of the term, charged to the call before it is made.
constexpr std::size_t kTermParseBytesPerByte = 8;

struct AccountTerm {
    TermFault Fault = TermFault::None;
    int Sign = 1;
    std::optional<int> MonthOffset; // "M[n]": n - 1
    bool N = false, E = false, G = false, M = false;
    std::string Kind; // "SD", "SK", "@SD", "@SK", "S", "D", "K" or empty
    std::string AccountPath;
    bool HasCorrespondent = false; // a ":" in the term, even with nothing after it
    std::string CorrespondentPath;
    bool Quantity = false;
    int BackShift = 0;

    bool Valid() const { return Fault == TermFault::None; }
    bool IsTurnoverKind() const { return Kind == "D" || Kind == "K"; }
};

// The term as the calculation reads it. A "-" after the sign is allowed only with hyphens. A
// text longer than kMaxTermBytes is TooLong before anything is made of it; the parse of a
// shorter one is charged to the call's memory first (core::Error when the budget refuses it).
AccountTerm ParseAccountTerm(std::string_view text, bool hyphensAllowed = false);

// Refuses a term of more than kMaxTermBytes bytes, naming its size and the bound.
void CheckTermSize(std::string_view text);

// The same parse for the description of a term: no month selector ("M[" fails as a kind) and
// both paths cut before their first "/" once checked.
AccountTerm ParseTermForDescription(std::string_view text, bool hyphensAllowed = false);

struct TermDates {
    bool Turnover = false;      // a turnover from From to To, else a balance at BalanceDate
    core::DateTime From, To;    // days, time 00:00
    core::DateTime BalanceDate; // a day, time 00:00
};

// The back shift first (the last instant of a month goes to the last instant of the target
// month, other days keep theirs clipped to the month), then the flags in the order N, month
// selector, M, G, E, each replacing the dates an earlier one set. Throws core::Error when the
// shift leaves the calendar.
TermDates TermPeriod(const AccountTerm& term, core::DateTime p1, core::DateTime p2);

} // namespace designer
