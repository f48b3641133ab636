// The one guard of the operations that create, drop, empty, convert or rebuild a whole table:
// each kind of table such an operation may touch is filled by the subsystems that own those
// tables when they register their operations, and every such operation asks the guard (through
// FirmSession::CheckTableChange) before it touches a table. A table that no owner registered for
// the operation's kind is refused with a message that names it; a table that a migration
// declares is never one of a kind unless its owner listed it by name.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace data {
class Session;
}

namespace server {

struct CallContext;

// The kinds of tables the operations that change whole tables touch.
enum class TableKind {
    StatementDefinition,   // ConvertStatementTable: the statements' definition tables (ledger)
    SessionWorkTable,      // DeleteRemoteTable: the work tables of the calling session (appserver)
    ErasedBeforeGoingLive, // EmptyDataBase: the tables the erasing before going live empties
    DayProcessing,         // NatrupDayToArh: the daily array and the copies the day keeps
    MonthPostings,         // ClearMonthPostings: the monthly posting records
    DataJournal,           // SAVARRet: the journal of a bulk change, emptied once replayed
    StoreMaintenance,      // MaintainStore: a table rebuilt or merged by the store's maintenance
    ErasedCatalogue,       // EraseCatalogues: a catalogue the administrator empties on request
};

// The kind as the refusals name it ("таблица с дефиниция на отчет").
const char* TableKindText(TableKind kind);

// Alias.Table of a table.
struct TableName {
    std::string Alias;
    std::string Table;
};

// Whether alias.table, a table that no migration declares, is of the kind: for tables the users
// name themselves or the session makes.
using UndeclaredTableTest = std::function<bool(data::Session& db, const CallContext& ctx,
                                               const std::string& alias, const std::string& table)>;

class TableGuard {
public:
    // The operation changes whole tables of the kind (it asks the guard with that kind only).
    void Operation(std::string operation, TableKind kind);
    // Tables of the kind by name (the owner's migrations declare them).
    void Allow(TableKind kind, std::initializer_list<TableName> tables);
    // Tables of the kind that no migration declares, known by a test.
    void AllowUndeclared(TableKind kind, UndeclaredTableTest test);
    // Every table that a migration declares in one of the aliases is of the kind.
    void AllowDeclaredIn(TableKind kind, const std::vector<std::string>& aliases);

    // The refusal of the operation's change of alias.table: empty when the table is of the
    // kind and the operation was registered for that kind.
    std::string Refusal(std::string_view operation, TableKind kind, data::Session& db,
                        const CallContext& ctx, const std::string& alias,
                        const std::string& table) const;
    // Throws core::Error with the refusal, if any.
    void Check(std::string_view operation, TableKind kind, data::Session& db,
               const CallContext& ctx, const std::string& alias, const std::string& table) const;

    struct GuardedOperation {
        std::string Operation;
        TableKind Kind;
    };
    // Every operation registered, in the order of registration.
    const std::vector<GuardedOperation>& Operations() const { return operations_; }

private:
    struct Named {
        TableKind Kind;
        TableName Name;
    };
    struct Undeclared {
        TableKind Kind;
        UndeclaredTableTest Test;
    };
    std::vector<GuardedOperation> operations_;
    std::vector<Named> named_;
    std::vector<Undeclared> undeclared_;
    std::vector<std::pair<TableKind, std::string>> declaredIn_;
};

// The refusal of a change of alias.table by the operation: the table is not of the kind.
std::string TableChangeRefusal(std::string_view operation, TableKind kind, const std::string& alias,
                               const std::string& table);

} // namespace server
