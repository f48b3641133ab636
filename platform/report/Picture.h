// A decoded picture for report images: BMP, JPEG or PNG bytes turned into premultiplied ARGB
// pixels that the renderer draws.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace report {

class Picture {
public:
    // Decode; throw core::Error naming the file (or "the picture") when the bytes are not a
    // BMP, JPEG or PNG picture this program reads, or are damaged.
    static std::shared_ptr<const Picture> FromBytes(std::vector<std::uint8_t> bytes);
    static std::shared_ptr<const Picture> FromFile(const std::string& path);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row by row, top to bottom; 0xAARRGGBB with premultiplied alpha.
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
    // The bytes the picture was read from.
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::vector<std::uint8_t> bytes_;
    friend struct PictureDecoder;
};

} // namespace report
