// The head every shop document posts under: its number and its two dates, checked.
#pragma once
#include <string>

#include "ledger/posting/PostingTypes.h"

namespace shop {

// A document with the trimmed number (at most 20 characters) and the accounting and document
// dates parsed; refuses a long number or a missing accounting date.
ledger::BuiltDocument ShopDocumentWithHead(const std::string& number, const std::string& schDate,
                                           const std::string& docDate);

} // namespace shop
