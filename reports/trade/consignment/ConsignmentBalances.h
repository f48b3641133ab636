// What is still open under the consignment protocols: the work table TempProt (alias Temp,
// structure ForValProt) rebuilt from the quantity balances of the protocol account or of the
// consignee's goods accounts, one row per customer, protocol, currency, article, unit price and
// account, up to a month.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}

namespace trade {

// Adds the balance rows of Source into Target (a TempProt table). Source holds the account as its
// first field, then the two levels of customer and article in that order, then An3 (protocol),
// An4 (currency), An5 (unit price), VKurs, DtNach, KtNach and the months DtM1..DtM12,
// KtM1..KtM12; debit and credit add the opening and the first MonthCount months. CustomerMode 2
// takes the second level as the customer and the first as the article unless the protocol holds
// "*", and the protocol unchanged; the other modes the first as the customer, and a protocol with
// "-" and "*" up to its "-". The customer is kept up to its "-". With a price list the unit price
// is the list's at Date in the local currency (0 when it has none), else An5. Rows whose debit
// equals their credit are left out unless IncludeZero; a row with the key of a Target row adds
// into it.
void AccumulateProtocolBalances(data::DataSet& Source, data::DataSet& Target, int MonthCount,
                                core::DateTime Date, const std::string& PriceList, int CustomerMode,
                                bool IncludeZero);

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
