// Report pictures: BMP, JPEG and PNG logos decode to the right pixels, damaged files are refused
// without harm, and an image component prints its picture where it stands.
#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/report/Picture.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "testing/ReportTestUtil.h"

namespace report {
namespace picture_test {

// Builds small BMP and JPEG files in memory, decodes them with Picture::FromBytes and compares the
// pixels with values known in advance. MakeBmp writes its header through Put16 and Put32, which
// emit little-endian bytes, so a test can corrupt one field by its offset. The last test closes
// the loop: a report prints two images, its page is rendered to PNG, and that PNG is decoded by
// the same Picture class to look at single pixels.
void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
// The low half goes first, which keeps the whole value little-endian: 54 becomes 36 00 00 00 in
// hex.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A BMP with BITMAPINFOHEADER; rows are given top to bottom and written as the file stores
// them (bottom-up unless topDown).
std::vector<std::uint8_t> MakeBmp(int w, int h, int bpp, const std::vector<std::uint32_t>& palette,
                                  const std::vector<std::vector<std::uint8_t>>& rows,
                                  bool topDown = false) {
    // Rows are padded to a multiple of 4 bytes. Two pixels of 24 bits are 48 bits, (48 + 31) / 32
    // = 2 words, so 8 bytes hold 6 bytes of colour; nine pixels of 1 bit take 4 bytes.
    const std::uint32_t stride = ((static_cast<std::uint32_t>(w * bpp) + 31) / 32) * 4;
    // Pixels start after the 14-byte file header, the 40-byte info header and 4 bytes per palette
    // entry, so at 54 without a palette.
    const std::uint32_t offBits = 14 + 40 + static_cast<std::uint32_t>(palette.size()) * 4;
    std::vector<std::uint8_t> b{'B', 'M'};
    Put32(b, offBits + stride * static_cast<std::uint32_t>(h));
    Put32(b, 0);
    Put32(b, offBits);
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(w));
    // A negative height is how a BMP says that its top row is stored first; the sign must agree
    // with the row order chosen in the loop below.
    Put32(b, static_cast<std::uint32_t>(topDown ? -h : h));
    Put16(b, 1);
    Put16(b, static_cast<std::uint32_t>(bpp));
    Put32(b, 0);
    Put32(b, stride * static_cast<std::uint32_t>(h));
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, static_cast<std::uint32_t>(palette.size()));
    Put32(b, 0);
    for (std::uint32_t c : palette)
        Put32(b, c); // 0x00RRGGBB as B, G, R, 0
    for (int y = 0; y < h; ++y) {
        // A copy, because padding it to the stride must not change the caller's row. With h = 2
        // and bottom-up storage, y = 0 takes rows[1].
        std::vector<std::uint8_t> row = rows[static_cast<std::size_t>(topDown ? y : h - 1 - y)];
        row.resize(stride, 0);
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

TEST(PictureTest, BmpOfEveryDepthReadsTopRowFirst) {
    // 24 bits: red, green / blue, white (B, G, R per pixel).
    const auto bmp24 = MakeBmp(2, 2, 24, {}, {{0, 0, 255, 0, 255, 0}, {255, 0, 0, 255, 255, 255}});
    auto p = Picture::FromBytes(bmp24);
    ASSERT_EQ(p->Width(), 2);
    ASSERT_EQ(p->Height(), 2);
    EXPECT_EQ(p->Pixels(),
              (std::vector<std::uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}));
    // The same picture stored top row first must decode to the same pixels, so the reader has to
    // honour the sign of the height.
    auto down = Picture::FromBytes(
        MakeBmp(2, 2, 24, {}, {{0, 0, 255, 0, 255, 0}, {255, 0, 0, 255, 255, 255}}, true));
    EXPECT_EQ(down->Pixels(), p->Pixels());

    // 8 and 4 bits through the palette, 1 bit black and white.
    auto p8 = Picture::FromBytes(MakeBmp(3, 1, 8, {0x000000, 0xFF0000, 0x0000FF}, {{2, 1, 0}}));
    EXPECT_EQ(p8->Pixels(), (std::vector<std::uint32_t>{0xFF0000FF, 0xFFFF0000, 0xFF000000}));
    // The high four bits are the left pixel: 0x10, 0x10 gives indices 1, 0, 1, and the last four
    // bits are unused.
    auto p4 = Picture::FromBytes(MakeBmp(3, 1, 4, {0x000000, 0x00FF00}, {{0x10, 0x10}}));
    EXPECT_EQ(p4->Pixels(), (std::vector<std::uint32_t>{0xFF00FF00, 0xFF000000, 0xFF00FF00}));
    // Nine pixels spill into a second byte. The top bit is the leftmost pixel, so pixels 0 and 8
    // are white and pixel 1 is black.
    auto p1 = Picture::FromBytes(MakeBmp(9, 1, 1, {0x000000, 0xFFFFFF}, {{0x80, 0x80}}));
    EXPECT_EQ(p1->Pixels()[0], 0xFFFFFFFFu);
    EXPECT_EQ(p1->Pixels()[1], 0xFF000000u);
    EXPECT_EQ(p1->Pixels()[8], 0xFFFFFFFFu);
}

TEST(PictureTest, DamagedOrForeignFilesAreRefused) {
    auto good = MakeBmp(
        4, 4, 24, {}, std::vector<std::vector<std::uint8_t>>(4, std::vector<std::uint8_t>(12, 9)));
    // The whole file is 54 + 4 * 12 = 102 bytes. The header still announces them all, but the last
    // stored row has only 2 of its 12 bytes left.
    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 10);
    EXPECT_THROW(Picture::FromBytes(truncated), core::Error);
    auto huge = good;
    // The width sits at offset 18, after the file header and the info header's own size field.
    huge[18] = 0xFF;
    huge[19] = 0xFF;
    huge[20] = 0xFF;
    huge[21] = 0x7F; // width 2^31 - 1
    EXPECT_THROW(Picture::FromBytes(huge), core::Error);
    auto badPalette = MakeBmp(1, 1, 8, {0}, {{0}});
    // Offset 46 is the low byte of the colour count: 14 bytes of file header plus 32 into the info
    // header.
    badPalette[46] = 0xFF; // 255 colours announced, one present
    EXPECT_THROW(Picture::FromBytes(badPalette), core::Error);
    // An unsupported signature, then a JPEG and a PNG that begin correctly but end before any
    // image data.
    EXPECT_THROW(Picture::FromBytes({'G', 'I', 'F', '8', '9', 'a'}), core::Error);
    EXPECT_THROW(Picture::FromBytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 0}), core::Error);
    EXPECT_THROW(Picture::FromBytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0}), core::Error);

    QRImage logo(nullptr, "Logo", nullptr);
    logo.LoadFromBytes(good);
    EXPECT_THROW(logo.LoadFromFile(core::TempRoot() + "/no-such-logo-FLogo.bmp"), core::Error);
    EXPECT_FALSE(logo.Empty()) << "a failed load leaves the picture as it was";
}

// Encodes a picture of one colour as a JPEG. Because the format is lossy, callers should compare
// the decoded colour within a tolerance.
std::vector<std::uint8_t> MakeJpeg(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one itself; it stays the caller's to release with
    // free, since destroying the compressor does not do so.
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; they also reset the
    // quality, so that is set after.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(w) * 3);
    for (int x = 0; x < w; ++x) {
        row[static_cast<std::size_t>(x) * 3] = r;
        row[static_cast<std::size_t>(x) * 3 + 1] = g;
        row[static_cast<std::size_t>(x) * 3 + 2] = b;
    }
    // Writing a scanline advances next_scanline, which ends the loop; the same row buffer serves
    // every line.
    while (c.next_scanline < c.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    // The pointer and size are final only once compression has finished, so the copy is taken here
    // and before the free.
    std::vector<std::uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&c);
    std::free(out);
    return bytes;
}

TEST(PictureTest, ImagesPrintWhereTheyStandStretchedOrAtTheirSize) {
    Report r;
    QRBand title(nullptr, "Title", &r, BandType::Title);
    title.SetHeight(200);
    QRImage jpeg(nullptr, "Logo", &title);
    jpeg.LoadFromBytes(MakeJpeg(16, 8, 200, 30, 30));
    jpeg.SetStretch(true);
    jpeg.SetBounds(0, 0, 160, 80);
    QRImage bmp(nullptr, "Logo2", &title);
    bmp.LoadFromBytes(MakeBmp(2, 2, 24, {}, {{255, 0, 0, 255, 0, 0}, {255, 0, 0, 255, 0, 0}}));
    bmp.SetBounds(300, 0, 100, 100); // not stretched: 2 x 2 pixels at the corner
    auto pages = r.Prepare();
    ASSERT_EQ(pages->FindItems(0, "Logo").size(), 1u);

    // Read the page picture back and look at the pixels.
    auto page = Picture::FromBytes(pages->RenderPng(0, 1.0));
    // Takes band coordinates, adds the 10 mm offset of the band from the page corner on both axes,
    // and drops the alpha byte.
    auto at = [&](double x, double y) {
        const int px = static_cast<int>(MmToPixels(10) + x),
                  py = static_cast<int>(MmToPixels(10) + y);
        return page->Pixels()[static_cast<std::size_t>(py * page->Width() + px)] & 0xFFFFFF;
    };
    // This point is inside the 160 x 80 box but far beyond the JPEG's own 16 x 8 pixels, so it is
    // red only if the picture was stretched.
    const std::uint32_t red = at(150, 70);
    EXPECT_GT((red >> 16) & 0xFF, 170u);
    EXPECT_LT((red >> 8) & 0xFF, 70u);
    EXPECT_EQ(at(170, 40), 0xFFFFFFu) << "outside the stretched picture";
    EXPECT_EQ(at(300.5, 0.5), 0x0000FFu);
    EXPECT_EQ(at(305, 5), 0xFFFFFFu) << "an unstretched picture keeps its size";
}

} // namespace picture_test
} // namespace report
