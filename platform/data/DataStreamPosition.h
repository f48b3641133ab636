// Where the last dataset stream decoded on this thread stopped, for a reader that names the
// line of a file it refuses.
#pragma once
#include <cstdint>

namespace data {

// 0 while the fields and indexes were read, k + 1 while the row count (k = 0) or row k was
// read, the row count + 1 after the last row.
std::uint64_t LastStreamReadPosition();

} // namespace data
