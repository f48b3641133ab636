// Client-sent SQL on the server: alias rewriting, the read-only check and the authorizer.
#include "appserver/SqlGuard.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>

#include "catalogs/posting/ReadPolicy.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"

namespace appserver {

namespace {

bool EqualsNoCase(const char* a, const char* b) {
    return a && b && sqlite3_stricmp(a, b) == 0;
}

// The authorizer's data: whether the reader is an administrator.
constexpr bool kAdmin = true;
constexpr bool kNotAdmin = false;

int Authorize(void* admin, int action, const char* a1, const char* a2, const char*, const char*) {
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_READ:
        // a1 table, a2 column: the users' password hashes never leave the server; the rights
        // table only to an administrator.
        if (a1 && a2 && catalogs::IsPasswordColumn(a1, a2))
            return SQLITE_IGNORE;
        if (a1 && catalogs::IsAdminOnlyTable(a1) && !*static_cast<const bool*>(admin))
            return SQLITE_DENY;
        return SQLITE_OK;
    case SQLITE_FUNCTION:
        // a2 is the function's name; those that reach files or change the connection are out.
        for (const char* f : {"load_extension", "readfile", "writefile", "edit", "fts3_tokenizer",
                              "zipfile", "sqlar_compress", "sqlar_uncompress"})
            if (EqualsNoCase(a2, f))
                return SQLITE_DENY;
        return SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

// The connection's statements are checked by the authorizer while the scope lives.
class AuthorizerScope {
public:
    AuthorizerScope(data::Database& db, bool admin)
        : db_(db), previous_(db.SetAccessPolicy(
                       {&Authorize, const_cast<bool*>(admin ? &kAdmin : &kNotAdmin)})) {}
    ~AuthorizerScope() { db_.SetAccessPolicy(previous_); }
    AuthorizerScope(const AuthorizerScope&) = delete;
    AuthorizerScope& operator=(const AuthorizerScope&) = delete;

private:
    data::Database& db_;
    data::AccessPolicy previous_;
};

// A query that keeps the authorizer in force while it lives (its rows are read, and a reopen
// prepares again, under it).
class GuardedQuery : public data::Query {
public:
    GuardedQuery(data::Session& s, bool admin) : data::Query(s), scope_(s.Db(), admin) {}

private:
    AuthorizerScope scope_;
};

bool IsIdentStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

} // namespace

std::string RewriteAliasTables(const data::Session& session, const std::string& sql) {
    std::string out;
    out.reserve(sql.size());
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'') { // a string literal, copied whole ('' inside it included)
            std::size_t j = i + 1;
            while (j < sql.size()) {
                if (sql[j] == '\'') {
                    if (j + 1 < sql.size() && sql[j + 1] == '\'') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const std::size_t end = j < sql.size() ? j + 1 : j;
            out.append(sql, i, end - i);
            i = end;
            continue;
        }
        if (c == '"' && i + 1 < sql.size() && sql[i + 1] == ':') {
            const std::size_t close = sql.find('"', i + 1);
            if (close != std::string::npos) {
                const std::string inner = sql.substr(i + 2, close - i - 2); // Alias:Table
                const std::size_t colon = inner.find(':');
                if (colon != std::string::npos) {
                    const std::string alias = inner.substr(0, colon);
                    const std::string table = inner.substr(colon + 1);
                    const auto known = data::Session::FindAlias(alias);
                    if (known && !table.empty() && IsIdentStart(table[0]) &&
                        data::IsValidIdentifier(table)) {
                        out += session.SchemaName(*known) + "." + data::QuoteIdentifier(table);
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

struct ReadPolicyScope::Scope : AuthorizerScope {
    using AuthorizerScope::AuthorizerScope;
};

ReadPolicyScope::ReadPolicyScope(data::Session& session, bool isAdmin)
    : scope_(std::make_unique<Scope>(session.Db(), isAdmin)) {}

ReadPolicyScope::~ReadPolicyScope() = default;

std::unique_ptr<data::Query> OpenReadQuery(data::Session& session, const std::string& sql,
                                           const SqlParams& params) {
    return OpenReadQuery(session, sql, params, false);
}

std::unique_ptr<data::Query> OpenReadQuery(data::Session& session, const std::string& sql,
                                           const SqlParams& params, bool isAdmin) {
    auto q = ReadQuery(session, sql, params, isAdmin);
    q->Open();
    return q;
}

std::unique_ptr<data::Query> ReadQuery(data::Session& session, const std::string& sql,
                                       const SqlParams& params, bool isAdmin) {
    if (core::Trim(sql).empty())
        throw SqlRefused("Празен SQL текст");
    auto q = std::make_unique<GuardedQuery>(session, isAdmin);
    try {
        // Prepared under the authorizer: one statement only, or Prepare throws.
        data::Statement st = session.Db().Prepare(sql);
        if (!sqlite3_stmt_readonly(st.Handle()))
            throw SqlRefused("Разрешено е само четене на данни");
    } catch (const SqlRefused&) {
        throw;
    } catch (const std::exception& e) {
        throw SqlRefused(std::string("Заявката е отказана: ") + e.what());
    }
    q->SetSQL(sql);
    for (const auto& [name, value] : params)
        q->ParamByName(name) = value;
    return q;
}

} // namespace appserver
