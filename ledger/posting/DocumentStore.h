// The posted documents of a firm: storing a screen document with its rows, postings, archive
// numbers and turnovers in one transaction, finding a stored document, reading its rows back,
// and reversing it. New documents go into the daily array; lookups search the daily array,
// then the archive.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ledger/posting/ArchiveNumbers.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingTypes.h"
#include "platform/core/DateTime.h"
#include "platform/data/Value.h"

namespace data {
class Session;
}

namespace ledger {

// A stored document's head as lookups return it.
struct PostedDocument {
    DocumentArray Array = DocumentArray::Daily;
    int Godina = 0, Mesec = 0, Ned = 0;
    ArchiveNumbers Arh;
    std::string NDoc;
    std::optional<core::DateTime> DataSch;
    int Spot = 0;        // the user who entered it
    int BelStorno = 0;   // 0, kReversed or kReversal
    ArchiveNumbers Star; // the document a reversal reverses
};

inline constexpr int kReversed = 1; // BelStorno of a reversed document
inline constexpr int kReversal = 9; // BelStorno of the reversing document

// A document of another site's daily-data package: it keeps its archive numbers, and its
// postings are stored as they came instead of the built ones.
struct ImportedSave {
    ArchiveNumbers Arh;
    int Sender = 0; // who entered it at the sending site (ImpExpUsr)
    std::vector<PostingLine> Postings;
};

struct SaveRequest {
    int Ned = 0;
    int User = 0;
    std::vector<DocumentRow> Rows;
    std::optional<core::DateTime> DataSch; // the accounting date sent with the document
    bool Storno = false;                   // the document reverses Reverses
    ArchiveNumbers Reverses;
    bool MarkForExport = false;
    std::optional<core::DateTime> WrittenAt; // the real date and time; now when none
    std::string Session; // the saving session's mark: whose held numbers the save may confirm
    std::optional<ImportedSave> Imported;
};

// Why a document may not be reversed (the codes the workstation reads).
enum ReversalCode : int {
    kMayReverse = 0,
    kNoSuchDocument = -1,
    kAlreadyReversed = -100, // reversed already, or itself a reversal
    kClosedVatPeriod = -200,
};

class ReversalRefused : public DocumentError {
public:
    ReversalRefused(int code, const std::string& message) : DocumentError(message), code_(code) {}
    int Code() const { return code_; }

private:
    int code_;
};

// The refusal of a document type's after-store or after-reverse step.
class StepRefused : public DocumentError {
public:
    using DocumentError::DocumentError;
};

class DocumentStore {
public:
    explicit DocumentStore(data::Session& db);

    // Stores the document whole and returns its archive numbers. The counter, the document
    // and its turnovers are written under one write lock, so concurrent savers get different
    // consecutive numbers. The type's after-store step (its after-reverse step for a document
    // sent as a reversal), then the steps every type shares (DocumentSteps.h), run last in the
    // same transaction. Throws DocumentError (nothing
    // stored) when the document type has no builder, the builder or the step refuses, a value
    // cannot be stored, or the reversed document is missing or reversed already.
    ArchiveNumbers Save(const SaveRequest& request);

    // A document by its archive numbers; ned, godina, mesec and dataSch narrow the search
    // when given (godina and mesec when above 0).
    std::optional<PostedDocument> Find(ArchiveNumbers arh, std::optional<int> ned, int godina,
                                       int mesec,
                                       std::optional<core::DateTime> dataSch = std::nullopt);
    // The first document of type ned with number nDoc in the order year, month, type, archive
    // numbers (year and month when above 0), daily array first.
    std::optional<PostedDocument> FindByNumber(const std::string& nDoc, int ned, int godina,
                                               int mesec);

    // The stored rows as a record-set stream: No, TipRec and SUD in the stored "@@" form, in
    // row order; with allFields every column of the stored rows. kinds: the row kinds wanted,
    // all when empty.
    data::Bytes RecordSet(const PostedDocument& doc, const std::vector<std::int64_t>& kinds,
                          bool allFields);

    // kMayReverse, kAlreadyReversed or kClosedVatPeriod.
    int ReversalState(const PostedDocument& doc);
    // Posts the reversal of the document (type ned, archive numbers original) dated date (the
    // original's accounting date when none): a new document with its own archive numbers
    // whose rows are the original's and whose postings take the original's amounts and
    // quantities off again; the original is marked reversed; then the type's after-reverse
    // step and the shared ones run in the same transaction. Throws ReversalRefused, or StepRefused
    // (nothing written) when the step fails.
    ArchiveNumbers Reverse(int ned, ArchiveNumbers original, std::optional<core::DateTime> date,
                           int user);

private:
    data::Session& db_;
};

} // namespace ledger
