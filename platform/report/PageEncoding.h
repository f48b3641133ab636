// The encoding of one prepared page, little-endian, texts and pictures with their lengths: what
// the page file holds for each page and what a spooled run writes to its spool file.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Error.h"
#include "platform/report/PageContent.h"

namespace report {

// One page (size and items) in the file's encoding, and back; bytes that do not decode throw
// core::Error(damaged).
std::string EncodePage(const PreparedPage& page);
PreparedPage DecodePage(std::string_view bytes, const std::string& damaged);

namespace page_file {

class Writer {
public:
    void Bytes(const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); }
    void U8(std::uint8_t v) { out += static_cast<char>(v); }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            U8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void F64(double v) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i)
            U8(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void Str(std::string_view s) {
        U32(static_cast<std::uint32_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    std::string out;
};

class Reader {
public:
    Reader(std::string_view data, std::string path) : data_(data), path_(std::move(path)) {}
    [[noreturn]] void Fail() const {
        throw core::Error("Файлът " + path_ + " не е файл със страници на справка или е повреден");
    }
    void Need(std::size_t n) const {
        if (data_.size() - pos_ < n)
            Fail();
    }
    std::uint8_t U8() {
        Need(1);
        return static_cast<std::uint8_t>(data_[pos_++]);
    }
    bool Bool() {
        const std::uint8_t v = U8();
        if (v > 1)
            Fail();
        return v == 1;
    }
    std::uint32_t U32() {
        Need(4);
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(data_[pos_++])) << (8 * i);
        return v;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    double F64() {
        Need(8);
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(data_[pos_++])) << (8 * i);
        return std::bit_cast<double>(v);
    }
    std::string Str() {
        const std::uint32_t n = U32();
        Need(n);
        std::string s(data_.substr(pos_, n));
        pos_ += n;
        return s;
    }
    // A count of things each at least minBytes long: never more than the rest of the file holds.
    std::uint32_t Count(std::size_t minBytes) {
        const std::uint32_t n = U32();
        if (static_cast<std::uint64_t>(n) * minBytes > data_.size() - pos_)
            Fail();
        return n;
    }
    template <class E> E Enum(int last) {
        const std::uint8_t v = U8();
        if (v > last)
            Fail();
        return static_cast<E>(v);
    }
    bool AtEnd() const { return pos_ == data_.size(); }
    const std::string& Path() const { return path_; }

private:
    std::string_view data_;
    std::size_t pos_ = 0;
    std::string path_;
};

// The page's size, its item count and its items.
void WritePage(Writer& w, const PreparedPage& page);
// The items of a page whose size was read.
void ReadPage(Reader& r, PreparedPage& page);
// Fails the reader for a page size out of range.
void CheckPageSize(Reader& r, double w, double h);

} // namespace page_file
} // namespace report
