// The check of the sales invoices that hold a row of kind 29 (feature 3/313/3219): the head rows
// of the period's invoices 788 and 789 from both arrays, listed with number, date and total.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"

namespace ledger {

// The head rows (kind 20) of the invoices 788 and 789 accounted from StartDate to EndDate, daily
// and archive arrays, that have a row of kind 29 with the same archive numbers; an invoice whose
// head row has 1 as its sixth value, or whose values cannot be read, is left out. Each row keeps
// NED, SAR1 and SAR2 and has SARN the invoice number, BelR the customer, SUD the accounting date
// and the total as Godina (whole part, signed) and Mesec (hundredths, signed). Null when the
// server refused the read.
std::unique_ptr<data::MemTable> InvoicesWithRowsKind29(core::DateTime StartDate,
                                                       core::DateTime EndDate);

void AnalyseInvoiceRowsKind29(const std::string& Caption);

} // namespace ledger
