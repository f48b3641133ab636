// The late payments at a date: the customers' overdue invoices (3270) and late payments by age
// (3271), the suppliers' ones (3355, 3356), asked step by step; the customers' report also after
// the print of a sales invoice.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace analysis {

// Kind 1 the overdue invoices, 2 the late payments by age; Side 1 the customers, 2 the
// suppliers.
void ReportLatePayments(const std::string& Title, int Kind, int Side);

// The customers' rows of the server under TZUQLatePay (Kind 1) or TPaymentFrm (Kind 2).
// Currency 1 in leva, 2 by currency; TotalsOnly prints Kind 1's sums only; MinAmount (Kind 1)
// keeps the invoices with more than that left to pay ("0.00" keeps all). False after the
// message when there is nothing to show.
bool BuildCustomerLatePaymentsReport(const std::string& Kl, int Kind, const std::string& CuGrp,
                                     core::DateTime Date, bool BezNuli, int Currency,
                                     bool TotalsOnly, const std::string& MinAmount);

// The feature procedure ReportLatePayments and the report after the print of a sales invoice.
void InstallLatePaymentsReport();

} // namespace analysis
