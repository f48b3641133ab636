// Applies SQL migrations once each and checks that none of them loses stored data.
#include "platform/data/Migrations.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"

namespace data {

namespace {

struct Registry {
    std::mutex m;
    std::vector<Migration> list;
};

Registry& GetRegistry() {
    static Registry r;
    return r;
}

constexpr const char* kRecordTable = "_migrations";

struct TableShape {
    std::int64_t rows = 0;
    std::set<std::string> columns; // upper case
};

// The tables of the main file (upper case), without SQLite's own and the record table.
std::set<std::string> TableNames(Database& db) {
    std::set<std::string> out;
    auto st = db.Prepare("SELECT name FROM main.sqlite_master WHERE type = 'table' AND "
                         "name NOT LIKE 'sqlite!_%' ESCAPE '!' AND name <> '_migrations'");
    while (st.Step()) {
        const std::string name = st.ColumnText(0);
        if (IsValidIdentifier(name)) // else not one of ours
            out.insert(core::UpperCase(name));
    }
    return out;
}

TableShape Shape(Database& db, const std::string& table) {
    TableShape shape;
    shape.rows = db.QueryValue("SELECT count(*) FROM main." + QuoteIdentifier(table)).AsLargeInt();
    auto st = db.Prepare("SELECT name FROM pragma_table_info(?, 'main')");
    st.Bind(1, Value(table));
    while (st.Step())
        shape.columns.insert(core::UpperCase(st.ColumnText(0)));
    return shape;
}

// The tables of the main file that a migration's statements may change, each with its shape
// from before the first statement that names it. SQLite's authorizer names every table that a
// statement writes, drops or alters, also through triggers and foreign key actions, while it
// prepares the statement; a table that no statement names keeps its rows and columns.
struct Watch {
    Database* Db = nullptr;
    std::set<std::string> Existing; // before the migration
    std::set<std::string> Named;    // by the statement being prepared
    bool Everything = false;        // the schema written, a file attached, a virtual table dropped
    bool Reading = false;           // the watch's own statements
    bool Running = false;           // a statement of the migration
    bool Missed = false;            // a table named while it ran (prepared again) was not taken
    std::map<std::string, TableShape> Before;
};

int NoteWrite(void* arg, int action, const char* a1, const char* a2, const char* a3, const char*) {
    auto& w = *static_cast<Watch*>(arg);
    if (w.Reading)
        return SQLITE_OK;
    const char* table = a1;
    const char* schema = a3;
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_DROP_TABLE:
        break;
    case SQLITE_ALTER_TABLE:
        schema = a1;
        table = a2;
        break;
    case SQLITE_PRAGMA:
        if (a1 && sqlite3_stricmp(a1, "writable_schema") == 0) {
            w.Everything = true;
            w.Missed = w.Missed || w.Running;
        }
        return SQLITE_OK;
    case SQLITE_ATTACH:
    case SQLITE_DROP_VTABLE: // its own tables go unnamed
        w.Everything = true;
        w.Missed = w.Missed || w.Running;
        return SQLITE_OK;
    default:
        return SQLITE_OK;
    }
    if (!table || !schema || sqlite3_stricmp(schema, "main") != 0)
        return SQLITE_OK;
    try {
        const std::string name = core::UpperCase(table);
        if (w.Running)
            w.Missed = w.Missed || (w.Existing.count(name) && !w.Before.count(name));
        else
            w.Named.insert(name);
    } catch (...) {
        return SQLITE_DENY; // unchecked, so not run
    }
    return SQLITE_OK;
}

// Before each statement runs: the shapes of the tables it names that are still as they were.
void TakeNamed(void* arg, bool starts) {
    auto& w = *static_cast<Watch*>(arg);
    w.Running = false;
    if (!starts)
        return;
    if (w.Everything)
        w.Named.insert(w.Existing.begin(), w.Existing.end());
    w.Reading = true;
    try {
        for (const auto& t : w.Named)
            if (w.Existing.count(t) && !w.Before.count(t))
                w.Before[t] = Shape(*w.Db, t);
    } catch (...) {
        w.Reading = false;
        throw;
    }
    w.Reading = false;
    w.Named.clear();
    w.Running = true;
}

// Runs the migration's script, returning the shapes before it of the tables it may change.
std::map<std::string, TableShape> RunWatched(Database& db, const std::string& sql) {
    Watch w;
    w.Db = &db;
    w.Existing = TableNames(db);
    struct Restore {
        Database& Db;
        AccessPolicy Previous;
        ~Restore() { Db.SetAccessPolicy(Previous); }
    } restore{db, db.SetAccessPolicy({&NoteWrite, &w})};
    db.ExecuteScript(sql, &TakeNamed, &w);
    if (w.Missed)
        throw core::Error("таблица, която миграцията променя, не може да бъде проверена");
    return std::move(w.Before);
}

void CheckNothingLost(const Migration& m, const std::map<std::string, TableShape>& before,
                      const std::map<std::string, TableShape>& after) {
    for (const auto& [name, shape] : before) {
        auto it = after.find(name);
        std::string what;
        if (it == after.end())
            what = "изтрива таблицата " + name;
        else if (it->second.rows < shape.rows)
            what = "изтрива редове от таблицата " + name;
        else
            for (const auto& c : shape.columns)
                if (!it->second.columns.count(c)) {
                    what = "премахва полето " + c + " от таблицата " + name;
                    break;
                }
        if (!what.empty())
            throw core::Error("Миграцията " + m.Owner + "/" + m.Id + " " + what +
                              " и не е приложена");
    }
}

void ApplyOne(Database& db, const Migration& m, bool& applied) {
    Transaction tx(db, Transaction::Mode::Immediate);
    const Value done =
        db.QueryValue("SELECT count(*) FROM main._migrations WHERE Owner = ? AND Id = ?",
                      {Value(m.Owner), Value(m.Id)});
    if (done.AsLargeInt() > 0) {
        tx.Commit();
        applied = false;
        return;
    }
    std::map<std::string, TableShape> before;
    try {
        before = RunWatched(db, m.Sql);
    } catch (const core::Error& e) {
        throw core::Error("Миграцията " + m.Owner + "/" + m.Id + " не е приложена: " + e.Message());
    }
    const std::set<std::string> now = TableNames(db);
    std::map<std::string, TableShape> after;
    for (const auto& entry : before)
        if (now.count(entry.first))
            after[entry.first] = Shape(db, entry.first);
    CheckNothingLost(m, before, after);
    db.Execute("INSERT INTO main._migrations(Owner, Id, Applied) VALUES (?, ?, ?)",
               {Value(m.Owner), Value(m.Id), Value(core::ToIsoDateTime(core::Now()))});
    tx.Commit();
    applied = true;
}

// Whether every migration is recorded in its alias's file, read through the session's own
// connection: a data directory that is up to date opens no other connection.
bool AllRecorded(Session& session, const std::vector<Migration>& migrations) {
    std::map<std::string, std::set<std::pair<std::string, std::string>>> recorded;
    for (const auto& m : migrations) {
        const std::string alias = Session::CheckAlias(m.Alias);
        auto it = recorded.find(alias);
        if (it == recorded.end()) {
            if (!session.TableExists(alias, kRecordTable))
                return false;
            it = recorded.emplace(alias, std::set<std::pair<std::string, std::string>>()).first;
            auto st = session.Db().Prepare("SELECT Owner, Id FROM " +
                                           session.QualifiedName(alias, kRecordTable));
            while (st.Step())
                it->second.emplace(st.ColumnText(0), st.ColumnText(1));
        }
        if (!it->second.count({m.Owner, m.Id}))
            return false;
    }
    return true;
}

} // namespace

MigrationRegistrar::MigrationRegistrar(const char* owner, const char* alias, const char* id,
                                       const char* sql) {
    Registry& r = GetRegistry();
    std::lock_guard<std::mutex> lock(r.m);
    r.list.push_back({owner, alias, id, sql});
}

std::vector<Migration> RegisteredMigrations() {
    Registry& r = GetRegistry();
    std::vector<Migration> out;
    {
        std::lock_guard<std::mutex> lock(r.m);
        out = r.list;
    }
    std::stable_sort(out.begin(), out.end(), [](const Migration& a, const Migration& b) {
        if (a.Owner != b.Owner)
            return a.Owner < b.Owner;
        if (a.Alias != b.Alias)
            return a.Alias < b.Alias;
        return a.Id < b.Id;
    });
    return out;
}

int ApplyMigrations(Session& session, const std::vector<Migration>& migrations) {
    // Each owner's migrations run in order of Id (one sequence over the owner's aliases; the
    // same Id may appear for several aliases); owners keep the order they come in.
    std::vector<std::string> owners;
    std::map<std::string, std::vector<const Migration*>> byOwner;
    for (const auto& m : migrations) {
        const std::string alias = Session::CheckAlias(m.Alias);
        if (Session::IsTempAlias(alias))
            throw core::Error("Миграцията " + m.Owner + "/" + m.Id +
                              " е за псевдонима Temp, който е временен");
        if (!byOwner.count(m.Owner))
            owners.push_back(m.Owner);
        byOwner[m.Owner].push_back(&m);
    }
    for (const auto& owner : owners) {
        auto& list = byOwner[owner];
        std::stable_sort(list.begin(), list.end(), [](const Migration* a, const Migration* b) {
            if (a->Id != b->Id)
                return a->Id < b->Id;
            return Session::CheckAlias(a->Alias) < Session::CheckAlias(b->Alias);
        });
        for (std::size_t i = 1; i < list.size(); ++i)
            if (list[i]->Id == list[i - 1]->Id &&
                Session::CheckAlias(list[i]->Alias) == Session::CheckAlias(list[i - 1]->Alias) &&
                list[i]->Sql != list[i - 1]->Sql)
                throw core::Error("Две различни миграции " + owner + "/" + list[i]->Alias + "/" +
                                  list[i]->Id);
    }
    if (AllRecorded(session, migrations))
        return 0;
    int applied = 0;
    std::map<std::string, std::unique_ptr<Database>> conns; // one per alias file
    for (const auto& owner : owners) {
        for (const Migration* m : byOwner[owner]) {
            const std::string alias = Session::CheckAlias(m->Alias);
            auto& db = conns[alias];
            if (!db) {
                // Unqualified names in the scripts go to the alias's own file, kept on the disk
                // as the session keeps it.
                DatabaseOptions options;
                options.Durable = session.Options().Durable;
                db = std::make_unique<Database>(session.FilePath(alias), options);
                db->ExecuteScript(std::string("CREATE TABLE IF NOT EXISTS main.") + kRecordTable +
                                  "(Owner VARCHAR(64) NOT NULL, Id VARCHAR(128) NOT NULL, "
                                  "Applied DATETIME NOT NULL, PRIMARY KEY (Owner, Id))");
            }
            bool ran = false;
            ApplyOne(*db, *m, ran);
            applied += ran ? 1 : 0;
        }
    }
    return applied;
}

int ApplyRegisteredMigrations(Session& session) {
    return ApplyMigrations(session, RegisteredMigrations());
}

DeclaredSchema::DeclaredSchema(std::vector<DeclaredTable> tables) : tables_(std::move(tables)) {}

const DeclaredTable* DeclaredSchema::Find(std::string_view alias, std::string_view table) const {
    for (const auto& t : tables_)
        if (core::SameText(std::string(alias), t.Alias) &&
            core::SameText(std::string(table), t.Name))
            return &t;
    return nullptr;
}

namespace {

// The migrations applied, in the order of ApplyMigrations, to one private in-memory database per
// alias (only `only`'s when it is given); the aliases in the order their first migration ran.
struct AppliedInMemory {
    std::vector<std::string> Aliases;
    std::map<std::string, std::unique_ptr<Database>> Dbs;
};

AppliedInMemory ApplyInMemory(const std::vector<Migration>& migrations,
                              std::string_view only = {}) {
    // The order of ApplyMigrations: owners as they come, each owner's by Id, then alias.
    std::vector<std::string> owners;
    std::map<std::string, std::vector<const Migration*>> byOwner;
    for (const auto& m : migrations) {
        if (!only.empty() && !core::SameText(std::string(only), m.Alias))
            continue;
        if (!byOwner.count(m.Owner))
            owners.push_back(m.Owner);
        byOwner[m.Owner].push_back(&m);
    }
    AppliedInMemory out;
    for (const auto& owner : owners) {
        auto& list = byOwner[owner];
        std::stable_sort(list.begin(), list.end(), [](const Migration* a, const Migration* b) {
            if (a->Id != b->Id)
                return a->Id < b->Id;
            return Session::CheckAlias(a->Alias) < Session::CheckAlias(b->Alias);
        });
        for (const Migration* m : list) {
            const std::string alias = Session::CheckAlias(m->Alias);
            auto& db = out.Dbs[alias];
            if (!db) {
                db = std::make_unique<Database>(":memory:");
                out.Aliases.push_back(alias);
            }
            try {
                db->ExecuteScript(m->Sql);
            } catch (const core::Error& e) {
                throw core::Error("Миграцията " + m->Owner + "/" + m->Id +
                                  " не е приложена: " + e.Message());
            }
        }
    }
    return out;
}

} // namespace

DeclaredSchema DeclareSchema(const std::vector<Migration>& migrations) {
    AppliedInMemory applied = ApplyInMemory(migrations);
    const std::vector<std::string>& aliases = applied.Aliases;
    auto& dbs = applied.Dbs;
    std::vector<DeclaredTable> tables;
    for (const auto& alias : aliases) {
        Database& db = *dbs[alias];
        auto st = db.Prepare("SELECT m.name, p.name FROM main.sqlite_master AS m JOIN "
                             "pragma_table_info(m.name, 'main') AS p WHERE m.type = 'table' AND "
                             "m.name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY m.rowid, p.cid");
        while (st.Step()) {
            const std::string table = st.ColumnText(0);
            if (tables.empty() || tables.back().Alias != alias || tables.back().Name != table)
                tables.push_back({alias, table, {}});
            tables.back().Columns.push_back(st.ColumnText(1));
        }
    }
    return DeclaredSchema(std::move(tables));
}

namespace {

std::uint64_t Fnv1a(std::uint64_t h, std::string_view text) {
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string Hex(std::uint64_t h) {
    static const char* kDigits = "0123456789abcdef";
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4)
        hex[static_cast<std::size_t>(i)] = kDigits[h & 15];
    return hex;
}

// "schema-<program>-": the files of one program; then the hash of the migrations, the SQLite
// version and the program's file (a rebuilt program makes its own).
struct KeptName {
    std::string Prefix;
    std::string File;
};

KeptName KeptSchemaName(const std::vector<Migration>& migrations) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    struct stat st {};
    std::string program = "program";
    std::uint64_t h = Fnv1a(1469598103934665603ull, sqlite3_libversion());
    if (!ec && ::stat(exe.c_str(), &st) == 0) {
        program = exe.filename().string() + "-" + Hex(Fnv1a(1469598103934665603ull, exe.string()));
        h = Fnv1a(h, exe.string() + "|" + std::to_string(st.st_size) + "|" +
                         std::to_string(st.st_mtim.tv_sec) + "." +
                         std::to_string(st.st_mtim.tv_nsec));
    }
    for (const auto& m : migrations)
        for (const std::string* part : {&m.Owner, &m.Alias, &m.Id, &m.Sql})
            h = Fnv1a(Fnv1a(h, *part), std::string_view("\0", 1));
    KeptName n;
    n.Prefix = "schema-" + program + "-";
    n.File = n.Prefix + Hex(h) + ".txt";
    return n;
}

// A table a line: its alias, its name and its columns separated by tabs; the last line "end".
// Empty when a name holds a tab or a line break.
std::string SchemaText(const DeclaredSchema& schema) {
    std::string out;
    for (const auto& t : schema.Tables()) {
        std::vector<std::string> fields = {t.Alias, t.Name};
        fields.insert(fields.end(), t.Columns.begin(), t.Columns.end());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].find_first_of("\t\n") != std::string::npos)
                return {};
            out += (i ? "\t" : "") + fields[i];
        }
        out += "\n";
    }
    return out + "end\n";
}

// Removes the program's other kept schemas (of its earlier builds).
void RemoveEarlier(const std::string& folder, const KeptName& name) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string file = e.path().filename().string();
        std::error_code ignore;
        if (file.rfind(name.Prefix, 0) == 0 && file != name.File)
            std::filesystem::remove(e.path(), ignore);
    }
}

std::optional<DeclaredSchema> SchemaFromText(std::string_view text) {
    std::vector<DeclaredTable> tables;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        if (eol == std::string_view::npos)
            return std::nullopt; // cut short
        const std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol + 1);
        if (line == "end")
            return text.empty() ? std::optional<DeclaredSchema>(DeclaredSchema(std::move(tables)))
                                : std::nullopt;
        std::vector<std::string> parts;
        for (std::size_t from = 0;;) {
            const std::size_t tab = line.find('\t', from);
            parts.emplace_back(line.substr(from, tab == std::string_view::npos ? tab : tab - from));
            if (tab == std::string_view::npos)
                break;
            from = tab + 1;
        }
        if (parts.size() < 2)
            return std::nullopt;
        tables.push_back({parts[0], parts[1], {parts.begin() + 2, parts.end()}});
    }
    return std::nullopt;
}

std::mutex keptFolderMutex;
std::string keptFolder;

} // namespace

DeclaredSchema KeptSchema(const std::vector<Migration>& migrations, const std::string& folder) {
    const KeptName name = KeptSchemaName(migrations);
    const std::string path = folder + "/" + name.File;
    try {
        if (const auto text = core::ReadWholeFile(path))
            if (auto schema = SchemaFromText(*text))
                return std::move(*schema);
    } catch (const core::Error&) {
        // unreadable: made anew
    }
    DeclaredSchema schema = DeclareSchema(migrations);
    const std::string text = SchemaText(schema);
    try {
        if (!text.empty() && core::ForceDirectories(folder)) {
            core::WriteFileAtomically(path, text, 0600);
            RemoveEarlier(folder, name);
        }
    } catch (const core::Error&) {
        // not kept: the next program makes it again
    }
    return schema;
}

std::vector<std::string> DeclaredTableStatements(const std::vector<Migration>& migrations,
                                                 std::string_view alias, std::string_view table) {
    AppliedInMemory applied = ApplyInMemory(migrations, alias);
    std::vector<std::string> out;
    if (applied.Aliases.empty())
        return out;
    Database& db = *applied.Dbs.begin()->second;
    auto st = db.Prepare("SELECT sql FROM main.sqlite_master WHERE tbl_name = ? COLLATE NOCASE "
                         "AND sql IS NOT NULL ORDER BY type <> 'table', type <> 'index', rowid");
    st.Bind(1, Value(std::string(table)));
    while (st.Step())
        out.push_back(st.ColumnText(0));
    return out;
}

void KeepRegisteredSchemaIn(const std::string& folder) {
    std::lock_guard<std::mutex> lock(keptFolderMutex);
    keptFolder = folder;
}

const DeclaredSchema& RegisteredSchema() {
    static const DeclaredSchema schema = [] {
        std::string folder;
        {
            std::lock_guard<std::mutex> lock(keptFolderMutex);
            folder = keptFolder;
        }
        return folder.empty() ? DeclareSchema(RegisteredMigrations())
                              : KeptSchema(RegisteredMigrations(), folder);
    }();
    return schema;
}

} // namespace data
