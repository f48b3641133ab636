// What a document type's posting builder makes of the document's rows: the head of the stored
// document and its postings, and the registration of a type with its right, its builder, the
// steps that run after it is stored or reversed and the row kind of its VAT ledger row.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ledger/posting/ArchiveNumbers.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/core/DateTime.h"

namespace data {
class Session;
struct RowAccount;
} // namespace data

namespace ledger {

// An account and its five analytic codes as the posting carries them.
struct AccountPath {
    std::string Sm;
    std::array<std::string, 5> An;
};

// The path a row holds at six positions, each code trimmed.
AccountPath TrimmedPath(const data::RowAccount& account);

// One posting: debit side, credit side, amounts and quantities of each side.
struct PostingLine {
    std::int64_t SarN = 0; // the row it was built from
    AccountPath Dt, Kt;
    double SumDt = 0, SumKt = 0, KolDt = 0, KolKt = 0;
    std::string Text;
    int BelS = 0; // 0: values in the firm's currency
    int BelK = 0; // 0: quantity in the main unit, 2: in the second unit
    // The credit side booked as a red debit: the credit path takes -SumKt and -KolKt on its
    // debit, so a move between two paths of one account does not swell the credit turnover.
    bool creditAsRedDebit = false;
};

// What the head of the stored document takes from the rows.
struct DocumentHead {
    std::string NDoc;
    std::optional<core::DateTime> DataSch; // the accounting date the rows give, if any
    std::optional<core::DateTime> DataDoc;
    int KWidDoc = 0;
    std::string KStopOp, StopOp;
    int KVidVal = 0;
    double VKurs = 0;
};

struct BuiltDocument {
    DocumentHead Head;
    std::vector<PostingLine> Postings;
};

// Builds the head and postings from the rows; throws DocumentError when the rows are not a
// document of its type. It may read the firm's catalogues through the session.
using PostingBuilder =
    std::function<BuiltDocument(data::Session& db, const std::vector<DocumentRow>& rows)>;

// Where the store put a document: its key in the array, its accounting date and its author.
struct StoredDocument {
    int Godina = 0, Mesec = 0, Ned = 0;
    ArchiveNumbers Arh;
    core::DateTime DataSch{};
    int User = 0;
    std::string Session; // the saving session's mark (server/api/SessionMark.h); "" when none
};

// Runs in the save's transaction after the document, its rows and its postings are written:
// the type's own registers. An exception rolls the whole save back, and its text is the refusal
// the workstation shows.
using AfterStoreStep =
    std::function<void(data::Session& db, const std::vector<DocumentRow>& rows,
                       const BuiltDocument& built, const StoredDocument& stored)>;
// Runs in the reversal's transaction after the reversing document is written, given the
// reversed document and its reversal. An exception rolls the reversal back, and its text is the
// refusal the workstation shows.
using AfterReverseStep = std::function<void(data::Session& db, const StoredDocument& original,
                                            const StoredDocument& reversal)>;

// Reads every number of a row of the type's kinds (the CheckRowValues of its row schema);
// throws data::RowValueError, naming the row, the kind and the value, for one that does not read
// or lies outside its range.
using RowValuesCheck = void (*)(std::int64_t tipRec, std::int64_t rowNo,
                                const std::vector<std::string>& values);

struct DocumentType {
    int Ned = 0;
    int RightL1 = 0, RightL2 = 0, RightL3 = 0; // the feature whose right posts it
    PostingBuilder Build;
    AfterStoreStep AfterStore;            // none: nothing more is written
    AfterReverseStep AfterReverse;        // none: nothing more is written
    RowValuesCheck CheckValues = nullptr; // run on every row before the builder; none: only the
                                          // values the builder reads are read
    // The row kind (TipRec) that carries the document's VAT ledger row; 0: the type has none.
    std::int64_t VatRowKind = 0;
    // Of several rows of that kind only the closing one (its line 30 "1", listing every cost)
    // goes into the ledger.
    bool VatClosingRowOnly = false;
    // A second feature whose right posts it too (a document written by two windows); 0: none.
    int OtherL1 = 0, OtherL2 = 0, OtherL3 = 0;
};

} // namespace ledger
