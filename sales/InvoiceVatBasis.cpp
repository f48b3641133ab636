// The default VAT-ledger column of an invoice's lines.
#include "sales/InvoiceVatBasis.h"

namespace sales {

std::string InvoiceVatBasisCode(const std::string& start, const std::string& deal,
                                bool firmVatRegistered, bool intrastat) {
    std::string code = start;
    if (deal == "1" && !firmVatRegistered)
        code = "13";
    if (intrastat)
        code = "6";
    if (deal == "2" && code != "6")
        code = "5";
    return code;
}

} // namespace sales
