// The goods sold from consignment and not paid, from account 4018 (3/500/5061): the customer,
// goods and branch codes with their quantities and values from both arrays up to a month, kept
// in the work table TMPConsiProd and shown in the layout TProdPoConsi.
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
} // namespace data

namespace ledger {

void ReportConsignmentDebts4018(const std::string& Caption);

// Cust, ST, Klon, KDt, KKt, SDt, SKt: the opening and the debits (credits) of months 1..Month of
// each key summed over both arrays; also written to Temp.TMPConsiProd.
std::unique_ptr<data::MemTable> BuildConsignmentDebts4018(int Year, int Month);

} // namespace ledger
