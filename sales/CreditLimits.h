// The rows of the credit-limit print: the entered limits above an amount, or the clients
// without a positive limit, read through the server.
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
}

namespace sales {

enum class CreditLimitList {
    Entered = 1,     // the limits above the filter amount
    WithoutLimit = 2 // clients without a positive limit, with limit 0.00
};

// Reads the amount filter: false for a text that is not a number.
bool ParseLimitFilter(const std::string& text, double& amount);
// The rows Cust, Text_Text, Limit of the list; false when the server refused the statement.
bool ReadCreditLimitRows(CreditLimitList list, double amount,
                         std::unique_ptr<data::MemTable>& rows);
// The print's title: option 2, option 1 with an amount above 0 ("... (лимити>" + the typed
// text + ")"), otherwise the default.
std::string CreditLimitTitle(CreditLimitList list, const std::string& filterText, double amount);

} // namespace sales
