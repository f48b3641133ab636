// The two arrays of posted documents and the archive numbers that name a document in them.
#pragma once
#include <compare>
#include <cstdint>

namespace ledger {

enum class DocumentArray { Daily, Archive };

// The archive numbers of a document, 64-bit: Sar1 from the firm's counter SAR1 and Sar2 from
// its counter SAR2, each one more than the last document's.
struct ArchiveNumbers {
    std::int64_t Sar1 = 0, Sar2 = 0;
    bool operator==(const ArchiveNumbers&) const = default;
    auto operator<=>(const ArchiveNumbers&) const = default;
};

} // namespace ledger
