// Values read from one table, kept in memory by this process until a commit changes the table,
// so that reading them again touches no file (and takes none of its locks).
//
// Every Database of the process counts the commits that change each table of its files (rows
// written, a table emptied, its definition changed); a kept value is given while its table's
// count stands where it stood when the value was read. Changes cannot be followed, and the
// value is read from the file each time, inside an open transaction (its snapshot and its own
// changes come first), under an access policy, and for a file not in write-ahead-log mode.
// A commit of another program (a second workstation, a repair tool) is seen by the count of
// commits in the file's log index before a kept value is given, and changes every table of the
// file. Tables without rowids are not followed.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace data {

class Database;

namespace kept {

std::shared_ptr<const void> Read(Database& db, const std::string& schema, std::string_view table,
                                 std::string_view what, const std::type_info& type,
                                 const std::function<std::shared_ptr<const void>()>& read);

} // namespace kept

// What read() gives, or what it gave before when the table under schema has not changed since.
// what names the value among those kept from the table. read runs on db, without a lock held;
// an error of read propagates and keeps nothing.
template <class T>
std::shared_ptr<const T> KeptRead(Database& db, const std::string& schema, std::string_view table,
                                  std::string_view what, const std::function<T()>& read) {
    return std::static_pointer_cast<const T>(
        kept::Read(db, schema, table, what, typeid(T), [&]() -> std::shared_ptr<const void> {
            return std::make_shared<const T>(read());
        }));
}

} // namespace data
