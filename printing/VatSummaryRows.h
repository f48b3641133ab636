// The VAT summary rows of a sales print job's rows table: one row per VAT rate of the document
// with its tax base and VAT, and for a 0 % rate the legal basis of its lines. The invoice
// layouts of 2007 and 2014 print them under the lines; every other print goes without them.
#pragma once
#include <string>

namespace data {
class Session;
}

namespace printing {

// The text of a VAT summary row; the layouts print its field Osnovanie in its place.
inline constexpr char kVatSummaryText[] = "_DDS_";

// Appends the summary rows (RowType 24, Text "_DDS_") after the lines of rowsTable in Temp:
// one per rate (DDSPrc, highest first) and, at 0 %, per legal basis (Osnovanie), with the sums
// of the lines' DanOsnova and DDSSum. Nothing when the table already holds summary rows, has no
// lines, or lacks one of RowType, Text, DanOsnova, DDSPrc and DDSSum.
void AddVatSummaryRows(data::Session& work, const std::string& rowsTable);

// Deletes the summary rows of rowsTable in Temp.
void RemoveVatSummaryRows(data::Session& work, const std::string& rowsTable);

} // namespace printing
