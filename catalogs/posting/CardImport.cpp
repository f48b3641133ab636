// The catalogue import of the card operations: the files that the server keeps in the firm's
// import folder (DataDir/import/<firm id>) go into the DBKart catalogues: <catalogue>.csv with
// a header line of column names, or <catalogue>.xml or <catalogue>.DB as the catalogue export
// writes them.
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "catalogs/posting/CardTables.h"
#include "catalogs/posting/CatalogOperations.h"
#include "catalogs/posting/ImportBudget.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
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

bool IsImportFile(const std::filesystem::path& p) {
    const auto ext = p.extension().string();
    return core::SameText(ext, ".csv") || core::SameText(ext, ".xml") || core::SameText(ext, ".db");
}

struct ImportResult {
    std::string Catalogue;
    int Imported = 0;
    int Rejected = 0;
    std::string Message;
};

// What the firm's exchange list (DBSys.ExportKarts) says of a catalogue: Imp false leaves its
// file out; the rows are compared by Flds (the key when empty), and a row the catalogue holds
// already is written over with OVRD (all but its key), else refused.
struct ImportRule {
    bool Skip = false;
    bool Override = false;
    std::vector<std::string> Compare;
    bool Listed = false; // Compare came from Flds, so the file must carry those columns
};

bool ListFlag(const data::Value& v) {
    if (v.IsNull())
        return false;
    const std::string t = core::Trim(v.AsString());
    return t == "1" || core::SameText(t, "True") || core::SameText(t, "T");
}

ImportRule RuleOf(data::Session& db, const CardTable& t) {
    ImportRule rule;
    rule.Compare = t.Key;
    auto st = db.Db().Prepare("SELECT Imp, OVRD, Flds FROM DBSys.ExportKarts WHERE \"Table\" = ?1 "
                              "COLLATE NOCASE");
    st.Bind(1, data::Value(t.Name));
    if (!st.Step())
        return rule; // a catalogue outside the list is taken as before, by its key
    const data::Value imp = st.ColumnValue(0);
    rule.Skip = !imp.IsNull() && !ListFlag(imp);
    rule.Override = ListFlag(st.ColumnValue(1));
    const std::string flds = core::Trim(st.ColumnText(2));
    if (!flds.empty()) {
        rule.Compare = CheckedColumns(t, flds);
        rule.Listed = true;
    }
    return rule;
}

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
                std::vector<ValueConverter> conv, ImportResult& r, const ImportRule& rule)
        : db_(db), conv_(std::move(conv)), r_(r), count_(names.size()), override_(rule.Override) {
        std::vector<std::string> cols;
        for (const auto& name : names)
            cols.push_back(CheckedColumn(t, core::Trim(name)));
        std::string marks, sets;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            marks += i ? ", ?" : "?";
            // A row written over keeps its key, which the firm's documents name.
            if (std::none_of(t.Key.begin(), t.Key.end(),
                             [&](const std::string& k) { return core::SameText(k, cols[i]); })) {
                sets += (sets.empty() ? "" : ", ") + data::QuoteIdentifier(cols[i]) + " = ?";
                set_.push_back(i);
            }
        }
        sql_ = "INSERT INTO " + t.Qualified + " (" + QuotedList(cols) + ") VALUES (" + marks + ")";
        if (!sets.empty())
            update_ = "UPDATE " + t.Qualified + " SET " + sets + " WHERE rowid = ?";
        CompareBy(t, cols, rule);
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
    using CompareKey = std::vector<std::string>;

    static std::string KeyText(const data::Value& v) {
        return v.IsNull() ? std::string("\x01") : v.AsString();
    }

    // The comparison columns among the file's; the catalogue's rows read once by them.
    void CompareBy(const CardTable& t, const std::vector<std::string>& cols,
                   const ImportRule& rule) {
        for (const auto& key : rule.Compare) {
            const auto at = std::find_if(cols.begin(), cols.end(), [&](const std::string& c) {
                return core::SameText(c, key);
            });
            if (at == cols.end()) {
                if (rule.Listed)
                    throw core::Error("Файлът няма полето " + key + ", по което се сравнява");
                compare_.clear();
                return; // the key is the table's own (an automatic number): stored as it comes
            }
            compare_.push_back(static_cast<std::size_t>(at - cols.begin()));
        }
        if (compare_.empty())
            return;
        std::vector<std::string> keys;
        for (std::size_t i : compare_)
            keys.push_back(cols[i]);
        auto st = db_.Db().Prepare("SELECT rowid, " + QuotedList(keys) + " FROM " + t.Qualified);
        while (st.Step()) {
            CompareKey k;
            for (std::size_t i = 0; i < keys.size(); ++i)
                k.push_back(KeyText(st.ColumnValue(static_cast<int>(i) + 1)));
            held_.emplace(std::move(k), st.ColumnInt(0));
        }
    }

    void Store(std::vector<data::Value>& values) {
        if (compare_.empty()) {
            db_.Db().Execute(sql_, values);
            return;
        }
        CompareKey k;
        for (std::size_t i : compare_)
            k.push_back(KeyText(values[i]));
        const auto found = held_.find(k);
        if (found == held_.end()) {
            db_.Db().Execute(sql_, values);
            held_.emplace(std::move(k), db_.Db().LastInsertRowId());
            return;
        }
        if (!override_)
            throw core::Error("Редът вече е в картотеката");
        if (update_.empty())
            return;
        std::vector<data::Value> params;
        for (std::size_t i : set_)
            params.push_back(values[i]);
        const data::Value row(found->second);
        params.push_back(row);
        db_.Db().Execute(update_, params);
    }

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
            Store(values);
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
    bool override_;
    std::string sql_, update_;
    std::vector<std::size_t> compare_, set_;
    std::map<CompareKey, std::int64_t> held_;
    int rows_ = 0;
};

// Header line: the column names; each further line one row, its values as texts. The file's
// encoding is told by the file (UTF-8, UTF-16 by its mark, Windows-1251 otherwise).
void ImportCsv(data::Session& db, const CardTable& t, const std::filesystem::path& file,
               ImportResult& r, const ImportRule& rule) {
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
            rows.emplace(db, t, names, std::vector<ValueConverter>(names.size(), AsText), r, rule);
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
               ImportResult& r, const ImportRule& rule) {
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
    RowInserter rows(db, t, names, std::move(conv), r, rule);
    std::size_t no = 0;
    for (const pugi::xml_node row : root.child("records").children("row"))
        if (!rows.Add(SplitCsvLine(row.text().as_string(), ++no)))
            break;
}

// The export's table file: a database file holding one table named like the catalogue. It came
// from outside, so its schema is not trusted and it is checked before a row is read.
void ImportTableFile(const CardTable& t, data::Session& db, const std::filesystem::path& file,
                     ImportResult& r, const ImportRule& rule) {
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
    RowInserter rows(db, t, names, {}, r, rule);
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
        const ImportRule rule = RuleOf(db, t);
        if (rule.Skip) {
            r.Message = "Картотеката не участва при импорт";
            return r;
        }
        const std::string ext = file.extension().string();
        if (core::SameText(ext, ".xml"))
            ImportXml(t, db, file, r, rule);
        else if (core::SameText(ext, ".db"))
            ImportTableFile(t, db, file, r, rule);
        else
            ImportCsv(db, t, file, r, rule);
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
        if (e.symlink_status().type() == fs::file_type::regular && IsImportFile(e.path()))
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

// A catalogue file's own name: letters, digits and "_" (at most 60), then .xml, .db or .csv;
// nothing that names a folder.
bool PlainCatalogueFileName(const std::string& name) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot > 60 || !IsImportFile(name))
        return false;
    return std::all_of(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(dot), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

constexpr std::int64_t kMaxPutBytes = 64ll * 1024 * 1024;

bool PutImportCatalogues(const server::CallContext& ctx, server::FirmSession& firm,
                         const data::Bytes& Files, const std::int64_t& FilesSize,
                         std::string& Msg) {
    Msg.clear();
    data::Session* const db = &firm.Data();
    if (ctx.UserId <= 0 || !MayImportKarts(ctx, firm, *db)) {
        Msg = "Нямате право да импортирате картотеки";
        return false;
    }
    std::vector<std::pair<std::string, data::Bytes>> files;
    try {
        if (FilesSize < 0 || FilesSize > kMaxPutBytes ||
            static_cast<std::int64_t>(Files.size()) > kMaxPutBytes)
            throw core::Error("Картотеките в пакета са повече от " +
                              std::to_string(kMaxPutBytes >> 20) + " MB");
        data::MemTable rows;
        data::LoadDataSetFromBytes(Files, rows);
        if (rows.RecordCount() > static_cast<int>(kMaxFiles))
            throw core::Error("В пакета има повече от " + std::to_string(kMaxFiles) +
                              " файла на картотеки");
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const std::string name = rows.FieldByName("Name").AsString();
            if (!PlainCatalogueFileName(name))
                throw core::Error("Непозволено име на файл на картотека: " + name);
            files.emplace_back(name, rows.FieldByName("Data").AsValue().AsBytes());
        }
    } catch (const std::exception& e) {
        Msg = data::UserErrorText(e);
        return false;
    }
    namespace fs = std::filesystem;
    const fs::path dir = firm.ImportDir();
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The folder then holds this package's catalogues only, so that the import after it takes
    // no file of an earlier one.
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.symlink_status().type() == fs::file_type::regular && IsImportFile(e.path()))
            fs::remove(e.path(), ec);
    try {
        for (const auto& [name, bytes] : files)
            core::WriteFileAtomically(
                (dir / name).string(),
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), 0600);
    } catch (const std::exception& e) {
        Msg = data::UserErrorText(e);
        return false;
    }
    firm.LogEvent("PutImportCatalogues", std::to_string(files.size()));
    return true;
}

} // namespace

void RegisterCardImport(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::ImportKarts>(&ImportKarts);
    registry.Register<op::PutImportCatalogues>(&PutImportCatalogues);
}

} // namespace catalogs
