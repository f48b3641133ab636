// The export of a printed sales invoice to a tab-separated text file that the customer's buyers
// load into their own systems: one line per invoice row, in Windows-1251, lines ended by CR LF.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class Session;
}

namespace custom {

// Writes the rows of the print tables "RPrintFakt" + suffix (the head: NoDoc) and
// "RPrintFaktP" + suffix of Temp into folder/<NoDoc>.S$$, replacing a file there; returns its
// path. Fields: ID + "S", Text, Kol1, Mrka1, EdCena, SumBezDDS / Kol1 in priceMask ("0" for a
// zero quantity), the invoice date as yyyymmdd, Partida, then three tabs. Throws core::Error
// ("Фактурата няма редове!", "Файлът не може да бъде записан: <path>"), writing nothing.
std::string WriteInvoiceTextFile(data::Session& work, const std::string& suffix,
                                 core::DateTime invoiceDate, const std::string& folder,
                                 const std::string& priceMask);

// The export after the print: into the user's desktop folder; a refusal is shown.
void ExportInvoiceToTextFile(const std::string& Suffix, core::DateTime InvoiceDate);

} // namespace custom
