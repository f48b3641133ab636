// The VAT-ledger column ("Колона в дневника") an invoice's lines take by default, by the deal,
// the firm's VAT registration and Intrastat.
#pragma once
#include <string>

namespace sales {

// The invoice's VAT basis code: start; "13" for a deal of kind 1 of a firm not registered for
// VAT; then "6" with Intrastat; then "5" for a deal of kind 2 unless the code is "6".
std::string InvoiceVatBasisCode(const std::string& start, const std::string& deal,
                                bool firmVatRegistered, bool intrastat);

} // namespace sales
