// The guard of the operations that change whole tables: the kinds the owners fill, and the check.
#include "server/api/TableGuard.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

namespace server {

// Decides whether an operation may change a whole table. Owners first register operations with
// their kinds, and tables by name, by alias or by a test; Refusal then searches these lists and
// returns an empty string for yes or a finished message for no, which Check throws. Nothing is
// allowed by default, so a guard nobody filled refuses every table. The texts here name the kind
// inside that message.
const char* TableKindText(TableKind kind) {
    switch (kind) {
    case TableKind::StatementDefinition:
        return "таблица с дефиниция на отчет";
    case TableKind::SessionWorkTable:
        return "работна таблица на сесията";
    case TableKind::ErasedBeforeGoingLive:
        return "таблица, която се изчиства при привеждане в експлоатация";
    case TableKind::DayProcessing:
        return "таблица на всекидневната обработка";
    case TableKind::MonthPostings:
        return "таблица на месечните осчетоводявания";
    case TableKind::DataJournal:
        return "дневник на масовите промени";
    case TableKind::StoreMaintenance:
        return "таблица, която поддръжката на данните обновява";
    case TableKind::ErasedCatalogue:
        return "картотека, която може да бъде изтрита";
    }
    // Every enumerator returns above, so only a value outside the enumeration gets here; a new
    // kind needs its own case or its refusals will read "?".
    return "?";
}

std::string TableChangeRefusal(std::string_view operation, TableKind kind, const std::string& alias,
                               const std::string& table) {
    return "Таблицата " + (alias.empty() ? table : alias + "." + table) + " не е " +
           TableKindText(kind) + ": операцията " + std::string(operation) + " не може да я променя";
}

void TableGuard::Operation(std::string operation, TableKind kind) {
    operations_.push_back({std::move(operation), kind});
}

void TableGuard::Allow(TableKind kind, std::initializer_list<TableName> tables) {
    for (const auto& t : tables)
        named_.push_back({kind, t});
}

void TableGuard::AllowUndeclared(TableKind kind, UndeclaredTableTest test) {
    undeclared_.push_back({kind, std::move(test)});
}

void TableGuard::AllowDeclaredIn(TableKind kind, const std::vector<std::string>& aliases) {
    for (const auto& a : aliases)
        declaredIn_.emplace_back(kind, a);
}

std::string TableGuard::Refusal(std::string_view operation, TableKind kind, data::Session& db,
                                const CallContext& ctx, const std::string& alias,
                                const std::string& table) const {
    // The message shows the alias as the caller wrote it, while the searches below use the
    // resolved one.
    const auto refused = [&] { return TableChangeRefusal(operation, kind, alias, table); };
    bool registered = false;
    // Operation and kind must match as a pair: an operation registered for DayProcessing that asks
    // with DataJournal is refused. The operation name is compared with case, unlike aliases and
    // tables.
    for (const auto& o : operations_)
        registered = registered || (o.Operation == operation && o.Kind == kind);
    const auto own = data::Session::FindAlias(alias);
    // The test of own must stand before the one that dereferences it. A table name that is no
    // valid identifier stops here, before any owner's test can receive it together with the
    // database.
    if (!registered || !own || data::Session::IsTempAlias(*own) || !data::IsValidIdentifier(table))
        return refused();
    // Listed names come first, so they pass whether or not a migration declares the table.
    for (const auto& n : named_)
        if (n.Kind == kind && core::SameText(n.Name.Alias, *own) &&
            core::SameText(n.Name.Table, table))
            return {};
    // A table of the migrations is its owner's: only a listing by name, or of its alias's
    // declared tables, makes it one of a kind.
    if (data::RegisteredSchema().Find(*own, table)) {
        for (const auto& [k, a] : declaredIn_)
            if (k == kind && core::SameText(a, *own))
                return {};
        // Returning here keeps the tests below from being asked about declared tables; otherwise a
        // broad test could claim a table that belongs to another owner.
        return refused();
    }
    // Tests of other kinds are not run, and the first one that says yes ends the search.
    for (const auto& u : undeclared_)
        if (u.Kind == kind && u.Test(db, ctx, *own, table))
            return {};
    return refused();
}

void TableGuard::Check(std::string_view operation, TableKind kind, data::Session& db,
                       const CallContext& ctx, const std::string& alias,
                       const std::string& table) const {
    const std::string why = Refusal(operation, kind, db, ctx, alias, table);
    if (!why.empty())
        throw core::Error(why);
}

} // namespace server
