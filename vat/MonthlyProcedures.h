// The small monthly procedures of the menus 2/810 and 3/313: the monthly information records of
// kind 150 from the sales rows of an account, the emptying of the monthly posting records, the
// cost-price processing made for one customer firm, and the order-number prompt.
#pragma once
#include <string>
#include <vector>

#include "ledger/posting/MonthPostingRecords.h"

namespace vat {

// The records of kind 150 of the month from the goods rows (kind 22) of the invoices 9721:
// for each row on the account two records, the first crediting the row's analytic with the
// negated value, the second the warehouse and the row's material with the value. Total gets the
// sum of the values. sudRows are the rows' SUD texts.
std::vector<ledger::MonthPostingRecord> MesoInfo150Records(const std::vector<std::string>& sudRows,
                                                           const std::string& account,
                                                           const std::string& warehouse,
                                                           double& total);

// 2/810/608: asks the year, month, account and warehouse and replaces the month's set of kind 150.
void BuildMesoInfo150(const std::string& caption);
// 2/810/990: empties the monthly posting records after the question.
void EmptyMesoTable();
// 2/810/800: asks the year and month and runs the server's processing.
void RunCustomCostPriceProcessing();
// 3/313/814: the number form for an order number, asked until a number is entered or cancelled.
void AskOrderNumber();

} // namespace vat
