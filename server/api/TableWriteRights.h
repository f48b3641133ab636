// The tables the workstation writes through the server's generic row writes, each with the
// right that allows it, and the tables of which such a right allows one column only. Every
// subsystem adds the tables it owns when it registers its operations; the server checks the writes
// against them.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "server/api/TableGuard.h"

namespace data {
class Session;
class Value;
} // namespace data

namespace server {

// Schema.Table (the attached database, as DBKart, DBSys, DBPelva) may be written by the holders
// of the right of menu leaf L1/L2/L3; L1 = 0 means every user of the firm.
struct TableWriteRight {
    std::string Schema;
    std::string Table;
    int L1 = 0;
    int L2 = 0;
    int L3 = 0;
};

// The holders of the right of menu leaf L1/L2/L3 may read Schema.Table and change Column in its
// existing rows, without the right to write the table.
struct ColumnEditRight {
    std::string Schema;
    std::string Table;
    std::string Column;
    int L1 = 0;
    int L2 = 0;
    int L3 = 0;
};

// Asked before a row of Schema.Table is deleted through the generic row writes, with the row's
// key values in the table's key order: the reason the row must stay, or empty when it may go.
using RowDeleteGuard =
    std::function<std::string(data::Session& db, const std::vector<data::Value>& key)>;

// Asked before a row of Schema.Table is written (inserted or updated) through the generic row
// writes, with the columns written and their values: the reason the row is refused, or empty.
using RowWriteGuard =
    std::function<std::string(data::Session& db, const std::vector<std::string>& columns,
                              const std::vector<data::Value>& values)>;

// Asked before a user changes rows of schema.table through the generic row writes: the reason
// this user may not, or empty.
using UserWriteGuard = std::function<std::string(data::Session& db, const std::string& schema,
                                                 const std::string& table, int userId)>;

// The rights that let their holders write schema.table when the users name the tables themselves
// (a resolver knows them by what the table holds); none when the table is not of its kind.
using TableRightsResolver = std::function<std::vector<TableWriteRight>(
    data::Session& db, const std::string& schema, const std::string& table)>;

class TableWriteRights {
public:
    void Allow(std::initializer_list<TableWriteRight> rights);
    void AllowBy(TableRightsResolver resolver);
    void AllowColumnEdits(std::initializer_list<ColumnEditRight> rights);
    void GuardDeletes(std::string schema, std::string table, RowDeleteGuard guard);
    void GuardWrites(std::string schema, std::string table, RowWriteGuard guard);
    void GuardUsers(UserWriteGuard guard);

    // Every right that lets its holders write schema.table (names compared without case).
    std::vector<TableWriteRight> Of(std::string_view schema, std::string_view table) const;
    // The same with the rights the resolvers give for the stored table.
    std::vector<TableWriteRight> Of(std::string_view schema, std::string_view table,
                                    data::Session& db) const;
    // All rows in the order they were added.
    const std::vector<TableWriteRight>& All() const { return rights_; }
    // The reason the first user guard gives for keeping the user from changing schema.table;
    // empty when none does.
    std::string UserRefusal(const std::string& schema, const std::string& table, data::Session& db,
                            int userId) const;
    // Every right that lets its holders change a column of schema.table.
    std::vector<ColumnEditRight> ColumnEditsOf(std::string_view schema,
                                               std::string_view table) const;

    // The reason the first guard of schema.table gives for keeping the row; empty when none does.
    std::string DeleteRefusal(std::string_view schema, std::string_view table, data::Session& db,
                              const std::vector<data::Value>& key) const;

    // The reason the first write guard of schema.table gives for refusing the row; empty when
    // none does.
    std::string WriteRefusal(std::string_view schema, std::string_view table, data::Session& db,
                             const std::vector<std::string>& columns,
                             const std::vector<data::Value>& values) const;

    // The tables the operations that create, drop, empty, convert or rebuild a whole table may
    // touch, filled by the owners of those tables with their write rights.
    TableGuard& WholeTables() { return wholeTables_; }
    const TableGuard& WholeTables() const { return wholeTables_; }

private:
    TableGuard wholeTables_;
    struct WriteGuard {
        std::string Schema;
        std::string Table;
        RowWriteGuard Guard;
    };
    std::vector<WriteGuard> writeGuards_;
    struct DeleteGuard {
        std::string Schema;
        std::string Table;
        RowDeleteGuard Guard;
    };
    std::vector<DeleteGuard> deleteGuards_;
    std::vector<UserWriteGuard> userGuards_;
    std::vector<TableWriteRight> rights_;
    std::vector<TableRightsResolver> resolvers_;
    std::vector<ColumnEditRight> columnEdits_;
};

} // namespace server
