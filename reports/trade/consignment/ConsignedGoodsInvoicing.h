// Invoicing consigned goods: the goods picked from the customer's open protocols become
// document lines, priced at the new rate and valued at their book cost, and the quantities
// taken move from TempProt into TempProt_Del.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}

namespace trade {

// Value balance over quantity balance of the account path at the year and month; 0 when the
// quantity balance is zero.
double GetConsignmentUnitCost(int Year, int Month, const std::string& Smetka,
                              const std::string& An1, const std::string& An2,
                              const std::string& An3, const std::string& An4,
                              const std::string& An5);

// Shows the protocol chooser over TempProt (caption with Customer, the document's type and
// date, NPr: resolve the correspondent accounts of marked rows); on OK every marked row whose
// quantity is above 0 and not above what is available becomes a line of Lines (Sign 25). True
// when lines were added.
bool ChooseConsignedGoodsForInvoice(int DocType, const std::string& Customer, data::DataSet& Lines,
                                    core::DateTime Date, bool WithVAT, bool NPr);

} // namespace trade
