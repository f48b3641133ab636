// A data directory and its aliases: one SQLite file per alias, all attached to one connection so
// that a query can join tables of several aliases ("DBSysA.S_MST_A").
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Database.h"

namespace data {

// A transaction that writes to several aliases is whole on every file after a crash: the
// connection keeps commit records in the archive's file (DbSysA), attached first, and their
// large parts in files beside kCommitFile, the connection's main file (CommitRecords.h).
class Session {
public:
    // Opens (creating when missing) the folder and every alias file "<dataDir>/<Alias>.db".
    // The alias Temp is private to the session: SQLite's temporary database, kept in a file
    // under the temp root and deleted when the session closes.
    explicit Session(std::string dataDir, DatabaseOptions options = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Database& Db() { return *db_; }
    const std::string& DataDir() const { return dataDir_; }
    // What the session's files were opened with (another connection to them follows it).
    const DatabaseOptions& Options() const { return options_; }

    // The alias names in their own spelling: DBKart, DBPelva, DBSys, DbSysA, DbSysD, DBProd,
    // DBStruct, DBDict, DBKont, Temp.
    static const std::vector<std::string>& Aliases();
    // The alias's own spelling for a name in any case; nullopt for an unknown name.
    static std::optional<std::string> FindAlias(std::string_view name);
    // The alias's own spelling; throws core::Error for an unknown alias.
    static std::string CheckAlias(std::string_view name);
    static bool IsTempAlias(std::string_view name);

    // The schema name of an alias in SQL ("temp" for Temp).
    std::string SchemaName(std::string_view alias) const;
    // The file of the commit records, beside the aliases' files.
    static constexpr const char* kCommitFile = "Commits.db";
    std::string CommitFilePath() const;
    // The database file of an alias ("" for Temp).
    std::string FilePath(std::string_view alias) const;
    // "schema"."table", the table name checked against the identifier pattern.
    std::string QualifiedName(std::string_view alias, std::string_view table) const;
    bool TableExists(std::string_view alias, std::string_view table);

private:
    std::string dataDir_;
    DatabaseOptions options_;
    std::unique_ptr<Database> db_;
};

} // namespace data
