// The stream's bytes are written directly (header, field list, null bitmaps) and packed with
// zlib, so that no table of the rows is ever made.
#include "testing/StreamPayloads.h"

#include <zlib.h>

#include <string>

#include "platform/core/Error.h"

namespace testkit {

namespace {
void VarU(data::Bytes& b, std::uint64_t v) {
    while (v >= 0x80) {
        b.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    b.push_back(static_cast<std::uint8_t>(v));
}
} // namespace

data::Bytes PackedEmptyRows(std::uint64_t rows, int fields) {
    data::Bytes body;
    VarU(body, static_cast<std::uint64_t>(fields));
    for (int i = 0; i < fields; ++i) {
        const std::string name = "F" + std::to_string(i);
        VarU(body, name.size());
        body.insert(body.end(), name.begin(), name.end());
        body.insert(body.end(), {1, 0, 0}); // text, size 0, not required
    }
    VarU(body, 0); // indexes
    VarU(body, rows);
    const std::size_t bitmap = (static_cast<std::size_t>(fields) + 7) / 8;
    const std::uint8_t last =
        fields % 8 == 0 ? 0xFF : static_cast<std::uint8_t>((1u << (fields % 8)) - 1);
    for (std::uint64_t r = 0; r < rows; ++r) {
        body.insert(body.end(), bitmap - 1, 0xFF);
        body.push_back(last);
    }
    data::Bytes out = {'P', 'L', 'D', 'S', 1, 1};
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<std::uint8_t>(body.size() >> (8 * i)));
    uLongf packed = compressBound(body.size());
    data::Bytes z(packed);
    if (compress2(z.data(), &packed, body.data(), body.size(), 9) != Z_OK)
        throw core::Error("zlib");
    out.insert(out.end(), z.begin(), z.begin() + static_cast<std::ptrdiff_t>(packed));
    return out;
}

} // namespace testkit
