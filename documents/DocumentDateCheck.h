// The check of a document header's two dates: the accounting date must be given, and the
// document's own date may not come after it. Every document window refuses with these texts.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "ledger/posting/DocumentDates.h"
#include "platform/core/DateTime.h"

namespace documents {

// The refusal of a header without an accounting date, for windows that list their checks.
inline constexpr const char* kMissingAccountingDate = ledger::kMissingAccountingDate;
// The refusal of a document date out of its span before the accounting date.
inline constexpr const char* kLaterDocumentDate =
    "Некоректна дата на документа (по-голяма от счетоводната)!";

// A date field holds no date at all: no digit is typed in it (the mask's marks do not count).
bool DateTextBlank(std::string_view text);

// kMissingAccountingDate when the accounting date's text is blank; empty otherwise.
std::string CheckAccountingDate(std::string_view text);

// How far before the accounting date a document date may lie.
enum class DocumentDateSpan {
    AnyEarlier, // only a later date is refused
    WithinYear, // also a date more than 364 days earlier
};

// The refusal of a document date against the accounting date, and against the earliest date a
// window takes when it names one; empty when the date passes or is unknown. An unknown accounting
// date refuses nothing by itself.
std::string CheckDocumentDate(std::optional<core::DateTime> document,
                              std::optional<core::DateTime> accounting,
                              DocumentDateSpan span = DocumentDateSpan::AnyEarlier,
                              std::optional<core::DateTime> earliest = std::nullopt);

} // namespace documents
