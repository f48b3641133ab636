// Taking a posted document's postings off the turnovers of its array, leaving the document,
// its postings and its journal lines as they are; the registers kept per document (the
// removal steps of ledger/DocumentSteps.h) let go of it.
#pragma once
#include "ledger/DocumentStore.h"

namespace data {
class Session;
}

namespace ledger {

// Subtracts every posting of the document with these archive numbers (archive array first,
// then the daily one, in row order) from the monthly turnover columns and runs the removal
// steps, in one transaction.
// False when the document has no postings in either array.
bool RemoveDocumentFromTurnovers(data::Session& db, ArchiveNumbers arh);

} // namespace ledger
