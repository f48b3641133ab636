// The extraction of a posted transfer between warehouses into its window, registered with the
// hook through which the transfer's print reads the open window's number.
#pragma once

namespace documents {
struct ExtractedDocument;
}

namespace warehouse {

class TPrem_form;

// Opens TPrem_form (Tag 301) and fills it from the stored rows: the header row 3011 into the
// header fields, the stock and low-value lines (3012, 3014, 3015) and the free-text lines (3013)
// into its lines. False when the rows have no header.
bool LoadTransferIntoForm(const documents::ExtractedDocument& doc);
// The same into a form already shown.
bool FillTransferFromRecords(TPrem_form& f, const documents::ExtractedDocument& doc);

// Registers the loader under the right of 1/705/301, and the hook through which the transfer's
// print finds the number of the open window.
void RegisterTransferExtraction();

} // namespace warehouse
