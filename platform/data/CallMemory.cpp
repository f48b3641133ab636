// The per-thread charges of a call's decoded and built data against its bounds.
#include "platform/data/CallMemory.h"

#include <algorithm>
#include <string>

#include "platform/core/Error.h"
#include "platform/core/MemoryBudget.h"

namespace data {

namespace {

// Limits and counts are kept per thread, so the charges need no lock, but work handed to another
// thread is not counted here.
thread_local CallMemoryLimits bounds;
thread_local std::uint64_t decodedUsed = 0;
thread_local std::uint64_t resultUsed = 0;

// What the allocator adds to each block it hands out.
constexpr std::uint64_t kBlockOverhead = 16;

// Rounds up, so a limit of 1 byte reads as 1 MB and one of 1.5 MB as 2 MB, never as 0 MB.
std::string MegabytesOf(std::uint64_t bytes) {
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

// The call's bound first, then the server's budget: nothing is counted when either refuses.
void Charge(std::uint64_t& used, std::uint64_t limit, std::uint64_t bytes, const char* what) {
    // Testing bytes against the limit first keeps the subtraction from wrapping below zero. With a
    // limit of 100 and 70 used, 30 more still fits (70 > 70 is false) and 31 is refused (70 > 69).
    if (limit > 0 && (bytes > limit || used > limit - bytes))
        throw core::Error(std::string(what) + " заемат повече от разрешените " +
                          MegabytesOf(limit) + " памет за една заявка");
    if (core::MemoryShare* share = core::CurrentMemoryShare())
        share->Charge(bytes);
    used += bytes;
}

} // namespace

CallMemoryScope::CallMemoryScope(CallMemoryLimits l)
    : previousLimits_(bounds), previousDecoded_(decodedUsed), previousResult_(resultUsed) {
    const core::MemoryShare* current = core::CurrentMemoryShare();
    // A share of the same budget already set on the thread is used as it is; a second one would
    // split the call's charges.
    if (l.Budget && (!current || current->Budget() != l.Budget)) {
        share_ = std::make_unique<core::MemoryShare>(l.Budget);
        shareScope_ = std::make_unique<core::MemoryShareScope>(share_.get());
    }
    bounds = l;
    decodedUsed = 0;
    resultUsed = 0;
}

CallMemoryScope::~CallMemoryScope() {
    // The share scope was given a raw pointer to the share, so it must go first.
    shareScope_.reset();
    share_.reset();
    bounds = previousLimits_;
    decodedUsed = previousDecoded_;
    resultUsed = previousResult_;
}

void ReserveResultBuffer(Bytes& buffer, std::size_t capacity) {
    const std::size_t old = buffer.capacity();
    if (capacity <= old)
        return;
    core::MemoryShare* share = core::CurrentMemoryShare();
    if (share)
        share->Charge(capacity); // the old block is still there while the bytes move
    buffer.reserve(capacity);
    // For a moment both blocks are charged. With 1000 charged and a buffer growing from 100 to
    // 400, the charge rises to 1400 and then falls to 1300. The min keeps the unsigned subtraction
    // from wrapping.
    if (share)
        share->Hold(share->Charged() - std::min<std::uint64_t>(old, share->Charged()));
}

void ReleaseResultBuffer(std::size_t capacity) {
    if (core::MemoryShare* share = core::CurrentMemoryShare())
        share->Hold(share->Charged() - std::min<std::uint64_t>(capacity, share->Charged()));
}

void ChargeDecoded(std::uint64_t bytes) {
    Charge(decodedUsed, bounds.MaxDecodedBytes, bytes, "Данните от потока");
}

void ChargeResult(std::uint64_t bytes) {
    Charge(resultUsed, bounds.MaxResultBytes, bytes, "Редовете на резултата");
}

void CheckResultStream(std::uint64_t bytes) {
    // Only compares and charges nothing, so earlier charges play no part; a stream of exactly the
    // limit passes.
    if (bounds.MaxResultBytes > 0 && bytes > bounds.MaxResultBytes)
        throw core::Error("Резултатът е по-голям от разрешените " +
                          MegabytesOf(bounds.MaxResultBytes) + " за един отговор");
}

std::uint64_t DecodedCharged() {
    return decodedUsed;
}

std::uint64_t ResultCharged() {
    return resultUsed;
}

std::uint64_t RowBytes(std::size_t fields) {
    return sizeof(std::vector<Value>) + kBlockOverhead +
           static_cast<std::uint64_t>(fields) * sizeof(Value);
}

std::uint64_t ValueHeapBytes(const Value& v) {
    // A string no larger than an empty one's capacity lives inside the object and costs nothing
    // more. Beyond that the terminating NUL and the block overhead count too: capacity 100 costs
    // 117.
    if (const auto* s = std::get_if<std::string>(&v.variant()))
        return s->capacity() > std::string().capacity() ? s->capacity() + 1 + kBlockOverhead : 0;
    if (const auto* b = std::get_if<Bytes>(&v.variant()))
        return b->capacity() > 0 ? b->capacity() + kBlockOverhead : 0;
    return 0;
}

} // namespace data
