// What the retail-chain prints share: the chain's order data asked before a print (rows of a
// small table per chain of alias DBKart) and the conversion of a row's quantity and price into
// the chain's unit of measure (table Mrka_metro).
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
}

namespace printing {

// The order-data dialog of a chain over its table (tbMetro, tbBilla, TbAvanti, TbKarfur, TbCBA,
// TbPlus, TbMerkator, TbDAR, TbKaufland); the caption names the chain. Only the Zip values of
// the existing rows are written. True when the user pressed "ОК": rows (created when null) then
// holds a copy of the table's rows as saved; False leaves rows as it was.
bool AskChainOrderData(std::unique_ptr<data::MemTable>& rows, const std::string& tableName,
                       const std::string& chainName);

// The factor K of Mrka_metro for the pair (unit, chainUnit): 1 without a row or when K is no
// number. chainQty = qty x K rounded up by the quantity mask; chainPrice = price / K, 0 when K
// is 0.
double ChainUnitFactor(const std::string& unit, const std::string& chainUnit, double qty,
                       double price, double& chainQty, double& chainPrice);

} // namespace printing
