// The rows of the credit-limit print.
#include "sales/CreditLimits.h"

#include <cmath>

#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace sales {

// Supplies the credit-limit print with its filter amount, its rows and its title. ParseLimitFilter
// turns the typed text into the amount, ReadCreditLimitRows uses it to select the rows on the
// server, and CreditLimitTitle quotes the typed text again. For the list without limits the amount
// plays no part.
bool ParseLimitFilter(const std::string& text, double& amount) {
    const std::string t = core::Trim(text);
    if (t.empty())
        return false;
    // Letters are refused before parsing, so a text such as "1e5" does not count as a number.
    for (char ch : t)
        if (!(std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == ',' || ch == '-' ||
              ch == '+' || ch == ' '))
            return false;
    const double v = core::ParseAmount(t);
    if (v == core::kNotANumber || !std::isfinite(v))
        return false;
    // amount is written only on success; after false the caller's value is unchanged.
    amount = v;
    return true;
}

bool ReadCreditLimitRows(CreditLimitList list, double amount,
                         std::unique_ptr<data::MemTable>& rows) {
    // A client whose stored limit is 0 or negative also counts as having none.
    if (list == CreditLimitList::WithoutLimit)
        return common::ServerSqlTable(
            "SELECT Id AS Cust, Text_Text, 0.00 AS \"Limit\" FROM DBKart.Klienty WHERE Id NOT IN "
            "(SELECT Cust FROM DBKart.ZUQLimit_Kart WHERE \"Limit\" > 0) ORDER BY Id",
            {}, 1, rows);
    // The comparison is strict: with amount 100 a limit of exactly 100 is left out. The left join
    // keeps a limit whose client is not in Klienty, with an empty name.
    return common::ServerSqlTable(
        "SELECT Lm.Cust, Kl.Text_Text, Lm.\"Limit\" FROM DBKart.ZUQLimit_Kart Lm LEFT JOIN "
        "DBKart.Klienty Kl ON (Kl.Id = Lm.Cust) WHERE Lm.\"Limit\" > :amount ORDER BY Lm.Cust",
        {{"amount", data::Value(amount)}}, 1, rows);
}

std::string CreditLimitTitle(CreditLimitList list, const std::string& filterText, double amount) {
    if (list == CreditLimitList::WithoutLimit)
        return "Клиенти без зададени кредитни лимити";
    if (amount > 0)
        return "Картотека кредитни лимити на клиенти (лимити>" + core::Trim(filterText) + ")";
    return "Картотека кредитни лимити на клиенти";
}

} // namespace sales
