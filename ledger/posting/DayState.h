// The firm's daily-processing state (DBSys.DayState.State) as the server reads and writes it,
// and the rule that a posting after a finished day opens the next one.
#pragma once
#include <optional>

namespace data {
class Session;
}

namespace ledger {

inline constexpr int kDayWaiting = 800;    // the day's documents wait for the copy step
inline constexpr int kArchiveCopied = 801; // the accumulation may start
inline constexpr int kDayDone = 809;       // the daily array is empty
inline constexpr int kDayExported = 810;   // ... and the day's data were exported

// The state; none when the table or the value is missing or not a number.
std::optional<int> ReadFirmDayState(data::Session& db);
void WriteFirmDayState(data::Session& db, int state);

// A document stored or reversed while the day is done (809, 810) starts the next day: the
// state becomes 800 in the caller's transaction.
void OpenNextDayOnPosting(data::Session& db);

} // namespace ledger
