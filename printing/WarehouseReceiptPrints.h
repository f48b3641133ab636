// The warehouse receipts printed from posted documents on TSklRazRUF: the receipt into a
// warehouse (303, with rows by code and the receipt of low-value assets), the receipts of a
// purchase (9713) and of a consignment delivery (9750), one per warehouse of their rows.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"

namespace printing {

// The receipt of NED 303 of the year and month.
void PrintWarehouseReceipt(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2);

// The receipts of the purchase of NED 9713 of the date, one per warehouse in the order the rows
// name them.
void PrintPurchaseWarehouseReceipt(std::int32_t Sar1, std::int32_t Sar2, core::DateTime DocDate);

// The receipts of the consignment delivery of NED 9750, one layout per warehouse; DocDate is
// the document's date as text.
void PrintConsignmentReceipt(int Godina, int Mesec, std::int64_t Sar1, std::int64_t Sar2,
                             const std::string& DocDate);

// Puts the three receipts into the router's table and the document print hooks (the others
// kept).
void InstallWarehouseReceiptPrints();

} // namespace printing
