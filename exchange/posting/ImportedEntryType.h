// The imported accounting entry 889: a document of the manual posting's rows (a head, then one
// row per posting line) made by the text import, posted as the manual posting is.
#pragma once
#include "ledger/posting/PostingTypes.h"

namespace exchange {

inline constexpr int kImportedEntryNed = 889;

// Posting it needs the right of the text import, feature 1/805/849.
ledger::DocumentType ImportedEntryType();

} // namespace exchange
