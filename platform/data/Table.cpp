// Stored tables: reading, write-through edits matched on the row as read, structure changes.
#include "platform/data/Table.h"

#include <algorithm>
#include <map>

#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace data {

namespace {

constexpr const char* kIndexSeparator = "__"; // "<table>__<index>" names stored indexes

bool IsText(FieldType t) {
    return t == FieldType::String || t == FieldType::Memo;
}

std::string ColumnList(const std::vector<FieldDef>& cols) {
    std::string s;
    for (std::size_t i = 0; i < cols.size(); ++i)
        s += (i ? ", " : "") + QuoteIdentifier(cols[i].Name);
    return s;
}

std::vector<std::string> SplitFields(const std::string& fields) {
    std::vector<std::string> out;
    for (auto& f : core::Split(fields, ';')) {
        const std::string t = core::Trim(f);
        if (!t.empty())
            out.push_back(t);
    }
    return out;
}

const FieldDef* FindDef(const std::vector<FieldDef>& defs, const std::string& name) {
    for (const auto& d : defs)
        if (core::SameText(d.Name, name))
            return &d;
    return nullptr;
}

// Turns an index definition into the column list of an SQL index or primary key. The flags belong
// to the whole index: with Descending and CaseInsensitive set, "Name;No" over a text and an
// integer field gives Name COLLATE BG_NOCASE DESC, No DESC, with the names quoted. An unknown
// field or an empty list throws, so no half-built SQL leaves here.
std::string IndexColumns(const IndexDef& idx, const std::vector<FieldDef>& defs) {
    std::string s;
    for (const auto& f : SplitFields(idx.Fields)) {
        const FieldDef* d = FindDef(defs, f);
        if (!d)
            throw core::Error("Индексът " + idx.Name + " е по непознато поле " + f);
        if (!s.empty())
            s += ", ";
        s += QuoteIdentifier(d->Name);
        if (idx.CaseInsensitive && IsText(d->Type))
            s += " COLLATE BG_NOCASE";
        if (idx.Descending)
            s += " DESC";
    }
    if (s.empty())
        throw core::Error("Индексът " + idx.Name + " няма полета");
    return s;
}

} // namespace

// The session is held by pointer and not owned; it must outlive the table.
Table::Table(Session& session) : session_(&session) {}

Table::Table(Session& session, const std::string& alias, const std::string& tableName)
    : session_(&session) {
    SetDatabaseName(alias);
    SetTableName(tableName);
}

Table::~Table() = default;

void Table::CheckClosed(const char* what) const {
    if (Active())
        throw core::Error(std::string("Таблицата ") + Display() + " е отворена: " + what +
                          " е възможно само при затворена таблица");
}

void Table::SetDatabaseName(const std::string& alias) {
    CheckClosed("смяна на базата");
    alias_ = Session::CheckAlias(alias);
}

void Table::SetTableName(const std::string& name) {
    CheckClosed("смяна на името");
    name_ = name;
}

std::string Table::Qualified() const {
    if (alias_.empty())
        throw core::Error("Няма зададена база данни за таблицата " + name_);
    return session_->QualifiedName(alias_, name_);
}

// For messages only: "Temp.Orders", or plain "Orders" while no alias is set, where Qualified would
// throw.
std::string Table::Display() const {
    return alias_.empty() ? name_ : alias_ + "." + name_;
}

bool Table::Exists() {
    Qualified(); // checks alias and name
    return session_->TableExists(alias_, name_);
}

std::vector<FieldDef> Table::ReadFieldDefs(Session& session, const std::string& alias,
                                           const std::string& table) {
    CheckIdentifier(table);
    std::vector<FieldDef> defs;
    auto st = session.Db().Prepare(
        "SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info(?, ?) ORDER BY cid");
    st.Bind(1, Value(table));
    st.Bind(2, Value(session.SchemaName(alias)));
    while (st.Step()) {
        FieldDef d;
        d.Name = st.ColumnText(0);
        d.Type = FieldTypeFromDeclared(st.ColumnText(1), &d.Size);
        if (d.Type == FieldType::Unknown) {
            d.Type = FieldType::String; // a column without a type holds what it is given
            d.Size = 255;
        }
        // A column the store fills by its default is not required of the dataset.
        d.Required = st.ColumnInt(2) != 0 && st.ColumnIsNull(3);
        defs.push_back(std::move(d));
    }
    return defs;
}

std::vector<IndexDef> Table::ReadIndexDefs(Session& session, const std::string& alias,
                                           const std::string& table) {
    CheckIdentifier(table);
    const std::string schema = session.SchemaName(alias);
    Database& db = session.Db();
    std::vector<IndexDef> out;
    struct Listed {
        std::string name;
        bool unique;
        std::string origin;
    };
    std::vector<Listed> listed;
    {
        auto st = db.Prepare("SELECT name, \"unique\", origin FROM pragma_index_list(?, ?)");
        st.Bind(1, Value(table));
        st.Bind(2, Value(schema));
        while (st.Step())
            listed.push_back({st.ColumnText(0), st.ColumnInt(1) != 0, st.ColumnText(2)});
    }
    bool hasPk = false;
    for (const auto& l : listed) {
        IndexDef idx;
        idx.Unique = l.unique;
        idx.Primary = l.origin == "pk";
        hasPk = hasPk || idx.Primary;
        bool expression = false, first = true;
        // index_xinfo is asked rather than index_info because it also tells direction and
        // collation; key = 1 drops the extra columns SQLite stores to reach the row.
        auto st = db.Prepare("SELECT name, \"desc\", coll FROM pragma_index_xinfo(?, ?) "
                             "WHERE key = 1 ORDER BY seqno");
        st.Bind(1, Value(l.name));
        st.Bind(2, Value(schema));
        while (st.Step()) {
            // A null name means the index is on an expression or the rowid, which a list of field
            // names cannot express; such an index is left out of the result.
            if (st.ColumnIsNull(0)) {
                expression = true;
                break;
            }
            idx.Fields += (idx.Fields.empty() ? "" : ";") + st.ColumnText(0);
            // A definition has one case flag and one direction for the whole index, so the first
            // key column decides both.
            if (first) {
                const std::string coll = core::UpperCase(st.ColumnText(2));
                idx.CaseInsensitive = coll == "BG_NOCASE" || coll == "NOCASE";
                idx.Descending = st.ColumnInt(1) != 0;
                first = false;
            }
        }
        if (expression || idx.Fields.empty())
            continue;
        if (idx.Primary) {
            idx.Name = "Primary";
        } else {
            // Takes the name back out of its stored form: "Orders__ByName" has the separator at 6
            // and gives "ByName" from 8. A name without a separator, or with nothing after it, is
            // kept whole.
            const auto sep = l.name.find(kIndexSeparator);
            idx.Name = sep != std::string::npos && sep + 2 < l.name.size() ? l.name.substr(sep + 2)
                                                                           : l.name;
        }
        out.push_back(std::move(idx));
    }
    if (!hasPk) {
        // An INTEGER PRIMARY KEY is the rowid and has no index of its own.
        IndexDef pk;
        // pk is the column's place in the key, counted from 1, so a key over several columns keeps
        // its own order and not that of the columns.
        auto st = db.Prepare("SELECT name FROM pragma_table_info(?, ?) WHERE pk > 0 ORDER BY pk");
        st.Bind(1, Value(table));
        st.Bind(2, Value(schema));
        while (st.Step())
            pk.Fields += (pk.Fields.empty() ? "" : ";") + st.ColumnText(0);
        if (!pk.Fields.empty()) {
            pk.Name = "Primary";
            pk.Primary = pk.Unique = true;
            out.insert(out.begin(), std::move(pk));
        }
    }
    // The key index comes first, as on the old platform.
    std::stable_partition(out.begin(), out.end(), [](const IndexDef& i) { return i.Primary; });
    return out;
}

void Table::UpdateDefs() {
    CheckClosed("четене на структурата");
    if (!Exists())
        throw core::Error("Таблицата " + Display() + " не съществува");
    FieldDefs() = ReadFieldDefs(*session_, alias_, name_);
    IndexDefs() = ReadIndexDefs(*session_, alias_, name_);
}

void Table::DoOpen() {
    if (!Exists())
        throw core::Error("Таблицата " + Display() + " не съществува");
    // columns_ is a copy apart from FieldDefs: changes made there while the table is open do not
    // shift the values in rows or SQL.
    columns_ = ReadFieldDefs(*session_, alias_, name_);
    FieldDefs() = columns_;
    IndexDefs() = ReadIndexDefs(*session_, alias_, name_);
    if (columns_.empty())
        return;
    auto st = session_->Db().Prepare("SELECT " + ColumnList(columns_) + " FROM " + Qualified() +
                                     " ORDER BY rowid");
    const int n = static_cast<int>(columns_.size());
    while (st.Step()) {
        Row row(columns_.size());
        for (int i = 0; i < n; ++i)
            row[i] = st.ColumnValue(i, columns_[i].Type);
        AppendLoadedRow(std::move(row));
    }
}

void Table::DoClose() {
    columns_.clear();
}

// The rowid of a stored row equal to `row` as it was read; identical rows are interchangeable.
// -1 when no stored row matches any more (changed or deleted by another user).
std::int64_t Table::FindRowId(const Row& row) {
    // Builds one condition per column of the row as read. Placeholders are numbered by the values
    // bound, not by column: for 5, null, 'x' the text is a = ?1 AND b IS NULL AND c = ?2. Nulls
    // need IS NULL, since = does not hold for them in SQL.
    std::string where;
    std::vector<Value> params;
    for (std::size_t i = 0; i < columns_.size() && i < row.size(); ++i) {
        const std::string c = QuoteIdentifier(columns_[i].Name);
        if (!where.empty())
            where += " AND ";
        const Value& v = row[i];
        if (v.IsNull()) {
            where += c + " IS NULL";
            continue;
        }
        params.push_back(ToStoredValue(v, columns_[i].Type));
        const std::string p = "?" + std::to_string(params.size());
        switch (columns_[i].Type) {
        // The numbered placeholder lets one bound value serve both tests. An amount matches within
        // half a unit of the fourth decimal: 12.34004 is taken as 12.34, 12.3401 is not.
        case FieldType::Currency:
            where += "(" + c + " = " + p + " OR abs(" + c + " - " + p + ") < 0.00005)";
            break;
        // Two texts of the same moment match though spelled differently, as 10:30 and 10:30:00
        // give the same julianday. The plain comparison also covers values julianday cannot read.
        case FieldType::Date:
        case FieldType::DateTime:
        case FieldType::Time:
            where += "(" + c + " = " + p + " OR julianday(" + c + ") = julianday(" + p + "))";
            break;
        default:
            where += c + " = " + p;
            break;
        }
    }
    auto st = session_->Db().Prepare("SELECT rowid FROM " + Qualified() +
                                     (where.empty() ? "" : " WHERE " + where) + " LIMIT 1");
    st.Bind(params);
    const std::int64_t id = st.Step() ? st.ColumnInt(0) : -1;
    st.Reset();
    return id;
}

// Replaces the posted values by what the store holds, with defaults filled in and values
// converted, because the next edit of this row searches by them. When the rowid finds nothing, the
// row stays as posted.
void Table::ReadBack(Row& row, std::int64_t rowid) {
    auto st = session_->Db().Prepare("SELECT " + ColumnList(columns_) + " FROM " + Qualified() +
                                     " WHERE rowid = ?");
    st.Bind(1, Value(rowid));
    if (!st.Step())
        return;
    row.resize(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i)
        row[i] = st.ColumnValue(static_cast<int>(i), columns_[i].Type);
    st.Reset();
}

namespace {
[[noreturn]] void ChangedByOther(const std::string& table) {
    throw core::Error("Записът в таблицата " + table +
                      " е променен или изтрит от друг потребител. Отворете таблицата отново.");
}
} // namespace

void Table::DoPost(Row& row, bool inserting, const Row* before) {
    Database& db = session_->Db();
    // Immediate takes SQLite's write lock at the start, so no other connection can change the
    // table between the search or the MAX below and the write.
    Transaction tx(db, Transaction::Mode::Immediate);
    row.resize(columns_.size());
    std::int64_t rowid = -1;
    if (inserting) {
        // An AutoInc column left null gets the highest stored number plus one: after 41 comes 42,
        // and an empty table starts at 1 through the COALESCE. A number given by the caller is
        // kept.
        for (std::size_t i = 0; i < columns_.size(); ++i)
            if (columns_[i].Type == FieldType::AutoInc && row[i].IsNull()) {
                const std::int64_t next =
                    db.QueryValue("SELECT COALESCE(MAX(" + QuoteIdentifier(columns_[i].Name) +
                                  "), 0) + 1 FROM " + Qualified())
                        .AsLargeInt();
                row[i] = next;
            }
        // Null columns are left out so that their declared defaults apply.
        std::string cols, marks;
        std::vector<Value> params;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (row[i].IsNull())
                continue;
            cols += (cols.empty() ? "" : ", ") + QuoteIdentifier(columns_[i].Name);
            marks += marks.empty() ? "?" : ", ?";
            params.push_back(ToStoredValue(row[i], columns_[i].Type));
        }
        // With all values null there is no column to name, and SQL takes no empty column list;
        // DEFAULT VALUES inserts such a row.
        db.Execute(cols.empty()
                       ? "INSERT INTO " + Qualified() + " DEFAULT VALUES"
                       : "INSERT INTO " + Qualified() + " (" + cols + ") VALUES (" + marks + ")",
                   params);
        rowid = db.LastInsertRowId();
    } else {
        rowid = before ? FindRowId(*before) : -1;
        if (rowid < 0)
            ChangedByOther(Display());
        std::string sets;
        std::vector<Value> params;
        // All columns are set, nulls included, so that clearing a field reaches the store; an
        // insert leaves nulls out instead.
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            sets += (sets.empty() ? "" : ", ") + QuoteIdentifier(columns_[i].Name) + " = ?";
            params.push_back(ToStoredValue(row[i], columns_[i].Type));
        }
        params.emplace_back(rowid);
        if (!sets.empty())
            db.Execute("UPDATE " + Qualified() + " SET " + sets + " WHERE rowid = ?", params);
    }
    ReadBack(row, rowid);
    tx.Commit();
}

void Table::DoDelete(const Row& row) {
    Database& db = session_->Db();
    Transaction tx(db, Transaction::Mode::Immediate);
    const std::int64_t rowid = FindRowId(row);
    if (rowid < 0)
        ChangedByOther(Display());
    db.Execute("DELETE FROM " + Qualified() + " WHERE rowid = ?", {Value(rowid)});
    tx.Commit();
}

void Table::DoEmpty() {
    session_->Db().Execute("DELETE FROM " + Qualified());
}

// Field names are looked up in FieldDefs(), which must describe `table` at the time of the call.
void Table::CreateIndexes(const std::string& table, const std::vector<IndexDef>& indexes) {
    Database& db = session_->Db();
    const std::string schema = QuoteIdentifier(session_->SchemaName(alias_));
    for (const auto& idx : indexes) {
        if (idx.Primary)
            continue;
        CheckIdentifier(idx.Name);
        db.ExecuteScript(std::string("CREATE ") + (idx.Unique ? "UNIQUE " : "") + "INDEX " +
                         schema + "." + QuoteIdentifier(table + kIndexSeparator + idx.Name) +
                         " ON " + QuoteIdentifier(table) + " (" + IndexColumns(idx, FieldDefs()) +
                         ")");
    }
}

void Table::CreateTable() {
    CheckClosed("създаване");
    const std::string qualified = Qualified();
    const auto& defs = FieldDefs();
    if (defs.empty())
        throw core::Error("Таблицата " + Display() + " няма полета");
    // The column text and the key are worked out before the transaction starts, so a wrong field
    // definition throws while the table of the same name still stands.
    std::string cols;
    for (const auto& d : defs) {
        if (std::count_if(defs.begin(), defs.end(),
                          [&](const FieldDef& x) { return core::SameText(x.Name, d.Name); }) > 1)
            throw core::Error("Полето " + d.Name + " е зададено два пъти");
        cols += (cols.empty() ? "" : ", ") + QuoteIdentifier(d.Name);
        const std::string type = DeclaredType(d.Type, d.Size);
        if (!type.empty())
            cols += " " + type;
        if (IsText(d.Type))
            cols += " COLLATE BG";
        if (d.Required)
            cols += " NOT NULL";
    }
    const auto& indexes = IndexDefs();
    const auto pk =
        std::find_if(indexes.begin(), indexes.end(), [](const IndexDef& i) { return i.Primary; });
    if (pk != indexes.end())
        cols += ", PRIMARY KEY (" + IndexColumns(*pk, defs) + ")";

    Database& db = session_->Db();
    // Dropping and creating are one transaction: other connections see the old table or the
    // finished new one with its indexes.
    Transaction tx(db, Transaction::Mode::Immediate);
    db.ExecuteScript("DROP TABLE IF EXISTS " + qualified);
    db.ExecuteScript("CREATE TABLE " + qualified + " (" + cols + ")");
    CreateIndexes(name_, indexes);
    tx.Commit();
}

void Table::DeleteTable() {
    CheckClosed("изтриване");
    if (!Exists())
        throw core::Error("Таблицата " + Display() + " не съществува");
    session_->Db().ExecuteScript("DROP TABLE " + Qualified());
}

void Table::EmptyTable() {
    if (Active())
        EmptyDataSet();
    else
        session_->Db().Execute("DELETE FROM " + Qualified());
}

void Table::RenameTable(const std::string& newName) {
    CheckClosed("преименуване");
    CheckIdentifier(newName);
    if (!Exists())
        throw core::Error("Таблицата " + Display() + " не съществува");
    Database& db = session_->Db();
    const std::string schema = QuoteIdentifier(session_->SchemaName(alias_));
    // Both are read while the indexes still stand, for they are dropped before the rename and
    // built again from these definitions.
    const auto indexes = ReadIndexDefs(*session_, alias_, name_);
    const auto defs = ReadFieldDefs(*session_, alias_, name_);
    Transaction tx(db, Transaction::Mode::Immediate);
    // Index names carry the table's name: they follow it.
    std::vector<std::string> old;
    {
        // Only indexes from CREATE INDEX are listed; SQLite refuses to drop those behind a key or
        // a UNIQUE constraint. The names are gathered first so that no listing is open during the
        // drops.
        auto st = db.Prepare("SELECT name FROM pragma_index_list(?, ?) WHERE origin = 'c'");
        st.Bind(1, Value(name_));
        st.Bind(2, Value(session_->SchemaName(alias_)));
        while (st.Step())
            old.push_back(st.ColumnText(0));
    }
    for (const auto& n : old)
        if (IsValidIdentifier(n))
            db.ExecuteScript("DROP INDEX " + schema + "." + QuoteIdentifier(n));
    db.ExecuteScript("ALTER TABLE " + Qualified() + " RENAME TO " + QuoteIdentifier(newName));
    const auto keep = FieldDefs();
    // CreateIndexes reads FieldDefs(), which on a closed table may be empty or hold the caller's
    // own edits. The stored fields take their place for the call, and the caller's come back on
    // success and on failure.
    FieldDefs() = defs;
    try {
        CreateIndexes(newName, indexes);
    } catch (...) {
        FieldDefs() = keep;
        throw;
    }
    FieldDefs() = keep;
    tx.Commit();
    // Changed only after the commit, so a rename that throws leaves this object on the old name.
    name_ = newName;
}

void Table::LockTable(std::int64_t maxWaitMs) {
    // The lock object is reused while it stands for the same lock file; after a rename or a new
    // alias the path differs and a new one is made.
    if (!lock_ || lock_->FilePath() != TableLock::LockFilePath(*session_, alias_, name_))
        lock_ = std::make_unique<TableLock>(*session_, alias_, name_);
    lock_->Lock(maxWaitMs);
    if (Active()) {
        Close();
        Open();
    }
}

void Table::UnlockTable() {
    if (!lock_ || !lock_->Locked())
        throw core::Error("Таблицата " + Display() + " не е заключена");
    lock_->Unlock();
}

bool Table::TableLocked() const {
    return lock_ && lock_->Locked();
}

} // namespace data
