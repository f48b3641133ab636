// The text rules of the sales invoice's accounting direction, and the consignee analytic.
#include "sales/InvoiceDirection.h"

#include "common/Settings.h"
#include "platform/core/Text.h"
#include "sales/posting/ConsigneeAnalytic.h"

namespace sales {

namespace {

bool Has(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// Replaces the marker at pos, or removes it with the character before it when value is empty.
void ReplaceAt(std::string& s, std::size_t pos, std::size_t length, const std::string& value) {
    // Needs pos above 0, which the callers check, as pos - 1 would wrap round. "411/REG_SKL" with
    // an empty value becomes "411": 8 characters go, from position 3.
    if (value.empty())
        s.erase(pos - 1, length + 1);
    else
        s.replace(pos, length, value);
}

// Cuts at the first separator, so "20501/12/3" gives "12/3".
std::string After(const std::string& s, char sep) {
    const auto p = s.find(sep);
    return p == std::string::npos ? std::string() : s.substr(p + 1);
}

} // namespace

std::string ApplyWorkstationMarkers(std::string scheme, const std::string& warehouse,
                                    const std::string& mol) {
    static const std::string skl = "REG_SKL", regMol = "REG_MOL";
    if (const auto p = scheme.find(skl); p != std::string::npos && p > 0)
        ReplaceAt(scheme, p, skl.size(), warehouse);
    auto p = scheme.find(regMol);
    if (p == std::string::npos || p == 0)
        return scheme;
    while (p != std::string::npos && p > 0) {
        ReplaceAt(scheme, p, regMol.size(), mol);
        // Goes on behind the inserted value, so a marker inside mol is not replaced again and the
        // loop ends. After a removal the text behind the marker has moved to p - 1.
        p = scheme.find(regMol, mol.empty() ? p - 1 : p + mol.size());
    }
    return scheme;
}

bool IsCashScheme(const std::string& s) {
    return s == "20501" || s == "205019" || s == "20501USR" || s == "20501USR1" ||
           Has(s, "20501/") || Has(s, "21501") || Has(s, "20501K/") || s.starts_with("20-") ||
           s.starts_with("21-");
}

std::string CashSaleScheme(const std::string& s) {
    // The order of the tests decides: a scheme holding "21501/" gives "21" even when it also holds
    // "FIX_". "20501/3" reaches the last line and gives "20".
    if (s == "21501" || Has(s, "21501/"))
        return "21";
    if (s == "20501USR" || s == "20501USR1" || Has(s, "20501K/"))
        return "310";
    return Has(s, "FIX_") ? s : "20";
}

CashSide CashSideOf(const std::string& s, const std::string& receiptAccount,
                    const std::string& user, const std::string& branch) {
    CashSide c;
    if (s.starts_with("20-") || s.starts_with("21-")) {
        c.Account = After(s, '-');
    } else {
        // Without a dash the account comes from the setting, and a blank one becomes "501".
        c.Account = Has(s, "-") ? After(s, '-') : receiptAccount;
        if (core::Trim(c.Account).empty())
            c.Account = "501";
    }
    if (s.starts_with("20501K/")) {
        const auto parts = core::Split(s, '/');
        // parts[0] is the prefix: "20501K/7/12" gives the levels "7" and "12". Parts beyond the
        // fifth level are dropped.
        for (std::size_t i = 1; i < parts.size() && i <= c.Levels.size(); ++i)
            c.Levels[i - 1] = parts[i];
    } else if (s == "20501USR") {
        c.Levels[0] = user;
        c.Levels[1] = branch;
    } else if (s == "20501USR1") {
        c.Levels[0] = branch;
        c.Levels[1] = user;
    } else if (!Has(s, "20501/") && !Has(s, "21501/")) {
        // No level can be read from a scheme such as "20501" or "20-501".
        c.Ask = true;
    } else {
        c.Levels[0] = After(s, '/');
    }
    return c;
}

int ConsigneeAnalyticLength() {
    return ConsigneeLengthFromSetting(common::GetNastr(1, 971, 9723, 100));
}

std::string ConsigneeAnalyticOf(const std::string& customer) {
    return MakeConsigneeAnalytic(customer, ConsigneeAnalyticLength());
}

} // namespace sales
