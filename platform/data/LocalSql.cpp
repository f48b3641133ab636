// A virtual-table module over live DataSet rows, and the in-memory database that hosts it.
#include "platform/data/LocalSql.h"

#include <sqlite3.h>

#include <map>

#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

namespace data {

namespace {

// Lets SQLite read registered DataSet objects as virtual tables of a private in-memory database.
// Register only notes the dataset; Sync then declares a table for each entry that has none or
// whose fields changed, and SQLite calls Connect for the column list. When a query runs, SQLite
// calls BestIndex, Open and Filter, then Eof, Column and Next while it walks the rows. Both sides
// share the entries map in Impl, where the module looks the dataset up by name, so a replaced
// dataset with the same fields needs no new table.
constexpr const char* kModule = "pelva_dataset";

// Quotes inside the name are doubled: a"b becomes "a""b". Field names need this because Register
// checks only the table name.
std::string QuoteAny(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

// Covers what the column declarations depend on: name, type and size, in order. The separators
// keep neighbouring numbers apart, so type 1 with size 12 differs from type 11 with size 2. A
// changed label or width causes no new declaration.
std::string Signature(const DataSet& ds) {
    std::string s;
    for (const auto& f : ds.FieldDefs())
        s += f.Name + '\x1f' + std::to_string(static_cast<int>(f.Type)) + '\x1f' +
             std::to_string(f.Size) + '\x1e';
    return s;
}

std::string Key(const std::string& name) {
    return core::UpperCase(name);
}

} // namespace

struct LocalSql::Impl {
    struct Entry {
        std::string name;
        DataSet* ds = nullptr;
        std::string signature;
        // While this is false, the next Sync drops and creates the table.
        bool declared = false;
    };
    // Members are destroyed in reverse order, so entries is already gone when this database
    // closes. Disconnect can run at that point and must not look into the map.
    Database db{":memory:"};
    std::map<std::string, Entry> entries; // by upper-case name

    Entry* Find(const std::string& name) {
        auto it = entries.find(Key(name));
        return it == entries.end() ? nullptr : &it->second;
    }
};

namespace {

// Keeps the name instead of a pointer to the entry, because the entry can be erased or given
// another dataset while SQLite still holds this object.
struct VTab : sqlite3_vtab {
    LocalSql::Impl* impl = nullptr;
    std::string name;
};

// One scan over a dataset. Filter fixes the row count and the field types, and i is the zero-based
// position among the stored rows.
struct Cursor : sqlite3_vtab_cursor {
    const DataSet* ds = nullptr;
    std::size_t rows = 0;
    std::vector<FieldType> types;
    std::size_t i = 0;
};

// SQLite releases zErrMsg with sqlite3_free, so the text must come from its own allocator and an
// earlier message is freed first. The "%s" keeps percent signs in the message from being read as
// formats.
void SetError(sqlite3_vtab* tab, const std::string& msg) {
    sqlite3_free(tab->zErrMsg);
    tab->zErrMsg = sqlite3_mprintf("%s", msg.c_str());
}

int Connect(sqlite3* db, void* aux, int argc, const char* const* argv, sqlite3_vtab** out,
            char** err) {
    auto* impl = static_cast<LocalSql::Impl*>(aux);
    // SQLite passes the module, database and table names as argv[0] to argv[2].
    if (argc < 3) {
        *err = sqlite3_mprintf("no table name");
        return SQLITE_ERROR;
    }
    LocalSql::Impl::Entry* e = impl->Find(argv[2]);
    if (!e) {
        *err = sqlite3_mprintf("no dataset registered as %s", argv[2]);
        return SQLITE_ERROR;
    }
    std::string decl = "CREATE TABLE x(";
    const auto& defs = e->ds->FieldDefs();
    for (std::size_t i = 0; i < defs.size(); ++i) {
        if (i)
            decl += ", ";
        decl += QuoteAny(defs[i].Name) + " " + DeclaredType(defs[i].Type, defs[i].Size);
        // Comparing and sorting these columns in SQL uses the BG collation unless the query names
        // another.
        if (defs[i].Type == FieldType::String || defs[i].Type == FieldType::Memo)
            decl += " COLLATE BG";
    }
    // A table needs at least one column, so a dataset without fields gets a placeholder, which
    // Column answers with null.
    if (defs.empty())
        decl += "\"_\"";
    decl += ")";
    const int rc = sqlite3_declare_vtab(db, decl.c_str());
    if (rc != SQLITE_OK) {
        *err = sqlite3_mprintf("%s", sqlite3_errmsg(db));
        return rc;
    }
    // The parentheses also zero the SQLite base part, so zErrMsg starts as null.
    auto* tab = new VTab();
    tab->impl = impl;
    tab->name = e->name;
    *out = tab;
    return SQLITE_OK;
}

int Disconnect(sqlite3_vtab* tab) {
    delete static_cast<VTab*>(tab);
    return SQLITE_OK;
}

// Claims no constraint, so SQLite tests the WHERE conditions itself and each scan reads all rows.
// The row count only helps it order joins. A closed dataset counts as 0 rows here, and the error
// comes from Filter.
int BestIndex(sqlite3_vtab* tab, sqlite3_index_info* info) {
    auto* t = static_cast<VTab*>(tab);
    LocalSql::Impl::Entry* e = t->impl->Find(t->name);
    const double rows = e && e->ds->Active() ? e->ds->StoredRowCount() : 0;
    info->estimatedRows = static_cast<sqlite3_int64>(rows);
    info->estimatedCost = rows + 1;
    return SQLITE_OK;
}

int Open(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
    *out = new Cursor();
    return SQLITE_OK;
}

int CloseCursor(sqlite3_vtab_cursor* c) {
    delete static_cast<Cursor*>(c);
    return SQLITE_OK;
}

// Reads the dataset's stored rows in insertion order, as many as it holds now.
int Filter(sqlite3_vtab_cursor* c, int, const char*, int, sqlite3_value**) {
    auto* cur = static_cast<Cursor*>(c);
    auto* tab = static_cast<VTab*>(c->pVtab);
    LocalSql::Impl::Entry* e = tab->impl->Find(tab->name);
    // SQLite may call Filter again on the same cursor, for example for the inner table of a join,
    // so the old scan is cleared first. After an error the cursor then stands at its end.
    cur->ds = nullptr;
    cur->rows = 0;
    cur->i = 0;
    if (!e) {
        SetError(c->pVtab, "Таблицата " + tab->name + " не е регистрирана");
        return SQLITE_ERROR;
    }
    if (!e->ds->Active()) {
        SetError(c->pVtab, "Таблицата " + tab->name + " не е отворена");
        return SQLITE_ERROR;
    }
    cur->types.clear();
    for (const auto& f : e->ds->FieldDefs())
        cur->types.push_back(f.Type);
    cur->ds = e->ds;
    cur->rows = static_cast<std::size_t>(e->ds->StoredRowCount());
    return SQLITE_OK;
}

int Next(sqlite3_vtab_cursor* c) {
    ++static_cast<Cursor*>(c)->i;
    return SQLITE_OK;
}

int Eof(sqlite3_vtab_cursor* c) {
    auto* cur = static_cast<Cursor*>(c);
    return cur->i >= cur->rows;
}

void ResultText(sqlite3_context* ctx, const std::string& s) {
    // SQLITE_TRANSIENT makes SQLite copy the text, which belongs to a local value of Column and is
    // gone when that returns.
    sqlite3_result_text64(ctx, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int Column(sqlite3_vtab_cursor* c, sqlite3_context* ctx, int col) {
    auto* cur = static_cast<Cursor*>(c);
    if (!cur->ds || col < 0 || static_cast<std::size_t>(col) >= cur->types.size()) {
        sqlite3_result_null(ctx);
        return SQLITE_OK;
    }
    const Value v = cur->ds->StoredValue(static_cast<int>(cur->i), col);
    // A value whose kind suits the field goes to SQLite directly. One that does not, such as an
    // integer in a String field, leaves the switch and is converted by ToStoredValue below.
    switch (v.kind()) {
    case Value::Kind::Null:
        sqlite3_result_null(ctx);
        return SQLITE_OK;
    case Value::Kind::Int:
        if (cur->types[col] != FieldType::String && cur->types[col] != FieldType::Memo) {
            sqlite3_result_int64(ctx, std::get<std::int64_t>(v.variant()));
            return SQLITE_OK;
        }
        break;
    case Value::Kind::Float:
        if (cur->types[col] == FieldType::Float || cur->types[col] == FieldType::Currency) {
            sqlite3_result_double(ctx, std::get<double>(v.variant()));
            return SQLITE_OK;
        }
        break;
    case Value::Kind::Text:
        if (cur->types[col] == FieldType::String || cur->types[col] == FieldType::Memo) {
            ResultText(ctx, std::get<std::string>(v.variant()));
            return SQLITE_OK;
        }
        break;
    default:
        break;
    }
    // An exception must not travel through SQLite's C code, so it becomes an error of the running
    // statement.
    try {
        const Value s = ToStoredValue(v, cur->types[col]);
        switch (s.kind()) {
        case Value::Kind::Int:
            sqlite3_result_int64(ctx, std::get<std::int64_t>(s.variant()));
            break;
        case Value::Kind::Float:
            sqlite3_result_double(ctx, std::get<double>(s.variant()));
            break;
        case Value::Kind::Text:
            ResultText(ctx, std::get<std::string>(s.variant()));
            break;
        case Value::Kind::Bytes: {
            const auto& b = std::get<Bytes>(s.variant());
            sqlite3_result_blob64(ctx, b.data(), b.size(), SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_result_null(ctx);
            break;
        }
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
    return SQLITE_OK;
}

// The first row has rowid 1. It is a position in the scan, not a lasting key of the row.
int RowId(sqlite3_vtab_cursor* c, sqlite3_int64* out) {
    *out = static_cast<sqlite3_int64>(static_cast<Cursor*>(c)->i) + 1;
    return SQLITE_OK;
}

// Creating and connecting share one function, as do disconnecting and destroying, because the
// module stores nothing of its own. The null xUpdate makes the tables read-only in SQL.
const sqlite3_module kDataSetModule = {
    /* iVersion */ 0,
    /* xCreate */ Connect,
    /* xConnect */ Connect,
    /* xBestIndex */ BestIndex,
    /* xDisconnect */ Disconnect,
    /* xDestroy */ Disconnect,
    /* xOpen */ Open,
    /* xClose */ CloseCursor,
    /* xFilter */ Filter,
    /* xNext */ Next,
    /* xEof */ Eof,
    /* xColumn */ Column,
    /* xRowid */ RowId,
    /* xUpdate */ nullptr,
    /* xBegin */ nullptr,
    /* xSync */ nullptr,
    /* xCommit */ nullptr,
    /* xRollback */ nullptr,
    /* xFindFunction */ nullptr,
    /* xRename */ nullptr,
    /* xSavepoint */ nullptr,
    /* xRelease */ nullptr,
    /* xRollbackTo */ nullptr,
    /* xShadowName */ nullptr,
};

} // namespace

LocalSql::LocalSql() : d_(std::make_unique<Impl>()) {
    // The Impl reaches Connect as aux. It stays owned by d_, hence no destructor is passed.
    const int rc =
        sqlite3_create_module_v2(d_->db.Handle(), kModule, &kDataSetModule, d_.get(), nullptr);
    if (rc != SQLITE_OK)
        d_->db.Fail(rc, "");
}

LocalSql::~LocalSql() = default;

Database& LocalSql::Db() {
    return d_->db;
}

void LocalSql::Register(const std::string& name, DataSet& ds) {
    CheckIdentifier(name);
    // The table stays declared only if the new dataset has the same signature. The entry keeps the
    // spelling under which the name was first registered.
    if (Impl::Entry* e = d_->Find(name)) {
        e->ds = &ds;
        e->declared = e->declared && e->signature == Signature(ds);
        return;
    }
    Impl::Entry e;
    e.name = name;
    e.ds = &ds;
    d_->entries[Key(name)] = std::move(e);
}

void LocalSql::Unregister(const std::string& name) {
    Impl::Entry* e = d_->Find(name);
    if (!e)
        return;
    if (e->declared) {
        // A cached statement may still use the table and block the drop.
        d_->db.ClearStatementCache();
        d_->db.ExecuteScript("DROP TABLE IF EXISTS main." + QuoteIdentifier(e->name));
    }
    // Erased last, because e points into the map.
    d_->entries.erase(Key(name));
}

bool LocalSql::IsRegistered(const std::string& name) const {
    return d_->entries.count(Key(name)) > 0;
}

void LocalSql::Sync() {
    for (auto& [key, e] : d_->entries) {
        const std::string sig = Signature(*e.ds);
        // Skipping unchanged tables also spares the statement cache, so repeated queries can reuse
        // their statements.
        if (e.declared && sig == e.signature)
            continue;
        d_->db.ClearStatementCache();
        const std::string table = "main." + QuoteIdentifier(e.name);
        d_->db.ExecuteScript("DROP TABLE IF EXISTS " + table);
        e.signature = sig;
        // This runs Connect, which finds the entry by the table name, so the entry must already be
        // in the map.
        d_->db.ExecuteScript("CREATE VIRTUAL TABLE " + table + " USING " + kModule);
        e.declared = true;
    }
}

} // namespace data
