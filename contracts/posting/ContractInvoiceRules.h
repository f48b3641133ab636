// How a contract invoice's header and rows read the contract's payment method and accounting
// direction: the payment method stated, the posting variant written with its receivable
// analytics, the cash row's account and analytics, and the split of a charge between two years.
#pragma once
#include <array>
#include <string>

#include "platform/core/DateTime.h"

namespace contracts {

enum class PaymentKind {
    Cash,      // "1", "КЕШ", "КАСОВО", "в брой": the NachPl row of kind 1
    Unchanged, // a code beginning with "#"
    Other      // the NachPl row of kind 2
};
PaymentKind PaymentKindOf(const std::string& nachPl);

struct InvoiceVariant {
    bool Cash = false;   // the invoice is paid in cash: it gets the cash row
    std::string Written; // the variant the header states
};
InvoiceVariant InvoiceVariantOf(const std::string& vari);

using Analytics = std::array<std::string, 5>;

// The receivable's analytics by the written variant: "20", "20501", "20501/…": the customer and
// the number; "310": the number and the branch; "21": the number and the currency.
Analytics ReceivableAnalytics(const std::string& written, const std::string& customer,
                              const std::string& number, const std::string& branch,
                              const std::string& currency);

// The cash row's account: after the first "-" of the variant, else cashSetting, else "501".
std::string CashAccountOf(const std::string& vari, const std::string& cashSetting);

// The cash row's analytics: the user and the branch for "20501USR" (the other way round for
// "20501USR1"), the text after the first "/" for "20501/…" and "21501/…", none otherwise.
Analytics CashAnalytics(const std::string& vari, const std::string& user,
                        const std::string& branch);

// A cash variant whose analytics the rules above do not give: the posting method is asked.
bool CashAsksPostingMethod(const std::string& vari);
// The account of an answered path "account/an1/.../an5" ("*" an empty level), its levels put in
// analytics; a path that does not read (no account, more than six parts, a part longer than 20
// characters) is refused with its message.
std::string AnsweredCashPath(const std::string& path, Analytics& analytics);

// The months left in the year of the first invoiced day, that one included, and whether the
// charged months run past them.
struct CalendarSplit {
    int ThisYear = 0;
    bool Split = false;
};
CalendarSplit CalendarSplitOf(core::DateTime bData, int meseci);

} // namespace contracts
