// Decoding of report pictures: BMP by hand (the logos the layouts load), JPEG through libjpeg,
// PNG through cairo. Every size and offset read from a file is checked before use.
#include "platform/report/Picture.h"

#include <cairo.h>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"

namespace report {

namespace {

// Pictures larger than this are refused from the size their header states, before anything is
// decoded: at most 16 million points (64 MB decoded), at most 16384 a side.
constexpr std::uint64_t kMaxPixels = 16ull * 1024 * 1024;
// Both limits hold together: 16384x1024 is exactly 16 million points and passes, 16384x1025 does
// not.
constexpr std::uint64_t kMaxSide = 16384;

// Packs a pixel as 0xAARRGGBB with full alpha, the form cairo's ARGB32 uses: 255, 128, 0 gives
// 0xFFFF8000.
std::uint32_t Opaque(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return 0xFF000000u | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

// Low byte first, as BMP stores numbers. There is no bounds check here, so callers must have
// tested the size.
std::uint32_t Rd16(const std::vector<std::uint8_t>& d, std::size_t at) {
    return std::uint32_t{d[at]} | (std::uint32_t{d[at + 1]} << 8);
}
std::uint32_t Rd32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return Rd16(d, at) | (Rd16(d, at + 2) << 16);
}

// Does not return, so callers can go on below it as if the check had passed.
[[noreturn]] void Bad(const std::string& what) {
    throw core::Error("Картината не може да бъде прочетена: " + what);
}

// Scales a masked channel to 0..255.
std::uint8_t Channel(std::uint32_t v, std::uint32_t mask) {
    // Also keeps the loop below from running forever, since a zero mask has no set bit to find.
    if (mask == 0)
        return 0;
    int shift = 0;
    // Moves the mask down to bit 0. Mask 0x07E0 becomes 63 with shift 5, and a channel value of 32
    // then gives (32 * 255 + 31) / 63 = 130.
    while (!(mask & 1u)) {
        mask >>= 1;
        ++shift;
    }
    const std::uint32_t x = (v >> shift) & mask;
    return static_cast<std::uint8_t>(mask == 0 ? 0 : (x * 255u + mask / 2) / mask);
}

// A stated size within the bounds; the refusal says the size.
void CheckSize(const char* format, std::uint64_t width, std::uint64_t height) {
    if (width == 0 || height == 0)
        Bad(std::string("невалиден размер на ") + format);
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels)
        Bad(std::string(format) + " " + std::to_string(width) + "x" + std::to_string(height) +
            " точки е по-голяма от допустимото (до " + std::to_string(kMaxPixels >> 20) +
            " милиона точки, до " + std::to_string(kMaxSide) + " на страна)");
}

// High byte first, as PNG stores numbers.
std::uint32_t Rd32Big(const std::vector<std::uint8_t>& d, std::size_t at) {
    return (std::uint32_t{d[at]} << 24) | (std::uint32_t{d[at + 1]} << 16) |
           (std::uint32_t{d[at + 2]} << 8) | std::uint32_t{d[at + 3]};
}

} // namespace

// One decoder for each format. Each reads the picture's own bytes_ and fills width_, height_ and
// pixels_, with rows from the top and no padding between them. Unusable data ends in Bad, whose
// exception keeps a half-filled picture from reaching the caller of FromBytes.
struct PictureDecoder {
    static void Bmp(Picture& p) {
        const auto& d = p.bytes_;
        // 14 bytes of file header and 12 of the smallest picture header, which covers the reads up
        // to offset 25. Larger headers are tested for 54 bytes below.
        if (d.size() < 26)
            Bad("непълен BMP");
        const std::uint32_t offBits = Rd32(d, 10);
        // The header's own size tells which variant follows.
        const std::uint32_t hdr = Rd32(d, 14);
        std::int64_t width = 0, height = 0;
        std::uint32_t bpp = 0, compression = 0, clrUsed = 0;
        std::size_t paletteAt = 14 + hdr;
        std::size_t paletteEntry = 4;
        std::uint32_t masks[3] = {0, 0, 0};
        // The oldest header has 16-bit sizes, no compression field and palette entries of three
        // bytes.
        if (hdr == 12) {
            width = Rd16(d, 18);
            height = static_cast<std::int16_t>(Rd16(d, 20));
            bpp = Rd16(d, 24);
            paletteEntry = 3;
        } else if (hdr >= 40 && d.size() >= 54) {
            width = static_cast<std::int32_t>(Rd32(d, 18));
            height = static_cast<std::int32_t>(Rd32(d, 22));
            bpp = Rd16(d, 28);
            compression = Rd32(d, 30);
            clrUsed = Rd32(d, 46);
            if (compression == 3) { // bit fields: in the header from V4 on, else after it
                // For a 40-byte header this is also 54, but there the masks lie behind the header
                // and push the palette 12 bytes further.
                const std::size_t at = hdr >= 52 ? 54 : 14 + hdr;
                if (d.size() < at + 12)
                    Bad("непълни маски на BMP");
                masks[0] = Rd32(d, at);
                masks[1] = Rd32(d, at + 4);
                masks[2] = Rd32(d, at + 8);
                if (hdr < 52)
                    paletteAt += 12;
            } else if (compression != 0) {
                Bad("компресиран BMP не се поддържа");
            }
        } else {
            Bad("непознат вид BMP");
        }
        // A negative height means the rows are stored from the top. The 64-bit type allows
        // negating even the smallest 32-bit value.
        const bool topDown = height < 0;
        if (topDown)
            height = -height;
        if (width <= 0 || height <= 0)
            Bad("невалиден размер на BMP");
        CheckSize("BMP", static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height));
        if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
            Bad("неподдържан брой битове на точка в BMP");
        if (compression == 3 && bpp != 16 && bpp != 32)
            Bad("маски в BMP с " + std::to_string(bpp) + " бита");
        // Plain 16-bit pixels hold five bits each of red, green and blue; the top bit is ignored.
        if (bpp == 16 && compression == 0) {
            masks[0] = 0x7C00;
            masks[1] = 0x03E0;
            masks[2] = 0x001F;
        }

        std::vector<std::uint32_t> palette;
        if (bpp <= 8) {
            // A count of 0 stands for the full palette, for example 16 colours at 4 bits.
            std::uint32_t count = clrUsed ? clrUsed : (1u << bpp);
            if (count > 256)
                Bad("невалидна палитра на BMP");
            if (paletteAt + static_cast<std::size_t>(count) * paletteEntry > d.size())
                Bad("непълна палитра на BMP");
            for (std::uint32_t k = 0; k < count; ++k) {
                const std::size_t at = paletteAt + k * paletteEntry;
                // Entries are stored blue, green, red; a fourth byte, where there is one, is not
                // used.
                palette.push_back(Opaque(d[at + 2], d[at + 1], d[at]));
            }
        }

        // Rows are padded to whole groups of 4 bytes: 5 pixels at 24 bits are 15 bytes, stored as
        // 16.
        const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bpp + 31) / 32) * 4;
        // The offset is tested first, so the subtraction cannot wrap. This check covers every row,
        // which is why the loops below read without further tests.
        if (offBits > d.size() || stride * static_cast<std::uint64_t>(height) > d.size() - offBits)
            Bad("непълни данни на BMP");

        const int w = static_cast<int>(width), h = static_cast<int>(height);
        p.width_ = w;
        p.height_ = h;
        p.pixels_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFF000000u);
        for (int y = 0; y < h; ++y) {
            // Without topDown the last stored row is the top one: with h 3, row 0 comes from
            // stored row 2.
            const int srcRow = topDown ? y : h - 1 - y;
            const std::uint8_t* row =
                d.data() + offBits + stride * static_cast<std::uint64_t>(srcRow);
            std::uint32_t* out =
                p.pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
            for (int x = 0; x < w; ++x) {
                std::uint32_t px = 0xFF000000u;
                switch (bpp) {
                case 1:
                case 4:
                case 8: {
                    // The leftmost pixel sits in the highest bits of a byte. At 4 bits, x 3 starts
                    // at bit 12, which is byte 1 with shift 0, so its low half.
                    const std::uint32_t bit = static_cast<std::uint32_t>(x) * bpp;
                    const std::uint8_t byte = row[bit / 8];
                    const std::uint32_t shift = 8 - bpp - (bit % 8);
                    const std::uint32_t idx = (byte >> shift) & ((1u << bpp) - 1);
                    // The palette may be shorter than the index range; an index beyond it gives
                    // black.
                    px = idx < palette.size() ? palette[idx] : 0xFF000000u;
                    break;
                }
                case 16: {
                    const std::uint32_t v = row[x * 2] | (std::uint32_t{row[x * 2 + 1]} << 8);
                    px = Opaque(Channel(v, masks[0]), Channel(v, masks[1]), Channel(v, masks[2]));
                    break;
                }
                case 24:
                    px = Opaque(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
                    break;
                case 32: {
                    const std::uint8_t* q = row + x * 4;
                    // With masks the channels can sit anywhere in the 32 bits. Without them the
                    // order is blue, green, red and the fourth byte is ignored, so the picture is
                    // opaque either way.
                    if (compression == 3) {
                        const std::uint32_t v = q[0] | (std::uint32_t{q[1]} << 8) |
                                                (std::uint32_t{q[2]} << 16) |
                                                (std::uint32_t{q[3]} << 24);
                        px = Opaque(Channel(v, masks[0]), Channel(v, masks[1]),
                                    Channel(v, masks[2]));
                    } else {
                        px = Opaque(q[2], q[1], q[0]);
                    }
                    break;
                }
                }
                out[x] = px;
            }
        }
    }

    // mgr must stay the first member, because JpegFail turns the pointer to it back into a pointer
    // to the whole struct.
    struct JpegError {
        jpeg_error_mgr mgr;
        std::jmp_buf jump;
        char message[JMSG_LENGTH_MAX];
    };

    // Takes the place of libjpeg's own handler, which would end the process. The library expects
    // this function not to return, hence the jump.
    static void JpegFail(j_common_ptr cinfo) {
        auto* err = reinterpret_cast<JpegError*>(cinfo->err);
        (*cinfo->err->format_message)(cinfo, err->message);
        std::longjmp(err->jump, 1);
    }

    // The decoder's errors jump back here; nothing between setjmp and them needs unwinding.
    static bool JpegDecode(const std::uint8_t* data, std::size_t size, Picture& p, char* message) {
        jpeg_decompress_struct cinfo;
        JpegError err;
        // Zeroed and given its error manager before the decoder is created, since creating it can
        // already fail and lead to the clean-up below.
        std::memset(&cinfo, 0, sizeof cinfo);
        cinfo.err = jpeg_std_error(&err.mgr);
        err.mgr.error_exit = &JpegFail;
        err.mgr.output_message = [](j_common_ptr) {}; // warnings of damaged files stay quiet
        err.message[0] = 0;
        std::uint8_t* row = nullptr;
        // Must be set before the first libjpeg call that can fail. It gives 0 now and 1 when
        // JpegFail jumps back.
        if (setjmp(err.jump)) {
            std::strncpy(message, err.message, JMSG_LENGTH_MAX);
            std::free(row);
            jpeg_destroy_decompress(&cinfo);
            return false;
        }
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
        jpeg_read_header(&cinfo, TRUE);
        // The header states the size before any pixels are decoded, so an oversized picture is
        // refused before the large allocations.
        if (cinfo.image_width == 0 || cinfo.image_height == 0 ||
            std::uint64_t{cinfo.image_width} > kMaxSide ||
            std::uint64_t{cinfo.image_height} > kMaxSide ||
            std::uint64_t{cinfo.image_width} * cinfo.image_height > kMaxPixels) {
            std::snprintf(message, JMSG_LENGTH_MAX,
                          "%ux%u точки е по-голяма от допустимото (до %llu милиона точки, до "
                          "%llu на страна)",
                          cinfo.image_width, cinfo.image_height,
                          static_cast<unsigned long long>(kMaxPixels >> 20),
                          static_cast<unsigned long long>(kMaxSide));
            jpeg_destroy_decompress(&cinfo);
            return false;
        }
        // Must stand between reading the header, which sets the default, and starting. Grey
        // pictures then also arrive as three components; a colour space libjpeg cannot convert
        // ends in JpegFail.
        cinfo.out_color_space = JCS_RGB;
        jpeg_start_decompress(&cinfo);
        const std::uint64_t w = cinfo.output_width, h = cinfo.output_height;
        // Checks what the decoder will really deliver, because the row buffer below is sized for
        // exactly three bytes a pixel.
        if (w == 0 || h == 0 || w * h > kMaxPixels || cinfo.output_components != 3) {
            std::strncpy(message, "невалиден размер", JMSG_LENGTH_MAX);
            jpeg_destroy_decompress(&cinfo);
            return false;
        }
        p.width_ = static_cast<int>(w);
        p.height_ = static_cast<int>(h);
        p.pixels_.resize(static_cast<std::size_t>(w * h));
        row = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(w) * 3));
        if (!row) {
            jpeg_destroy_decompress(&cinfo);
            return false;
        }
        while (cinfo.output_scanline < cinfo.output_height) {
            // Read before the scanline call, which advances the counter.
            const std::size_t y = cinfo.output_scanline;
            JSAMPROW rows[1] = {row};
            jpeg_read_scanlines(&cinfo, rows, 1);
            std::uint32_t* out = p.pixels_.data() + y * static_cast<std::size_t>(w);
            for (std::size_t x = 0; x < w; ++x)
                out[x] = Opaque(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
        }
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        std::free(row);
        return true;
    }

    static void Jpeg(Picture& p) {
        char message[JMSG_LENGTH_MAX] = {0};
        if (!JpegDecode(p.bytes_.data(), p.bytes_.size(), p, message)) {
            // The decoder may have failed after setting the size, so the partial result is cleared
            // before throwing.
            p.pixels_.clear();
            p.width_ = p.height_ = 0;
            Bad(std::string("JPEG: ") + message);
        }
    }

    // A read position in the bytes; pos never goes beyond their size.
    struct PngReader {
        const std::vector<std::uint8_t>* data;
        std::size_t pos;
    };

    static cairo_status_t PngRead(void* closure, unsigned char* out, unsigned int length) {
        auto* r = static_cast<PngReader*>(closure);
        // Cairo needs exactly length bytes, so a shorter rest is an error. Comparing with the rest
        // rather than adding to pos cannot overflow.
        if (r->data->size() - r->pos < length)
            return CAIRO_STATUS_READ_ERROR;
        std::memcpy(out, r->data->data() + r->pos, length);
        r->pos += length;
        return CAIRO_STATUS_SUCCESS;
    }

    static void Png(Picture& p) {
        // The header chunk comes first: its width and height are checked before decoding.
        const auto& d = p.bytes_;
        // 8 bytes of signature and 4 of chunk length come before the name at 12; width and height
        // follow at 16 and 20, so 24 bytes are enough.
        if (d.size() < 24 || std::memcmp(d.data() + 12, "IHDR", 4) != 0)
            Bad("PNG: липсва заглавният блок");
        CheckSize("PNG", Rd32Big(d, 16), Rd32Big(d, 20));
        PngReader reader{&p.bytes_, 0};
        cairo_surface_t* s = cairo_image_surface_create_from_png_stream(&PngRead, &reader);
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            // Taken before the surface is destroyed, as the status is read from it.
            const std::string why = cairo_status_to_string(cairo_surface_status(s));
            cairo_surface_destroy(s);
            Bad("PNG: " + why);
        }
        cairo_surface_flush(s);
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const cairo_format_t fmt = cairo_image_surface_get_format(s);
        const unsigned char* src = cairo_image_surface_get_data(s);
        p.width_ = w;
        p.height_ = h;
        p.pixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) {
            // Cairo may pad its rows, so they are stepped by stride and not by width.
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                src + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < w; ++x) {
                std::uint32_t v = row[x];
                // The top byte of an RGB24 pixel is undefined, so it is set to opaque. ARGB32
                // pixels keep their colours multiplied by alpha, which is what DrawImage hands
                // back to cairo.
                if (fmt == CAIRO_FORMAT_RGB24)
                    v |= 0xFF000000u;
                p.pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                          static_cast<std::size_t>(x)] = v;
            }
        }
        cairo_surface_destroy(s);
    }
};

// The first bytes decide the format, not a file name. The picture takes over the bytes before
// decoding, because the decoders read them from there.
std::shared_ptr<const Picture> Picture::FromBytes(std::vector<std::uint8_t> bytes) {
    auto p = std::make_shared<Picture>();
    p->bytes_ = std::move(bytes);
    const auto& d = p->bytes_;
    // The size is tested first in each condition, so short or empty input falls through to the
    // unknown format error.
    if (d.size() >= 2 && d[0] == 'B' && d[1] == 'M')
        PictureDecoder::Bmp(*p);
    else if (d.size() >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF)
        PictureDecoder::Jpeg(*p);
    else if (d.size() >= 8 && std::memcmp(d.data(), "\x89PNG\r\n\x1a\n", 8) == 0)
        PictureDecoder::Png(*p);
    else
        Bad("непознат формат (очаква се BMP, JPEG или PNG)");
    return p;
}

std::shared_ptr<const Picture> Picture::FromFile(const std::string& path) {
    std::optional<std::string> content = core::ReadWholeFile(path);
    if (!content)
        throw core::Error("Файлът " + path + " не съществува");
    // FromBytes does not know where its data came from, so the path is added to its message here.
    // Exceptions of other types pass unchanged.
    try {
        return FromBytes(std::vector<std::uint8_t>(content->begin(), content->end()));
    } catch (const core::Error& e) {
        throw core::Error(e.Message() + " (" + path + ")");
    }
}

} // namespace report
