// The print of a saved sales document (invoices 787-789, offer 609, order 610, proforma 628,
// documents to suppliers 709 and 710, packing list 615): its print data from the server, the
// job's print tables, the fiscal receipt, the history row, the layout chosen by type and
// settings and prepared, the output (preview, print, original and copy, PDF and mail) and the
// follow-up prints of the document.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/DateTime.h"
#include "printing/SalesPrintCommon.h"

class TServerMethods1Client;

namespace printing {

enum class SalesPrintLoad { Loaded, NotFound, HeadStreamFailed, RowsStreamFailed };

// Print_OtsFakt through the operations interface and its two streams loaded. prnType is what
// the server is asked for (10 for the several-copies reprint).
SalesPrintLoad LoadSalesPrintData(TServerMethods1Client& server, core::DateTime docDate,
                                  std::int64_t arh1, std::int64_t arh2, int prnType,
                                  const std::string& lang, int prnKnd, SalesPrintData& out);

// The print job. PrnType: 0 copy, 1 original, 2 original and copy, 3 several copies; RowOrder
// of the order layouts; PrnKnd the chain print kind; Lang empty for the default; OutputMode 0
// preview, 1 print, 2 print original and copy, 3 PDF and mail, 4 or more prepare only. False
// when the document's print data could not be had.
bool PrintSalesDocument(std::int64_t pArh1, std::int64_t PArh2, int PrnType, core::DateTime DocDate,
                        bool WriteHistory, int RowOrder, int PrnKnd, bool UseServerType10,
                        std::string Lang, int OutputMode);

// The customers' late-payments report the print of a sales invoice offers (its customer, its
// date), installed by the trade analyses; without one the print says it is not available.
void SetSalesInvoiceLatePaymentsReport(
    std::function<void(const std::string& customer, core::DateTime date)> report);

// Registers the kinds the sales document print serves (offers, orders, packing lists, proformas,
// the sales invoice 789) with their print after a save and their reprint.
void InstallSalesDocumentPrint();

} // namespace printing
