// A posted manual posting document loaded back into its window: the header from row kind 1, the
// posting lines of kind 2 as articles (a red pair of lines as one "-Dt" or "-Kt" row, a line
// entered credit first as a "Kt" row) and the VAT ledger row of kind 3 as the window's VAT row.
#pragma once
#include <string>
#include <vector>

#include "ledger/posting/DocumentRows.h"

namespace documents {
struct ExtractedDocument;
}

namespace ledger {

class Tform888;

// Fills the window from the stored rows; false when they hold no header.
bool LoadManualPostingDocument(Tform888& form, const std::vector<DocumentRow>& rows);

// The loader registered for the kind: the window running the extraction, else the open one,
// else a new one.
bool LoadExtractedManualPosting(const documents::ExtractedDocument& doc);

} // namespace ledger
