// The screen-document rows of an offer, order, export note or proforma built from its header row
// and its lines: one row per line, the closing row and, for the kinds that take it, the cash row.
#pragma once
#include <array>
#include <string>

#include "platform/core/Currency.h"
#include "platform/data/DataForward.h"
#include "sales/posting/ProformaRowViews.h"

namespace sales {

// What the rows take besides the lines.
struct ProformaRecordInput {
    // The header row as the window filled it; the builder writes its totals, rounding difference
    // and the first line's text.
    proforma_rows::HeaderWriter Header;
    core::Currency Sum, DDS, SumDDS;
    int Kind = 628;
    std::string Period;
    // The closing row's account path.
    std::string AccountPath;
    // The consignment rows' branch value.
    std::string ConsignmentBranch = "NoKlon";
    bool DiscountFlg = false;
    std::string Setting880;
    double DocOts = 0;
    // The cash row (kinds other than 610 and 628).
    bool Cash = false;
    std::array<std::string, 6> CashPath, SalePath;
};

struct ProformaRecordResult {
    bool Ok = false;
    // A line's own refusal, shown before the general one; empty for other failures.
    std::string LineMessage;
};

// Appends every row to the empty record set (fields No, TipRec, SUD): the header (No 1), the
// lines in their order (No 2, 3, ...; the line ordinal is No - 1), the closing row and the cash
// row. A line value that does not read as a number refuses the building.
ProformaRecordResult BuildProformaRecords(const ProformaRecordInput& in, data::DataSet& lines,
                                          data::DataSet& records);

// The closing row's account path: the parameter account extended by setting (1, 703, 788, 45)
// (1: branch, 2: unit, 3: unit and branch).
std::string ProformaAccountPath(const std::string& account, const std::string& setting45,
                                const std::string& branch, const std::string& unit);

} // namespace sales
