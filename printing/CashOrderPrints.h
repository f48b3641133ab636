// The prints of posted cash orders: the receipt and payment orders in leva (with their
// postings page by setting), the currency orders built by the server, and the payment order
// 7075 on the one-row layout.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
class MemTable;
} // namespace data

namespace printing {

// What the cash-order prints call in other parts of the program; the program installs them.
struct CashOrderPrintHooks {
    // The fiscal receipt, with the arguments of PrintFiscalReceipt in order: rows, variant
    // marker, document number, amount, mode, flag, document type, transfer suffix, head kind,
    // head table, payment kind. 1 when the receipt was registered.
    std::function<int(data::DataSet* rows, const std::string& variantMarker,
                      const std::string& docNumber, double amount, int mode, bool flag, int docType,
                      const std::string& transferSuffix, int headKind, const std::string& headTable,
                      int paymentKind)>
        PrintFiscalReceipt;
    // The purchase payment accounts of the documents a cash payment order pays.
    std::function<void(std::int64_t sar1, std::int64_t sar2)> PrintPurchasePaymentAccounts;
};
void SetCashOrderPrintHooks(CashOrderPrintHooks hooks);
const CashOrderPrintHooks& GetCashOrderPrintHooks();

// The cash receipt order 7073 and the cash payment order 7077 of the year and month, dated
// date.
void PrintCashReceiptOrder(int year, int month, std::int64_t sar1, std::int64_t sar2,
                           core::DateTime date);
void PrintCashPaymentOrder(int year, int month, std::int64_t sar1, std::int64_t sar2,
                           core::DateTime date);
// The currency cash receipt order 7072 and payment order 7076.
void PrintCurrencyCashReceiptOrder(std::int64_t sar1, std::int64_t sar2, core::DateTime date);
void PrintCurrencyCashPaymentOrder(std::int64_t sar1, std::int64_t sar2, core::DateTime date);

// The preview of the payment-order layout over RPrintRKO rows ("Няма  данни" without rows).
void PrintPaymentOrderForm(const data::MemTable& RPrintRKO);
// The cash payment order 7075 from its stored records into RPrintRKO and its preview.
void PrintCashPaymentOrderLocal(int godina, int mesec, std::int64_t sar1, std::int64_t sar2);

// Registers the kinds of the cash orders: the payment order 7075 with its print and reprint from
// the local tables; 7072, 7073, 7076 and 7077 are not reached by the router yet.
void InstallCashOrderPrints();

} // namespace printing
