// The extraction of a stored warehouse receipt into its window.
#pragma once

namespace documents {
struct ExtractedDocument;
}

namespace warehouse {

class TZaprihForm;

// Opens TZaprihForm (Tag 303) and fills it from the stored rows: header values 1 to 13 of row
// 3031 into the header fields, each 3032 row as a line; the focus on the number. False when the
// rows have no header.
bool LoadReceiptIntoForm(const documents::ExtractedDocument& doc);
// The same into a form already shown.
bool FillReceiptFromRecords(TZaprihForm& f, const documents::ExtractedDocument& doc);

// Registers the loader under the right of 1/705/303.
void RegisterReceiptExtraction();

} // namespace warehouse
