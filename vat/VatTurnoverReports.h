// The turnover reports that go with the VAT return: per tax period wholly inside a range, the
// turnover split by the sales ledger's tax bases (3/308/892) or the taxable turnover and the
// exports (3/308/893), each with the exports' share.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace vat {

// The first day of the ledgers kept by tax bases.
core::DateTime VatBasesStart();

void ReportVatTurnoverLastMonths(const std::string& MenuCaption);
void ReportVatTaxableTurnover(const std::string& MenuCaption);

// The reports of a range without their steps: false after the message when nothing is built
// (a range before 2007 or across its first day, no period in the range).
bool BuildVatTurnoverLastMonths(core::DateTime From, core::DateTime To,
                                const std::string& MenuCaption);
bool BuildVatTaxableTurnover(core::DateTime From, core::DateTime To,
                             const std::string& MenuCaption);

} // namespace vat
