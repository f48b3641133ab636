// The zip archive of a daily-data package: its name, packing the package's files with their
// manifest, and unpacking one received into a folder.
#pragma once
#include <string>
#include <vector>

#include "exchange/package/PackageManifest.h"
#include "platform/core/DateTime.h"

namespace exchange {

// "Export_" + HHmm + "_" + dd.MM.yyyy + ".zip" at `now`; a non-empty prefix goes in front
// with "_" ("BR2_Export_0930_12.05.2025.zip").
std::string PackageArchiveName(core::DateTime now, const std::string& prefix);

// Writes the manifest of the files (names in the folder), then packs the files and the manifest,
// without folders, into folder/archiveName by Deflate at the level (1..9). An archive of that
// name is replaced only once the new one is whole. A failure raises core::Error with the
// library's reason and leaves no archive of that name made by this call.
void PackPackage(const std::string& folder, const std::string& archiveName,
                 const std::vector<std::string>& files, int level, const PackageSender& sender);

// Unpacks the archive into the folder and checks the manifest; the files of the manifest.
// Entries are taken by their base names only; an archive with too many entries, an entry too
// large, a name that is no plain file name, or a file that does not match the manifest raises
// "Пакетът е повреден: " + the name.
std::vector<std::string> UnpackPackage(const std::string& archive, const std::string& folder);

} // namespace exchange
