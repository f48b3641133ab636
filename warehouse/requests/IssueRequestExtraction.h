// The extraction of a posted issue request (302, 3021) into its window.
#pragma once

namespace documents {
struct ExtractedDocument;
}

namespace warehouse {

class TIskaneForm;

// Opens TIskaneForm with the document's type as its Tag and fills it from the stored rows: the
// 13 header values of row 3021 into the header, the material lines (3022) and the free-text
// lines (3023) into MatTable with their shares in LimitTb. False when the rows have no header.
bool LoadIssueRequestIntoForm(const documents::ExtractedDocument& doc);
// The same into a window already shown.
bool FillIssueRequestFromRecords(TIskaneForm& f, const documents::ExtractedDocument& doc);

// Registers the loader of both types under the right of 1/705/302.
void RegisterIssueRequestExtraction();

} // namespace warehouse
