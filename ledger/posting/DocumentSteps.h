// Steps that run for documents of every type, after the type's own step, in the same
// transaction: registered by the subsystems that keep per-document registers of their own (the
// VAT ledgers), so that the store needs to know none of them.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace ledger {

struct DocumentSteps {
    std::string Name; // a second registration under the same name replaces the first
    // After a document is stored (not for a document sent as a reversal).
    std::function<void(data::Session& db, const DocumentType& type,
                       const std::vector<DocumentRow>& rows, const BuiltDocument& built,
                       const StoredDocument& stored)>
        AfterStore;
    // After a reversal is stored, by either road.
    std::function<void(data::Session& db, const DocumentType& type, const StoredDocument& original,
                       const StoredDocument& reversal)>
        AfterReverse;
    // When a posted document is taken off the books.
    std::function<void(data::Session& db, ArchiveNumbers arh)> AfterRemove;
};

// Adds the steps, or replaces those registered under the same name. Thread-safe.
void RegisterDocumentSteps(DocumentSteps steps);
// Every registration, in the order registered.
std::vector<DocumentSteps> RegisteredDocumentSteps();

} // namespace ledger
