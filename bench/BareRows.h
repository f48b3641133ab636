// The bare side of the card benchmarks: a sqlite3_step loop that keeps every cell of a SELECT
// (numbers as numbers, texts as strings), for the same rows a window reads; and the same loop
// keeping the rows in column form, the least a column store can do; a stored document row split
// into its values.
#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

// One column of BareColumnLoad: a buffer of eight-byte cells (an integer, a double's bits or the
// end of the cell's text in text), a byte of type per cell, and the column's texts in one string.
struct BareColumn {
    std::vector<std::uint64_t> cells;
    std::vector<std::uint8_t> types; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_NULL
    std::string text;
};

// The rows of sql read on db into columns, kept until the end; returns their count.
inline std::size_t BareColumnLoad(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    const int columns = sqlite3_column_count(st);
    std::vector<BareColumn> cols(static_cast<std::size_t>(columns));
    std::size_t rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        for (int i = 0; i < columns; ++i) {
            BareColumn& c = cols[static_cast<std::size_t>(i)];
            const int type = sqlite3_column_type(st, i);
            std::uint64_t cell = 0;
            switch (type) {
            case SQLITE_INTEGER:
                cell = static_cast<std::uint64_t>(sqlite3_column_int64(st, i));
                break;
            case SQLITE_FLOAT: {
                const double d = sqlite3_column_double(st, i);
                static_assert(sizeof d == sizeof cell);
                __builtin_memcpy(&cell, &d, sizeof cell);
                break;
            }
            case SQLITE_NULL:
                break;
            default:
                c.text.append(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                              static_cast<std::size_t>(sqlite3_column_bytes(st, i)));
                cell = c.text.size();
            }
            c.cells.push_back(cell);
            c.types.push_back(static_cast<std::uint8_t>(type));
        }
    }
    sqlite3_finalize(st);
    return rows;
}

// The values of a stored document row, split at "@@" (1-based as the row views count them).
inline void SplitStoredRow(std::string_view sud, std::vector<std::string_view>& out) {
    out.assign(1, std::string_view());
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < sud.size(); ++i)
        if (sud[i] == '@' && sud[i + 1] == '@') {
            out.push_back(sud.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    out.push_back(sud.substr(start));
}

// The value at pos, empty beyond the row's values.
inline std::string_view StoredValueAt(const std::vector<std::string_view>& v, std::size_t pos) {
    return pos < v.size() ? v[pos] : std::string_view();
}

} // namespace benchutil
