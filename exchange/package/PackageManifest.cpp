// Package.ini: the SHA-256 of each file of a package, written last and checked first.
#include "exchange/package/PackageManifest.h"

#include <sodium.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Ini.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace exchange {

namespace {

// Hashes the files of a package folder with SHA-256, records the digests in an ini file and later
// compares the files with them. WritePackageManifest reads files that must already be complete,
// since any later change to one makes CheckPackageManifest refuse the package. Both sides share
// the "File." key prefix and FileSha256, so a change to either affects writing and checking alike.
constexpr const char* kFilePrefix = "File.";
constexpr std::uintmax_t kMaxManifestBytes = 64 * 1024;
constexpr std::size_t kMaxListedFiles = 256;

[[noreturn]] void DamagedManifest(const std::string& name) {
    throw core::Error("Пакетът е повреден: " + name);
}

std::string ManifestFolderFile(const std::string& folder, const std::string& name) {
    return core::IncludeTrailingPathDelimiter(folder) + name;
}

} // namespace

std::string FileSha256(const std::string& path) {
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure and repeated calls are fine.
    if (sodium_init() < 0)
        throw core::Error("Грешка при проверка на файла " + path);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw core::Error("Файлът " + path + " не може да бъде прочетен");
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    std::array<char, 64 * 1024> buffer{};
    // The last read usually comes up short and sets the fail state, but its bytes still count. A
    // file of 100000 bytes gives 65536, then 34464, and the loop ends.
    while (in) {
        in.read(buffer.data(), buffer.size());
        const auto got = in.gcount();
        if (got > 0)
            crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(buffer.data()),
                                      static_cast<unsigned long long>(got));
    }
    // End of file also stops the loop, so only bad() tells a read error from a normal end.
    if (in.bad())
        throw core::Error("Файлът " + path + " не може да бъде прочетен");
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256_final(&state, digest.data());
    std::string hex;
    char pair[3];
    for (unsigned char b : digest) {
        std::snprintf(pair, sizeof pair, "%02x", b);
        hex += pair;
    }
    return hex;
}

void WritePackageManifest(const std::string& folder, const std::vector<std::string>& files,
                          const PackageSender& sender) {
    const std::string path = ManifestFolderFile(folder, kPackageManifest);
    std::error_code ec;
    std::filesystem::remove(path, ec);
    core::IniFile ini(path);
    ini.Set("Format", "1");
    ini.Set("Bulstat", sender.Bulstat);
    ini.Set("LocalGroup", sender.LocalGroup);
    ini.Set("Time", core::FormatDateTime("dd.mm.yyyy hh:nn:ss", sender.Made));
    // A file that cannot be read throws here, before Save is reached.
    for (const auto& name : files)
        ini.Set(kFilePrefix + name, FileSha256(ManifestFolderFile(folder, name)));
    ini.Save();
}

std::vector<std::string> CheckPackageManifest(const std::string& folder) {
    const std::string path = ManifestFolderFile(folder, kPackageManifest);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The size is tested before loading: 65536 bytes pass, 65537 do not, and a missing file sets
    // ec.
    if (ec || size > kMaxManifestBytes)
        DamagedManifest(kPackageManifest);
    core::IniFile ini(path);
    ini.Load();
    if (ini.Read("Format") != "1")
        DamagedManifest(kPackageManifest);
    std::vector<std::string> files;
    const std::string prefix = kFilePrefix;
    for (int i = 0; i < ini.LineCount(); ++i) {
        const std::string& line = ini.Line(i);
        if (line.compare(0, prefix.size(), prefix) != 0)
            continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            DamagedManifest(kPackageManifest);
        // In "File.S_VD_DO.DB=..." the prefix takes 5 characters and "=" stands at 15, so the name
        // is the 10 characters between.
        const std::string name = line.substr(prefix.size(), eq - prefix.size());
        if (name.empty() || name != std::filesystem::path(name).filename().string() ||
            name == "." || name == ".." || files.size() >= kMaxListedFiles)
            DamagedManifest(kPackageManifest);
        const std::string file = ManifestFolderFile(folder, name);
        // The comparison is exact, so digests must stay in the lower case FileSha256 writes.
        if (!core::FileExists(file) || FileSha256(file) != core::Trim(line.substr(eq + 1)))
            DamagedManifest(name);
        files.push_back(name);
    }
    // A manifest that lists no file would have checked nothing, so it is refused too.
    if (files.empty())
        DamagedManifest(kPackageManifest);
    return files;
}

} // namespace exchange
