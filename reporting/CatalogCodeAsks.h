// The asking operations of one catalogue code: the generic dialogs (any code, or a code that
// must be in the catalogue), the cashier, currency code and branch built on them, and the
// currency with its rate. Plain variants return true on "ОК"; step variants the modal result.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace reporting {

// With ReturnText 1 an "ОК" gives the name chosen in the pick list instead of the code (empty
// when the code was typed). The plain variant starts empty; the step variant at Code.
bool AskCatalogCode(std::string& Code, const std::string& KindLabel, const std::string& Alias,
                    const std::string& TableName, const std::string& IdField,
                    const std::string& TextField, const std::string& Titles, int L1, int L2, int L3,
                    int ReturnText, const std::string& Condition, int HelpWidth);
int AskCatalogCodeStep(std::string& Code, const std::string& KindLabel, const std::string& Alias,
                       const std::string& TableName, const std::string& IdField,
                       const std::string& TextField, bool AllowBack, const std::string& Titles,
                       int L1, int L2, int L3, int ReturnText, const std::string& Condition,
                       int HelpWidth, data::DataSet* HelpDataSet);
// A code the server must find in the catalogue (or none).
bool AskCatalogCodeEx(std::string& Code, const std::string& KindLabel, const std::string& Alias,
                      const std::string& TableName, const std::string& IdField,
                      const std::string& TextField, const std::string& OtherFields,
                      const std::string& Titles, const std::string& Filter, int L1, int L2, int L3);
int AskCatalogCodeExStep(std::string& Code, const std::string& KindLabel, const std::string& Alias,
                         const std::string& TableName, const std::string& IdField,
                         const std::string& TextField, const std::string& OtherFields,
                         bool AllowBack, const std::string& Titles, const std::string& Filter,
                         int L1, int L2, int L3);
// Asked again while the code is empty, until "Изход".
bool AskCashier(std::string& Code);
int AskCashierStep(std::string& Code, bool AllowBack);
bool AskCurrencyCode(std::string& Code);
int AskCurrencyCodeStep(std::string& Code, bool AllowBack);
bool AskBranch(std::string& Code);
// With WithRate Code becomes "code,rate,short text".
bool AskCurrency(std::string& Code, bool WithRate);
int AskCurrencyStep(std::string& Code, bool WithRate, bool AllowBack);

} // namespace reporting
