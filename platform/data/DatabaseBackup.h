// A consistent copy of one attached database of a connection into a new file, taken with
// SQLite's online backup while other connections may keep writing.
#pragma once
#include <string>

namespace data {

class Database;

// Copies the database attached as schema ("main" or an alias) to destPath, which must not
// exist yet. Throws core::Error when the copy cannot be made; a partial file is removed.
void BackupDatabase(Database& db, const std::string& schema, const std::string& destPath);

} // namespace data
