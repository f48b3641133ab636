// Client-sent SQL on the server: the old alias-qualified table form rewritten to schema names,
// and the run of one read statement under an authorizer with its values bound.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Error.h"
#include "platform/data/Value.h"

namespace data {
class Session;
class Query;
} // namespace data

namespace appserver {

// Raised when a text is not a single read statement or touches what it may not.
class SqlRefused : public core::Error {
public:
    using core::Error::Error;
};

// Rewrites each ":Alias:Table" in double quotes (the old texts' form, e.g. ":DbKart:Banks") to
// the attached schema's name, DBKart."Banks"; nothing else, and nothing inside quotes '...'.
// An unknown alias or a table name that is not an identifier is left as it is.
std::string RewriteAliasTables(const data::Session& session, const std::string& sql);

using SqlParams = std::vector<std::pair<std::string, data::Value>>; // ":name" without the colon

// Opens `sql` as a query on the session after checking that it is exactly one statement, that
// it only reads, and that the authorizer allows it: reads of the session's own databases
// (the stored password hashes read as null, the rights table only for an administrator),
// SELECT, WITH and plain functions. ATTACH,
// DETACH, PRAGMA, writes, schema changes, transactions and file functions are refused with
// SqlRefused. The values are bound to the named parameters.
std::unique_ptr<data::Query> OpenReadQuery(data::Session& session, const std::string& sql,
                                           const SqlParams& params);
// The same for a reader who may be an administrator (who may read the rights table).
std::unique_ptr<data::Query> OpenReadQuery(data::Session& session, const std::string& sql,
                                           const SqlParams& params, bool isAdmin);
// The same checks and values, the query not opened: its rows are read under the authorizer
// by whatever reads them next (Open, or SaveResultToBytes into a stream).
std::unique_ptr<data::Query> ReadQuery(data::Session& session, const std::string& sql,
                                       const SqlParams& params, bool isAdmin);

// While it lives, statements prepared on the session follow the read policy (ReadPolicy.h):
// password columns read as null, the rights table is refused to a non-administrator. The
// generic reads by table name run under it.
class ReadPolicyScope {
public:
    ReadPolicyScope(data::Session& session, bool isAdmin);
    ~ReadPolicyScope();
    ReadPolicyScope(const ReadPolicyScope&) = delete;
    ReadPolicyScope& operator=(const ReadPolicyScope&) = delete;

private:
    struct Scope;
    std::unique_ptr<Scope> scope_;
};

} // namespace appserver
