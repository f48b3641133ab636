// Invoices printed straight from the rows of their posted screen documents: the sales invoice
// (and its excise variant, with the fiscal receipt offer and the issue request after it), the
// invoice of the local variants and the proforma invoice, all in TFmPrnFakt or TFmPrnFaktAkciz.
#pragma once
#include <cstdint>

#include "platform/core/DateTime.h"

namespace printing {

// The sales invoice with archive numbers Sar1-Sar2 of the accounting date DocDate, looked up
// whatever its type in the daily array, then the archive. Interactive shows the progress and
// the layout; without it only the print tables are filled (the fiscal receipt is still
// offered). False, with nothing shown, when there is no such document.
bool PrintSalesInvoiceFromEd(std::int64_t Sar1, std::int64_t Sar2, bool Original,
                             core::DateTime DocDate, bool Interactive);
// The invoice of type 727, 9712, 9721 or 788 (looked up in this order) of the year and month;
// "Липсва такава фактура за продажба!" when there is none.
void PrintInvoiceFromLocalEd(int Godina, int Mesec, std::int64_t Sar1, std::int64_t Sar2,
                             bool Original, bool Interactive);
// The proforma invoice of type 728, 9721 or 628; "Липсва такава проформа-фактура!" when there is
// none. Original has no effect.
void PrintProformaFromEd(int Godina, int Mesec, std::int64_t Sar1, std::int64_t Sar2, bool Original,
                         bool Interactive);

// Registers the kinds printed from their posted rows (727, 787, 788, the proforma 728, 9712,
// 9721) and the e-invoice export protocol (5567, not built yet); the reprint of 787 and 788 tries
// the posted rows first, then the sales document print.
void InstallInvoiceFromPostedRows();

} // namespace printing
