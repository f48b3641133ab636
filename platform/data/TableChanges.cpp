// Change counts per table of the process's database files, and the tables followed.
#include "platform/data/TableChanges.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

#include "platform/core/Text.h"

namespace data::changes {

namespace {

// Keeps two process-wide records: change numbers per table and per file, and the names of followed
// tables. One running number serves tables and files alike, so the later of two changes has the
// higher count. Names are stored in lower case, and each record has its own shared mutex: readers
// run side by side, writers alone.
struct Counts {
    std::shared_mutex m;    // the readers of counts share it
    std::uint64_t turn = 0; // every change takes the next number
    std::map<FileKey, std::uint64_t> files;
    std::map<std::pair<FileKey, std::string>, std::uint64_t, std::less<>> tables;
};

Counts& TheCounts() {
    static Counts c;
    return c;
}

struct FollowedTables {
    std::shared_mutex m;
    std::vector<std::string> tables; // lower case
    std::atomic<std::uint64_t> turn{0};
};

FollowedTables& TheFollowed() {
    static FollowedTables f;
    return f;
}

} // namespace

// The higher of both numbers counts: with the table at 5 and its file at 7 the result is 7, and
// the table's next change takes 8 or more. 0 means no change was counted.
std::uint64_t TableCount(const FileKey& file, std::string_view table) {
    auto& c = TheCounts();
    const std::pair<FileKey, std::string> key{file, core::LowerCase(table)};
    std::shared_lock lock(c.m);
    std::uint64_t count = 0;
    if (const auto f = c.files.find(file); f != c.files.end())
        count = f->second;
    if (const auto t = c.tables.find(key); t != c.tables.end())
        count = std::max(count, t->second);
    return count;
}

void CountTableChange(const FileKey& file, std::string_view table) {
    auto& c = TheCounts();
    std::pair<FileKey, std::string> key{file, core::LowerCase(table)};
    std::unique_lock lock(c.m);
    c.tables[std::move(key)] = ++c.turn;
}

void CountFileChange(const FileKey& file) {
    auto& c = TheCounts();
    std::unique_lock lock(c.m);
    c.files[file] = ++c.turn;
}

bool Followed(std::string_view table) {
    auto& f = TheFollowed();
    std::shared_lock lock(f.m);
    for (const auto& t : f.tables)
        if (t.size() == table.size() && core::SameText(t, table))
            return true;
    return false;
}

std::uint64_t FollowTurn() {
    return TheFollowed().turn.load(std::memory_order_relaxed);
}

void Follow(std::string_view table) {
    auto& f = TheFollowed();
    const std::string name = core::LowerCase(table);
    {
        std::shared_lock lock(f.m);
        for (const auto& t : f.tables)
            if (t == name)
                return;
    }
    // Searched again because another thread may have added the name between the two locks; turn
    // therefore rises once per new name.
    std::unique_lock lock(f.m);
    for (const auto& t : f.tables)
        if (t == name)
            return;
    f.tables.push_back(name);
    f.turn.fetch_add(1);
}

} // namespace data::changes
