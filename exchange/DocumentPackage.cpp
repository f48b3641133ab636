// Posted documents added to the daily-data package of a folder.
#include "exchange/DocumentPackage.h"

#include <filesystem>
#include <set>
#include <tuple>

#include "exchange/TableFiles.h"
#include "exchange/package/PackageTables.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/TableHelpers.h"

namespace exchange {

namespace {

constexpr const char* kHeads = "S_VD_DO";
constexpr const char* kRows = "S_VR_DO";
constexpr const char* kPostings = "S_VS_DO";

data::DatabaseOptions FileOptions() {
    data::DatabaseOptions o;
    o.Wal = false; // no journal files left beside the table
    return o;
}

std::string PackageFile(const std::string& folder, const std::string& table) {
    return core::IncludeTrailingPathDelimiter(folder) + table + ".DB";
}

std::set<PackageKey> PackageKeys(const std::string& folder) {
    std::set<PackageKey> keys;
    const std::string file = PackageFile(folder, kHeads);
    if (!core::FileExists(file))
        return keys;
    data::Database db(file, FileOptions());
    auto st = db.Prepare(std::string("SELECT Godina, Mesec, NED, SAR1, SAR2 FROM ") + kHeads);
    while (st.Step())
        keys.insert(
            {st.ColumnInt(0), st.ColumnInt(1), st.ColumnInt(2), st.ColumnInt(3), st.ColumnInt(4)});
    return keys;
}

// Leaves in ds only the rows of documents not in `skip`.
void DropRows(data::DataSet& ds, const std::set<PackageKey>& skip) {
    ds.First();
    while (!ds.Eof()) {
        if (skip.count(PackageKeyOf(ds)) != 0)
            ds.Delete();
        else
            ds.Next();
    }
    ds.First();
}

// The rows of ds written as the table file, or appended to the one there in one transaction.
void WriteOrAppend(const std::string& folder, const std::string& table, data::DataSet& ds,
                   const std::string& indexSpec) {
    const std::string file = PackageFile(folder, table);
    ds.First();
    if (!core::FileExists(file)) {
        WriteTableFile(file, ds, indexSpec);
        return;
    }
    data::Database db(file, FileOptions());
    std::string columns, marks;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        columns += (i == 0 ? "" : ", ") + data::QuoteIdentifier(ds.Fields(i).FieldName());
        marks += i == 0 ? "?" : ", ?";
    }
    data::Transaction tx(db);
    auto insert = db.Prepare("INSERT INTO " + data::QuoteIdentifier(table) + " (" + columns +
                             ") VALUES (" + marks + ")");
    for (; !ds.Eof(); ds.Next()) {
        std::vector<data::Value> values;
        for (int i = 0; i < ds.FieldCount(); ++i)
            values.push_back(data::ToStoredValue(ds.Fields(i).AsValue(), ds.Fields(i).DataType()));
        insert.Reset();
        insert.Bind(values);
        insert.Run();
    }
    tx.Commit();
}

} // namespace

std::int64_t PackageDocumentCount(const std::string& folder) {
    return static_cast<std::int64_t>(PackageKeys(folder).size());
}

PackageAddition AddToDocumentPackage(const std::string& folder, data::DataSet& heads,
                                     data::DataSet& rows, data::DataSet& postings, bool recreate) {
    if (recreate || PackageDocumentCount(folder) == 0)
        for (const char* table : {kPostings, kRows, kHeads}) {
            std::error_code ec;
            std::filesystem::remove(PackageFile(folder, table), ec);
            if (ec)
                throw core::Error("Файлът " + PackageFile(folder, table) +
                                  " не може да бъде изтрит");
        }
    const std::set<PackageKey> present = PackageKeys(folder);
    PackageAddition result;
    std::set<PackageKey> repeated;
    for (heads.First(); !heads.Eof(); heads.Next()) {
        const PackageKey key = PackageKeyOf(heads);
        if (present.count(key) != 0) {
            repeated.insert(key);
            result.Repeated.emplace_back(std::get<3>(key), std::get<4>(key));
        } else {
            ++result.Added;
        }
    }
    DropRows(heads, repeated);
    DropRows(rows, repeated);
    DropRows(postings, repeated);
    if (result.Added == 0)
        return result;
    WriteOrAppend(folder, kHeads, heads, "PK@Godina;Mesec;NED;SAR1;SAR2@PU");
    WriteOrAppend(folder, kRows, rows, "");
    WriteOrAppend(folder, kPostings, postings, "");
    return result;
}

} // namespace exchange
