// Byte streams as the loaders receive them: a reported size (-1 when unknown), a position and
// reads in chunks; MemoryStream keeps its bytes in memory.
#pragma once
#include <cstdint>

#include "platform/data/Value.h"

namespace data {

class Stream {
public:
    virtual ~Stream() = default;
    virtual std::int64_t Size() const = 0; // -1 when the stream cannot tell
    virtual std::int64_t Position() const = 0;
    virtual void Seek(std::int64_t position) = 0; // from the start
    // Reads up to count bytes at the position; returns how many were read (0 at the end).
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    void Rewind() { Seek(0); }
};

class MemoryStream : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(Bytes data) : data_(std::move(data)) {}

    std::int64_t Size() const override { return static_cast<std::int64_t>(data_.size()); }
    std::int64_t Position() const override { return pos_; }
    void Seek(std::int64_t position) override; // clamped to 0..Size
    std::int64_t Read(void* buffer, std::int64_t count) override;
    // Writes at the position, growing the stream as needed.
    void Write(const void* buffer, std::int64_t count);
    void Clear(); // empty, position 0

    const Bytes& Data() const { return data_; }
    Bytes TakeData(); // leaves the stream empty

private:
    Bytes data_;
    std::int64_t pos_ = 0;
};

} // namespace data
