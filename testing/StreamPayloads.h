// Data set streams that stress a reader's bounds, made without the memory they describe: a
// small packed stream of many empty rows.
#pragma once
#include <cstdint>

#include "platform/data/Value.h"

namespace testkit {

// A packed stream of `rows` rows of `fields` text fields, every value null: three bytes a row
// before packing, about a thousandth of that after.
data::Bytes PackedEmptyRows(std::uint64_t rows, int fields);

} // namespace testkit
