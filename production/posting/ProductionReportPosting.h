// The production report and the limit card (3711, 3712, 3911, 3912) on the server: the postings
// of the material lines and the product lines, and the registers written in the save with the
// number held per production account.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace production {

inline constexpr int kReportNeds[] = {3711, 3712, 3911, 3912};

// A material line (396) posts Dt the production account (its expense kind, the workshop and the
// product as levels) or, when it names one, the expense kind's intermediate account, Kt the
// stock it is issued from (account, warehouse, material, branch). A product line (385) posts Dt
// its receipt account ("_30": the product's own) in the products warehouse with the branch, Kt
// the production account ("99", the workshop, the product). Both at the line's value and
// quantity.
ledger::BuiltDocument BuildProductionReport(data::Session& db,
                                            const std::vector<ledger::DocumentRow>& rows);

// OP, OtchPro and OtPrNds written; a number already in OP for the production account refuses
// the save ("Съществуващ номер").
void StoreProductionReport(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                           const ledger::BuiltDocument& built,
                           const ledger::StoredDocument& stored);

// Feature 1/380 or 1/390 and the document type.
ledger::DocumentType ProductionReportType(int ned);

} // namespace production
