// The one binary form of datasets used by every stream (result streams, the screen-document
// record set, files): magic and version, field and index definitions, then rows with a null
// bitmap and typed values; optionally zlib-compressed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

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
    // One value per field, of the field's type or convertible to it.
    void AddRow(const DataSet::Row& row);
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

// Closes target, replaces its field and index definitions (the current order is reset), opens
// it and fills the rows. A MemTable takes the rows directly; other datasets get them appended
// and posted. A malformed stream throws before target is touched.
void LoadDataSetFromBytes(const std::uint8_t* data, std::size_t size, DataSet& target);
inline void LoadDataSetFromBytes(const Bytes& bytes, DataSet& target) {
    LoadDataSetFromBytes(bytes.data(), bytes.size(), target);
}

} // namespace data
