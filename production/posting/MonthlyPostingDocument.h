// The posting of a month's monthly posting data (MesO rows of one information) as document 838:
// its rows, its postings, the rows marked with the document's archive numbers so that they are
// not posted twice, and the mark cleared by the document's reversal.
#pragma once
#include <string>
#include <vector>

#include "ledger/posting/ArchiveNumbers.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace production {

inline constexpr int kMonthlyPostingNed = 838;

// The head (8381) and one posting row (8383) per MesO row of the year, month and information
// in key order; empty when there are none.
std::vector<ledger::DocumentRow> MonthlyPostingRows(data::Session& db, int year, int month,
                                                    const std::string& nInf,
                                                    const std::string& date);

// The archive numbers of the document that posted rows of the set; 0, 0 when none did.
ledger::ArchiveNumbers MonthlyPostingDocumentOf(data::Session& db, int year, int month,
                                                const std::string& nInf);

// Throws core::Error "Данните вече са осчетоводени с документ Sar1-Sar2!" when rows of the set
// are posted; a posted set is neither posted again nor rebuilt until its document is reversed.
void RefusePostedSet(data::Session& db, int year, int month, const std::string& nInf);

// Posting needs the right of feature 1/805/838; the rows of the set are marked after the store
// (a set posted already is refused) and unmarked by the reversal.
ledger::DocumentType MonthlyPostingType();

} // namespace production
