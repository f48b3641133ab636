// The receivables and payables analysis table of a period: per account, counterparty, currency
// and invoice the opening balance and, per posted document, the movements, completed with the
// closing balances, the names, the invoice's due date and the days overdue.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace analysis {

// The name under which a window registers the loaded table with its local SQL.
inline constexpr const char* kDebtsAnalysisSource = "Q0_MT";

struct DebtsAnalysisRequest {
    core::DateTime From{}, To{};
    std::string AmountMask = "0.00", QuantityMask = "0.000";
};

// An empty table with every column of the analysis.
std::unique_ptr<data::MemTable> NewDebtsAnalysisTable();

// Rows of kind 1 (payables, the accounts of the debt formulas 3 and 5) and kind 2 (receivables,
// formulas 4 and 6); a missing formula is skipped, an account listed twice for a kind is built
// once. Dni counts from the due date to the last payment of a settled invoice, else to the
// period's end; never negative.
std::unique_ptr<data::MemTable> FillDebtsAnalysisTable(data::Session& db,
                                                       const DebtsAnalysisRequest& request);

} // namespace analysis
