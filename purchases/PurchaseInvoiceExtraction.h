// A posted purchase invoice back in a new invoice window ("Извличане"), registered as the
// extraction loader of document type 725 under the right of 1/704/725.
#pragma once

namespace documents {
struct ExtractedDocument;
}

namespace purchases {

class TDostForm;

// Fills the window from the stored records: the header lines the extraction reads back (0-20,
// 29, 33, 41, 44, 46), the checks of the document kind and the supplier, the rows of kinds 11,
// 12, 14, 15 and 97151 with their totals, and the header amounts. False without a header.
bool FillPurchaseInvoiceFromRecords(TDostForm& f, const documents::ExtractedDocument& doc);

void RegisterPurchaseInvoiceExtraction();

} // namespace purchases
