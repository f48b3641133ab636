// The catalogue import of the card operations: the files <catalogue>.csv that the server keeps
// in the firm's import folder (DataDir/import/<firm id>) go into the DBKart catalogues.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogs/CardTables.h"
#include "catalogs/CatalogOperations.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace catalogs {

namespace {

// The menu place of the catalogue import: sub-menu 805, feature 899.
constexpr int kImportMenu = 805;
constexpr int kImportFeature = 899;

// One line of comma-separated values; a value in double quotes may hold commas and doubled
// quotes.
std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                out.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                out.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            out.emplace_back();
        } else if (c != '\r') {
            out.back() += c;
        }
    }
    return out;
}

struct ImportResult {
    std::string Catalogue;
    int Imported = 0;
    int Rejected = 0;
    std::string Message;
};

// Header line: the column names; each further line one row. A row that breaks a key or a
// constraint, or has the wrong number of values, is rejected; the others stay.
ImportResult ImportFile(data::Session& db, const std::filesystem::path& file) {
    ImportResult r;
    r.Catalogue = file.stem().string();
    try {
        const auto t = ResolveCardTable(db, "DBKart", r.Catalogue);
        r.Catalogue = t.Name;
        std::ifstream in(file, std::ios::binary);
        std::string line;
        if (!std::getline(in, line)) {
            r.Message = "Празен файл";
            return r;
        }
        std::vector<std::string> cols;
        for (const auto& name : SplitCsvLine(line))
            cols.push_back(CheckedColumn(t, name));
        std::string marks;
        for (std::size_t i = 0; i < cols.size(); ++i)
            marks += i ? ", ?" : "?";
        const std::string sql =
            "INSERT INTO " + t.Qualified + " (" + QuotedList(cols) + ") VALUES (" + marks + ")";
        data::Transaction tr(db.Db(), data::Transaction::Mode::Immediate);
        while (std::getline(in, line)) {
            if (core::Trim(line).empty())
                continue;
            const auto values = SplitCsvLine(line);
            if (values.size() != cols.size()) {
                ++r.Rejected;
                continue;
            }
            try {
                db.Db().Execute(sql, std::vector<data::Value>(values.begin(), values.end()));
                ++r.Imported;
            } catch (const core::Error&) {
                ++r.Rejected;
            }
        }
        tr.Commit();
    } catch (const core::Error& e) {
        r.Message = e.what();
    }
    return r;
}

bool MayImportKarts(const server::CallContext& ctx, server::FirmSession& firm, data::Session& db) {
    if (firm.IsAdmin())
        return true;
    return !db.Db()
                .QueryValue("SELECT 1 FROM DBPelva.Prava WHERE Spotr_Id = ? AND Spotr_L2 = ? AND "
                            "Spotr_L3 = ? LIMIT 1",
                            {ctx.UserId, kImportMenu, kImportFeature})
                .IsNull();
}

bool ImportKarts(const server::CallContext& ctx, server::FirmSession& firm,
                 const std::string& /*ID*/, data::Bytes& RStream, std::int64_t& RSize) {
    RStream.clear();
    RSize = 0;
    data::Session* const db = &firm.Data();
    if (ctx.UserId <= 0 || !MayImportKarts(ctx, firm, *db))
        throw core::Error("Нямате право да импортирате картотеки");
    namespace fs = std::filesystem;
    const fs::path dir = firm.ImportDir();
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && core::SameText(e.path().extension().string(), ".csv"))
            files.push_back(e.path());
    if (files.empty())
        return false;
    std::sort(files.begin(), files.end());
    data::MemTable out;
    out.AddFieldDef("No", data::FieldType::Integer);
    out.AddFieldDef("Kartoteka", data::FieldType::String, 60);
    out.AddFieldDef("Importirani", data::FieldType::Integer);
    out.AddFieldDef("Otxvarleni", data::FieldType::Integer);
    out.AddFieldDef("Saobshtenie", data::FieldType::String, 250);
    out.CreateDataSet();
    int n = 0;
    for (const auto& f : files) {
        const auto r = ImportFile(*db, f);
        out.AppendRecord({++n, r.Catalogue, r.Imported, r.Rejected, r.Message});
    }
    RStream = data::SaveDataSetToBytes(out);
    RSize = static_cast<std::int64_t>(RStream.size());
    return true;
}

} // namespace

void RegisterCardImport(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::ImportKarts>(&ImportKarts);
}

} // namespace catalogs
