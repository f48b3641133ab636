// The screen-document rows of the direction-based invoice, its proforma and the invoice of
// consigned goods built from the header and the lines: the header, one row per line, the
// VAT-ledger row and, for a cash direction, the cash row.
#pragma once
#include <array>
#include <string>

#include "platform/core/Currency.h"
#include "sales/posting/DirectionInvoiceRowViews.h"

namespace data {
class DataSet;
} // namespace data

namespace sales {

struct DirectionRecordInput {
    // The header row as the window filled it; the builder writes its totals (31-33) and the
    // first line's text (35).
    direction_invoice_rows::HeaderWriter Header;
    core::Currency Sum, DDS, SumDDS;
    // The VAT period of the document.
    std::string Period;
    // The cash row: the cash path (Dt) and the customer path (Kt).
    bool Cash = false;
    std::array<std::string, 6> CashPath, SalePath;
};

struct DirectionRecordResult {
    bool Ok = false;
    // A line's own refusal; empty for other failures.
    std::string LineMessage;
};

// Appends every row to the empty record set (fields No, TipRec, SUD): the header (No 1), the
// lines in their order (No 2, 3, ...; the line ordinal is No - 1), the VAT-ledger row (number
// of lines + 2) and the cash row (+ 3). The lines are left after their last. A number value of
// a line that does not read refuses the building.
DirectionRecordResult BuildDirectionRecords(const DirectionRecordInput& in, data::DataSet& lines,
                                            data::DataSet& records);

} // namespace sales
