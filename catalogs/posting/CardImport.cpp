// The catalogue import of the card operations: the files that the server keeps in the firm's
// import folder (DataDir/import/<firm id>) go into the DBKart catalogues: <catalogue>.csv with
// a header line of column names, or <catalogue>.xml or <catalogue>.DB as the catalogue export
// writes them.
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string_view>

#include "catalogs/posting/CardTables.h"
#include "catalogs/posting/CatalogOperations.h"
#include "catalogs/posting/ImportBudget.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/core/TextDecoding.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"

namespace catalogs {

namespace {

// The menu place of the catalogue import: sub-menu 805, feature 899.
constexpr int kImportMenu = 805;
constexpr int kImportFeature = 899;

// One line of comma-separated values; a value in double quotes may hold commas and doubled
// quotes. Each value is charged against the line's budget before the next begins.
std::vector<std::string> SplitCsvLine(std::string_view line, std::size_t lineNo) {
    ImportBudget budget;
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
            budget.ChargeCell(out.back().size(), lineNo);
            out.emplace_back();
        } else if (c != '\r') {
            out.back() += c;
        }
    }
    return out;
}

// What one import takes at most: files in the folder, bytes of a file, rows of a file, bytes
// of a value.
constexpr std::size_t kMaxFiles = 200;
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024 * 1024;
constexpr int kMaxRows = 1000000;
constexpr std::size_t kMaxValueBytes = 8000;

struct ImportResult {
    std::string Catalogue;
    int Imported = 0;
    int Rejected = 0;
    std::string Message;
};

// One value of a file before it is stored; Null for an empty text.
using ValueConverter = std::function<data::Value(const std::string& text)>;

data::Value AsText(const std::string& text) {
    if (text.empty())
        return data::Value();
    return data::Value(text);
}

// "dd.mm.yyyy" and "dd.mm.yyyy hh:nn:ss" as the stored ISO text.
data::Value AsDate(const std::string& text) {
    if (text.empty())
        return data::Value();
    const std::string day = text.substr(0, 10);
    const auto part = [&](std::size_t at, std::size_t n) {
        return core::TryStrToInt(day.substr(at, n)).value_or(0);
    };
    if (day.size() != 10 || day[2] != '.' || day[5] != '.' ||
        !core::TryEncodeDate(part(6, 4), part(3, 2), part(0, 2)))
        throw core::Error("Невалидна дата " + text);
    std::string iso = day.substr(6, 4) + "-" + day.substr(3, 2) + "-" + day.substr(0, 2);
    if (text.size() > 10)
        iso += text.substr(10);
    return data::Value(iso);
}

data::Value AsWhole(const std::string& text) {
    if (text.empty())
        return data::Value();
    const auto n = core::TryStrToInt64(text);
    if (!n)
        throw core::Error("Невалидно цяло число " + text);
    return data::Value(*n);
}

// A number with "." or "," before its decimals.
data::Value AsNumber(const std::string& text) {
    if (text.empty())
        return data::Value();
    core::FormatSettings fs = core::ProcessFormatSettings();
    fs.DecimalSeparator = text.find(',') != std::string::npos ? ',' : '.';
    const auto d = core::TryStrToFloat(text, fs);
    if (!d)
        throw core::Error("Невалидно число " + text);
    return data::Value(*d);
}

data::Value AsFlag(const std::string& text) {
    if (text.empty())
        return data::Value();
    if (core::SameText(text, "True"))
        return data::Value(1);
    if (core::SameText(text, "False"))
        return data::Value(0);
    throw core::Error("Невалидна логическа стойност " + text);
}

// The converter of a type name of the export; a picture or an unknown type is refused.
ValueConverter ConverterOf(const std::string& type) {
    static const std::pair<const char*, ValueConverter> kTypes[] = {
        {"ftString", AsText},     {"ftMemo", AsText},       {"ftFixedChar", AsText},
        {"ftWideString", AsText}, {"ftSmallint", AsWhole},  {"ftInteger", AsWhole},
        {"ftWord", AsWhole},      {"ftLargeint", AsWhole},  {"ftAutoInc", AsWhole},
        {"ftFloat", AsNumber},    {"ftCurrency", AsNumber}, {"ftBCD", AsNumber},
        {"ftFMTBcd", AsNumber},   {"ftBoolean", AsFlag},    {"ftDate", AsDate},
        {"ftDateTime", AsDate},   {"ftTimeStamp", AsDate},  {"ftTime", AsText},
    };
    for (const auto& [name, conv] : kTypes)
        if (core::SameText(type, name))
            return conv;
    throw core::Error("Непознат тип на поле " + type);
}

// The rows of a file go into the table one by one: a row with the wrong number of values, a
// value too long or not of its type, or one that breaks a key or a constraint is rejected; the
// others stay. At most kMaxRows rows are read.
class RowInserter {
public:
    RowInserter(data::Session& db, const CardTable& t, const std::vector<std::string>& names,
                std::vector<ValueConverter> conv, ImportResult& r)
        : db_(db), conv_(std::move(conv)), r_(r), count_(names.size()) {
        std::vector<std::string> cols;
        for (const auto& name : names)
            cols.push_back(CheckedColumn(t, core::Trim(name)));
        std::string marks;
        for (std::size_t i = 0; i < cols.size(); ++i)
            marks += i ? ", ?" : "?";
        sql_ = "INSERT INTO " + t.Qualified + " (" + QuotedList(cols) + ") VALUES (" + marks + ")";
    }
    // Values as texts, each converted by its field's converter. False once the row limit is
    // reached.
    bool Add(const std::vector<std::string>& texts) {
        return Insert(texts.size(), [&](std::vector<data::Value>& values) {
            for (std::size_t i = 0; i < texts.size(); ++i) {
                if (texts[i].size() > kMaxValueBytes)
                    throw core::Error("Твърде дълга стойност");
                values.push_back(conv_.at(i)(texts[i]));
            }
        });
    }
    // Values as stored.
    bool Add(std::vector<data::Value> stored) {
        return Insert(stored.size(), [&](std::vector<data::Value>& values) {
            for (const auto& v : stored)
                if (!v.IsNull() && v.AsString().size() > kMaxValueBytes)
                    throw core::Error("Твърде дълга стойност");
            values = std::move(stored);
        });
    }

private:
    bool Insert(std::size_t count, const std::function<void(std::vector<data::Value>&)>& fill) {
        if (rows_ >= kMaxRows) {
            r_.Message = "Внесени са само първите " + std::to_string(kMaxRows) + " реда";
            return false;
        }
        ++rows_;
        if (count != count_) {
            ++r_.Rejected;
            return true;
        }
        try {
            std::vector<data::Value> values;
            fill(values);
            db_.Db().Execute(sql_, values);
            ++r_.Imported;
        } catch (const core::Error&) {
            ++r_.Rejected;
        }
        return true;
    }

    data::Session& db_;
    std::vector<ValueConverter> conv_;
    ImportResult& r_;
    std::size_t count_;
    std::string sql_;
    int rows_ = 0;
};

// Header line: the column names; each further line one row, its values as texts. The file's
// encoding is told by the file (UTF-8, UTF-16 by its mark, Windows-1251 otherwise).
void ImportCsv(data::Session& db, const CardTable& t, const std::filesystem::path& file,
               ImportResult& r) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = core::DecodeFileText(std::move(bytes).str()).Text;
    std::optional<RowInserter> rows;
    std::size_t lineNo = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        ++lineNo;
        if (!rows) {
            const auto names = SplitCsvLine(line, lineNo);
            rows.emplace(db, t, names, std::vector<ValueConverter>(names.size(), AsText), r);
            continue;
        }
        if (core::Trim(line).empty())
            continue;
        if (!rows->Add(SplitCsvLine(line, lineNo)))
            break;
    }
    if (!rows)
        r.Message = "Празен файл";
}

// The export's document: root "tablename_" + the catalogue, "fields" and "type" with the names
// and type names, and one "row" of values per record under "records".
void ImportXml(const CardTable& t, data::Session& db, const std::filesystem::path& file,
               ImportResult& r) {
    pugi::xml_document doc;
    // Line breaks inside values stay as they were written.
    const auto parsed =
        doc.load_file(file.c_str(), pugi::parse_default & ~pugi::parse_eol, pugi::encoding_utf8);
    if (!parsed)
        throw core::Error(std::string("Файлът не е XML: ") + parsed.description());
    const pugi::xml_node root = doc.document_element();
    if (!core::SameText(root.name(), "tablename_" + t.Name))
        throw core::Error("Файлът не е на картотеката " + t.Name);
    const auto names = SplitCsvLine(root.child("fields").text().as_string(), 1);
    const auto types = SplitCsvLine(root.child("type").text().as_string(), 1);
    if (names.size() != types.size())
        throw core::Error("Полетата и типовете им не съвпадат");
    std::vector<ValueConverter> conv;
    for (const auto& type : types)
        conv.push_back(ConverterOf(core::Trim(type)));
    RowInserter rows(db, t, names, std::move(conv), r);
    std::size_t no = 0;
    for (const pugi::xml_node row : root.child("records").children("row"))
        if (!rows.Add(SplitCsvLine(row.text().as_string(), ++no)))
            break;
}

// The export's table file: a database file holding one table named like the catalogue. It came
// from outside, so its schema is not trusted and it is checked before a row is read.
void ImportTableFile(const CardTable& t, data::Session& db, const std::filesystem::path& file,
                     ImportResult& r) {
    data::DatabaseOptions o;
    o.Create = false;
    o.ReadOnly = true;
    o.Wal = false;
    o.ForeignKeys = false;
    std::unique_ptr<data::Database> src;
    try {
        src = std::make_unique<data::Database>(file.string(), o);
        src->Execute("PRAGMA trusted_schema = OFF");
        if (src->QueryValue("PRAGMA quick_check").AsString() != "ok")
            throw core::Error("повредена база");
    } catch (const core::Error& e) {
        throw core::Error(std::string("Файлът не е таблица: ") + e.what());
    }
    const auto kind =
        src->QueryValue("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE", {t.Name});
    if (kind.IsNull() || kind.AsString() != "table")
        throw core::Error("Файлът не е на картотеката " + t.Name);
    auto st = src->Prepare("SELECT * FROM main." + data::QuoteIdentifier(t.Name));
    std::vector<std::string> names;
    for (int i = 0; i < st.ColumnCount(); ++i)
        names.push_back(st.ColumnName(i));
    RowInserter rows(db, t, names, {}, r);
    while (st.Step()) {
        std::vector<data::Value> values;
        for (int i = 0; i < st.ColumnCount(); ++i)
            values.push_back(st.ColumnValue(i));
        if (!rows.Add(std::move(values)))
            break;
    }
}

ImportResult ImportFile(data::Session& db, const std::filesystem::path& file) {
    ImportResult r;
    r.Catalogue = file.stem().string();
    try {
        std::error_code ec;
        const auto size = std::filesystem::file_size(file, ec);
        if (ec || size > kMaxFileBytes)
            throw core::Error("Файлът е по-голям от " + std::to_string(kMaxFileBytes >> 20) +
                              " MB и не е внесен");
        const auto t = ResolveCardTable(db, "DBKart", r.Catalogue);
        r.Catalogue = t.Name;
        data::Transaction tr(db.Db(), data::Transaction::Mode::Immediate);
        const std::string ext = file.extension().string();
        if (core::SameText(ext, ".xml"))
            ImportXml(t, db, file, r);
        else if (core::SameText(ext, ".db"))
            ImportTableFile(t, db, file, r);
        else
            ImportCsv(db, t, file, r);
        tr.Commit();
    } catch (const core::Error& e) {
        r.Imported = 0;
        r.Message = data::UserErrorText(e);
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
    // Only the folder's own regular files: no link leads the import out of it.
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const auto ext = e.path().extension().string();
        if (e.symlink_status().type() == fs::file_type::regular &&
            (core::SameText(ext, ".csv") || core::SameText(ext, ".xml") ||
             core::SameText(ext, ".db")))
            files.push_back(e.path());
    }
    if (files.empty())
        return false;
    if (files.size() > kMaxFiles)
        throw core::Error("В папката за импортиране има повече от " + std::to_string(kMaxFiles) +
                          " файла");
    std::sort(files.begin(), files.end());
    data::MemTable out;
    out.AddFieldDef("No", data::FieldType::Integer);
    out.AddFieldDef("Kartoteka", data::FieldType::String, 60);
    out.AddFieldDef("Importirani", data::FieldType::Integer);
    out.AddFieldDef("Otxvarleni", data::FieldType::Integer);
    out.AddFieldDef("Saobshtenie", data::FieldType::String, 250);
    out.CreateDataSet();
    int n = 0;
    // The files go in on the firm's writer in its turn: a busy store waits in its queue.
    const auto writer = firm.TakeWriter();
    for (const auto& f : files) {
        const auto r = ImportFile(writer->Data(), f);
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
