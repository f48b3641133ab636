// The memory one call may spend on data: the streams it decodes from outside and the rows and
// streams it builds for its reply. A server sets the bounds around each call; every row and
// value is charged as it is made, and a charge beyond a bound throws before the data grows.
// Every charge is also taken from the server's one memory budget (core::MemoryBudget) through
// the call's share, so that calls running at once stay within it together.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/data/Value.h"

namespace core {
class MemoryBudget;
class MemoryShare;
class MemoryShareScope;
} // namespace core

namespace data {

// 0 leaves a bound off.
struct CallMemoryLimits {
    std::uint64_t MaxDecodedBytes = 0; // streams read from outside: unpacked bodies, rows, values
    std::uint64_t MaxResultBytes = 0;  // rows read by queries and the streams written of them
    // The server's budget. The charges go to the share of the call running on the thread (the
    // transport's), or to one of the scope's own when no share of this budget is set. Null:
    // the charges are bounded per call only.
    core::MemoryBudget* Budget = nullptr;
};

// Sets the bounds of this thread and starts its charges from 0 while it lives; the previous
// bounds and charges come back after it.
class CallMemoryScope {
public:
    explicit CallMemoryScope(CallMemoryLimits limits);
    ~CallMemoryScope();
    CallMemoryScope(const CallMemoryScope&) = delete;
    CallMemoryScope& operator=(const CallMemoryScope&) = delete;

private:
    CallMemoryLimits previousLimits_;
    std::uint64_t previousDecoded_;
    std::uint64_t previousResult_;
    std::unique_ptr<core::MemoryShare> share_; // when no share of the budget was set
    std::unique_ptr<core::MemoryShareScope> shareScope_;
};

// Charges bytes of decoded stream data to this thread's call; throws core::Error (nothing
// charged) when they would pass its bound.
void ChargeDecoded(std::uint64_t bytes);
// The same for the rows and streams of a result.
void ChargeResult(std::uint64_t bytes);
// Whether a stream of this many bytes may still be written for the reply; throws core::Error
// beyond the result bound.
void CheckResultStream(std::uint64_t bytes);
// Reserves room for `capacity` bytes in a buffer of the result (a stream being written),
// charging the new block to the call's share before it is allocated and giving the old one
// back once the bytes moved.
void ReserveResultBuffer(Bytes& buffer, std::size_t capacity);
// Gives back the charge of a result buffer of this capacity once it is freed (a part of a
// result that has been sent).
void ReleaseResultBuffer(std::size_t capacity);
// What this thread's call has charged so far.
std::uint64_t DecodedCharged();
std::uint64_t ResultCharged();

// The memory a row of `fields` values takes before the values' own text or bytes, and what a
// value holds beyond that.
std::uint64_t RowBytes(std::size_t fields);
std::uint64_t ValueHeapBytes(const Value& v);

} // namespace data
