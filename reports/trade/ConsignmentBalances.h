// What is still open under the consignment protocols: the work table TempProt (alias Temp,
// structure ForValProt) rebuilt from the quantity balances of the protocol account or of the
// consignee's goods accounts, one row per customer, protocol, currency, article, unit price and
// account, up to a month.
#pragma once
#include <string>

namespace trade {

// TempProt from the account of ConsiNastr row 3 (levels: article, customer, protocol,
// currency, unit price) for the years from the working year to Year, the last one up to Month.
// Customer, An3 and An4 narrow the rows when given; rows whose debit equals their credit are
// left out unless IncludeZero. Each row gets the correspondent account and its first two
// levels from the first journal line of its path, which also makes a credit balance positive.
void FillConsignmentProtocolTable(int Year, int Month, const std::string& Customer,
                                  const std::string& An3, const std::string& An4, bool IncludeZero);

// TempProt from the goods accounts of the consignees (operation codes 200, 205, 210; levels:
// consignee analytic, article, protocol, currency, unit price); Customer narrows it to that
// customer's consignee analytic.
void FillConsigneeGoodsBalances(int Year, int Month, const std::string& Customer,
                                const std::string& An3, const std::string& An4, bool IncludeZero);

} // namespace trade
