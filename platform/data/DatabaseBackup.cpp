// The online backup of an attached database into a file of its own.
#include "platform/data/DatabaseBackup.h"

#include <sqlite3.h>

#include <filesystem>

#include "platform/core/Error.h"
#include "platform/data/Database.h"

namespace data {

namespace {

constexpr int kBusyWaitMs = 100;
constexpr int kMaxBusyRetries = 300; // about half a minute of waiting for writers

} // namespace

// Holds no transaction of its own: the copy is one sqlite3_backup run from db's open connection,
// and every failure after the existence check goes through `fail`, which deletes the partial file.
void BackupDatabase(Database& db, const std::string& schema, const std::string& destPath) {
    std::error_code ec;
    if (std::filesystem::exists(destPath, ec))
        throw core::Error("Файлът вече съществува: " + destPath);
    sqlite3* dest = nullptr;
    // `why` already owns a copy of the message, since closing dest frees SQLite's text. The close
    // comes before the remove because Windows refuses to delete an open file.
    const auto fail = [&](const std::string& why) {
        if (dest)
            sqlite3_close(dest);
        std::filesystem::remove(destPath, ec);
        throw core::Error("Архивното копие не е създадено: " + why);
    };
    if (sqlite3_open_v2(destPath.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        fail(dest ? sqlite3_errmsg(dest) : "няма памет");
    sqlite3_backup* b = sqlite3_backup_init(dest, "main", db.Handle(), schema.c_str());
    if (!b)
        fail(sqlite3_errmsg(dest));
    int rc = SQLITE_OK;
    int busy = 0;
    do {
        // -1 asks for all remaining pages at once, so only a lock makes the loop repeat.
        rc = sqlite3_backup_step(b, -1);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            // The 301st busy result leaves the loop with rc still set, so it is reported below.
            if (++busy > kMaxBusyRetries)
                break;
            sqlite3_sleep(kBusyWaitMs);
        }
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    // Must precede closing dest, which SQLite refuses while a backup is unfinished.
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE)
        fail(sqlite3_errstr(rc));
    if (sqlite3_close(dest) != SQLITE_OK) {
        // Keeps `fail` from closing the handle a second time.
        dest = nullptr;
        fail("файлът не се затваря");
    }
    dest = nullptr;
}

} // namespace data
