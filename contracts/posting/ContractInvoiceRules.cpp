// The payment method, posting variant, cash row and calendar split of a contract invoice.
#include "contracts/posting/ContractInvoiceRules.h"

#include "ledger/posting/DocumentError.h"
#include "platform/core/Text.h"

namespace contracts {

namespace {

// Turns a contract's payment and posting codes into what its invoice posts. InvoiceVariantOf
// decides whether a cash row is due and which variant the header states; ReceivableAnalytics works
// on that written variant, while CashAccountOf and CashAnalytics read the code as the contract
// gives it. Where CashAsksPostingMethod finds that the code yields no analytics, AnsweredCashPath
// reads the answered path instead. The functions share no state.
bool RuleHas(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

bool RuleStarts(const std::string& s, const char* head) {
    return s.rfind(head, 0) == 0;
}

std::string RuleAfter(const std::string& s, char c) {
    const auto at = s.find(c);
    return at == std::string::npos ? std::string() : s.substr(at + 1);
}

} // namespace

PaymentKind PaymentKindOf(const std::string& nachPl) {
    const std::string p = core::Trim(nachPl);
    // Only "в брой" is matched in any letter case; the other texts must stand exactly so after
    // trimming. Empty text falls through to Other.
    if (p == "1" || p == "КЕШ" || p == "КАСОВО" || core::LowerCase(p) == "в брой")
        return PaymentKind::Cash;
    if (RuleStarts(p, "#"))
        return PaymentKind::Unchanged;
    return PaymentKind::Other;
}

InvoiceVariant InvoiceVariantOf(const std::string& vari) {
    InvoiceVariant v;
    v.Written = vari;
    v.Cash = vari == "20501" || vari == "205019" || vari == "20501USR" || vari == "20501USR1" ||
             RuleHas(vari, "20501/") || RuleHas(vari, "21501/") || RuleHas(vari, "21501") ||
             RuleStarts(vari, "20-") || RuleStarts(vari, "21-");
    if (!v.Cash)
        return v;
    // "20501/12" is written as "20". A cash code containing "FIX_", such as "20501/FIX_1", keeps
    // its own text, which ReceivableAnalytics still accepts by its head "20501/".
    if (vari == "21501" || RuleHas(vari, "21501/"))
        v.Written = "21";
    else if (vari == "20501USR" || vari == "20501USR1")
        v.Written = "310";
    else if (!RuleHas(vari, "FIX_"))
        v.Written = "20";
    return v;
}

Analytics ReceivableAnalytics(const std::string& written, const std::string& customer,
                              const std::string& number, const std::string& branch,
                              const std::string& currency) {
    Analytics a;
    if (written == "20" || written == "20501" || RuleStarts(written, "20501/")) {
        a[0] = customer;
        a[1] = number;
    } else if (written == "310") {
        // The first level stays empty for this variant, so the number keeps the second place it
        // has in the other branches.
        a[1] = number;
        a[2] = branch;
    } else if (written == "21") {
        a[1] = number;
        a[2] = currency;
    }
    return a;
}

std::string CashAccountOf(const std::string& vari, const std::string& cashSetting) {
    if (RuleHas(vari, "-"))
        return RuleAfter(vari, '-');
    const std::string s = core::Trim(cashSetting);
    return s.empty() ? "501" : s;
}

Analytics CashAnalytics(const std::string& vari, const std::string& user,
                        const std::string& branch) {
    Analytics a;
    if (vari == "20501USR") {
        a[0] = user;
        a[1] = branch;
    } else if (vari == "20501USR1") {
        a[0] = branch;
        a[1] = user;
    } else if (RuleHas(vari, "20501/") || RuleHas(vari, "21501/")) {
        // Everything after the first slash is one level: "20501/12/3" gives "12/3".
        a[0] = RuleAfter(vari, '/');
    }
    return a;
}

bool CashAsksPostingMethod(const std::string& vari) {
    return InvoiceVariantOf(vari).Cash && vari != "20501USR" && vari != "20501USR1" &&
           !RuleHas(vari, "20501/") && !RuleHas(vari, "21501/");
}

std::string AnsweredCashPath(const std::string& path, Analytics& analytics) {
    const std::vector<std::string> parts = core::Split(core::Trim(path), '/');
    constexpr int kMaxLevelChars = 20;
    bool fits = !parts.empty() && parts.size() <= analytics.size() + 1;
    for (const std::string& p : parts)
        fits = fits && core::Length(p) <= kMaxLevelChars;
    const std::string account = fits ? core::Trim(parts[0]) : std::string();
    if (account.empty() || account == "*")
        throw ledger::DocumentError("Невалиден начин на осчетоводяване: " + path);
    analytics = Analytics{};
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string level = core::Trim(parts[i]);
        analytics[i - 1] = level == "*" ? std::string() : level;
    }
    return account;
}

CalendarSplit CalendarSplitOf(core::DateTime bData, int meseci) {
    CalendarSplit s;
    // A first day in November leaves 13 - 11 = 2 months; charging 3 splits the invoice, charging 2
    // does not.
    s.ThisYear = 13 - core::DecodeDate(bData).month;
    s.Split = s.ThisYear < meseci;
    return s;
}

} // namespace contracts
