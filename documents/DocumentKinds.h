// The workstation's document kinds, keyed by the document type (NED): the subsystem that owns a
// kind registers its name, the print of a posted document, its reprint, its warranty-card offer
// and its extraction loader; the print router, the reprints, the after-save step and extraction
// look kinds up here.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace documents {

// A posted document as extraction found it.
struct ExtractedDocument {
    std::int64_t NED = 0;
    int Year = 0, Month = 0;
    std::int64_t Sar1 = 0, Sar2 = 0;
    std::string SchDate;               // the accounting date text the caller gave ("" when none)
    int EnteredBy = 0;                 // the user who entered the document
    data::MemTable* Records = nullptr; // the stored rows, on the first
};

struct ExtractionLoader {
    // The feature whose right the user needs to open the document (0 0 0: none).
    int Menu1 = 0, Menu2 = 0, Feature = 0;
    // Fills the document's window from the rows; true when it was loaded.
    std::function<bool(const ExtractedDocument& doc)> Load;
};

// A posted document as a print procedure takes it.
struct PostedDocument {
    int Ned = 0;
    int Godina = 0, Mesec = 0; // year and month of the accounting date
    std::int64_t Sar1 = 0, Sar2 = 0;
    std::string Number;         // the document number text the caller gave ("" when none)
    core::DateTime Date;        // the accounting date
    std::string DateText;       // the date as text, "dd.MM.yyyy"
    std::uint8_t PrintMode = 0; // 1 after a save, 0 on reprints
    int OutputMode = 0; // after a save: 0 preview, 1 print, 2 original and copy, 3 PDF by e-mail
    int Copies = 1;     // reprints: 0 copy, 1 original, 2 both, 3 neither
    int PrintKind = 0;  // reprints: the chosen layout of a retail chain
    bool NoOriginalOrCopy = false; // reprints: neither caption
    std::string Language;          // reprints: "1" Bulgarian, "2" English, "3" alternative
    int RowOrder = 0;              // reprints: the row order of order layouts

    // The low 32 bits of the archive numbers, for procedures that take 32-bit numbers.
    std::int32_t Sar1Low() const;
    std::int32_t Sar2Low() const;
};

// The document of type ned with year, month and date text taken from its accounting date.
PostedDocument MakePostedDocument(int ned, std::uint8_t printMode, const std::string& number,
                                  core::DateTime date, std::int64_t sar1, std::int64_t sar2);

struct DocumentKind {
    int Ned = 0;
    std::string Name{}; // as the messages name the kind ("складова разписка")
    // The print of the posted document; empty: not built yet (the router says so by name).
    std::function<void(const PostedDocument& doc)> Print{};
    // The reprint by number; false when the document is missing.
    std::function<bool(const PostedDocument& doc)> Reprint{};
    // After the print the warranty card is offered.
    bool OffersWarrantyCard = false;
    // The loader of an extracted document into its window; empty: not extracted.
    ExtractionLoader Extraction{};
};

// Adds the kind or completes its registration: each part given (a name, a procedure, the flag
// set, a loader) replaces the one registered before; the parts left empty keep theirs, so owners of
// different parts of one kind may register in any order.
void RegisterDocumentKind(DocumentKind kind);
// The registration of the type; nullptr when none.
const DocumentKind* FindDocumentKind(int ned);
// The reprint of the document's kind; a kind without one throws core::Error ("Не е налично: ...").
bool ReprintPostedDocument(const PostedDocument& doc);
// The registered types, ascending.
std::vector<int> RegisteredDocumentKinds();

// The whole registry, to set aside and put back (tests start from an empty one).
using DocumentKinds = std::map<int, DocumentKind>;
DocumentKinds ReplaceDocumentKinds(DocumentKinds kinds);

// Sets the registry aside, empty, and puts it back when it goes.
class DocumentKindsSetAside {
public:
    DocumentKindsSetAside() : saved_(ReplaceDocumentKinds({})) {}
    ~DocumentKindsSetAside() { ReplaceDocumentKinds(std::move(saved_)); }
    DocumentKindsSetAside(const DocumentKindsSetAside&) = delete;
    DocumentKindsSetAside& operator=(const DocumentKindsSetAside&) = delete;

private:
    DocumentKinds saved_;
};

} // namespace documents
