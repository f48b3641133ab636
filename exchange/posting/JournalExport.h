// The export of the journal's documents on the server (operation ExportDocs): the heads, rows and
// postings of the listed documents read and their export marks written in one transaction.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace data {
class DataSet;
class MemTable;
class Session;
} // namespace data
namespace server {
class TServerMethods1Registry;
}

namespace exchange {

// The document types that may have no postings.
bool PassesWithoutPostings(std::int64_t ned);

// The new export mark: -1 becomes -2, 0 or none 1; any other mark is kept.
std::int64_t ExportedMark(const std::int64_t* mark);

// The documents of the journal (Godina, Mesec, Ned, Sar1, Sar2, Mas) in the package's three
// tables, with their stored column names. Heads holds every document found, its column Lack ""
// when it was exported, "VR" without rows, "VS" without postings (outside the types that
// pass); Rows and Postings hold only the exported documents.
struct ExportedDocuments {
    std::unique_ptr<data::MemTable> Heads, Rows, Postings;
};

// Reads the documents and marks those exported (ImpExpInd, DataImpexp now, ImpExpUsr the user)
// on db, which the caller holds in one transaction.
ExportedDocuments ExportJournalDocuments(data::Session& db, data::DataSet& journal, int user);

void RegisterJournalExport(server::TServerMethods1Registry& registry);

} // namespace exchange
