// The restore of a firm's data from its journal DBSys.SAVAR: the journalled rows replayed from
// the last to the first, so that every touched table returns to its state before the change.
#pragma once
#include <functional>

#include "catalogs/posting/CardTables.h"

namespace data {
class Session;
}

namespace appserver {

enum class JournalReplay {
    Empty,    // nothing journalled (the journal is emptied all the same)
    Restored, // every row replayed, the journal emptied
};

// Replays the whole journal in one transaction; mayWrite is asked for every journalled table
// first and throws to refuse it. Throws core::Error (nothing changed, the journal kept) for a
// refused, unknown or damaged table, an incomplete key or a failed statement.
JournalReplay ReplayJournal(data::Session& db,
                            const std::function<void(const catalogs::CardTable&)>& mayWrite);

} // namespace appserver
