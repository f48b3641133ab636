// Posting of imported accounting data: every document of the import file (its screen-document
// rows in SYS_VR_X, its posting lines in SYS_VS_X) posted through the server one by one. The
// import's own key of each posted document is kept in the import file with the archive numbers
// it got, so that a second run skips what was posted already.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/data/Stream.h"

namespace data {
class Database;
}

namespace exchange {

// How one document was handled.
enum class ImportedDocumentResult { Posted, Skipped, Failed };

struct ImportedDocumentCounts {
    int Posted = 0;
    int Skipped = 0; // posted by an earlier run
    int Failed = 0;
};

// The save of one document: the record set and the posting lines as dataset streams with their
// sizes, the document type and the import kind; true with the new archive numbers. The program
// posts through the server's save (SaveDocumentViaServer).
using ImportedDocumentSave =
    std::function<bool(const data::MemoryStream& rows, std::int64_t rowsSize, int ned,
                       const data::MemoryStream& postings, std::int64_t postingsSize,
                       int importKind, std::int64_t& sar1, std::int64_t& sar2)>;

// The documents of the import file in the order of their keys, under the progress window
// "ОСЧЕТОВОДЯВАНЕ НА ДАННИ"; "Грешка при изпълнение на обработката!" is shown once when any
// failed. The counts tell the caller whether it may report success.
ImportedDocumentCounts PostImportedDocuments(data::Database& ImportData, int ImportKind,
                                             const ImportedDocumentSave& save = {});

// One document of the import, unless an earlier run posted it. A failed save is Failed (the
// save shows its own reason).
ImportedDocumentResult PostImportedDocument(data::Database& ImportData, int Godina, int Mesec,
                                            int NED, std::int64_t SAR1, std::int64_t SAR2,
                                            int ImportKind, const ImportedDocumentSave& save = {});

} // namespace exchange
