// Taking a posted document out of the array that holds it: its postings off the turnovers of
// that array, then its journal lines, postings, head and rows deleted; the registers kept per
// document (the removal steps of ledger/posting/DocumentSteps.h) let go of it.
#pragma once
#include "ledger/posting/DocumentStore.h"

namespace data {
class Session;
}

namespace ledger {

// The document with these archive numbers, looked for in the archive array first, then in the
// daily one, removed in one transaction: each posting (in SARN order) taken off the month
// columns of the array's S_AMK (quantities) and S_AMS, S_GK, S_OV (values), each new value
// rounded up to the firm's decimals; a turnover row that is missing is left alone.
// False when the document is in neither array.
bool RemoveDocumentFromTurnovers(data::Session& db, ArchiveNumbers arh);

} // namespace ledger
