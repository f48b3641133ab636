// The head every shop document posts under: its number and its two dates, checked.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"
#include "shop/posting/ShopAnalytics.h"

namespace shop {

// A document with the trimmed number (at most 20 characters) and the accounting and document
// dates parsed; refuses a long number or a missing accounting date.
ledger::BuiltDocument ShopDocumentWithHead(const std::string& number, const std::string& schDate,
                                           const std::string& docDate);

// Every row but the head through `post`; a row of another kind than `lineKind` is refused, and
// so is a document without lines.
void PostShopLines(const std::vector<ledger::DocumentRow>& rows, std::int64_t headKind,
                   std::int64_t lineKind,
                   const std::function<void(const ledger::DocumentRow&)>& post);

// The account at the five levels, each trimmed.
ledger::AccountPath ShopLevelPath(const std::string& account, const ShopLevels& levels);

} // namespace shop
