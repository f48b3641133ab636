// What a user is told when the store fails: one Bulgarian message per cause (a full disk, a
// locked store, a broken table rule, a disk error, files that cannot be written), naming what to
// do. SQLite's own text and the statement stay in the server's log.
#pragma once
#include <exception>
#include <optional>
#include <string>

namespace data {

// The message for an error of the store (DatabaseError) by its result code; nullopt for any other
// error, and for a statement's own fault (SQLITE_ERROR and the like), which the caller words.
std::optional<std::string> StoreErrorMessage(const std::exception& e);
// What the user reads of any error: the store's message for a store error (one that names no
// cause of its own, a statement's fault, in general words), else the error's own text.
std::string UserErrorText(const std::exception& e);

} // namespace data
