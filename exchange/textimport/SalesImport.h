// Import kind 3 of the text import: sales invoices (789) and customer orders (610) from
// delimited lines, one document per run of consecutive lines with the same number, each posted
// by the one road.
#pragma once
#include "exchange/textimport/TextImport.h"

namespace exchange {

// The most lines one document takes; a longer one is left out with a log line.
inline constexpr int kMaxSalesImportLines = 5000;

// Customers, branches, articles, services and directions are read with their values bound; a
// document of a customer, article or service the firm lacks is left out and logged, and the next
// one imported; a date that is no date ends the import with the structure message. The run's
// kind 4, 5 or 8 (a converted file) takes the discount scheme of cash documents under its
// setting.
TextImportHandler SalesInvoiceHandler();

} // namespace exchange
