// Commits counted per table of the process's database files: every Database reports the tables
// its commits changed, and a value read from a table can be kept while the table's count stands.
#pragma once
#include <compare>
#include <cstdint>
#include <string_view>

namespace data {

// A database file, as the system knows it (device and inode), whatever path opened it.
struct FileKey {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    auto operator<=>(const FileKey&) const = default;
};

namespace changes {

// The change count of a table of a file (case-insensitive), never lower than the file's own:
// any change gives a higher count.
std::uint64_t TableCount(const FileKey& file, std::string_view table);
// A commit changed the table.
void CountTableChange(const FileKey& file, std::string_view table);
// Every table of the file may have changed: its definitions, or the file opened again.
void CountFileChange(const FileKey& file);

// Tables whose every emptying must be seen: a delete of all their rows goes row by row.
void Follow(std::string_view table);
bool Followed(std::string_view table);
// The number of times the followed tables grew (statements prepared before do not delete row
// by row and are prepared again).
std::uint64_t FollowTurn();

} // namespace changes
} // namespace data
