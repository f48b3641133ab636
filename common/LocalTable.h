// A table of the local data found by alias and name: its quoted name and its key columns.
// "FBDATA" (the firm's data on the server) stands for the first local alias that holds it.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace common {

struct LocalTable {
    std::string Qualified;        // "schema"."table", quoted
    std::vector<std::string> Key; // the key columns; the first column when none is declared
    bool Keyed = false;           // whether the table declares a key
};

// nullopt when no such table exists. The table name is checked against the identifier
// pattern (core::Error when it does not match); an unknown alias throws core::Error.
std::optional<LocalTable> FindLocalTable(data::Session& db, const std::string& alias,
                                         const std::string& table);

} // namespace common
