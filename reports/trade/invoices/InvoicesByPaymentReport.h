// The invoices of a period by kind of payment: the sales invoices of customers (3/313/799) or
// the purchase invoices of suppliers (3/330/346), their steps and the layout TFriPNRUF.
#pragma once
#include <set>
#include <string>

#include "platform/core/DateTime.h"

namespace trade {

struct InvoicesByPaymentParams {
    core::DateTime From{}, To{};
    std::string Counterparty;           // empty: all
    int Filter = 1;                     // 1 all kinds, grouped; 2 the chosen kinds
    std::set<std::string> PaymentKinds; // with Filter 2
    int CounterpartyKind = 0;           // 0 customers, 1 suppliers
};

// Builds the document report tables' heads of the kind's invoices and previews them; "Няма
// данни" in a box when none passes. False when nothing was previewed.
bool RunInvoicesByPaymentKind(const std::string& Title, const InvoicesByPaymentParams& P);

void ReportInvoicesByPaymentKind(const std::string& Title, int CounterpartyKind);

} // namespace trade
