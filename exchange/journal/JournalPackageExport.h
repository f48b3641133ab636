// The journal's export into a daily-data package: the listed documents read and marked by the
// server (ExportDocs), written into the package tables of a chosen folder, packed into the
// package's archive and sent by e-mail on request.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace exchange {

struct JournalExportChoice {
    bool Pack = false;       // ChRar
    bool Send = false;       // ChSEmail
    bool Catalogues = false; // KartFl
    std::string Mail;        // To before the first ";", Cc after it
};

// The export of the journal's documents; the number of documents exported, or -1 when nothing
// was written (the folder not chosen, the server's refusal). Every message is shown here.
int ExportJournalPackage(data::DataSet& journal, const JournalExportChoice& choice);

} // namespace exchange
