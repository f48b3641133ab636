// A posted purchase protocol (9713, 9714) back in its window: the header fields and the lines
// from the stored rows.
#pragma once

namespace documents {
struct ExtractedDocument;
}

namespace purchases {

class TFmPrtDost;

// Fills the window from the stored rows; false when they hold no header.
bool FillPurchaseProtocolFromRecords(TFmPrtDost& f, const documents::ExtractedDocument& doc);

// Registers the loader of both types under their features' rights (1/973/9713, 1/973/9714).
void RegisterPurchaseProtocolExtraction();

} // namespace purchases
