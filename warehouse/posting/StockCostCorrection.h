// The correction of the cost of the stock issued in a month from a stock account and a warehouse:
// the month's issues revalued at the weighted average cost, the differences as the month's
// monthly posting records of kind 147, built and written by the server.
#pragma once
#include <string>
#include <vector>

#include "ledger/posting/MonthPostingRecords.h"

namespace data {
class Session;
}
namespace server {
class TServerMethods1Registry;
}

namespace warehouse {

inline constexpr const char* kStockCostCorrectionKind = "147";

struct StockCostCorrectionRequest {
    int Year = 0;
    int Month = 0;
    std::string Account;   // the stock account (NoSmFilt 0)
    std::string Warehouse; // its warehouse level's code
    int NoSmFilt = 0;      // 1, 2: every stock account of forGroup30 instead of Account
};

// The records of kind 147: per stock path of the warehouse, the month's weighted average cost
// (opening value + debit value) / (opening quantity + debit quantity); every group of the
// month's issues (credit lines with a quantity) by corresponding path revalued at it, the
// difference Dt the corresponding path / Kt the stock path (swapped when negative), rounded to
// the amount decimals. Throws core::Error (Bulgarian) for a request out of its bounds.
std::vector<ledger::MonthPostingRecord>
StockCostCorrectionRecords(data::Session& db, const StockCostCorrectionRequest& request);

// Registers GoKorekciqSmetkaSklad.
void RegisterStockCostCorrectionOperation(server::TServerMethods1Registry& registry);

} // namespace warehouse
