// The list of table write rights the subsystems register, and its lookup by table.
#include "server/api/TableWriteRights.h"

#include "platform/core/Text.h"
#include "platform/data/Value.h"

namespace server {

// Collects what the subsystems register in lists that only grow, and answers each question by
// scanning them in the order of registration. Rights add up, so a lookup returns every match,
// whereas guards can only object, so the first non-empty reason ends the search. An empty answer
// therefore means opposite things: no right at all from the rights lookups, but no objection from
// the refusals. Whether a given user holds a right is not decided here; the caller gets the menu
// leaves to check.
void TableWriteRights::Allow(std::initializer_list<TableWriteRight> rights) {
    rights_.insert(rights_.end(), rights.begin(), rights.end());
}

void TableWriteRights::AllowBy(TableRightsResolver resolver) {
    resolvers_.push_back(std::move(resolver));
}

void TableWriteRights::AllowColumnEdits(std::initializer_list<ColumnEditRight> rights) {
    columnEdits_.insert(columnEdits_.end(), rights.begin(), rights.end());
}

void TableWriteRights::GuardDeletes(std::string schema, std::string table, RowDeleteGuard guard) {
    // A second guard for the same table stands beside the first and does not replace it.
    deleteGuards_.push_back({std::move(schema), std::move(table), std::move(guard)});
}

void TableWriteRights::GuardWrites(std::string schema, std::string table, RowWriteGuard guard) {
    writeGuards_.push_back({std::move(schema), std::move(table), std::move(guard)});
}

void TableWriteRights::GuardUsers(UserWriteGuard guard) {
    userGuards_.push_back(std::move(guard));
}

std::string TableWriteRights::UserRefusal(const std::string& schema, const std::string& table,
                                          data::Session& db, int userId) const {
    // These guards are registered without a table, so each is asked about every table, with the
    // names as the caller spelt them, and must itself return empty for tables that do not concern
    // it.
    for (const auto& g : userGuards_)
        if (std::string why = g(db, schema, table, userId); !why.empty())
            return why;
    return {};
}

std::string TableWriteRights::WriteRefusal(std::string_view schema, std::string_view table,
                                           data::Session& db,
                                           const std::vector<std::string>& columns,
                                           const std::vector<data::Value>& values) const {
    // An empty reason only passes the row on to the next guard of the table, so the row is
    // accepted once all of them have agreed.
    for (const auto& g : writeGuards_)
        if (core::SameText(g.Schema, schema) && core::SameText(g.Table, table)) {
            std::string why = g.Guard(db, columns, values);
            if (!why.empty())
                return why;
        }
    return {};
}

std::string TableWriteRights::DeleteRefusal(std::string_view schema, std::string_view table,
                                            data::Session& db,
                                            const std::vector<data::Value>& key) const {
    // Only the delete guards are asked here; a table guarded by GuardWrites alone raises no
    // objection to a delete.
    for (const auto& g : deleteGuards_)
        if (core::SameText(g.Schema, schema) && core::SameText(g.Table, table)) {
            std::string why = g.Guard(db, key);
            if (!why.empty())
                return why;
        }
    return {};
}

std::vector<ColumnEditRight> TableWriteRights::ColumnEditsOf(std::string_view schema,
                                                             std::string_view table) const {
    std::vector<ColumnEditRight> out;
    for (const auto& r : columnEdits_)
        if (core::SameText(r.Schema, schema) && core::SameText(r.Table, table))
            out.push_back(r);
    return out;
}

std::vector<TableWriteRight> TableWriteRights::Of(std::string_view schema,
                                                  std::string_view table) const {
    // Duplicates stay: a table allowed under leaves 1/2/3 and 1/2/4 comes back as two entries.
    // Rights that depend on the table's content are missing here, as the resolvers need the
    // database.
    std::vector<TableWriteRight> out;
    for (const auto& r : rights_)
        if (core::SameText(r.Schema, schema) && core::SameText(r.Table, table))
            out.push_back(r);
    return out;
}

std::vector<TableWriteRight> TableWriteRights::Of(std::string_view schema, std::string_view table,
                                                  data::Session& db) const {
    std::vector<TableWriteRight> out = Of(schema, table);
    // Resolvers are asked even when registered rights were found, and their rights follow those.
    // Each call returns its own vector, which lives until the inner loop ends, so its elements can
    // be moved out.
    for (const auto& resolve : resolvers_)
        for (auto& r : resolve(db, std::string(schema), std::string(table)))
            out.push_back(std::move(r));
    return out;
}

} // namespace server
