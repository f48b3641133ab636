// The movement of goods by settlements with suppliers (3/410/401) and with customers
// (3/400/410): the steps, DvijMat on the account of the operation code and the stock-movement
// layout relabelled for protocolled, invoiced and remaining quantities.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Form.h"

namespace stock {
class TDvijMatRF;
}

namespace contracts {

inline constexpr int kSupplierSettlementCode = 20;

struct SettlementMovementParams {
    int Year = 0, Month = 0;
    int OpCode = kSupplierSettlementCode; // 20 suppliers; 200, 205, 210 customers
    bool Group = true;
    int BalanceFilter = 1; // 1 all, 2 without old zero balances, 3 without zero balances
    std::string Partner;   // the supplier or warehouse number; empty: every one
};

// The layout relabelled for the code and filled with the rows.
ui::Owned<stock::TDvijMatRF> MakeSettlementMovementLayout(const SettlementMovementParams& p,
                                                          const data::MemTable& rows);

// The rows built through DvijMat and previewed, or the message that there are none.
void BuildSettlementMovementReport(const SettlementMovementParams& p);

void ReportSupplierSettlementMovement();
void ReportClientSettlementMovement();

} // namespace contracts
