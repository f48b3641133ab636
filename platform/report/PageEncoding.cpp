// Pages and their items written and read in the page encoding; reading checks every length
// and value against what is left.
#include "platform/report/PageEncoding.h"

#include <utility>

#include "platform/report/Picture.h"

namespace report {

namespace page_file {

// Turns pages into a flat run of bytes and back. The encoding has no field names or tags, so
// WriteItem and ReadItem must handle the same fields in the same order and widths; a change to one
// alone shifts everything after it. WritePage puts the page size before the items, while ReadPage
// starts at the item count, so its caller reads and checks the size first. EncodePage and
// DecodePage wrap this for a single page.
void WriteItem(Writer& w, const PageItem& it) {
    w.U8(static_cast<std::uint8_t>(it.Kind));
    w.U8(static_cast<std::uint8_t>(it.Source));
    w.Str(it.Name);
    w.F64(it.Left);
    w.F64(it.Top);
    w.F64(it.Width);
    w.F64(it.Height);
    w.Str(it.Text);
    w.Str(it.Font.Name);
    w.I32(it.Font.Size);
    w.U8(it.Font.Bold);
    w.U8(it.Font.Italic);
    w.U32(it.Font.FontColor);
    w.I32(it.Font.Height);
    w.U8(it.Font.ExtraBold);
    w.U8(static_cast<std::uint8_t>(it.Alignment));
    w.U8(it.WordWrap);
    w.U8(it.Clip);
    w.U32(it.Background);
    // The flag and the eight bytes of the value are both written even without a number, so a
    // missing number (0 and 0.0) stays distinct from a real zero.
    w.U8(it.Number.has_value());
    w.F64(it.Number.value_or(0));
    w.Str(it.Mask);
    w.U8(static_cast<std::uint8_t>(it.Shape));
    w.I32(it.PenWidth);
    w.U32(it.PenColor);
    w.U32(it.BrushColor);
    const std::vector<std::uint8_t> none;
    // An item without a picture is written as a zero length, which ReadItem takes as no picture.
    const std::vector<std::uint8_t>& img = it.Image ? it.Image->Bytes() : none;
    w.Str(std::string_view(reinterpret_cast<const char*>(img.data()), img.size()));
    w.U8(it.Stretch);
    w.U8(it.Center);
    w.U8(it.KeepProportions);
    w.U32(static_cast<std::uint32_t>(it.Modules.size()));
    for (bool m : it.Modules)
        w.U8(m);
}

PageItem ReadItem(Reader& r) {
    PageItem it;
    // The argument is the highest value accepted; an enumerator added after Fill would be refused
    // here until this limit is raised.
    it.Kind = r.Enum<ItemKind>(static_cast<int>(ItemKind::Fill));
    it.Source = r.Enum<PrintableKind>(static_cast<int>(PrintableKind::Barcode));
    it.Name = r.Str();
    it.Left = r.F64();
    it.Top = r.F64();
    it.Width = r.F64();
    it.Height = r.F64();
    it.Text = r.Str();
    it.Font.Name = r.Str();
    it.Font.Size = r.I32();
    it.Font.Bold = r.Bool();
    it.Font.Italic = r.Bool();
    it.Font.FontColor = r.U32();
    it.Font.Height = r.I32();
    it.Font.ExtraBold = r.Bool();
    it.Alignment = r.Enum<ui::TextAlignment>(static_cast<int>(ui::TextAlignment::Center));
    it.WordWrap = r.Bool();
    it.Clip = r.Bool();
    it.Background = r.U32();
    const bool hasNumber = r.Bool();
    const double number = r.F64();
    if (hasNumber)
        it.Number = number;
    it.Mask = r.Str();
    it.Shape = r.Enum<ShapeKind>(static_cast<int>(ShapeKind::RightAndLeft));
    it.PenWidth = r.I32();
    it.PenColor = r.U32();
    it.BrushColor = r.U32();
    const std::string img = r.Str();
    if (!img.empty()) {
        try {
            it.Image = Picture::FromBytes(std::vector<std::uint8_t>(img.begin(), img.end()));
        } catch (const core::Error&) {
            // A picture that does not decode counts as damage to the whole input, so the error is
            // the reader's own.
            r.Fail();
        }
    }
    it.Stretch = r.Bool();
    it.Center = r.Bool();
    it.KeepProportions = r.Bool();
    // Each module takes one byte, so the count is bounded by the bytes left before memory is
    // reserved.
    const std::uint32_t modules = r.Count(1);
    it.Modules.reserve(modules);
    for (std::uint32_t i = 0; i < modules; ++i)
        it.Modules.push_back(r.Bool());
    return it;
}

void WritePage(Writer& w, const PreparedPage& page) {
    w.F64(page.WidthMm);
    w.F64(page.HeightMm);
    w.U32(static_cast<std::uint32_t>(page.Items.size()));
    for (const PageItem& it : page.Items)
        WriteItem(w, it);
}

void ReadPage(Reader& r, PreparedPage& page) {
    // Even an item with empty texts takes more than 64 bytes, so this low bound refuses no real
    // page. With 640 bytes left, a count of 11 fails (704 needed) before the reserve.
    const std::uint32_t items = r.Count(64);
    page.Items.reserve(items);
    for (std::uint32_t i = 0; i < items; ++i)
        page.Items.push_back(ReadItem(r));
}

void CheckPageSize(Reader& r, double w, double h) {
    // Negating the whole test also refuses NaN, for which every comparison is false.
    if (!(w > 0 && w < 10000 && h > 0 && h < 10000))
        r.Fail();
}

} // namespace page_file

std::string EncodePage(const PreparedPage& page) {
    page_file::Writer w;
    page_file::WritePage(w, page);
    return std::move(w.out);
}

PreparedPage DecodePage(std::string_view bytes, const std::string& damaged) {
    using namespace page_file;
    try {
        // The reader gets no path because its message is dropped: the catch below replaces it with
        // the caller's text.
        Reader r(bytes, {});
        PreparedPage page;
        page.WidthMm = r.F64();
        page.HeightMm = r.F64();
        CheckPageSize(r, page.WidthMm, page.HeightMm);
        ReadPage(r, page);
        if (!r.AtEnd())
            r.Fail();
        return page;
    } catch (const core::Error&) {
        throw core::Error(damaged);
    }
}

} // namespace report
