// The fiscal receipt of a sale: sent to the workstation's fiscal device, handed to the receipt
// printer, or written as a command file for the fiscal printing program FPrint; and the
// device's last error shown to the user.
#pragma once
#include <functional>
#include <string>

namespace data {
class DataSet;
}

namespace printing {

// Shows the fiscal device's last error message as a plain message when there is one.
void ShowFiscalPrinterError();

// The receipt printer's print of the same receipt (the rows excepted); 1 when printed.
using CashInvoiceReceiptPrinter =
    std::function<int(const std::string& VariantMarker, const std::string& DocNumber, int Mode,
                      double Amount, bool Repeat, int DocType, const std::string& TransferSuffix,
                      int HeadKind, const std::string& HeadTable, int PaymentKind)>;
// An empty function uninstalls; without one the receipt-printer route says it is not available.
void SetCashInvoiceReceiptPrinter(CashInvoiceReceiptPrinter printer);

// The dot-matrix print of a sales invoice from its print tables ("RPrintFakt" + Suffix and its
// rows) to the printer Target; a correction names the invoice it corrects.
using InvoiceDotMatrixPrinter = std::function<void(
    const std::string& Suffix, const std::string& BaseInvoiceNo, const std::string& BaseInvoiceDate,
    bool IsCorrection, const std::string& Target)>;
// An empty function uninstalls; without one the dot-matrix print says it is not available.
void SetInvoiceDotMatrixPrinter(InvoiceDotMatrixPrinter printer);
// The installed print; empty when none is.
const InvoiceDotMatrixPrinter& DotMatrixPrinter();

// A closing report on the fiscal device: kind 0 the daily financial report with zeroing, 4 the
// monthly fiscal-memory report; true when printed. Used by modes 1 and 2 on the device; the
// printing features install PrintFiscalReportOnDevice.
using FiscalReportPrinter = std::function<bool(int Kind)>;
void SetFiscalReportPrinter(FiscalReportPrinter printer);

// Registers a receipt (Mode 0) or sends a closing command (1 daily report with zeroing, 2
// monthly closing). Rows: the document's rows (none for the closing commands). VariantMarker
// "-1" picks the second variant of the summary sale text. DocType 301, 610, 788 or 789 (other
// types print no rows). HeadKind: 0 or less none, 1 invoice head, 2 invoice head without sales,
// 3 or more order head. PaymentKind below 10 a plain payment line, else (kind - 10) and the
// amount. Repeat, TransferSuffix and HeadTable serve the receipt printer only.
// Returns 1 when the device, the receipt printer or FPrint took the receipt, 0 when it was not
// registered (the user has been told why).
int PrintFiscalReceipt(data::DataSet* Rows, const std::string& VariantMarker,
                       const std::string& DocNumber, double Amount, int Mode, bool Repeat,
                       int DocType, const std::string& TransferSuffix, int HeadKind,
                       const std::string& HeadTable, int PaymentKind);

} // namespace printing
