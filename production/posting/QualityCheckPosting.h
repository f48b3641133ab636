// The quality check (317) on the server: no postings; in the save's transaction the user's right
// to the warehouse, the register F_QualityCheck and the quality state of the lines' batches.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace production {

inline constexpr int kQualityCheckNed = 317;

inline constexpr const char* kStateFree = "Свободен";
inline constexpr const char* kStateBlocked = "Блокиран";
inline constexpr const char* kStateScrapped = "Бракуван";

// The head from the 3171 row; a line whose new state does not fit its kind (3172 "Блокиран" or
// "Свободен", 3173 "Бракуван") is refused with "Посочете състояние!".
ledger::BuiltDocument BuildQualityCheck(data::Session& db,
                                        const std::vector<ledger::DocumentRow>& rows);

// Refuses a warehouse outside the user's list, an empty number and one F_QualityCheck holds;
// writes the register row; a 3172 "Блокиран" line blocks its (warehouse, article, batch) in
// QualityState, a "Свободен" line releases it (every batch of the article when it names none).
// Scrap lines change no state.
void StoreQualityCheck(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

// Saving needs the right of feature 1/705/317.
ledger::DocumentType QualityCheckType();

} // namespace production
