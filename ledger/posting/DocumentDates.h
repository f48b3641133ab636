// Dates as documents and operations carry them: "dd.MM.yyyy" (ISO "yyyy-MM-dd" read too).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"

namespace ledger {

// The refusal of a document without an accounting date, on the server and in the windows.
inline constexpr const char* kMissingAccountingDate = "Липсва счетоводна дата!";

// nullopt for an empty text or one that is no valid date; a time after the date is ignored.
std::optional<core::DateTime> ParseDocumentDate(std::string_view text);
// "dd.MM.yyyy".
std::string FormatDocumentDate(core::DateTime d);

// The dates and row-kind filters of the document operations' text arguments: nullopt for an
// empty text; DocumentError naming `what` for a text that is no date.
std::optional<core::DateTime> DocumentDateArgument(const std::string& text, const char* what);
// The same with an optional "HH:MM[:SS]" after a blank (DocumentError for a bad time).
std::optional<core::DateTime> DocumentDateTimeArgument(const std::string& text, const char* what);
// Row kinds apart by "," or ";" (all when empty); DocumentError for one that is no number.
std::vector<std::int64_t> RowKindsArgument(const std::string& list);

} // namespace ledger
