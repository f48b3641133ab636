// The package's zip archive through libzip: no outside program is run.
#include "exchange/package/PackageArchive.h"

#include <zip.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace exchange {

namespace {

// Packs a package's files and their manifest into one zip and unpacks a received zip within fixed
// limits. PackPackage writes the manifest first, has PackFiles build a temporary archive and
// renames that into place. UnpackPackage tests each entry's name and declared size before
// ExtractEntry writes it, and checks the manifest last, once the files are on disk. Damage found
// in an entry is thrown by DamagedArchive, and UnpackPackage releases the archive before the error
// goes on.
constexpr zip_int64_t kMaxEntries = 256;
constexpr zip_uint64_t kMaxEntryBytes = 2ULL * 1024 * 1024 * 1024;
// Four entries of exactly 2 GiB reach this total and still pass; one more byte is refused.
constexpr zip_uint64_t kMaxTotalBytes = 8ULL * 1024 * 1024 * 1024;

// Does not return, so callers go on using the handle or value they have just tested without
// another branch.
[[noreturn]] void DamagedArchive(const std::string& name) {
    throw core::Error("Пакетът е повреден: " + name);
}

std::string ArchiveFolderFile(const std::string& folder, const std::string& name) {
    return core::IncludeTrailingPathDelimiter(folder) + name;
}

// Guards the plain join in ArchiveFolderFile: a name such as ".." or "C:x" could otherwise lead
// out of the target folder.
bool PlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
}

void PackFiles(const std::string& folder, const std::string& path,
               const std::vector<std::string>& files, int level) {
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za) {
        // There is no archive handle to ask yet, so the reason is built from the error code of the
        // open.
        zip_error_t e;
        zip_error_init_with_code(&e, err);
        const std::string why = zip_error_strerror(&e);
        zip_error_fini(&e);
        throw core::Error(why);
    }
    // The reason is copied before zip_discard frees the archive that holds its text.
    auto fail = [&]() {
        const std::string why = zip_strerror(za);
        zip_discard(za);
        throw core::Error(why);
    };
    for (const auto& name : files) {
        // libzip reads the file's contents only during zip_close, so the files must stay in place
        // until then.
        zip_source_t* src = zip_source_file(za, ArchiveFolderFile(folder, name).c_str(), 0, -1);
        const zip_int64_t idx = src ? zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            // The archive takes over a source only when zip_file_add succeeds; after a failure it
            // must be freed here.
            if (src)
                zip_source_free(src);
            fail();
        }
        if (zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), ZIP_CM_DEFLATE,
                                     static_cast<zip_uint32_t>(level)) != 0)
            fail();
    }
    // A failed close leaves the handle open, so fail() can still read the reason and discard it.
    if (zip_close(za) != 0)
        fail();
}

void ExtractEntry(zip_t* za, zip_uint64_t index, const std::string& name, zip_uint64_t size,
                  const std::string& file) {
    zip_file_t* zf = zip_fopen_index(za, index, 0);
    if (!zf)
        DamagedArchive(name);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    std::array<char, 64 * 1024> buffer{};
    zip_uint64_t total = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(zf, buffer.data(), buffer.size());
        if (got < 0) {
            zip_fclose(zf);
            DamagedArchive(name);
        }
        if (got == 0)
            break;
        total += static_cast<zip_uint64_t>(got);
        // Tested before the write, so an entry that inflates past its declared size never puts the
        // excess block on disk, and the size limits of UnpackPackage hold for real data.
        if (total > size) {
            zip_fclose(zf);
            DamagedArchive(name);
        }
        out.write(buffer.data(), got);
    }
    zip_fclose(zf);
    // A target that could not be opened or written ends here too, as does an entry shorter than
    // declared.
    if (!out || total != size)
        DamagedArchive(name);
}

} // namespace

std::string PackageArchiveName(core::DateTime now, const std::string& prefix) {
    const core::DateParts d = core::DecodeDate(now);
    const core::TimeParts t = core::DecodeTime(now);
    char text[64];
    std::snprintf(text, sizeof text, "Export_%02d%02d_%02d.%02d.%04d.zip", t.hour, t.minute, d.day,
                  d.month, d.year);
    return prefix.empty() ? std::string(text) : prefix + "_" + text;
}

void PackPackage(const std::string& folder, const std::string& archiveName,
                 const std::vector<std::string>& files, int level, const PackageSender& sender) {
    WritePackageManifest(folder, files, sender);
    std::vector<std::string> all = files;
    all.push_back(kPackageManifest);
    const std::string target = ArchiveFolderFile(folder, archiveName);
    // The temporary lies beside the target, so the rename stays on one volume and replaces an
    // older archive in one step.
    const std::string temporary = target + ".part";
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
    try {
        PackFiles(folder, temporary, all, level);
    } catch (...) {
        // The error_code form keeps a failed cleanup from replacing the error being rethrown.
        std::filesystem::remove(temporary, ec);
        throw;
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        throw core::Error("Файлът " + target + " не може да бъде записан");
    }
}

std::vector<std::string> UnpackPackage(const std::string& archive, const std::string& folder) {
    const std::string shown = std::filesystem::path(archive).filename().string();
    int err = 0;
    zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!za)
        DamagedArchive(shown);
    try {
        const zip_int64_t count = zip_get_num_entries(za, 0);
        // Folder entries count towards the limit as well, although they are skipped below.
        if (count <= 0 || count > kMaxEntries)
            DamagedArchive(shown);
        std::set<std::string> seen;
        zip_uint64_t total = 0;
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
                !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
                DamagedArchive(shown);
            const std::string entry = st.name;
            if (!entry.empty() && entry.back() == '/')
                continue; // a folder entry: its files come by their base names
            const auto slash = entry.find_last_of("/\\");
            const std::string name = slash == std::string::npos ? entry : entry.substr(slash + 1);
            // Names are compared in upper case after their folders are cut off: "x/A.DB" and
            // "a.db" would be one file where case is ignored, so the second is refused.
            if (!PlainFileName(name) || !seen.insert(core::UpperCase(name)).second)
                DamagedArchive(name.empty() ? shown : name);
            total += st.size;
            // The sum may wrap round on an absurd declared size, but such a size already fails the
            // first test.
            if (st.size > kMaxEntryBytes || total > kMaxTotalBytes)
                DamagedArchive(name);
            ExtractEntry(za, static_cast<zip_uint64_t>(i), name, st.size,
                         ArchiveFolderFile(folder, name));
        }
    } catch (...) {
        zip_discard(za);
        throw;
    }
    zip_discard(za);
    return CheckPackageManifest(folder);
}

} // namespace exchange
