// The sales invoice filled from proformas and customer orders: the source's stored rows read
// back into the invoice's header and lines, the list of the sources pulled, and the text line
// that names the source.
#pragma once
#include <string>

#include "platform/data/DataForward.h"

namespace documents {
class TFmCust_M;
}

namespace sales {

// The invoice buttons' tags: the source is a proforma or a customer order.
inline constexpr int kInvoiceFromProforma = 555;
inline constexpr int kInvoiceFromOrder = 444;

// The comma-separated source list with the number added at its end, unless it is there already.
std::string AddToSourceList(const std::string& list, const std::string& number);

// The invoice's pull routine: finds the source (F_Proformi for 555, F_Zaiavki for 444) by
// number, reads its stored rows and fills the invoice's header from the source's header row
// (each field through its exit handler; the dates take dateText, "dd.MM.yyyy") and appends its
// lines. Order lines carry the order's number, year and month (NZ, ZGod, ZMes) and Prof "1".
// currency receives the source's currency. Messages go through the invoice's message routine
// (collected in silent mode).
void PullInvoiceSourceLines(documents::TFmCust_M& form, const std::string& number,
                            data::DataSet& lines, const std::string& dateText,
                            std::string& currency, int sourceKind, bool flag);

// Registers the routine above for the sales invoice window in the pull registry.
void RegisterInvoiceSourcePulls();

} // namespace sales
