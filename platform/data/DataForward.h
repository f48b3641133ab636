// The record sets of the data layer by name only, for headers that hold or pass them by pointer.
#pragma once

namespace data {
class DataSet;
class MemTable;
} // namespace data
