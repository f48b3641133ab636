// The page file: a magic text and version, then the pages in their encoding (PageEncoding).
// Reading checks every length and value against what is left of the file.
#include "platform/report/PageFile.h"

#include <cstring>
#include <filesystem>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/report/PageEncoding.h"

namespace report {

namespace page_file {

// Saves prepared pages as one file and loads them back. SavePageFile builds the whole file in
// memory before writing it; LoadPageFile reads it whole, checks the header, then fills a new page
// set through one Reader, so each step depends on the previous one having consumed exactly its
// bytes.
constexpr char kMagic[8] = {'P', 'E', 'L', 'V', 'A', 'Q', 'R', 'P'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uintmax_t kMaxFileSize = 512u * 1024 * 1024;

} // namespace page_file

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
    // Checked before the file is read, so an oversized one is never loaded into memory.
    if (size > kMaxFileSize)
        throw core::Error("Файлът " + path + " е по-голям от допустимото");
    const std::optional<std::string> data = core::ReadWholeFile(path);
    if (!data)
        throw core::Error("Файлът " + path + " не може да бъде прочетен");
    Reader r(*data, path);
    // The comparison below reads the data directly, past the reader's own checks, so the length
    // must be known first.
    r.Need(sizeof kMagic);
    if (std::memcmp(data->data(), kMagic, sizeof kMagic) != 0)
        r.Fail();
    // The comparison did not move the reader; this steps over the magic to the version.
    for (std::size_t i = 0; i < sizeof kMagic; ++i)
        r.U8();
    if (r.U32() != kVersion)
        r.Fail();
    auto pages = std::make_shared<PreparedPages>();
    // An empty page takes 20 bytes: two sizes of 8 and an item count of 4.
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
