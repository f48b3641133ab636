// The export of one posted document into the daily-data package of the export folder: after a
// save (the document's type listed in setting 1/805/848/515) and from the dialog of 5/50/550.
#pragma once
#include <cstdint>
#include <string>

namespace exchange {

// ExportOneDocument: the document found by its key in the daily array, then the archive,
// added with its rows and postings to the folder's package (made anew unless the user keeps
// the documents there; Quiet never asks and makes it anew). A document the package holds is
// reported and not added again; True unless it could not be found or written.
bool ExportOneDocument(const std::string& Folder, int Year, int Month, int NED, std::int64_t Sar1,
                       std::int64_t Sar2, bool Quiet);

// ExportDocumentPackage: the gates (the firm's export flag, the day state 809, 810 or 800), the
// export folder, then ExportOneDocument; unless Quiet the closing message, the day state 810 and
// the folder kept.
bool ExportDocumentPackage(int Year, int Month, int NED, std::int64_t Sar1, std::int64_t Sar2,
                           bool Quiet);

// Feature 5/50/550: TExportDocForm asks the document, ExportDocumentPackage exports it; with
// setting 1/805/848/506 the question "Изпращане на email …" sends the package on Yes.
bool RunExportDocumentsDialog();

} // namespace exchange
