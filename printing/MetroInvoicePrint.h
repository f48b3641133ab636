// The Metro invoice print: the print data of a stored invoice from the server, the invoice
// previewed as original, copy or both, then the Metro goods receipt with the customer's branch;
// and its reprint by invoice number.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace printing {

class TPrnStokovaMetro;

// choice: 0 copy, 1 original, 2 original and copy. printKind is passed to the server; with a
// kind other than 0 nothing is previewed.
void PrintMetroInvoice(std::int64_t Sar1, std::int64_t Sar2, int choice, core::DateTime docDate,
                       int printKind);

// The receipt's head row in edit: the order number joined into Zip3, the branch's city, address
// and third value in City1, Addr1, Bulstat1 and the captions; with setting 1/703/789/4054 the
// head office into party 1 and the customer's party into party 2. Posts the row.
void PrepareMetroGoodsReceipt(TPrnStokovaMetro& receipt);

// Feature 3/313/795: the invoice number, the copies, the order data, then the print.
void ReprintInvoiceMetro(const std::string& Title);

// Registers ReprintInvoiceMetro under its feature target.
void InstallMetroInvoicePrint();

} // namespace printing
