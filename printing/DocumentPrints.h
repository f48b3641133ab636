// The print procedures of posted documents as the reprints call them; the program installs the
// document types' own. Archive numbers are 64-bit.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/DateTime.h"

namespace printing {

struct DocumentPrintHooks {
    // The cash payment order from the local daily or archive tables.
    std::function<void(int godina, int mesec, std::int64_t sar1, std::int64_t sar2)>
        PrintCashPaymentOrderLocal;
    // The posted sales protocol (mode passed as 0); false when it is missing.
    std::function<bool(std::int64_t sar1, std::int64_t sar2, int mode, core::DateTime date)>
        PrintConsignmentProtocol;
    // The warehouse receipt of a posted consignment delivery.
    std::function<void(int godina, int mesec, std::int64_t sar1, std::int64_t sar2,
                       const std::string& date)>
        PrintConsignmentReceipt;
    std::function<void(int godina, int mesec, std::int64_t sar1, std::int64_t sar2)>
        PrintGoodsHandoverProtocol;
    // The protocol of returned goods of document type ned (9719 or 9755); unused passed as 0.
    std::function<void(int godina, int mesec, std::int64_t sar1, std::int64_t sar2, int unused,
                       int ned)>
        PrintReturnedGoodsProtocol;
    // The print router of sales documents: mode 0 copy, 1 original, 2 both, 3 neither; flag1
    // passed as 1, flag2, flag3 and flag4 as 0. False when the document is not found.
    std::function<bool(std::int64_t sar1, std::int64_t sar2, int mode, core::DateTime date,
                       int flag1, int flag2, int flag3, int printKind, bool noOriginalOrCopy,
                       const std::string& language, int flag4)>
        PrintSalesDocument;
    // A sales invoice of the types 787 and 788 from its posted rows (flag passed as 1); true
    // when it printed.
    std::function<bool(std::int64_t sar1, std::int64_t sar2, bool original, core::DateTime date,
                       int flag)>
        PrintSalesInvoiceFromEd;
};

void SetDocumentPrintHooks(DocumentPrintHooks hooks);
const DocumentPrintHooks& GetDocumentPrintHooks();

} // namespace printing
