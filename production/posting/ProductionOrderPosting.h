// The server's builders of the production plan (343) and order (344), which register the
// document in Prod_Plan and mark what of a customer's order has gone to production, and of the
// correction of an order (345). None of them posts.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace production {

inline constexpr int kProductionPlanNed = 343;
inline constexpr int kProductionOrderNed = 344;
inline constexpr int kOrderCorrectionNed = 345;

// The head of a plan or order from its 4301 row. Throws ledger::DocumentError for a row of
// another kind or a document without product rows.
ledger::BuiltDocument BuildProductionOrder(data::Session& db,
                                           const std::vector<ledger::DocumentRow>& rows);
ledger::BuiltDocument BuildOrderCorrection(data::Session& db,
                                           const std::vector<ledger::DocumentRow>& rows);

ledger::DocumentType ProductionOrderType(int ned);
ledger::DocumentType OrderCorrectionType();

// Registers 343, 344 and 345.
void RegisterProductionOrderTypes();

} // namespace production
