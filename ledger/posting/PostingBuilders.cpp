// The registry of document types and their posting builders.
#include "ledger/posting/PostingBuilders.h"

#include <map>
#include <mutex>

#include "ledger/posting/FiscalReportLog.h"
#include "ledger/posting/ManualPosting.h"
#include "ledger/posting/OffsettingDocument.h"

namespace ledger {

namespace {

// Keeps one process-wide map from document type number to registration, filled with the ledger's
// three own types on first use. Registering and finding both go through GetRegistry and hold its
// mutex while they touch the map.
struct Registry {
    std::mutex m;
    std::map<int, DocumentType> types;
    Registry() {
        types[kManualPostingNed] = ManualPostingType();
        types[kFiscalReportNed] = FiscalReportLogType();
        types[kOffsettingNed] = OffsettingDocumentType();
    }
};

Registry& GetRegistry() {
    static Registry r;
    return r;
}

} // namespace

void RegisterDocumentType(DocumentType type) {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.m);
    const int ned = type.Ned;
    r.types[ned] = std::move(type);
}

std::optional<DocumentType> FindDocumentType(int ned) {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.m);
    const auto it = r.types.find(ned);
    if (it == r.types.end())
        return std::nullopt;
    // Returns a copy, so the caller can go on using it after the lock is released, even if the
    // entry is replaced meanwhile.
    return it->second;
}

} // namespace ledger
