// The document-date check the document windows share: blank accounting dates and document dates
// after (or, for some windows, a year before) the accounting date.
#include <gtest/gtest.h>

#include "documents/DocumentDateCheck.h"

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
