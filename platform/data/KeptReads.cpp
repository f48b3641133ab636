// Change counts per table of the process's database files, and the values kept by them.
#include "platform/data/KeptReads.h"

#include <atomic>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <tuple>
#include <vector>

#include "platform/core/Text.h"
#include "platform/data/Database.h"

namespace data::kept {

namespace {

struct Counts {
    std::mutex m;
    std::uint64_t turn = 0; // every change takes the next number
    std::map<FileKey, std::uint64_t> files;
    std::map<std::pair<FileKey, std::string>, std::uint64_t, std::less<>> tables;
};

Counts& TheCounts() {
    static Counts c;
    return c;
}

struct Followed {
    std::shared_mutex m;
    std::vector<std::string> tables; // lower case
    std::atomic<std::uint64_t> turn{0};
};

Followed& TheFollowed() {
    static Followed f;
    return f;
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
    std::unique_lock lock(f.m);
    for (const auto& t : f.tables)
        if (t == name)
            return;
    f.tables.push_back(name);
    f.turn.fetch_add(1);
}

struct Value {
    std::uint64_t Count = 0;
    std::shared_ptr<const void> Held;
};

struct Kept {
    std::mutex m;
    // (file, table, what, type) to the value
    std::map<std::tuple<FileKey, std::string, std::string, std::string>, Value> values;
};

Kept& TheKept() {
    static Kept k;
    return k;
}

} // namespace

std::uint64_t TableCount(const FileKey& file, std::string_view table) {
    auto& c = TheCounts();
    const std::pair<FileKey, std::string> key{file, core::LowerCase(table)};
    std::lock_guard lock(c.m);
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
    std::lock_guard lock(c.m);
    c.tables[std::move(key)] = ++c.turn;
}

void CountFileChange(const FileKey& file) {
    auto& c = TheCounts();
    std::lock_guard lock(c.m);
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

std::shared_ptr<const void> Read(Database& db, const std::string& schema, std::string_view table,
                                 std::string_view what, const std::type_info& type,
                                 const std::function<std::shared_ptr<const void>()>& read) {
    Follow(table);
    const auto file = db.FollowedFile(schema);
    if (!file)
        return read();
    // The count is taken before the read: a change committed while it runs leaves the value
    // behind a higher count, to be read again.
    const std::uint64_t count = TableCount(*file, table);
    auto key =
        std::make_tuple(*file, core::LowerCase(table), std::string(what), std::string(type.name()));
    auto& k = TheKept();
    {
        std::lock_guard lock(k.m);
        if (const auto it = k.values.find(key); it != k.values.end() && it->second.Count == count)
            return it->second.Held;
    }
    auto value = read();
    std::lock_guard lock(k.m);
    auto& slot = k.values[std::move(key)];
    if (!slot.Held || slot.Count <= count)
        slot = {count, value};
    return value;
}

} // namespace data::kept
