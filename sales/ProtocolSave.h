// The save of a consignment protocol ("Запис"): the number drawn when none was typed (9716), the
// rows built from a copy of the lines, the send and the step after it. The rows of both protocol
// types are written here, once, from the window's header and lines.
#pragma once
#include <string>

#include "platform/core/Currency.h"
#include "sales/posting/ProtocolRowViews.h"

namespace data {
class DataSet;
}

namespace sales {

class ProtocolWindow;

// What the rows take besides the lines.
struct ProtocolRecordInput {
    int Ned = 9716;
    // The header row as the window filled it; the builder writes its totals, and keeps the
    // first 26 values on the plain protocol.
    protocol_rows::HeaderWriter Header;
    core::Currency Sum, DDS, SumDDS;
    // A protocol line's book value is shown with this mask before it is sent.
    std::string PriceMask = "#,##0.00";
    // The last two values of a protocol line.
    std::string ProtocolNumber, CustomerId;
};

struct ProtocolRecordResult {
    bool Ok = false;
    // A line's own refusal; empty for other failures.
    std::string LineMessage;
};

// Appends the header (No 1) and one row per line in the lines' order (No 2, 3, ...; the line
// ordinal is No - 1) to the empty record set (fields No, TipRec, SUD). A line kind the type does
// not have, or a number field that does not read, refuses the building.
ProtocolRecordResult BuildProtocolRecords(const ProtocolRecordInput& in, data::DataSet& lines,
                                          data::DataSet& records);

// The header row of the window as it stands; lineText: the text of the current line.
protocol_rows::HeaderWriter ProtocolHeaderRow(const ProtocolWindow& form,
                                              const std::string& lineText);

// Runs the save; true when the protocol was stored. Without lines, or when no number could be
// drawn, the window stays as it was; a refused build or send stores nothing and keeps the
// window, its lines and the number it drew.
bool SaveProtocol(ProtocolWindow& form);

} // namespace sales
