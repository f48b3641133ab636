// The document-date check the document windows share: blank accounting dates and document dates
// after (or, for some windows, a year before) the accounting date.
#include <gtest/gtest.h>

#include "documents/DocumentDateCheck.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"

namespace {

const std::string kAfter = "Некоректна дата на документа (по-голяма от счетоводната)!";

TEST(DocumentDateCheck, BlankAccountingDateIsRefused) {
    for (const char* text : {"", "  ", "__.__.____", "  .  .    ", "__/__/____"})
        EXPECT_EQ(documents::CheckAccountingDate(text), "Липсва счетоводна дата!") << text;
    EXPECT_EQ(documents::CheckAccountingDate("15.03.2019"), "");
    // A text with digits is left to the date parse that follows.
    EXPECT_EQ(documents::CheckAccountingDate("1_.__.____"), "");
}

TEST(DocumentDateCheck, DocumentDateAgainstAccountingDate) {
    using documents::DocumentDateSpan;
    const core::DateTime sch(43539); // 15.03.2019
    const struct {
        double Document;
        DocumentDateSpan Span;
        bool Refused;
    } cases[] = {
        {43539, DocumentDateSpan::AnyEarlier, false},       // the same day
        {43540, DocumentDateSpan::AnyEarlier, true},        // a day later
        {43539 - 400, DocumentDateSpan::AnyEarlier, false}, // long before
        {43540, DocumentDateSpan::WithinYear, true},
        {43539 - 364, DocumentDateSpan::WithinYear, false}, // the last day allowed
        {43539 - 365, DocumentDateSpan::WithinYear, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(documents::CheckDocumentDate(core::DateTime(c.Document), sch, c.Span),
                  c.Refused ? kAfter : "")
            << c.Document;
}

// The accounting date on the days at the edges of a year and of February: the document date
// the day before, the same day, the day after, and a year back across 29 February.
TEST(DocumentDateCheck, NamedDaysAgainstTheAccountingDate) {
    using documents::DocumentDateSpan;
    const auto day = [](int y, int m, int d) { return core::EncodeDate(y, m, d); };
    const struct {
        core::DateTime Document, Accounting;
        DocumentDateSpan Span;
        bool Refused;
    } cases[] = {
        // a document of last December entered on the first day of a year
        {day(2026, 12, 31), day(2027, 1, 1), DocumentDateSpan::AnyEarlier, false},
        {day(2026, 12, 31), day(2027, 1, 1), DocumentDateSpan::WithinYear, false},
        {day(2027, 1, 2), day(2027, 1, 1), DocumentDateSpan::AnyEarlier, true},
        // the last day of a year: the first day of that year is 364 days back, the last day of
        // the year before one more
        {day(2027, 12, 31), day(2027, 12, 31), DocumentDateSpan::WithinYear, false},
        {day(2028, 1, 1), day(2027, 12, 31), DocumentDateSpan::AnyEarlier, true},
        {day(2027, 1, 1), day(2027, 12, 31), DocumentDateSpan::WithinYear, false},
        {day(2026, 12, 31), day(2027, 12, 31), DocumentDateSpan::WithinYear, true},
        {day(2026, 12, 31), day(2027, 12, 31), DocumentDateSpan::AnyEarlier, false},
        // 28 February and 29 February of a leap year: the year back counts the leap day
        {day(2027, 3, 1), day(2027, 2, 28), DocumentDateSpan::AnyEarlier, true},
        {day(2026, 2, 28), day(2027, 2, 28), DocumentDateSpan::WithinYear, true},
        {day(2026, 3, 1), day(2027, 2, 28), DocumentDateSpan::WithinYear, false},
        {day(2028, 2, 29), day(2028, 2, 29), DocumentDateSpan::WithinYear, false},
        {day(2028, 3, 1), day(2028, 2, 29), DocumentDateSpan::AnyEarlier, true},
        {day(2027, 3, 2), day(2028, 2, 29), DocumentDateSpan::WithinYear, false},
        {day(2027, 3, 1), day(2028, 2, 29), DocumentDateSpan::WithinYear, true},
        {day(2027, 2, 28), day(2028, 2, 28), DocumentDateSpan::WithinYear, true},
        // the 31st of a month and the first of the next
        {day(2027, 1, 31), day(2027, 1, 31), DocumentDateSpan::AnyEarlier, false},
        {day(2027, 2, 1), day(2027, 1, 31), DocumentDateSpan::AnyEarlier, true},
        {day(2027, 8, 31), day(2027, 9, 1), DocumentDateSpan::WithinYear, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(documents::CheckDocumentDate(c.Document, c.Accounting, c.Span),
                  c.Refused ? kAfter : "")
            << core::DateToStr(c.Document) << " / " << core::DateToStr(c.Accounting);
}

TEST(DocumentDateCheck, UnknownDatePasses) {
    EXPECT_EQ(documents::CheckDocumentDate(std::nullopt, core::DateTime(43539)), "");
    EXPECT_EQ(documents::CheckDocumentDate(core::DateTime(43540), std::nullopt), "");
}

TEST(DocumentDateCheck, EarliestDateIsRefusedWithoutAccountingDate) {
    const core::DateTime earliest(32874); // 01.01.1990
    EXPECT_EQ(documents::CheckDocumentDate(core::DateTime(32873), std::nullopt,
                                           documents::DocumentDateSpan::AnyEarlier, earliest),
              kAfter);
    EXPECT_EQ(documents::CheckDocumentDate(core::DateTime(32874), std::nullopt,
                                           documents::DocumentDateSpan::AnyEarlier, earliest),
              "");
}

} // namespace
