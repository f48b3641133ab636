// The rebuild and the merge of tables of the firm's store. Table names come from the store's own
// schema and the migrations, checked as identifiers and quoted; the new table's statements are
// the migrations' own, put into the alias's schema.
#include "admin/posting/TableRebuild.h"

#include <cstring>
#include <set>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

namespace admin {

namespace {

// The statement of the main database made to create its object in the schema.
std::string InSchema(const std::string& statement, const std::string& schema) {
    // In SQLite the schema goes before the name of the created object, for an index too, and never
    // before the table after ON. With the schema "S" in quotes, CREATE INDEX I ON T (A) becomes
    // CREATE INDEX "S".I ON T (A). The schema must come in already quoted. No head is the
    // beginning of another, so their order does not matter.
    for (const char* head :
         {"CREATE UNIQUE INDEX ", "CREATE INDEX ", "CREATE TABLE ", "CREATE TRIGGER "}) {
        const std::size_t n = std::strlen(head);
        // A statement that is nothing but the head is not taken, since there would be no name to
        // put the schema before.
        if (statement.size() > n && core::SameText(statement.substr(0, n), head))
            return statement.substr(0, n) + schema + "." + statement.substr(n);
    }
    // An unknown kind of statement stops the rebuild, because run unchanged it could create its
    // object in the main database instead of the alias's schema.
    throw core::Error("Непознато описание на таблица в миграциите: " + statement.substr(0, 60));
}

// The name goes into the SQL as text, since a table name cannot be bound as a parameter; callers
// pass schema and table already quoted.
std::int64_t CountRows(data::Database& d, const std::string& qualified) {
    return d.QueryValue("SELECT COUNT(*) FROM " + qualified).AsLargeInt();
}

// Renames keep the references of views and triggers to the name (the new table takes it).
class LegacyRenames {
public:
    explicit LegacyRenames(data::Database& d) : d_(d) {
        d_.Execute("PRAGMA legacy_alter_table = ON");
    }
    // Turns the setting off on every way out of the scope, a throw included. An exception leaving
    // a destructor while another one is unwinding would end the program, so a failure here is
    // swallowed.
    ~LegacyRenames() {
        try {
            d_.Execute("PRAGMA legacy_alter_table = OFF");
        } catch (...) {
            // the connection's next rename rewrites references again anyway
        }
    }
    // A copy would switch the setting off at its own end, while the first object still needs it
    // on.
    LegacyRenames(const LegacyRenames&) = delete;
    LegacyRenames& operator=(const LegacyRenames&) = delete;

private:
    data::Database& d_;
};

// The indexes and triggers of the table (those that have a statement of their own) dropped.
void DropOwnObjects(data::Database& d, const std::string& schema, const std::string& table) {
    std::vector<std::pair<std::string, std::string>> objects;
    // The indexes SQLite makes itself for PRIMARY KEY and UNIQUE have no sql text and cannot be
    // dropped, hence the last condition.
    auto st = d.Prepare("SELECT type, name FROM " + schema +
                        ".sqlite_master WHERE tbl_name = ? COLLATE NOCASE AND type IN "
                        "('index', 'trigger') AND sql IS NOT NULL");
    st.Bind(1, data::Value(table));
    while (st.Step())
        objects.emplace_back(st.ColumnText(0), st.ColumnText(1));
    // The names are collected and the read ended before the first DROP, as SQLite refuses to drop
    // objects while a statement is still reading the schema.
    st.Reset();
    for (const auto& [type, name] : objects)
        d.Execute(std::string(type == "index" ? "DROP INDEX " : "DROP TRIGGER ") + schema + "." +
                  data::QuoteIdentifier(name));
}

std::string QuotedList(const std::vector<std::string>& columns) {
    std::string out;
    for (const auto& c : columns)
        out += (out.empty() ? "" : ", ") + data::QuoteIdentifier(c);
    return out;
}

// The columns of `want` that `have` holds too (names compared without case).
std::vector<std::string> CommonColumns(const std::vector<std::string>& want,
                                       const std::vector<std::string>& have) {
    // The result keeps the order and the spelling of `want`: with want {Id, Name} and have {NAME,
    // X} it is {Name}.
    std::set<std::string> held;
    for (const auto& c : have)
        held.insert(core::UpperCase(c));
    std::vector<std::string> out;
    for (const auto& c : want)
        if (held.count(core::UpperCase(c)))
            out.push_back(c);
    return out;
}

std::vector<std::string> StoredColumns(data::Database& d, const std::string& schema,
                                       const std::string& table) {
    std::vector<std::string> out;
    auto st = d.Prepare("SELECT name FROM pragma_table_info(?1, ?2) ORDER BY cid");
    st.Bind({data::Value(table), data::Value(schema)});
    while (st.Step())
        out.push_back(st.ColumnText(0));
    return out;
}

// Throws rather than returning null, so callers use the result without a test.
const data::DeclaredTable& Declared(const std::string& alias, const std::string& table) {
    const data::DeclaredTable* t = data::RegisteredSchema().Find(alias, table);
    if (t == nullptr)
        throw core::Error("Таблицата " + alias + "." + table +
                          " не е от таблиците на програмата; нищо не е променено.");
    return *t;
}

// Gives the store's own spelling of the name, which the callers use from then on in place of what
// they were given.
std::string ExistingTable(data::Session& db, const std::string& alias, const std::string& table) {
    const std::string name = StoredTableName(db, alias, table);
    if (name.empty())
        throw core::Error("Таблицата " + alias + "." + table +
                          " липсва в данните на фирмата; нищо не е променено.");
    return name;
}

} // namespace

std::string RowCountRefusal(std::int64_t source, std::int64_t copied) {
    return "Броят на редовете се различава: " + std::to_string(source) + " / " +
           std::to_string(copied) + "; нищо не е променено.";
}

std::string StoredTableName(data::Session& db, const std::string& alias, const std::string& table) {
    // Only real tables match, so a view of that name counts as missing. The comparison ignores the
    // case of ASCII letters, and no match comes back as null, which turns into "".
    const data::Value v =
        db.Db().QueryValue("SELECT name FROM " + data::QuoteIdentifier(db.SchemaName(alias)) +
                               ".sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                           {data::Value(table)});
    return v.IsNull() ? std::string() : v.AsString();
}

std::int64_t RebuildTable(data::Session& db, const std::string& alias, const std::string& table) {
    data::Database& d = db.Db();
    const std::string own = data::Session::CheckAlias(alias);
    const std::string name = ExistingTable(db, own, table);
    const std::string old = "OLD_" + name;
    // A rebuild of T leaves OLD_T behind, so a second rebuild of T is refused until that copy is
    // renamed or deleted; an earlier copy is never overwritten.
    if (!StoredTableName(db, own, old).empty())
        throw core::Error("В " + own + " вече има таблица " + old +
                          " от предишно обновяване: преименувайте я или я изтрийте и опитайте "
                          "отново; нищо не е променено.");
    // The declaration and its statements are looked up before the first change, so a table without
    // them is refused while the store is still untouched.
    const data::DeclaredTable& declared = Declared(own, name);
    const auto statements = data::DeclaredTableStatements(data::RegisteredMigrations(), own, name);
    if (statements.empty())
        throw core::Error("Таблицата " + own + "." + name + " няма описание в миграциите.");
    const std::string schema = data::QuoteIdentifier(db.SchemaName(own));
    const std::string source = schema + "." + data::QuoteIdentifier(name);
    d.ClearStatementCache();
    // Declared before the transaction and therefore destroyed after it: the rename setting stays
    // on until the transaction has ended, by commit or by a throw.
    LegacyRenames renames(d);
    // Immediate takes the write lock at once, so no other connection can add rows between the
    // count and the copy.
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    const std::int64_t rows = CountRows(d, source);
    d.Execute("ALTER TABLE " + source + " RENAME TO " + data::QuoteIdentifier(old));
    // Index and trigger names are unique within a schema and stay with the renamed table, so the
    // new table's statements would collide with them. The table kept as OLD_ is therefore left
    // without them.
    DropOwnObjects(d, schema, old);
    for (const auto& statement : statements)
        d.ExecuteScript(InSchema(statement, schema));
    // Columns are matched by name. One that is new in the declaration is left out of the list and
    // gets its default; one that is no longer declared is not copied and remains only in the OLD_
    // table.
    const std::string columns =
        QuotedList(CommonColumns(declared.Columns, StoredColumns(d, db.SchemaName(own), old)));
    // OR IGNORE skips a row that breaks a unique, NOT NULL or CHECK rule instead of failing. The
    // count below turns that into a refusal: 10 rows with one duplicate key give 9 copied, and the
    // user sees "10 / 9".
    d.Execute("INSERT OR IGNORE INTO " + source + " (" + columns + ") SELECT " + columns +
              " FROM " + schema + "." + data::QuoteIdentifier(old));
    const std::int64_t copied = CountRows(d, source);
    if (copied != rows)
        throw core::Error(RowCountRefusal(rows, copied));
    tx.Commit();
    d.ClearStatementCache();
    return copied;
}

std::int64_t MergeTable(data::Session& db, const std::string& alias, const std::string& table,
                        const std::string& toAlias, const std::string& toTable) {
    data::Database& d = db.Db();
    const std::string own = data::Session::CheckAlias(alias);
    const std::string toOwn = data::Session::CheckAlias(toAlias);
    const std::string name = ExistingTable(db, own, table);
    const std::string to = ExistingTable(db, toOwn, toTable);
    // The same table name under two different aliases is allowed; only the same name in the same
    // alias is refused.
    if (own == toOwn && core::SameText(name, to))
        throw core::Error("Таблицата " + own + "." + name +
                          " не може да се обедини със себе си; изберете друга таблица приемник.");
    const auto& from = Declared(own, name).Columns;
    const auto& into = Declared(toOwn, to).Columns;
    // Equal sizes with every column in common mean the same set of names in whatever order: {A, B}
    // and {B, A} pass, while {A, B} and {A, C} share one column of two and are refused.
    if (from.size() != into.size() || CommonColumns(from, into).size() != from.size())
        throw core::Error("Таблиците " + own + "." + name + " и " + toOwn + "." + to +
                          " не са с еднаква структура; нищо не е променено.");
    const std::string source =
        data::QuoteIdentifier(db.SchemaName(own)) + "." + data::QuoteIdentifier(name);
    const std::string target =
        data::QuoteIdentifier(db.SchemaName(toOwn)) + "." + data::QuoteIdentifier(to);
    const std::string columns = QuotedList(from);
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    const std::int64_t rows = CountRows(d, source);
    // The target may already hold rows, so the added ones are the difference of two counts. With 8
    // source rows and a target going from 100 to 107, 7 were added and the merge is refused. The
    // source rows are not deleted.
    const std::int64_t before = CountRows(d, target);
    d.Execute("INSERT OR IGNORE INTO " + target + " (" + columns + ") SELECT " + columns +
              " FROM " + source);
    const std::int64_t added = CountRows(d, target) - before;
    if (added != rows)
        throw core::Error(RowCountRefusal(rows, added));
    tx.Commit();
    return added;
}

const std::vector<std::string>& RebuildAliases() {
    static const std::vector<std::string> aliases = {"DBSysA", "DBSysD", "DBSys", "DBKart"};
    return aliases;
}

// Starts from the declarations and keeps those whose table is stored, so a stored table that is
// not declared does not appear. Names are compared in upper case, and the result carries the
// declaration's spelling, not the store's.
std::vector<std::string> RebuildableTables(data::Session& db) {
    std::vector<std::string> out;
    for (const auto& alias : RebuildAliases()) {
        const std::string own = data::Session::CheckAlias(alias);
        std::set<std::string> stored;
        auto st = db.Db().Prepare("SELECT name FROM " + data::QuoteIdentifier(db.SchemaName(own)) +
                                  ".sqlite_master WHERE type = 'table'");
        while (st.Step())
            stored.insert(core::UpperCase(st.ColumnText(0)));
        st.Reset();
        for (const auto& t : data::RegisteredSchema().Tables())
            if (t.Alias == own && stored.count(core::UpperCase(t.Name)))
                out.push_back(own + "." + t.Name);
    }
    return out;
}

} // namespace admin
