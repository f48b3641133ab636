// The in-memory byte stream.
#include "platform/data/Stream.h"

#include <algorithm>
#include <cstring>

namespace data {

// Keeps the bytes and one position that reads and writes share and both move forward. Seek clamps
// the position and Write grows the data, so it stays within 0..Size.
void MemoryStream::Seek(std::int64_t position) {
    pos_ = std::clamp<std::int64_t>(position, 0, Size());
}

std::int64_t MemoryStream::Read(void* buffer, std::int64_t count) {
    if (count <= 0 || pos_ >= Size())
        return 0;
    const std::int64_t n = std::min(count, Size() - pos_);
    std::memcpy(buffer, data_.data() + pos_, static_cast<std::size_t>(n));
    pos_ += n;
    return n;
}

void MemoryStream::Write(const void* buffer, std::int64_t count) {
    if (count <= 0)
        return;
    const std::size_t end = static_cast<std::size_t>(pos_ + count);
    if (end > data_.size())
        data_.resize(end);
    std::memcpy(data_.data() + pos_, buffer, static_cast<std::size_t>(count));
    pos_ += count;
}

void MemoryStream::Clear() {
    data_.clear();
    pos_ = 0;
}

Bytes MemoryStream::TakeData() {
    Bytes out = std::move(data_);
    // A moved-from buffer has no promised content, so it is emptied explicitly and the position
    // goes back to 0.
    Clear();
    return out;
}

} // namespace data
