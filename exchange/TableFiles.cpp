// Table copies between the workstation's work tables and folder table files, attached to the
// work session's connection for the time of one operation.
#include "exchange/TableFiles.h"

#include <filesystem>
#include <vector>

#include "common/WorkSession.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/MessageDialog.h"

namespace exchange {

using namespace common;

namespace {

// Where a table lives: a schema of the local connection, or a file attached under a schema.
struct Place {
    std::string Schema;
    std::string Table;
    std::string File; // not empty for a folder table
    std::string Qualified() const {
        return data::QuoteIdentifier(Schema) + "." + data::QuoteIdentifier(Table);
    }
};

data::Session& LocalData() {
    return WorkSession();
}

// "Mat.DB" -> "Mat", checked as an identifier.
std::string TableStem(const std::string& name) {
    const std::string file = core::ExtractFileName(name);
    const std::size_t dot = file.rfind('.');
    std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
    data::CheckIdentifier(stem);
    return stem;
}

std::string FolderFile(const std::string& folder, const std::string& name) {
    const std::string file = core::ExtractFileName(name);
    return core::IncludeTrailingPathDelimiter(folder) +
           (core::ExtractFileExt(file).empty() ? file + ".DB" : file);
}

Place Resolve(data::Session* session, const std::string& database, const std::string& table,
              const char* attachAs) {
    Place p;
    p.Table = TableStem(table);
    if (const auto alias = data::Session::FindAlias(database)) {
        // Only the workstation's work tables are here; the firm's are read through the server.
        if (!data::Session::IsTempAlias(*alias))
            throw core::Error("Таблиците на " + *alias + " не са на работната станция");
        p.Schema = session->SchemaName(*alias);
    } else {
        p.File = FolderFile(database, table);
        p.Schema = attachAs;
    }
    return p;
}

// Attaches the folder tables for the life of the object (journal in one file, no WAL files
// left beside the table).
class Attached {
public:
    Attached(data::Database& db, std::vector<Place*> places) : db_(db) {
        for (Place* p : places) {
            if (p->File.empty())
                continue;
            db_.Attach(p->File, p->Schema);
            schemas_.push_back(p->Schema);
            db_.ExecuteScript("PRAGMA " + data::QuoteIdentifier(p->Schema) +
                              ".journal_mode=DELETE");
        }
    }
    ~Attached() {
        for (const auto& s : schemas_) {
            try {
                db_.Detach(s);
            } catch (const std::exception&) {
            }
        }
    }
    Attached(const Attached&) = delete;
    Attached& operator=(const Attached&) = delete;

private:
    data::Database& db_;
    std::vector<std::string> schemas_;
};

std::string MasterSql(data::Database& db, const Place& p) {
    const data::Value sql = db.QueryValue("SELECT sql FROM " + data::QuoteIdentifier(p.Schema) +
                                              ".sqlite_master WHERE type = 'table' AND "
                                              "name = ? COLLATE NOCASE",
                                          {p.Table});
    if (sql.IsNull())
        throw core::Error("Липсва таблицата " + p.Table);
    return sql.AsString();
}

// The target gets the source's column definitions and its indexes.
void CopyStructure(data::Database& db, const Place& src, const Place& dst) {
    const std::string sql = MasterSql(db, src);
    const std::size_t open = sql.find('(');
    if (open == std::string::npos)
        throw core::Error("Непознат строеж на таблицата " + src.Table);
    db.Execute("CREATE TABLE " + dst.Qualified() + " " + sql.substr(open));
    std::vector<std::pair<std::string, bool>> indexes;
    {
        auto st = db.Prepare("SELECT name, \"unique\" FROM pragma_index_list(?, ?) "
                             "WHERE origin = 'c' ORDER BY seq");
        st.Bind({data::Value(src.Table), data::Value(src.Schema)});
        while (st.Step())
            indexes.emplace_back(st.ColumnText(0), st.ColumnInt(1) != 0);
    }
    for (const auto& [name, unique] : indexes) {
        std::string cols;
        auto st = db.Prepare("SELECT name FROM pragma_index_info(?, ?) ORDER BY seqno");
        st.Bind({data::Value(name), data::Value(src.Schema)});
        while (st.Step())
            cols += (cols.empty() ? "" : ", ") + data::QuoteIdentifier(st.ColumnText(0));
        if (cols.empty())
            continue;
        const std::string indexName = dst.Table + "_" + name;
        db.Execute(std::string("CREATE ") + (unique ? "UNIQUE " : "") + "INDEX " +
                   data::QuoteIdentifier(dst.Schema) + "." + data::QuoteIdentifier(indexName) +
                   " ON " + data::QuoteIdentifier(dst.Table) + " (" + cols + ")");
    }
}

bool Exists(data::Database& db, const Place& p) {
    return db.TableExists(p.Schema, p.Table);
}

} // namespace

namespace {

void CopyTable(const std::string& SrcDir, const std::string& SrcName, const std::string& DstDir,
               const std::string& DstName, const std::string& condition) {
    data::Session& s = LocalData();
    Place src = Resolve(&s, SrcDir, SrcName, "pelva_copy_src");
    Place dst = Resolve(&s, DstDir, DstName, "pelva_copy_dst");
    if (!src.File.empty() && !core::FileExists(src.File))
        throw core::Error("Липсва файлът " + src.File);
    if (!dst.File.empty() && core::FileExists(dst.File))
        throw core::Error("Файлът " + dst.File + " вече съществува");
    Attached files(s.Db(), {&src, &dst});
    if (!Exists(s.Db(), src))
        throw core::Error("Липсва таблицата " + src.Table);
    if (Exists(s.Db(), dst))
        throw core::Error("Таблицата " + dst.Table + " вече съществува");
    data::Transaction tr(s.Db());
    CopyStructure(s.Db(), src, dst);
    s.Db().Execute("INSERT INTO " + dst.Qualified() + " SELECT * FROM " + src.Qualified() +
                   (condition.empty() ? "" : " WHERE " + condition));
    tr.Commit();
}

} // namespace

bool CopyBdeTable(const std::string& SrcDir, const std::string& SrcName, const std::string& DstDir,
                  const std::string& DstName) {
    try {
        CopyTable(SrcDir, SrcName, DstDir, DstName, "");
    } catch (const std::exception& e) {
        throw core::Error("Грешка при копиране на " + SrcDir + SrcName + " в " + DstDir + DstName +
                          "\r\n\"" + e.what() + "\"");
    }
    return true;
}

void CopyBdeTableRows(const std::string& SrcDir, const std::string& SrcName,
                      const std::string& DstDir, const std::string& DstName,
                      const std::string& Condition) {
    CopyTable(SrcDir, SrcName, DstDir, DstName, Condition);
}

bool DeleteBdeTable(const std::string& DatabaseName, const std::string& TableName) {
    try {
        data::Session* s = &LocalData();
        const Place p = Resolve(s, DatabaseName, TableName, "pelva_delete");
        if (!p.File.empty()) {
            if (core::FileExists(p.File))
                std::filesystem::remove(p.File);
        } else if (Exists(s->Db(), p)) {
            s->Db().Execute("DROP TABLE " + p.Qualified());
        }
        return true;
    } catch (const std::exception& e) {
        ui::ShowMessageDialog("Грешка при изтриване на " + DatabaseName + TableName + "\r\n\"" +
                                  e.what() + "\"",
                              ui::mtError, "PELVA '98", {ui::mbOK});
        return false;
    }
}

bool RecreateTable(const std::string& TableName, const std::string& DatabaseName,
                   const std::string& FieldList) {
    try {
        data::Session& s = LocalData();
        Place p = Resolve(&s, DatabaseName, TableName, "pelva_recreate");
        Attached files(s.Db(), {&p});
        try {
            s.Db().Execute("DROP TABLE " + p.Qualified());
        } catch (const std::exception&) {
        }
        s.Db().Execute("CREATE TABLE " + p.Qualified() + "\r\n(\r\n" + FieldList + "\r\n)");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool BdeTableExists(const std::string& DatabaseName, const std::string& TableName) {
    data::Session* s = &LocalData();
    const Place p = Resolve(s, DatabaseName, TableName, "pelva_exists");
    if (!p.File.empty()) {
        if (!core::FileExists(p.File))
            return false;
        data::DatabaseOptions o;
        o.Create = false;
        o.ReadOnly = true;
        data::Database db(p.File, o);
        return db.TableExists("main", p.Table);
    }
    return Exists(s->Db(), p);
}

namespace {

void WriteTable(const std::string& fileName, const std::string& table, data::DataSet& rows,
                const std::string& indexSpec) {
    data::DatabaseOptions o;
    o.Wal = false;
    data::Database db(fileName, o);
    const data::IndexDef key = data::ParseIndexSpec(indexSpec);
    std::string cols, marks;
    std::vector<data::FieldType> types;
    for (int i = 0; i < rows.FieldCount(); ++i) {
        const data::Field& f = rows.Fields(i);
        cols += (i ? ",\n    " : "    ") + data::QuoteIdentifier(f.FieldName()) + " " +
                data::DeclaredType(f.DataType(), f.Size());
        marks += i ? ", ?" : "?";
        types.push_back(f.DataType());
    }
    std::string keyCols;
    for (const auto& name : core::Split(key.Fields, ';'))
        if (!core::Trim(name).empty())
            keyCols += (keyCols.empty() ? "" : ", ") + data::QuoteIdentifier(core::Trim(name));
    if (!keyCols.empty() && key.Primary)
        cols += ",\n    PRIMARY KEY (" + keyCols + ")";
    data::Transaction tr(db);
    db.Execute("CREATE TABLE " + data::QuoteIdentifier(table) + " (\n" + cols + "\n)");
    if (!keyCols.empty() && !key.Primary && key.Unique)
        db.Execute("CREATE UNIQUE INDEX " + data::QuoteIdentifier(table + "_Key") + " ON " +
                   data::QuoteIdentifier(table) + " (" + keyCols + ")");
    const std::string insert =
        "INSERT INTO " + data::QuoteIdentifier(table) + " VALUES (" + marks + ")";
    for (rows.First(); !rows.Eof(); rows.Next()) {
        std::vector<data::Value> values;
        for (int i = 0; i < rows.FieldCount(); ++i)
            values.push_back(data::ToStoredValue(rows.Fields(i).AsValue(), types[i]));
        db.Execute(insert, values);
    }
    tr.Commit();
}

} // namespace

void WriteTableFile(const std::string& fileName, data::DataSet& rows,
                    const std::string& indexSpec) {
    const std::string table = TableStem(fileName);
    if (core::FileExists(fileName))
        throw core::Error("Файлът " + fileName + " вече съществува");
    try {
        WriteTable(fileName, table, rows, indexSpec);
    } catch (...) {
        std::error_code ec;
        std::filesystem::remove(fileName, ec); // no half-written table is left behind
        throw;
    }
}

} // namespace exchange
