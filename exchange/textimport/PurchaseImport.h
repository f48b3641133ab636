// Import kind 7 of the text import: purchase invoices (725) from delimited lines, one document
// per run of consecutive lines with the same number, each posted by the one road.
#pragma once
#include "exchange/textimport/TextImport.h"

namespace exchange {

// The most lines one document takes; a longer one is left out with a log line.
inline constexpr int kMaxPurchaseImportLines = 5000;

// Suppliers, articles, services and directions are read with their values bound; a document of
// a supplier or article the firm lacks is left out and logged; a date that is no date ends the
// import with the structure message.
TextImportHandler PurchaseInvoiceHandler();

} // namespace exchange
