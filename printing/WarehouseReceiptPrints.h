// The warehouse receipts printed from posted documents on TSklRazRUF: the receipt into a
// warehouse (303, with rows by code and the receipt of low-value assets), the receipts of a
// purchase (9713) and of a consignment delivery (9750), one per warehouse of their rows.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <vector>

#include "documents/DocumentKinds.h"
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

// The prints of a posted purchase (9713), in their order: for an acquisition (VOP, or VidDoc 21
// or 22 in its PRTDOST row) the VOP protocol unless the weighbridge (1/707/7077/15) is on and
// the workstation's KantarNom is not "False", then with the weighbridge the note of VidDoc 21;
// otherwise the weighbridge note of VidDoc 11 and 19 when the weighbridge is on, else the
// warehouse receipt by 1/703/789/3009 or 1/973/9713/62, else the VOP protocol.
enum class PurchasePrint { VopProtocol, WeighbridgeNote, WarehouseReceipt };
std::vector<PurchasePrint> ChoosePurchasePrints(const documents::PostedDocument& doc);

// The print of the VAT protocol of an acquisition, installed by the VAT subsystem; without one
// the purchase's print says it is not available.
void SetVopProtocolPrint(std::function<void(const documents::PostedDocument&)> print);
// The installed VAT protocol print of the document (its date and archive numbers), or the
// message that it is not available.
void PrintVopProtocolOf(const documents::PostedDocument& doc);

// Registers the kinds of the receipts (303), the purchase (9713) and the consignment delivery
// (9750) with its reprint.
void InstallWarehouseReceiptPrints();

} // namespace printing
