// Parsing an account term and working out its period.
#include "designer/posting/AccountTerm.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/MemoryBudget.h"
#include "platform/core/Refusal.h"
#include "platform/core/Text.h"

namespace designer {

namespace {

bool InPathStartSet(char32_t c) {
    return c == U'%' || c == U'*' || c == U'/' || c == U':' || c == U'_' ||
           (c >= U'0' && c <= U'9');
}

bool InKindSet(char32_t c) {
    return std::u32string_view(U"#-@DEGKMNS[]").find(c) != std::u32string_view::npos;
}

// A whole number of at most six digits.
std::optional<int> WholeNumber(std::u32string_view s) {
    if (s.empty() || s.size() > 6)
        return std::nullopt;
    int n = 0;
    for (char32_t c : s) {
        if (c < U'0' || c > U'9')
            return std::nullopt;
        n = n * 10 + static_cast<int>(c - U'0');
    }
    return n;
}

std::size_t Slashes(std::u32string_view s) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), U'/'));
}

AccountTerm ParseTerm(std::string_view text, bool hyphensAllowed, bool forDescription) {
    AccountTerm term;
    auto fail = [&term](TermFault f) {
        term.Fault = f;
        return term;
    };
    if (text.empty())
        return fail(TermFault::Empty);
    if (!core::IsValidUtf8(text))
        return fail(TermFault::WideCharacter);
    // More bytes than four for each character allowed are more characters: nothing is made.
    if (text.size() > kMaxTermBytes)
        return fail(TermFault::TooLong);
    const core::MemoryHold parse(kTermParseBytesPerByte * text.size());
    std::u32string t = core::ToU32(text);
    if (t.size() > kMaxTermChars)
        return fail(TermFault::TooLong);
    for (char32_t& c : t) {
        if (c > 255)
            return fail(TermFault::WideCharacter);
        c = core::UpperChar(c);
    }
    // Everything before the account must be sign, selector, flag or kind characters.
    const auto firstPath = std::find_if(t.begin(), t.end(), InPathStartSet);
    if (firstPath == t.end())
        return fail(TermFault::NoAccountCharacter);
    if (!std::all_of(t.begin(), firstPath, InKindSet))
        return fail(TermFault::BadLeadingCharacter);

    if (t.front() == U'-') {
        term.Sign = -1;
        t.erase(0, 1);
    }
    if (t.empty())
        return fail(TermFault::Empty);
    if (!hyphensAllowed && t.find(U'-') != std::u32string::npos)
        return fail(TermFault::Hyphen);

    if (!forDescription && t.starts_with(U"M[")) {
        const auto close = t.find(U']');
        if (close == std::u32string::npos)
            return fail(TermFault::MonthSelector);
        const auto n = WholeNumber(std::u32string_view(t).substr(2, close - 2));
        if (!n)
            return fail(TermFault::MonthSelector);
        term.MonthOffset = *n - 1;
        t.erase(0, close + 1);
    }
    if (!t.empty() && t.back() == U']') {
        const auto open = t.find(U'[');
        if (open == std::u32string::npos)
            return fail(TermFault::BackShift);
        const auto b = WholeNumber(std::u32string_view(t).substr(open + 1, t.size() - open - 2));
        if (!b)
            return fail(TermFault::BackShift);
        term.BackShift = *b;
        t.erase(open);
    }
    if (!t.empty() && t.back() == U'#') {
        term.Quantity = true;
        t.pop_back();
    }
    if (t.find(U'#') != std::u32string::npos)
        return fail(TermFault::QuantityMark);

    auto flag = [&t](char32_t letter) {
        if (t.empty() || t.front() != letter)
            return false;
        t.erase(0, 1);
        return true;
    };
    term.N = flag(U'N');
    term.E = flag(U'E');
    term.G = flag(U'G');
    if (term.G && !t.empty() && t.front() == U'M')
        return fail(TermFault::MAfterG);
    term.M = flag(U'M');

    const auto kindEnd = std::find_if_not(t.begin(), t.end(), InKindSet);
    const std::u32string kind(t.begin(), kindEnd);
    static const std::u32string_view kKinds[] = {U"SD", U"SK", U"@SD", U"@SK",
                                                 U"S",  U"D",  U"K",   U""};
    if (std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds))
        return fail(TermFault::BadKind);
    term.Kind = core::FromU32(kind);
    std::u32string path(kindEnd, t.end());
    if (path.empty())
        return fail(TermFault::EmptyPath);
    if (path.find_first_of(U"[]#") != std::u32string::npos)
        return fail(TermFault::BadPathCharacter);

    std::u32string account = path, correspondent;
    if (const auto colon = path.find(U':'); colon != std::u32string::npos) {
        term.HasCorrespondent = true;
        account = path.substr(0, colon);
        correspondent = path.substr(colon + 1);
        if (correspondent.find(U'/') != std::u32string::npos) {
            if (!term.IsTurnoverKind())
                return fail(TermFault::CorrespondentNeedsTurnover);
            if (Slashes(correspondent) > 5)
                return fail(TermFault::TooManyLevels);
        }
    }
    if (account.find(U'/') != std::u32string::npos) {
        if (term.HasCorrespondent && !term.IsTurnoverKind())
            return fail(TermFault::CorrespondentNeedsTurnover);
        if (Slashes(account) > 5)
            return fail(TermFault::TooManyLevels);
    }
    if (forDescription) {
        account = account.substr(0, account.find(U'/'));
        correspondent = correspondent.substr(0, correspondent.find(U'/'));
    }
    term.AccountPath = core::FromU32(account);
    term.CorrespondentPath = core::FromU32(correspondent);
    return term;
}

constexpr double kLastInstant = 86399999.0 / 86400000.0; // 23:59:59.999

bool IsLastInstantOfMonth(core::DateTime d) {
    const double day = std::floor(d.value);
    return core::DateOf(d) == core::EndOfMonth(d) && d.value - day >= kLastInstant - 1e-9;
}

core::DateTime ShiftBack(core::DateTime d, int months) {
    if (months == 0)
        return d;
    if (IsLastInstantOfMonth(d)) {
        const core::DateTime target =
            core::EndOfMonth(core::IncMonth(core::StartOfMonth(d), -months));
        return core::DateTime(target.value + kLastInstant);
    }
    return core::IncMonth(d, -months);
}

core::DateTime YearStart(core::DateTime d) {
    return core::EncodeDate(core::DecodeDate(d).year, 1, 1);
}

core::DateTime YearEnd(core::DateTime d) {
    return core::EncodeDate(core::DecodeDate(d).year, 12, 31);
}

} // namespace

void CheckTermSize(std::string_view text) {
    if (text.size() > kMaxTermBytes)
        throw core::RefusalError("Терминът на сметка във формулата на справката е " +
                                 core::SizeText(text.size()) + ", а може да има най-много " +
                                 std::to_string(kMaxTermChars) +
                                 " знака: съкратете го във формулата");
}

AccountTerm ParseAccountTerm(std::string_view text, bool hyphensAllowed) {
    return ParseTerm(text, hyphensAllowed, false);
}

AccountTerm ParseTermForDescription(std::string_view text, bool hyphensAllowed) {
    return ParseTerm(text, hyphensAllowed, true);
}

TermDates TermPeriod(const AccountTerm& term, core::DateTime p1, core::DateTime p2) {
    if (term.BackShift > 12 * 9000)
        throw core::Error("Изместването назад излиза извън календара");
    p1 = core::DateOf(ShiftBack(p1, term.BackShift));
    p2 = core::DateOf(ShiftBack(p2, term.BackShift));
    TermDates d;
    d.Turnover = term.IsTurnoverKind();
    d.From = p1;
    d.To = p2;
    d.BalanceDate = p2;
    if (term.N) {
        d.Turnover = false;
        d.BalanceDate = p1;
    }
    if (term.MonthOffset) {
        d.From = core::IncMonth(core::StartOfMonth(p1), *term.MonthOffset);
        d.To = core::EndOfMonth(d.From);
        d.BalanceDate = d.To;
    }
    if (term.M) {
        d.From = core::StartOfMonth(p2);
        d.To = core::EndOfMonth(p2);
        d.BalanceDate = core::StartOfMonth(p1);
    }
    if (term.G) {
        d.From = YearStart(p2);
        d.To = YearEnd(p2);
        d.BalanceDate = YearStart(p1);
    }
    if (term.E) {
        d.Turnover = false;
        d.BalanceDate = YearEnd(p2);
    }
    return d;
}

} // namespace designer
