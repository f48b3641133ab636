// A picture file for tests that load pictures: an uncompressed 24-bit BMP of w by h points.
#pragma once
#include <cstdint>
#include <vector>

namespace testkit {

inline std::vector<std::uint8_t> BmpPicture(int w, int h) {
    const int row = (w * 3 + 3) / 4 * 4;
    const int size = 54 + row * h;
    std::vector<std::uint8_t> b(static_cast<std::size_t>(size), 0);
    const auto put = [&b](int at, int v, int n) {
        for (int i = 0; i < n; ++i)
            b[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, w, 4);
    put(22, h, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    return b;
}

} // namespace testkit
