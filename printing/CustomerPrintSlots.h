// The prints that a customer's features install for document kinds printing registers: the
// packaging documents (615 with setting 1/703/615/100, 346, 3063, 317), the furniture maker's
// loading order and waybill (701, 3064) and the text export of a printed sales invoice. Without
// one installed the print says it is not available.
#pragma once
#include <functional>
#include <string>

#include "platform/core/DateTime.h"

namespace documents {
struct PostedDocument;
}

namespace printing {

using PostedDocumentPrintSlot = std::function<void(const documents::PostedDocument& doc)>;

struct PackagingPrints {
    PostedDocumentPrintSlot PackingList;    // 615 with its pallet labels
    PostedDocumentPrintSlot PackingOrder;   // 346
    PostedDocumentPrintSlot QualityMarks;   // 3063
    PostedDocumentPrintSlot MaterialLabels; // 317
};
// Empty members uninstall.
void SetPackagingPrints(PackagingPrints prints);
const PackagingPrints& InstalledPackagingPrints();

// The loading order (701) or the waybill (3064) of a number; false when it is not found.
using LoadingOrderPrint = std::function<bool(int ned, const std::string& number)>;
void SetLoadingOrderPrint(LoadingOrderPrint print);
const LoadingOrderPrint& InstalledLoadingOrderPrint();

// Writes the sales invoice being printed, from its print tables ("RPrintFakt" + Suffix and its
// rows in Temp), to a text file; InvoiceDate is the invoice's date.
using InvoiceTextExport =
    std::function<void(const std::string& Suffix, core::DateTime InvoiceDate)>;
void SetInvoiceTextExport(InvoiceTextExport exporter);
const InvoiceTextExport& InstalledInvoiceTextExport();

} // namespace printing
