// The payables and receivables in currency: by invoice for suppliers (3360) and customers (3160)
// and the customers' totals per currency (3161): step chains, builders and layouts.
#pragma once
#include <string>

namespace ledger {

void AskSupplierPayablesCurrency(); // 3360, "Задължения към доставчици - валута"
void AskCustomerReceivablesCurrency(); // 3160, "Задължения на клиенти - валута"
void AskCustomerReceivablesCurrencyTotals(); // 3161, "Задължения на клиенти - валута"

// Filter 1 all, 2 without the paid; Sort 2 by due date.
void BuildSupplierPayablesCurrency(int Year, int Month, const std::string& Supplier,
                                   const std::string& Invoice, const std::string& Currency,
                                   int Filter, int Sort);
// Sort 1 alphabetical; SumFilter above 0 leaves out the smaller remainders.
void BuildCustomerReceivablesCurrency(int Year, int Month, const std::string& Customer,
                                      const std::string& Invoice, const std::string& Currency,
                                      int Filter, int Sort, double SumFilter);
void BuildCustomerReceivablesCurrencyTotals(int Year, int Month, const std::string& Customer);

} // namespace ledger
