// The quality marks of reels (3063) on the server: no postings; the reels checked against the
// order's product and the register F_QualityMarks written in the save's transaction.
#pragma once
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace production {

inline constexpr int kQualityMarksNed = 3063;

// The operation words of the head, by operation 1 to 3.
inline constexpr const char* kMarkWords[] = {"МОСТРИ", "СЛЕПКИ", "БРАК"};

// The product of a reel code: the code up to its last ".", the whole code without one.
std::string ReelProduct(const std::string& code);

// The head from the 3063 row, its reason "Брак:" + order for scrapping (the quality check finds
// such documents by it). Refused: an operation outside 1 to 3, no reels, a reel of another
// operation or product, a repeated reel, a splice count outside 1 to 9 with splices.
ledger::BuiltDocument BuildQualityMarks(data::Session& db,
                                        const std::vector<ledger::DocumentRow>& rows);

// Saving needs the right of feature 1/705/3063.
ledger::DocumentType QualityMarksType();

} // namespace production
