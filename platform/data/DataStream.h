// The one binary form of datasets used by every stream (result streams, the screen-document
// record set, files): magic and version, field and index definitions, then rows with a null
// bitmap and typed values; optionally zlib-compressed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "platform/data/CallMemory.h"
#include "platform/data/DataSet.h"
#include "platform/data/RowStore.h"

namespace data {

// The decoded content of a dataset stream.
struct DataSetPacket {
    std::vector<FieldDef> Fields;
    std::vector<IndexDef> Indexes;
    std::vector<DataSet::Row> Rows;
};

// Writes structure and every stored row (insertion order, whatever the cursor, range or
// filter). Values are written as their fields' types; one that does not convert throws.
Bytes SaveDataSetToBytes(const DataSet& ds, bool compress = false);
void SaveDataSetToStream(const DataSet& ds, std::ostream& out, bool compress = false);

// Writes a dataset stream row by row, for a result that is encoded as it is read and never
// held as rows. Field sizes may still change (a text longer than its declared size) until
// Finish puts the structure in front of the rows. Not packed.
class DataSetStreamWriter {
public:
    explicit DataSetStreamWriter(std::vector<FieldDef> fields);
    ~DataSetStreamWriter();
    DataSetStreamWriter(const DataSetStreamWriter&) = delete;
    DataSetStreamWriter& operator=(const DataSetStreamWriter&) = delete;

    std::vector<FieldDef>& Fields();
    // Room for a body of this many bytes, charged to the call.
    void Reserve(std::size_t bytes);
    // The bytes of the rows written since the start or the last Finish.
    std::size_t Size() const;
    // One value per field, of the field's type or convertible to it.
    void AddRow(const DataSet::Row& row);
    // The rows written so far as a whole stream; the writer then starts again with no rows and
    // the same fields, for a result sent in parts.
    Bytes Finish(const std::vector<IndexDef>& indexes);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Bounds of the streams decoded on a thread; 0 leaves a bound off. A stream beyond them is
// refused before its rows or its unpacked body are allocated.
struct StreamLimits {
    std::uint64_t MaxRawBytes = 0; // the stream's bytes, for a packed one its declared raw size
    std::uint64_t MaxRows = 0;
    std::uint64_t MaxCells = 0; // rows times fields
};
// Sets the limits of this thread while it lives (a server sets them around each call).
class StreamLimitScope {
public:
    explicit StreamLimitScope(StreamLimits limits);
    ~StreamLimitScope();
    StreamLimitScope(const StreamLimitScope&) = delete;
    StreamLimitScope& operator=(const StreamLimitScope&) = delete;

private:
    StreamLimits previous_;
};

// Leaves the call of this thread while it lives: no bounds, no charges, no share of the budget,
// and no stream limits. For the caller's own code that runs inside a call in local mode (where
// the server runs on the caller's thread), such as the reading of a reply's parts.
class OutsideCallScope {
public:
    OutsideCallScope();
    ~OutsideCallScope();
    OutsideCallScope(const OutsideCallScope&) = delete;
    OutsideCallScope& operator=(const OutsideCallScope&) = delete;

private:
    std::unique_ptr<core::MemoryShareScope> share_;
    std::unique_ptr<CallMemoryScope> memory_;
    std::unique_ptr<StreamLimitScope> streams_;
};

// Reads a stream; truncated or malformed input throws core::Error with a clear text.
DataSetPacket DecodeDataSet(const std::uint8_t* data, std::size_t size);
inline DataSetPacket DecodeDataSet(const Bytes& bytes) {
    return DecodeDataSet(bytes.data(), bytes.size());
}

// The same, the rows held by column (for a large result read once and then browsed).
struct DataSetColumns {
    std::vector<FieldDef> Fields;
    std::vector<IndexDef> Indexes;
    RowStore Rows;
};
DataSetColumns DecodeDataSetColumns(const std::uint8_t* data, std::size_t size);
inline DataSetColumns DecodeDataSetColumns(const Bytes& bytes) {
    return DecodeDataSetColumns(bytes.data(), bytes.size());
}

// Appends the rows of a stream of the same fields (names and types; a text field's size grows to
// the larger) to columns decoded before: the next part of a result sent in parts. A stream of
// other fields throws core::Error before into is touched; a malformed one throws too, and into
// is then to be dropped.
void AppendDataSetColumns(DataSetColumns& into, const std::uint8_t* data, std::size_t size);

// Closes target, replaces its field and index definitions (the current order is reset), opens
// it and fills the rows. A MemTable takes the rows directly; other datasets get them appended
// and posted. A malformed stream throws before target is touched.
void LoadDataSetFromBytes(const std::uint8_t* data, std::size_t size, DataSet& target);
inline void LoadDataSetFromBytes(const Bytes& bytes, DataSet& target) {
    LoadDataSetFromBytes(bytes.data(), bytes.size(), target);
}

} // namespace data
