// Account terms taken apart (a table of terms with their parts or the reason they fail) and the
// periods they work on.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "designer/posting/AccountTerm.h"
#include "platform/core/DateTime.h"
#include "platform/core/MemoryBudget.h"
#include "platform/core/Refusal.h"

namespace designer {
namespace account_term_test {

struct Parsed {
    const char* text;
    TermFault fault;
    int sign = 1;
    const char* kind = "";
    const char* account = "";
    const char* correspondent = "";
    bool quantity = false;
    int backShift = 0;
};

TEST(AccountTermParse, PartsAndFaults) {
    const Parsed cases[] = {
        {"SD501", TermFault::None, 1, "SD", "501"},
        {"sd501", TermFault::None, 1, "SD", "501"},
        {"-SD602", TermFault::None, -1, "SD", "602"},
        {"D602#[1]", TermFault::None, 1, "D", "602", "", true, 1},
        {"D602[12]", TermFault::None, 1, "D", "602", "", false, 12},
        {"D602[1]#", TermFault::BadPathCharacter},
        {"D60#2", TermFault::QuantityMark},
        {"GMD602", TermFault::MAfterG},
        {"ENSD501", TermFault::BadKind},
        {"XD501", TermFault::BadLeadingCharacter},
        {"$D501", TermFault::BadLeadingCharacter},
        {"SD", TermFault::NoAccountCharacter},
        {"", TermFault::Empty},
        {"D501-1", TermFault::Hyphen},
        {"--D501", TermFault::Hyphen},
        {"M[x]D501", TermFault::BadLeadingCharacter},
        {"M[]D501", TermFault::MonthSelector},
        {"M[1D501", TermFault::MonthSelector},
        {"D501x]", TermFault::BackShift},
        {"D501[x]", TermFault::BackShift},
        {"DS501", TermFault::BadKind},
        {"@D501", TermFault::BadKind},
        {"D411/*/a", TermFault::None, 1, "D", "411/*/A"},
        {"D603:401/5", TermFault::None, 1, "D", "603", "401/5"},
        {"D603:", TermFault::None, 1, "D", "603", ""},
        {"SD603:401/5", TermFault::CorrespondentNeedsTurnover},
        {"SD501/1:411", TermFault::CorrespondentNeedsTurnover},
        {"SD501:411#", TermFault::None, 1, "SD", "501", "411", true},
        {"D501/1/2/3/4/5", TermFault::None, 1, "D", "501/1/2/3/4/5"},
        {"D501/1/2/3/4/5/6", TermFault::TooManyLevels},
        {"D501:411/1/2/3/4/5/6", TermFault::TooManyLevels},
        {"602", TermFault::None, 1, "", "602"},
        {"D", TermFault::NoAccountCharacter},
        {"D602/Б", TermFault::WideCharacter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const AccountTerm t = ParseAccountTerm(c.text);
        EXPECT_EQ(t.Fault, c.fault);
        if (c.fault != TermFault::None)
            continue;
        EXPECT_EQ(t.Sign, c.sign);
        EXPECT_EQ(t.Kind, c.kind);
        EXPECT_EQ(t.AccountPath, c.account);
        EXPECT_EQ(t.CorrespondentPath, c.correspondent);
        EXPECT_EQ(t.Quantity, c.quantity);
        EXPECT_EQ(t.BackShift, c.backShift);
    }
}

TEST(AccountTermParse, FlagsSelectorLengthAndHyphens) {
    const AccountTerm m = ParseAccountTerm("-M[3]NEGD602");
    ASSERT_TRUE(m.Valid());
    EXPECT_EQ(m.MonthOffset, 2);
    EXPECT_TRUE(m.N && m.E && m.G && !m.M);
    EXPECT_EQ(m.Sign, -1);

    EXPECT_EQ(ParseAccountTerm("D" + std::string(199, '1')).Fault, TermFault::None);
    EXPECT_EQ(ParseAccountTerm("D" + std::string(200, '1')).Fault, TermFault::TooLong);
    // A Latin-1 letter is a character up to 255: only its place decides.
    EXPECT_EQ(ParseAccountTerm("D602/é").Fault, TermFault::None);
    EXPECT_EQ(ParseAccountTerm("D501-1", true).Fault, TermFault::None);
}

// A term's parse is charged to the call before it is made (eight bytes for each of the term's),
// a text longer than a term may be is TooLong with nothing made or charged, and a budget that
// has no room refuses the parse; the budget is back at zero after each.
TEST(AccountTermParse, TheParseIsChargedBeforeItIsMade) {
    core::MemoryBudget budget(16 << 20, std::chrono::milliseconds(10));
    const std::string longest = "D" + std::string(kMaxTermBytes - 1, '1');
    {
        core::MemoryShare call(&budget);
        core::MemoryShareScope inCall(&call);
        EXPECT_EQ(ParseAccountTerm(std::string(8 << 20, '1')).Fault, TermFault::TooLong);
        EXPECT_EQ(budget.Peak(), 0u);
        EXPECT_EQ(ParseAccountTerm(longest).Fault, TermFault::TooLong);
        EXPECT_GE(budget.Peak(), kTermParseBytesPerByte * kMaxTermBytes);
        EXPECT_EQ(call.Charged(), 0u);
    }
    EXPECT_EQ(budget.Used(), 0u);

    core::MemoryBudget tiny(kMaxTermBytes, std::chrono::milliseconds(10));
    core::MemoryShare call(&tiny);
    core::MemoryShareScope inCall(&call);
    EXPECT_THROW(ParseAccountTerm(longest), core::Error);
    EXPECT_EQ(ParseAccountTerm("SD501").Fault, TermFault::None); // 40 bytes fit
    EXPECT_EQ(call.Charged(), 0u);
    call.Release();
    EXPECT_EQ(tiny.Used(), 0u);
}

// A term of more bytes than a term may have is refused by its size before it is parsed.
TEST(AccountTermParse, ATermBeyondItsSizeIsRefusedByName) {
    EXPECT_NO_THROW(CheckTermSize(std::string(kMaxTermBytes, '1')));
    try {
        CheckTermSize(std::string(60 << 20, '1'));
        FAIL() << "a 60 MB term was taken";
    } catch (const core::RefusalError& e) {
        EXPECT_STREQ(e.what(), "Терминът на сметка във формулата на справката е 60 MB, а може да "
                               "има най-много 200 знака: съкратете го във формулата");
    }
}

TEST(AccountTermParse, DescriptionCutsPathsAndHasNoMonthSelector) {
    const AccountTerm d = ParseTermForDescription("D501/1/2:411/3");
    ASSERT_TRUE(d.Valid());
    EXPECT_EQ(d.AccountPath, "501");
    EXPECT_EQ(d.CorrespondentPath, "411");
    EXPECT_FALSE(ParseTermForDescription("M[1]D501").Valid());
    EXPECT_FALSE(ParseTermForDescription("SD501/1:411").Valid());
}

std::string Iso(core::DateTime d) {
    return core::ToIsoDate(d);
}

TEST(AccountTermPeriod, FlagsAndBackShift) {
    const core::DateTime p1 = core::EncodeDate(2021, 3, 1), p2 = core::EncodeDate(2021, 3, 31);
    struct Case {
        const char* term;
        bool turnover;
        const char* from; // turnover period, or the balance date
        const char* to = "";
    };
    const Case cases[] = {
        {"D602", true, "2021-03-01", "2021-03-31"},
        {"D602[1]", true, "2021-02-01", "2021-02-28"},
        {"D602[12]", true, "2020-03-01", "2020-03-31"},
        {"M[1]D602", true, "2021-03-01", "2021-03-31"},
        {"M[0]D602", true, "2021-02-01", "2021-02-28"},
        {"GD602", true, "2021-01-01", "2021-12-31"},
        {"MD602", true, "2021-03-01", "2021-03-31"},
        {"ND602", false, "2021-03-01"},
        {"SD602", false, "2021-03-31"},
        {"ED602", false, "2021-12-31"},
        {"GSD602", false, "2021-01-01"},
        {"MSD602", false, "2021-03-01"},
        {"M[2]SD602", false, "2021-04-30"},
        {"NM[1]D602", false, "2021-03-01"}, // "M[" only at the start: here M flag
        {"EGSD602", false, "2021-12-31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.term);
        const AccountTerm t = ParseAccountTerm(c.term);
        if (std::string(c.term) == "NM[1]D602") {
            EXPECT_FALSE(t.Valid());
            continue;
        }
        ASSERT_TRUE(t.Valid());
        const TermDates d = TermPeriod(t, p1, p2);
        EXPECT_EQ(d.Turnover, c.turnover);
        if (c.turnover) {
            EXPECT_EQ(Iso(d.From), c.from);
            EXPECT_EQ(Iso(d.To), c.to);
        } else {
            EXPECT_EQ(Iso(d.BalanceDate), c.from);
        }
    }
}

TEST(AccountTermPeriod, LastInstantOfAMonthStaysAtTheMonthEnd) {
    const AccountTerm t = ParseAccountTerm("D602[1]");
    const core::DateTime lastInstant = core::EncodeDateTime(2021, 3, 31, 23, 59, 59, 999);
    // 30 April at midnight keeps its day; 31 March at its last instant ends February.
    TermDates d = TermPeriod(t, core::EncodeDate(2021, 4, 1), core::EncodeDate(2021, 4, 30));
    EXPECT_EQ(Iso(d.To), "2021-03-30");
    d = TermPeriod(ParseAccountTerm("D602[1]"), core::EncodeDate(2021, 4, 1),
                   core::EncodeDateTime(2021, 4, 30, 23, 59, 59, 999));
    EXPECT_EQ(Iso(d.To), "2021-03-31");
    d = TermPeriod(t, core::EncodeDate(2021, 3, 1), lastInstant);
    EXPECT_EQ(Iso(d.To), "2021-02-28");
}

} // namespace account_term_test
} // namespace designer
