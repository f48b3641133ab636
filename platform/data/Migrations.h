// Table definitions as ordered SQL migrations kept by the subsystem that owns the tables:
// applied once each, in order, recorded in the table _migrations of the alias's database.
// The CMake function pelva_migrations(target alias dir) embeds a folder of "0001_name.sql"
// files into the target and registers them here.
#pragma once
#include <string>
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

} // namespace data
