// The manifest Package.ini of a daily-data package: its format, the sender's BULSTAT and local
// group, when it was made and the SHA-256 of each file, written after the files and checked
// before any of them is read.
#pragma once
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace exchange {

inline constexpr const char* kPackageManifest = "Package.ini";

struct PackageSender {
    std::string Bulstat;
    std::string LocalGroup;
    core::DateTime Made{};
};

// The SHA-256 of a file as 64 lower-case hexadecimal digits; core::Error when it cannot be read.
std::string FileSha256(const std::string& path);

// Writes the folder's Package.ini for the files (names in the folder), replacing one there.
void WritePackageManifest(const std::string& folder, const std::vector<std::string>& files,
                          const PackageSender& sender);

// The files the folder's Package.ini lists, each checked against its SHA-256: a missing or
// unreadable manifest, a listed file that is missing or differs, or a name that is not a plain
// file name raises "Пакетът е повреден: " + the file's name.
std::vector<std::string> CheckPackageManifest(const std::string& folder);

} // namespace exchange
