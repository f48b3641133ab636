// The prints of posted cash orders: the receipt and payment orders in leva (with their
// postings page by setting), the currency orders built by the server, and the payment order
// 7075 on the one-row layout.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace printing {

// The cash receipt order 7073 and the cash payment order 7077 of the year and month, dated
// date.
void PrintCashReceiptOrder(int year, int month, std::int64_t sar1, std::int64_t sar2,
                           core::DateTime date);
void PrintCashPaymentOrder(int year, int month, std::int64_t sar1, std::int64_t sar2,
                           core::DateTime date);
// The print of the purchase payment accounts a payment order pays (its archive numbers), run
// after the order's print when 1/707/7077 key 15 is on; set by the reports that build it.
using PurchasePaymentAccountsPrint = std::function<void(std::int64_t sar1, std::int64_t sar2)>;
void SetPurchasePaymentAccountsPrint(PurchasePaymentAccountsPrint print);

// The currency cash receipt order 7072 and payment order 7076.
void PrintCurrencyCashReceiptOrder(std::int64_t sar1, std::int64_t sar2, core::DateTime date);
void PrintCurrencyCashPaymentOrder(std::int64_t sar1, std::int64_t sar2, core::DateTime date);

// The preview of the payment-order layout over RPrintRKO rows ("Няма  данни" without rows).
void PrintPaymentOrderForm(const data::MemTable& RPrintRKO);
// The cash payment order 7075 from its stored records into RPrintRKO and its preview.
void PrintCashPaymentOrderLocal(int godina, int mesec, std::int64_t sar1, std::int64_t sar2);

// Registers the kinds of the cash orders: the payment order 7075 with its print and reprint from
// the local tables, the orders in leva 7073 and 7077 with their prints; 7072 and 7076 are not
// reached by the router yet.
void InstallCashOrderPrints();

} // namespace printing
