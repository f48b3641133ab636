// The goods receipt of a retail chain after the main layout of a sales document: the chain's
// order data, the chain's article numbers, units and shelf life on the session's print tables.
#pragma once
#include <optional>
#include <string>

namespace printing {

struct SalesPrintHeader;
class TPrnSklKaufland_Frm;

// The receipt of the chain print kind prnKnd (2 to 10; for an order 610 with setting
// 1/703/789/3029 the kind is chosen first) over the print tables RPrintFakt + suffix and
// RPrintFaktP + suffix. Nothing is printed when the order-data dialog is left.
void PrintChainGoodsReceipt(const std::string& suffix, int prnKnd, const SalesPrintHeader& h);

// The bands, captions and head row of the receipt by kind, with the order data's rows 1 to 3
// (supplier number, order number, delivery address). The head table must be open.
void PrepareChainReceiptHead(TPrnSklKaufland_Frm& receipt, int prnKnd,
                             const std::string& supplierNumber, const std::string& orderNumber,
                             const std::string& deliveryAddress);
// The rows of the receipt: the text rows ("24") deleted, the chain's article numbers, batches,
// second units, shelf life and chain quantities. The rows table must be open.
void PrepareChainReceiptRows(TPrnSklKaufland_Frm& receipt, int prnKnd, int ned);

// A shelf life of the card's form "mm.yyyy" as the last day of that month ("dd.mm.yyyy"); any
// other text unchanged; nothing for a month form that is no date.
std::optional<std::string> ChainShelfLife(const std::string& fixGodnost);

} // namespace printing
