// The per-thread charges of a call's decoded and built data against its bounds.
#include "platform/data/CallMemory.h"

#include <string>

#include "platform/core/Error.h"

namespace data {

namespace {

thread_local CallMemoryLimits bounds;
thread_local std::uint64_t decodedUsed = 0;
thread_local std::uint64_t resultUsed = 0;

// What the allocator adds to each block it hands out.
constexpr std::uint64_t kBlockOverhead = 16;

std::string MegabytesOf(std::uint64_t bytes) {
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

void Charge(std::uint64_t& used, std::uint64_t limit, std::uint64_t bytes, const char* what) {
    if (limit > 0 && (bytes > limit || used > limit - bytes))
        throw core::Error(std::string(what) + " заемат повече от разрешените " +
                          MegabytesOf(limit) + " памет за една заявка");
    used += bytes;
}

} // namespace

CallMemoryScope::CallMemoryScope(CallMemoryLimits l)
    : previousLimits_(bounds), previousDecoded_(decodedUsed), previousResult_(resultUsed) {
    bounds = l;
    decodedUsed = 0;
    resultUsed = 0;
}

CallMemoryScope::~CallMemoryScope() {
    bounds = previousLimits_;
    decodedUsed = previousDecoded_;
    resultUsed = previousResult_;
}

void ChargeDecoded(std::uint64_t bytes) {
    Charge(decodedUsed, bounds.MaxDecodedBytes, bytes, "Данните от потока");
}

void ChargeResult(std::uint64_t bytes) {
    Charge(resultUsed, bounds.MaxResultBytes, bytes, "Редовете на резултата");
}

void CheckResultStream(std::uint64_t bytes) {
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
    if (const auto* s = std::get_if<std::string>(&v.variant()))
        return s->capacity() > std::string().capacity() ? s->capacity() + 1 + kBlockOverhead : 0;
    if (const auto* b = std::get_if<Bytes>(&v.variant()))
        return b->capacity() > 0 ? b->capacity() + kBlockOverhead : 0;
    return 0;
}

} // namespace data
