// The refusal of every document that takes stock blocked by the quality check out of its
// warehouse, run by the document store for documents of every type.
#pragma once
#include "ledger/posting/PostingTypes.h"

namespace warehouse {

// Throws ledger::DocumentError naming the batch, the article and the warehouse when a posting
// takes the stock of a blocked batch away: a credit of a quantity, or a debit of a negative
// one, on a stock account (one ForGroup30 describes, another of group 30, or work in progress
// 611) whose other side is not the same stock. The inventory, which records a count, is not
// refused.
void RefuseBlockedStockOut(data::Session& db, const ledger::DocumentType& type,
                           const ledger::BuiltDocument& built);

// Registers the refusal with the document store's steps of every type.
void RegisterBlockedStockStep();

} // namespace warehouse
