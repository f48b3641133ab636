// The page file: a magic text and version, then each page's size and items, little-endian,
// texts and pictures with their lengths. Reading checks every length and value against what is
// left of the file.
#include "platform/report/PageFile.h"

#include <bit>
#include <cstring>
#include <filesystem>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/report/Picture.h"

namespace report {

namespace page_file {

constexpr char kMagic[8] = {'P', 'E', 'L', 'V', 'A', 'Q', 'R', 'P'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uintmax_t kMaxFileSize = 512u * 1024 * 1024;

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
    w.U8(it.Number.has_value());
    w.F64(it.Number.value_or(0));
    w.Str(it.Mask);
    w.U8(static_cast<std::uint8_t>(it.Shape));
    w.I32(it.PenWidth);
    w.U32(it.PenColor);
    w.U32(it.BrushColor);
    const std::vector<std::uint8_t> none;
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
            r.Fail();
        }
    }
    it.Stretch = r.Bool();
    it.Center = r.Bool();
    it.KeepProportions = r.Bool();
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
    const std::uint32_t items = r.Count(64);
    page.Items.reserve(items);
    for (std::uint32_t i = 0; i < items; ++i)
        page.Items.push_back(ReadItem(r));
}

void CheckPageSize(Reader& r, double w, double h) {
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

void SavePageFile(const PreparedPages& pages, const std::string& path) {
    using namespace page_file;
    Writer w;
    w.Bytes(kMagic, sizeof kMagic);
    w.U32(kVersion);
    w.U32(static_cast<std::uint32_t>(pages.PageCount()));
    for (int p = 0; p < pages.PageCount(); ++p)
        WritePage(w, *pages.Page(p));
    core::WriteFileAtomically(path, w.out);
}

std::shared_ptr<PreparedPages> LoadPageFile(const std::string& path) {
    using namespace page_file;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec)
        throw core::Error("Файлът " + path + " не може да бъде прочетен");
    if (size > kMaxFileSize)
        throw core::Error("Файлът " + path + " е по-голям от допустимото");
    const std::optional<std::string> data = core::ReadWholeFile(path);
    if (!data)
        throw core::Error("Файлът " + path + " не може да бъде прочетен");
    Reader r(*data, path);
    r.Need(sizeof kMagic);
    if (std::memcmp(data->data(), kMagic, sizeof kMagic) != 0)
        r.Fail();
    for (std::size_t i = 0; i < sizeof kMagic; ++i)
        r.U8();
    if (r.U32() != kVersion)
        r.Fail();
    auto pages = std::make_shared<PreparedPages>();
    const std::uint32_t count = r.Count(20);
    for (std::uint32_t p = 0; p < count; ++p) {
        const double w = r.F64();
        const double h = r.F64();
        CheckPageSize(r, w, h);
        ReadPage(r, pages->AddPage(w, h));
    }
    if (!r.AtEnd())
        r.Fail();
    return pages;
}

} // namespace report
