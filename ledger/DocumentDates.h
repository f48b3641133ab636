// Dates as documents and operations carry them: "dd.MM.yyyy" (ISO "yyyy-MM-dd" read too).
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace ledger {

// nullopt for an empty text or one that is no valid date; a time after the date is ignored.
std::optional<core::DateTime> ParseDocumentDate(std::string_view text);
// "dd.MM.yyyy".
std::string FormatDocumentDate(core::DateTime d);

} // namespace ledger
