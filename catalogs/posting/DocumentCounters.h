// The server's document counters: a counter table of its own in DBSys (a row per archive
// counter with the last numbers of counters 1 and 2, their reserved numbers and the dates of
// the last numbers), or a named row of DocCounters for the names without one.
#pragma once
#include <cstdint>
#include <string>

#include "catalogs/posting/NumberReservations.h"

namespace data {
class Session;
}

namespace catalogs {

// How many numbers in a row a counter may skip before it gives up.
inline constexpr int kMaxSkippedNumbers = 1000;

// The next number of the counter tbName, taken under the write lock. With a counter table:
// ActCnt 0 advances NUMFakt, 1 advances NUM1; Sm "#n" picks the row of archive counter n when
// the table has it, else the first row; Res skips the numbers in the counter's reserved list;
// a document date (DataDoc, "dd.mm.yyyy" or ISO) earlier than that of the counter's last number
// answers -1 and takes nothing. Other names count in DocCounters by (name, Sm).
// A continuous counter (NumberReservations.h) is not moved on: the number is held for
// `holder` until a save confirms it.
std::int64_t TakeDocumentNumber(data::Session& db, const std::string& tbName, int ActCnt, bool Res,
                                const std::string& Sm, const std::string& DataDoc,
                                const ContinuousCounter* continuous = nullptr,
                                const std::string& holder = "");

// The next number of DocCounters' row (name, alt, sm).
std::int64_t NextNamedCounter(data::Session& db, const std::string& name, int alt,
                              const std::string& sm);

} // namespace catalogs
