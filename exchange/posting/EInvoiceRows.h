// The values an e-invoice file takes from a posted sales invoice, read through the row views of
// its kind: the invoice (789) and the second invoice's schema (788, 799). Values a schema does
// not hold stay empty.
#pragma once
#include <string>
#include <vector>

#include "ledger/posting/DocumentRows.h"

namespace exchange {

// The head's lines the file uses.
struct EInvoiceHead {
    std::string DocDate, NachPl, Valuta, CustId, CustName, CustCity, CustAddr, CustMol,
        CustReceiver, CustVatNo, CustBulstat, DostBank, DostBankAccount, DueDate, PoluAddr,
        PoluPass, PoluEGN, TaxEventDate, DealPlace, RefDate;
};

// One row after the head, as the file's line items and VAT summary take it.
struct EInvoiceLine {
    enum class Kind { Goods, Service, Text, Vat, Skipped };
    Kind What = Kind::Skipped;
    std::string Warehouse, Code, Unit, Quantity, Price, DiscountPercent, DiscountAmount, Amount,
        Vat, Taxed, VatPercent, BasisCode, BasisText, Text;
    std::vector<std::string> VatGroups; // "code#base#VAT", one a basis
};

struct EInvoiceSource {
    EInvoiceHead Head;
    std::vector<EInvoiceLine> Lines; // in stored order, the head left out
};

// The rows of a posted document of type ned. Throws ledger::DocumentError when there is no
// head, or data::RowValueError for a value its view refuses.
EInvoiceSource ReadEInvoiceSource(int ned, const std::vector<ledger::DocumentRow>& rows);

} // namespace exchange
