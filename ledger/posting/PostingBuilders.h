// The postings of a document are built from its rows by the builder registered for its
// document type; the registration also names the right (feature triple) that posting the
// type needs. The ledger's own documents (the manual posting 888, the offsetting 7081) are
// registered from the start; the document subsystems register theirs.
#pragma once
#include <optional>

#include "ledger/posting/PostingTypes.h"

namespace ledger {

// Adds or replaces the type's registration. Thread-safe.
void RegisterDocumentType(DocumentType type);
// The registration of a document type; nullopt when none.
std::optional<DocumentType> FindDocumentType(int ned);

} // namespace ledger
