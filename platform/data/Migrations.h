// Table definitions as ordered SQL migrations kept by the subsystem that owns the tables:
// applied once each, in order, recorded in the table _migrations of the alias's database.
// The CMake function pelva_migrations(target alias dir) embeds a folder of "0001_name.sql"
// files into the target and registers them here.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace data {

class Session;

struct Migration {
    std::string Owner; // the library that keeps the tables
    std::string Alias; // the alias whose database receives them (not Temp)
    std::string Id;    // the file name without ".sql"; applied in order of Id per owner
    std::string Sql;   // statements on unqualified table names of that database
};

// Registers an embedded migration at start-up (used by the generated sources).
class MigrationRegistrar {
public:
    MigrationRegistrar(const char* owner, const char* alias, const char* id, const char* sql);
};

// Every registered migration, ordered by owner, alias and Id.
std::vector<Migration> RegisteredMigrations();

// Applies the migrations not yet recorded, each in its own transaction, and returns how many
// ran. A migration that fails, or that would lose rows or columns of an existing table, is
// rolled back and reported as core::Error; the ones before it stay applied.
int ApplyMigrations(Session& session, const std::vector<Migration>& migrations);
int ApplyRegisteredMigrations(Session& session);

// A table as the migrations leave it in an empty file.
struct DeclaredTable {
    std::string Alias; // the alias's own spelling
    std::string Name;  // as the migration spells it
    std::vector<std::string> Columns;
};

// The tables and columns that migrations declare: what applying them, in the order
// ApplyMigrations does, to empty files leaves. The tables a firm gets besides (the users'
// own, work tables, private tables of the server) are not in it.
class DeclaredSchema {
public:
    DeclaredSchema() = default;
    explicit DeclaredSchema(std::vector<DeclaredTable> tables);
    const std::vector<DeclaredTable>& Tables() const { return tables_; }
    // The table alias.table (names compared without case); null when no migration declares it.
    const DeclaredTable* Find(std::string_view alias, std::string_view table) const;

private:
    std::vector<DeclaredTable> tables_;
};

// Applies the migrations to private in-memory databases, one per alias, and reads what they
// hold. Throws core::Error naming a migration that fails.
DeclaredSchema DeclareSchema(const std::vector<Migration>& migrations);
// The schema of RegisteredMigrations(), made on first use and kept.
const DeclaredSchema& RegisteredSchema();

// The statements that make alias.table as the migrations leave it in an empty file, as SQLite
// keeps them for the main database: the table's CREATE TABLE first, then its indexes and
// triggers; empty when no migration declares the table.
std::vector<std::string> DeclaredTableStatements(const std::vector<Migration>& migrations,
                                                 std::string_view alias, std::string_view table);

// The declared schema of the migrations kept in a file of `folder` named by their texts and the
// SQLite version: read from it when it is there and whole, else made and written to it.
DeclaredSchema KeptSchema(const std::vector<Migration>& migrations, const std::string& folder);
// From now on RegisteredSchema(), when first used, goes through KeptSchema in `folder`: the
// programs that start many times on the same migrations (the tests) make it once.
void KeepRegisteredSchemaIn(const std::string& folder);

} // namespace data
