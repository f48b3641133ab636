// The payment history (3/313/3134 of customers, 3/330/3350 of suppliers): the chain of its
// parameters under the summary window, the server's payments and the print.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "reports/trade/posting/PaymentHistory.h"

namespace trade {

struct PaymentHistoryParams {
    PaymentHistoryQuery Query;
    int Filter = 1;       // 1 by counterparty, 2 by customer group
    int Sort = 1;         // 1 by invoice or counterparty, 2 by payment date, 3 none
    bool Summary = false; // the groups' sums only ("Обобщен")
};

// Mode 0: payments from customers; 1: payments to suppliers. Title is the menu caption.
void ReportPaymentHistory(const std::string& Title, int Mode);

// The payments from the server under the layout; false after the message when there are none.
bool BuildPaymentHistory(const PaymentHistoryParams& P);

} // namespace trade
