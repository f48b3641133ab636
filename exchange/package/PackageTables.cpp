// The package's table files: made from the firm's structures, read by column name.
#include "exchange/package/PackageTables.h"

#include <filesystem>

#include "common/ServerAccess.h"
#include "exchange/TableFiles.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/Refusal.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/TableHelpers.h"

namespace exchange {

namespace {

// Creates, fills and reads the SQLite table files of a package. CreatePackageTables takes each
// layout from the server and writes an empty file, which AppendPackageRows then needs to find in
// place. Columns are matched by name against what the file itself declares, so a dataset and a
// file may differ in their columns. The readers open with the options built here, which neither
// create nor write a file, and ReadPackageTable and CheckPackageColumns turn database errors into
// the "damaged package" message.
data::DatabaseOptions PackageReadOptions() {
    data::DatabaseOptions o;
    o.Wal = false;
    o.Create = false;
    o.ReadOnly = true;
    o.ForeignKeys = false;
    return o;
}

[[noreturn]] void DamagedTable(const std::string& table) {
    throw core::Error("Пакетът е повреден: " + table + ".DB");
}

// The columns of the file's table, as the file spells them; empty when there is no table.
std::vector<std::string> PackageFileColumns(data::Database& db, const std::string& table) {
    std::vector<std::string> names;
    auto st = db.Prepare("SELECT name FROM pragma_table_info(?1)");
    st.Bind(1, data::Value(table));
    while (st.Step())
        names.push_back(st.ColumnText(0));
    return names;
}

// The result points into columns, so it is valid only while that vector lives unchanged. It
// carries the file's own spelling of the name.
const std::string* FindPackageColumn(const std::vector<std::string>& columns,
                                     const std::string& name) {
    for (const auto& c : columns)
        if (core::SameText(c, name))
            return &c;
    return nullptr;
}

// The columns of the file's table, refusing a file without the table or a required column.
std::vector<std::string> RequirePackageColumns(data::Database& db, const std::string& table,
                                               const std::vector<std::string>& required) {
    std::vector<std::string> present = PackageFileColumns(db, table);
    // No columns means no such table, which counts as damage; a missing column is reported by name
    // instead.
    if (present.empty())
        DamagedTable(table);
    for (const auto& name : required)
        if (!FindPackageColumn(present, name))
            throw core::RefusalError("Пакетът не съдържа колона " + name + " в " + table);
    return present;
}

// A file that is not there is no error, so a first export passes. One that exists but cannot be
// deleted stops the work.
void RemovePackageFile(const std::string& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (ec)
        throw core::Error("Файлът " + file + " не може да бъде изтрит");
}

} // namespace

// All five parts have the same type, so the compiler would not notice a swap; their order must
// stay that of PackageKey.
PackageKey PackageKeyOf(data::DataSet& ds) {
    return {ds.FieldByName("Godina").AsLargeInt(), ds.FieldByName("Mesec").AsLargeInt(),
            ds.FieldByName("NED").AsLargeInt(), ds.FieldByName("SAR1").AsLargeInt(),
            ds.FieldByName("SAR2").AsLargeInt()};
}

std::string PackageTableFile(const std::string& folder, const std::string& table) {
    return core::IncludeTrailingPathDelimiter(folder) + table + ".DB";
}

std::vector<std::string> PackageTableFileNames() {
    return {std::string(kPackageHeads) + ".DB", std::string(kPackageRows) + ".DB",
            std::string(kPackagePostings) + ".DB"};
}

std::unique_ptr<data::MemTable> PackageStructure(const std::string& structure) {
    // The name becomes part of the SQL text, so it is checked before the statement is built.
    data::CheckIdentifier(structure);
    std::unique_ptr<data::MemTable> layout;
    // The condition is never true: the query brings the columns and their types but no rows.
    if (!common::ServerSqlTable("SELECT * FROM DBStruct." + data::QuoteIdentifier(structure) +
                                    " WHERE 1 = 0",
                                {}, 1, layout) ||
        !layout)
        throw core::Error("Липсва шаблонът " + structure);
    return layout;
}

void CreatePackageTables(const std::string& folder, const std::string& rowsStructure,
                         bool localGroup) {
    const struct {
        const char* Table;
        std::string Structure;
        const char* Key;
    } tables[] = {{kPackagePostings, "Struct_VS", ""},
                  {kPackageRows, rowsStructure, ""},
                  {kPackageHeads, "Struct_VD", kPackageHeadKey}};
    for (const auto& t : tables) {
        // The layout is fetched before the old file is removed, so a missing structure throws
        // while this table's file is still there. Tables earlier in the list have been replaced by
        // then.
        auto layout = PackageStructure(t.Structure);
        if (localGroup && std::string(t.Table) == kPackageHeads) {
            // The definitions are copied before Close and put back, then the extra column goes
            // last and the dataset is built again with it.
            auto defs = layout->FieldDefs();
            layout->Close();
            layout->FieldDefs() = defs;
            layout->AddFieldDef("LocalGroupKey", data::FieldType::Integer);
            layout->CreateDataSet();
        }
        const std::string file = PackageTableFile(folder, t.Table);
        RemovePackageFile(file);
        WriteTableFile(file, *layout, t.Key);
    }
}

std::int64_t AppendPackageRows(const std::string& folder, const std::string& table,
                               data::DataSet& ds) {
    data::DatabaseOptions o;
    o.Wal = false;
    o.Create = false;
    data::Database db(PackageTableFile(folder, table), o);
    const std::vector<std::string> present = PackageFileColumns(db, table);
    // fields[k] is the dataset index for the k-th column of the INSERT. With dataset columns A, X,
    // B and file columns a, B it becomes {0, 2}, the column list a, B and the marks "?, ?".
    std::vector<int> fields;
    std::string columns, marks;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const std::string* name = FindPackageColumn(present, ds.Fields(i).FieldName());
        if (!name)
            continue;
        fields.push_back(i);
        columns += (columns.empty() ? "" : ", ") + data::QuoteIdentifier(*name);
        marks += marks.empty() ? "?" : ", ?";
    }
    // Without a common column there is no valid INSERT to build, so nothing is written.
    if (fields.empty())
        return 0;
    // One transaction covers the whole loop, and the count is returned only after the commit.
    data::Transaction tx(db);
    auto insert = db.Prepare("INSERT INTO " + data::QuoteIdentifier(table) + " (" + columns +
                             ") VALUES (" + marks + ")");
    std::int64_t added = 0;
    std::vector<data::Value> values(fields.size());
    // The walk moves the caller's cursor and leaves it at the end of ds.
    for (ds.First(); !ds.Eof(); ds.Next()) {
        for (std::size_t k = 0; k < fields.size(); ++k) {
            const data::Field& f = ds.Fields(fields[k]);
            values[k] = data::ToStoredValue(f.AsValue(), f.DataType());
        }
        insert.Reset();
        insert.Bind(values);
        insert.Run();
        ++added;
    }
    tx.Commit();
    return added;
}

// names must hold at least one entry for each column of the statement, in the statement's order,
// because both are paired by index.
bool ReadStatementRows(data::Statement& st, const std::vector<std::string>& names,
                       data::MemTable& rows, std::int64_t maxRows) {
    for (int i = 0; i < st.ColumnCount(); ++i) {
        int size = 0;
        const data::FieldType type = data::FieldTypeFromDeclared(st.ColumnDeclType(i), &size);
        rows.AddFieldDef(names[static_cast<std::size_t>(i)], type, size);
    }
    rows.CreateDataSet();
    std::int64_t count = 0;
    while (st.Step()) {
        // The limit is tested before the row is added: with maxRows 2 the third row gives false,
        // and rows already holds the first two.
        if (++count > maxRows)
            return false;
        rows.Append();
        for (int i = 0; i < st.ColumnCount(); ++i)
            rows.Fields(i).SetValue(st.ColumnValue(i, rows.Fields(i).DataType()));
        rows.Post();
    }
    rows.First();
    return true;
}

std::unique_ptr<data::MemTable> ReadPackageTable(const std::string& folder,
                                                 const std::string& table,
                                                 const std::vector<std::string>& required,
                                                 const std::vector<std::string>& optional,
                                                 const std::string& orderBy, std::int64_t maxRows) {
    const std::string file = PackageTableFile(folder, table);
    try {
        data::Database db(file, PackageReadOptions());
        const std::vector<std::string> present = RequirePackageColumns(db, table, required);
        // Required columns come first, then the optional ones found, each in the caller's order.
        // This list both builds the SELECT and names the result's fields.
        std::vector<std::string> chosen = required;
        for (const auto& name : optional)
            if (FindPackageColumn(present, name))
                chosen.push_back(name);
        std::string columns;
        for (const auto& name : chosen)
            columns += (columns.empty() ? "" : ", ") + data::QuoteIdentifier(name);
        // orderBy enters the SQL unquoted, so it must be text of the program and never come from
        // the package.
        auto st = db.Prepare("SELECT " + columns + " FROM " + data::QuoteIdentifier(table) +
                             (orderBy.empty() ? "" : " ORDER BY " + orderBy));
        auto rows = std::make_unique<data::MemTable>();
        if (!ReadStatementRows(st, chosen, *rows, maxRows))
            DamagedTable(table);
        return rows;
    } catch (const core::RefusalError&) {
        // Keeps the refusal that names the missing column from being replaced by the general
        // message below.
        throw;
    } catch (const data::DatabaseError&) {
        DamagedTable(table);
    }
}

void CheckPackageColumns(const std::string& folder, const std::string& table,
                         const std::vector<std::string>& required) {
    const std::string file = PackageTableFile(folder, table);
    try {
        data::Database db(file, PackageReadOptions());
        // Only the refusals matter here, so the returned column list is dropped.
        RequirePackageColumns(db, table, required);
    } catch (const data::DatabaseError&) {
        DamagedTable(table);
    }
}

bool PackageTableHasColumn(const std::string& folder, const std::string& table,
                           const std::string& column) {
    try {
        data::Database db(PackageTableFile(folder, table), PackageReadOptions());
        return FindPackageColumn(PackageFileColumns(db, table), column) != nullptr;
    } catch (const data::DatabaseError&) {
        // False therefore has two meanings, no such column or no readable file; a caller that must
        // tell them apart needs CheckPackageColumns.
        return false;
    }
}

} // namespace exchange
