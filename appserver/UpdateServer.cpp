// Version packages of the updates directory and the update server's operations.
#include "appserver/UpdateServer.h"

#include <sys/stat.h>
#include <zip.h>

#include <ctime>
#include <filesystem>

#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace appserver {

namespace {

// Finds version packages on disk, orders them by version and reads the program's size from the
// archive. A folder counts as a version when IsVersionText accepts its name and PackageIn finds a
// regular NewVer.zip in it; FindPackage and NewestPackage both go through these two checks.
// Failures come back as nullopt, so callers treat a missing folder and a missing package alike.
constexpr const char* kPackageName = "NewVer.zip";
constexpr const char* kProgramName = "NewVer.exe";

// The text must have passed IsVersionText: stoll throws on an empty part or one without digits.
std::vector<long long> VersionParts(std::string_view text) {
    std::vector<long long> parts;
    for (const auto& p : core::Split(text, '.'))
        parts.push_back(std::stoll(p));
    return parts;
}

std::optional<VersionPackage> PackageIn(const std::string& versionDir, const std::string& version) {
    const std::string path = versionDir + "/" + kPackageName;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    std::tm t{};
    localtime_r(&st.st_mtime, &t);
    // tm_year counts from 1900 and tm_mon from 0. A leap second may give tm_sec 60, which is cut
    // to 59.
    return VersionPackage{version, path,
                          core::EncodeDateTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                                               t.tm_min, std::min(t.tm_sec, 59))};
}

} // namespace

bool IsVersionText(std::string_view text) {
    const auto parts = core::Split(text, '.');
    if (text.empty() || parts.size() > 6)
        return false;
    // Nine digits at most keep each part within stoll's range. Since an empty part fails, "..",
    // "5..1" and "5." are refused, and a slash fails the digit test.
    for (const auto& p : parts)
        if (p.empty() || p.size() > 9 || p.find_first_not_of("0123456789") != std::string::npos)
            return false;
    return true;
}

int CompareVersions(std::string_view a, std::string_view b) {
    const bool va = IsVersionText(a), vb = IsVersionText(b);
    if (!va || !vb)
        return va == vb ? 0 : (va ? 1 : -1);
    auto pa = VersionParts(a), pb = VersionParts(b);
    pa.resize(std::max(pa.size(), pb.size()), 0);
    pb.resize(pa.size(), 0);
    return pa < pb ? -1 : (pb < pa ? 1 : 0);
}

std::optional<VersionPackage> FindPackage(const std::string& updatesDir, std::string_view version) {
    if (updatesDir.empty() || !IsVersionText(version))
        return std::nullopt;
    return PackageIn(updatesDir + "/" + std::string(version), std::string(version));
}

std::optional<VersionPackage> NewestPackage(const std::string& updatesDir) {
    std::optional<VersionPackage> best;
    std::error_code ec;
    if (updatesDir.empty() || !std::filesystem::is_directory(updatesDir, ec))
        return best;
    for (const auto& entry : std::filesystem::directory_iterator(updatesDir, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory(ec) || !IsVersionText(name))
            continue;
        auto p = PackageIn(entry.path().string(), name);
        // A version folder still without its zip is passed over. Of two equal versions the first
        // one met stays.
        if (p && (!best || CompareVersions(p->Version, best->Version) > 0))
            best = std::move(p);
    }
    return best;
}

std::optional<std::int64_t> UnpackedProgramSize(const std::string& zipPath) {
    int err = 0;
    zip_t* z = zip_open(zipPath.c_str(), ZIP_RDONLY, &err);
    if (!z)
        return std::nullopt;
    std::optional<std::int64_t> size;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n && !size; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // An entry whose size the archive does not tell is skipped, as st.size would mean nothing.
        if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !st.name ||
            !(st.valid & ZIP_STAT_SIZE))
            continue;
        if (core::SameText(core::ExtractFileName(st.name), kProgramName))
            size = static_cast<std::int64_t>(st.size);
    }
    // The archive was only read, so it is released without writing. This comes after the loop
    // because st.name points into it.
    zip_discard(z);
    return size;
}

std::string PeerAddress(const std::string& peer) {
    if (peer.rfind("ipv4:", 0) == 0) {
        const std::string p = peer.substr(5);
        // The cut is at the last colon, before the port; without a colon the whole rest is
        // returned.
        return p.substr(0, p.rfind(':'));
    }
    if (peer.rfind("ipv6:[", 0) == 0) {
        // In "ipv6:[::1]:40123" the bracket closes at 9, so 9 - 6 = 3 characters are taken from
        // position 6: "::1". Without a bracket the text goes back unchanged.
        const auto close = peer.find(']');
        if (close != std::string::npos)
            return peer.substr(6, close - 6);
    }
    return peer;
}

} // namespace appserver
