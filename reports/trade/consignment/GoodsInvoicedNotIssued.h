// Goods invoiced and not yet issued at a month end (3/405/409 per customer and invoice, 3/405/500
// per account and article): the work table Temp_409 from the quantity balances of the accounts of
// operation codes 30, 33 and 35 (customer / invoice / article) of both arrays, the steps and the
// two layouts.
#pragma once
#include <string>

namespace trade {

// Temp_409 created anew: one row per customer, invoice, article and account with the debit
// (invoiced), the credit (issued) and what is left, each key summed once over both arrays.
// Customer and Invoice narrow it when given. False when none of the accounts is set.
bool FillInvoicedNotIssued(int Year, int Month, const std::string& Customer,
                           const std::string& Invoice);

void ReportGoodsInvoicedNotIssued(const std::string& Title);
// AllBalances keeps the rows with nothing left; invoices missing from the register or dated
// after the month are left out. False when nothing was previewed.
bool BuildGoodsInvoicedNotIssued(int Year, int Month, const std::string& Customer, bool AllBalances,
                                 const std::string& Invoice);

void ReportGoodsInvoicedNotIssuedMonthly(const std::string& Title);
// Limitation 2 leaves out the rows with nothing left. False when nothing was previewed.
bool BuildGoodsInvoicedNotIssuedMonthly(int Year, int Month, const std::string& Customer,
                                        int Limitation, const std::string& Invoice);

} // namespace trade
