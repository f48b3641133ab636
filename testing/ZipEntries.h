// A zip archive in memory as a test reads it back: its entries' names, and an entry's text as
// libzip gives it (its CRC checked on the way), with the password of an encrypted entry.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace testkit {

// The names in archive order; {"(not a zip)"} for bytes that are no archive.
std::vector<std::string> ZipNames(const std::string& archive);
// The entry's text; nothing when it is not there, does not open with the password (or opens
// without one when it is encrypted) or reads short.
std::optional<std::string> ZipEntry(const std::string& archive, const std::string& name,
                                    const char* password = nullptr);

// Whether the entry is stored compressed (Deflate).
bool ZipEntryDeflated(const std::string& archive, const std::string& name);

} // namespace testkit
