// The second sales invoice made from a proforma: the proforma's header and lines pulled into the
// form, a foreign-currency proforma converted into leva, the goods lines cut to the stock and the
// text line naming the proforma.
#pragma once
#include <string>

#include "platform/data/DataForward.h"

namespace documents {
class TFmCust_M;
}

namespace sales {

// The proforma numbered so, from F_Proformi and its stored rows, into the second invoice's form
// (and the forms built on it; other windows are left alone): the header through each field's
// exit handler, accounting and document date = date (DDMMYYYY), an empty number; its lines
// appended to lines; currency receives the proforma's. A proforma that cannot be found or read
// is reported through the form's message road.
void PullProformaLines(documents::TFmCust_M& form, const std::string& number, data::DataSet& lines,
                       const std::string& date, std::string& currency);

// Installs the routine above for CallPullProformaLines.
void RegisterProformaLinesPull();

} // namespace sales
