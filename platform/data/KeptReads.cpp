// The values kept by the tables' change counts.
#include "platform/data/KeptReads.h"

#include <map>
#include <mutex>
#include <shared_mutex>
#include <tuple>

#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/TableChanges.h"

namespace data::kept {

namespace {

struct Value {
    std::uint64_t Count = 0;
    std::shared_ptr<const void> Held;
};

struct Kept {
    std::shared_mutex m; // readers of kept values share it
    // (file, table, what, type) to the value
    std::map<std::tuple<FileKey, std::string, std::string, std::string>, Value> values;
};

Kept& TheKept() {
    static Kept k;
    return k;
}

} // namespace

std::shared_ptr<const void> Read(Database& db, const std::string& schema, std::string_view table,
                                 std::string_view what, const std::type_info& type,
                                 const std::function<std::shared_ptr<const void>()>& read) {
    changes::Follow(table);
    const auto file = db.FollowedFile(schema);
    if (!file)
        return read();
    // The count is taken before the read: a change committed while it runs leaves the value
    // behind a higher count, to be read again.
    const std::uint64_t count = changes::TableCount(*file, table);
    auto key =
        std::make_tuple(*file, core::LowerCase(table), std::string(what), std::string(type.name()));
    auto& k = TheKept();
    {
        std::shared_lock lock(k.m);
        if (const auto it = k.values.find(key); it != k.values.end() && it->second.Count == count)
            return it->second.Held;
    }
    auto value = read();
    std::unique_lock lock(k.m);
    auto& slot = k.values[std::move(key)];
    if (!slot.Held || slot.Count <= count)
        slot = {count, value};
    return value;
}

} // namespace data::kept
