// The update server's packages (TUpdateServerMethods1 serves them): new versions are packages
// UPDATES/<version>/NewVer.zip, each holding the program as NewVer.exe, with the package's
// detached Ed25519 signature beside it in NewVer.zip.sig (64 bytes).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace appserver {

// Digits in one to six parts separated by points ("5.0.12.045").
bool IsVersionText(std::string_view text);
// Compares part by part as numbers (a missing part is 0): -1, 0 or 1. Not a version text sorts
// before every version.
int CompareVersions(std::string_view a, std::string_view b);

struct VersionPackage {
    std::string Version;
    std::string Path; // of NewVer.zip
    core::DateTime Date;
};
// The package of the newest version in the directory; nullopt when there is none.
std::optional<VersionPackage> NewestPackage(const std::string& updatesDir);
// The package of exactly that version (checked as a version text, so no other path is reached).
std::optional<VersionPackage> FindPackage(const std::string& updatesDir, std::string_view version);
// The unpacked size of NewVer.exe in the archive; nullopt when the archive cannot be read or
// has no such entry.
std::optional<std::int64_t> UnpackedProgramSize(const std::string& zipPath);

// The address of a transport peer text: "ipv4:10.0.0.5:40123" -> "10.0.0.5",
// "ipv6:[::1]:40123" -> "::1".
std::string PeerAddress(const std::string& peer);

} // namespace appserver
