// The regeneration of a VAT period's sales or purchase ledger from the posted documents, on the
// server (RegenerateDDSProd_Euro), for the ledgers from 2007 on.
#pragma once
#include <string>

#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace vat {

// The first and last day ("yyyy-mm-dd") of a VAT period: its row of DDS_Period, else the month.
struct VatPeriodDays {
    std::string First, Last;
};
VatPeriodDays PeriodDays(data::Session& db, int Year, int Period);

// Deletes the rows of ledger Vid (1 sales, 2 purchases) of the period and writes them again, in
// one transaction, from the documents of both arrays dated in the period and those the ledger
// named; kinds 9, 19 and 29 stay. False, nothing changed, for another Vid, a year before 2007, a
// period outside 1..12 or one that is closed. Throws (nothing changed) when a document's row
// cannot be written.
bool RegenerateVatLedger(data::Session& db, int Year, int Period, int Vid);

void RegisterVatLedgerRegeneration(server::TServerMethods1Registry& registry);

} // namespace vat
