// The closing of a VAT month (feature 2/891/891): the sales and purchases VAT accounts settled
// against each other, the difference carried to the account of VAT to pay or to refund, and the
// month recorded as closed by the closing document 999 the server stores. And the list of the
// closed months (feature 3/308/898).
#pragma once
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace vat {

// One account and its five analytic codes.
struct VatClosingSide {
    std::string Account;
    std::string An[5];
};

struct VatClosingPosting {
    VatClosingSide Dt, Kt;
    double Amount = 0;
};

// The balances at the closing date (S of the sales account, P of the purchases account, both
// rounded; R of the refund account) and the offset chosen.
struct VatClosingBalances {
    double S = 0, P = 0, R = 0, Offset = 0;
};

// The parameter accounts 1 (sales), 3 (purchases), 1000 (to pay) and 2000 (to refund), the last
// two with their analytics.
struct VatClosingAccounts {
    VatClosingSide Sales, Purchases, ToPay, ToRefund;
};

// The postings of the closing, in order; none when both balances are zero.
std::vector<VatClosingPosting> VatClosingPostings(const VatClosingBalances& b,
                                                  const VatClosingAccounts& a,
                                                  const std::string& amountMask);

// The refund left after the closing (header line 12): R - offset + the refundable difference.
double VatClosingRemainder(const VatClosingBalances& b, const std::string& amountMask);

// The closing date with the storno button of 999, the confirmation, then CloseVatMonth.
void AskCloseVatMonth();
// Closes the month of D: the month checks, the balances, the offset prompt, the analytics of the
// refund and pay accounts, and the document saved as type 999.
void CloseVatMonth(core::DateTime D);

// The closed months whose closing date lies in a period, previewed in TPrnDDSSpr_Frm.
void ReportClosedVatPeriods(const std::string& caption);

} // namespace vat
