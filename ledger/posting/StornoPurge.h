// The purge of cancelling pairs: a reversing document and the document it reverses are deleted
// from an array (head, rows, postings and journal lines, and the rows of the registers kept per
// document) when their journal lines add up to nothing. Each pair goes in one transaction.
#pragma once
#include <cstdint>
#include <vector>

#include "ledger/posting/DocumentStore.h"

namespace data {
class Session;
}

namespace ledger {

// A reversing document of the year as the purge considers it; Stc is Sar2 - Sar1.
struct StornoCandidate {
    int Godina = 0, Mesec = 0, Ned = 0;
    ArchiveNumbers Arh;
    ArchiveNumbers Star;
    std::int64_t Stc = 0;
};

// The reversing documents of the year (BelStorno 9) other than the types the purge never
// touches (610, 628, 609, 709, 710, 333), largest Stc first.
std::vector<StornoCandidate> FindStornoCandidates(data::Session& db, DocumentArray array, int year);

// Deletes the pair of the reversing document r when the reversed document is found under r's
// year, month, type and Star numbers, is marked reversed (BelStorno 1, Star1 0), and the
// journal lines of both add up to zero (sums of debit and credit amounts and quantities,
// each rounded to two decimals). True when the pair was deleted; nothing changes otherwise.
bool PurgeStornoPair(data::Session& db, DocumentArray array, int year, const StornoCandidate& r);

} // namespace ledger
