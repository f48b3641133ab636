// A firm's files checked against the schema its migrations declare (data::RegisteredSchema):
// every declared table in its alias's file, with every declared column. Only what the migrations
// declare is asked for: the users' own tables and columns, work tables, the server's private
// tables beside the firm's (CommitMarks) and other files of the firm's folder (Commits.db) are
// not a mismatch.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace data {
class Database;
class DeclaredSchema;
class Session;
} // namespace data

namespace appserver {

// What the schema `schema` of db, the file of alias, lacks of the declared schema: one line per
// missing table or column ("DBSys.ASYS: липсва полето VidRab", "DBSys.ASYS: липсва таблицата"),
// in the declared order.
std::vector<std::string> SchemaMismatches(data::Database& db, const std::string& schema,
                                          const std::string& alias,
                                          const data::DeclaredSchema& declared);

// The same for every alias file of a firm's open session.
std::vector<std::string> FirmSchemaMismatches(data::Session& firm);

// The same for the alias file at path, opened without creating it (a missing file is one line).
std::vector<std::string> FileSchemaMismatches(const std::string& path, const std::string& alias);

// The alias whose file a firm's folder keeps under fileName ("DBSys.db"); nullopt for another
// file (Commits.db...).
std::optional<std::string> AliasOfFirmFile(const std::string& fileName);

// The lines joined for a message: at most `most` of them, then how many more.
std::string MismatchText(const std::vector<std::string>& mismatches, std::size_t most = 10);

} // namespace appserver
