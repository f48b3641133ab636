// The bare side of the card benchmarks: a sqlite3_step loop that keeps every cell of a SELECT
// (numbers as numbers, texts as strings), for the same rows a window reads.
#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <deque>
#include <string>
#include <variant>

namespace benchutil {

// The rows of sql read on db with every cell kept until the end; returns their count.
inline std::size_t BareLoad(sqlite3* db, const char* sql) {
    using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    const int columns = sqlite3_column_count(st);
    std::deque<Cell> cells; // no copies as it grows
    std::size_t rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER:
                cells.emplace_back(sqlite3_column_int64(st, i));
                break;
            case SQLITE_FLOAT:
                cells.emplace_back(sqlite3_column_double(st, i));
                break;
            case SQLITE_NULL:
                cells.emplace_back();
                break;
            default:
                cells.emplace_back(
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                static_cast<std::size_t>(sqlite3_column_bytes(st, i))));
            }
        }
    }
    sqlite3_finalize(st);
    return rows;
}

} // namespace benchutil
