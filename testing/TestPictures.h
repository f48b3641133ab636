// Small pictures for tests that store or print one: a plain 24-bit BMP of a given size, the
// bytes an article's picture field or a layout's picture would hold. Header-only.
#pragma once
#include <cstdint>
#include <vector>

namespace testkit {

// A white BMP of width x height points (bottom-up rows, no palette).
inline std::vector<std::uint8_t> WhiteBmp(std::uint32_t width, std::uint32_t height) {
    const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t offBits = 14 + 40;
    std::vector<std::uint8_t> b{'B', 'M'};
    const auto put = [&b](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    put(offBits + stride * height, 4);
    put(0, 4);
    put(offBits, 4);
    put(40, 4);
    put(width, 4);
    put(height, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(stride * height, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (std::uint32_t y = 0; y < height; ++y) {
        b.insert(b.end(), width * 3, 0xFF);
        b.insert(b.end(), stride - width * 3, 0);
    }
    return b;
}

} // namespace testkit
