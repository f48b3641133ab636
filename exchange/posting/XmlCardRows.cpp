// The XML import's card rows on the server: the table and its columns checked against the
// allow-list, each value checked against its column's type, one prepared INSERT bound per row.
#include "exchange/posting/XmlCardRows.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/WriterTransaction.h"

namespace exchange {

namespace {

// The new article's fields, its default accounts and the columns the second file's card rows
// name; the customer's the same way.
const std::vector<std::string> kMatColumns = {
    "Id",         "FirstMr",   "Text_Text",  "Text_EngText", "KolMr2",       "IsPartida",
    "FinPartida", "PrnGarK",   "FLMat",      "FlStok",       "FLGp",         "FlStop",
    "Gr",         "Smetka",    "MSmetka",    "Vari",         "Smetka_pr",    "MSmetka_pr",
    "Vari_pr",    "Smetka304", "MSmetka304", "Vari304",      "Smetka304_pr", "MSmetka304_pr",
    "Vari304_pr", "Smetka303", "MSmetka303", "Vari303",      "Smetka303_pr", "MSmetka303_pr",
    "Vari303_pr", "PrDDS",     "AltNum",     "SecondMr",     "Text_SText",   "Text_AltText",
    "Cena",       "DDSRejim",  "Koef",       "Teglo"};
// The spellings here and in kMatColumns are the ones that go into the INSERT, so they must match
// the card file's own. A column absent from its list makes SentColumns refuse the whole call.
const std::vector<std::string> kKlientyColumns = {
    "Id",       "Text_Text", "Text_TextAlt", "BulStat",  "Strana",    "DanN",
    "Sity",     "Addr",      "telefon",      "EMail",    "Molfakt",   "banka",
    "bankCode", "BCode",     "Grupa",        "PodGrupa", "DostStrana"};
// XmlCardColumns returns a reference, so the empty answer for an unknown table also needs an
// object that outlives the call.
const std::vector<std::string> kNoColumns;

enum class Kind { Text, Whole, Number, Flag, Date };

struct Column {
    std::string Name; // as the file's data set names it
    Kind Type = Kind::Text;
};

// Searches for parts of the declared type's name in any case; the first match decides, so INT is
// tried before the rest. "BIGINT" gives Whole, "NUMERIC(12,2)" gives Number, "DATETIME" gives
// Date, and "VARCHAR(20)" or an empty declaration falls through to Text.
Kind KindOfDeclared(const std::string& declared) {
    const std::string t = core::UpperCase(declared);
    if (t.find("INT") != std::string::npos)
        return Kind::Whole;
    if (t.find("REAL") != std::string::npos || t.find("NUM") != std::string::npos ||
        t.find("FLOA") != std::string::npos || t.find("DOUB") != std::string::npos)
        return Kind::Number;
    if (t.find("BOOL") != std::string::npos)
        return Kind::Flag;
    if (t.find("DATE") != std::string::npos)
        return Kind::Date;
    return Kind::Text;
}

// The declared type of each column of the firm's table, by the allow-list's spelling; a column
// of the list the table lacks is absent.
std::vector<std::pair<std::string, Kind>> TableColumns(data::Session& db,
                                                       const std::string& table) {
    std::vector<std::pair<std::string, Kind>> out;
    auto q = db.Db().Prepare("SELECT name, type FROM pragma_table_info(?1, 'DBKart')");
    q.Bind({data::Value(table)});
    while (q.Step()) {
        const std::string name = XmlCardColumn(table, q.ColumnText(0));
        // Table columns outside the allow-list are dropped here, so SentColumns sees just the
        // columns that are both allowed and present.
        if (!name.empty())
            out.emplace_back(name, KindOfDeclared(q.ColumnText(1)));
    }
    return out;
}

// The value as its column stores it; nullopt when the column cannot hold it.
std::optional<data::Value> Stored(Kind kind, const std::string& raw) {
    const std::string t = core::Trim(raw);
    // Text keeps its raw value with the blanks around it, and an empty text stays an empty string.
    // For the other kinds a blank value becomes null, which also guarantees a first character for
    // the sign check below.
    if (kind == Kind::Text)
        return data::Value(raw);
    if (t.empty())
        return data::Value();
    const char* b = t.data();
    const char* e = t.data() + t.size();
    switch (kind) {
    case Kind::Whole: {
        std::int64_t v = 0;
        // from_chars takes no leading plus, so one is stepped over. The number must use up the
        // whole text and fit 64 bits: "+12" gives 12, while "12.5" stops at the point and is
        // refused.
        const auto [p, ec] = std::from_chars(b + (*b == '+' ? 1 : 0), e, v);
        if (ec != std::errc() || p != e)
            return std::nullopt;
        return data::Value(v);
    }
    case Kind::Number: {
        double v = 0;
        const auto [p, ec] = std::from_chars(b + (*b == '+' ? 1 : 0), e, v);
        // from_chars also accepts "inf" and "nan", hence the isfinite check. The decimal sign is
        // the point whatever the locale, so "12,5" stops at the comma and is refused, while "1e3"
        // gives 1000.
        if (ec != std::errc() || p != e || !std::isfinite(v))
            return std::nullopt;
        return data::Value(v);
    }
    case Kind::Flag: {
        const std::string u = core::UpperCase(t);
        if (u == "1" || u == "TRUE")
            return data::Value(true);
        if (u == "0" || u == "FALSE")
            return data::Value(false);
        return std::nullopt;
    }
    case Kind::Date: {
        // The ISO form is tried first, then the form TryStrToDate reads. Both end in ToIsoDate, so
        // a date column gets one format whichever way the file wrote it.
        if (const auto iso = core::FromIso(t))
            return data::Value(core::ToIsoDate(*iso));
        const auto d = core::TryStrToDate(t);
        if (!d)
            return std::nullopt;
        return data::Value(core::ToIsoDate(*d));
    }
    case Kind::Text:
        break;
    }
    return data::Value(raw);
}

// The data set's columns that the table has, with their kinds; a field outside the allow-list
// refuses the call.
std::vector<Column> SentColumns(data::Session& db, const std::string& table, data::DataSet& rows) {
    // The result follows the order of the file's fields, not the table's, and that order later
    // numbers the INSERT's parameters.
    const auto known = TableColumns(db, table);
    std::vector<Column> out;
    bool key = false;
    for (int i = 0; i < rows.FieldCount(); ++i) {
        const std::string& sent = rows.Fields(i).FieldName();
        const std::string name = XmlCardColumn(table, sent);
        if (name.empty())
            throw core::Error("Колона " + sent + " не се импортира в картотека " + table +
                              ": редовете не са записани!");
        // An allowed field the table lacks finds no match and is left out without an error. The
        // name pushed is the allow-list's spelling, not the text sent.
        for (const auto& [col, kind] : known)
            if (col == name)
                out.push_back({name, kind});
        key = key || name == "Id";
    }
    // The duplicate check and the per-row key both rest on Id, so a data set without that field is
    // refused before any statement is prepared.
    if (!key)
        throw core::Error("Редовете за картотека " + table + " нямат колона Id!");
    return out;
}

} // namespace

// The caller's text is only compared; the answer is one of two literals, and that literal is what
// WriteXmlCardRows puts into its SQL. " mat " gives "Mat".
std::string XmlCardTable(const std::string& table) {
    const std::string u = core::UpperCase(core::Trim(table));
    if (u == "MAT")
        return "Mat";
    if (u == "KLIENTY")
        return "Klienty";
    return {};
}

// The name passes through XmlCardTable first, so any case is accepted. The reference points to a
// constant of this file and stays valid after the call.
const std::vector<std::string>& XmlCardColumns(const std::string& table) {
    const std::string t = XmlCardTable(table);
    if (t == "Mat")
        return kMatColumns;
    if (t == "Klienty")
        return kKlientyColumns;
    return kNoColumns;
}

// Compares without regard to case or outer blanks and returns the list's entry: " bulstat " for
// Klienty gives "BulStat". An unknown table has an empty list, so each column then gives "".
std::string XmlCardColumn(const std::string& table, const std::string& column) {
    const std::string u = core::UpperCase(core::Trim(column));
    for (const std::string& c : XmlCardColumns(table))
        if (core::UpperCase(c) == u)
            return c;
    return {};
}

std::vector<CardRowAnswer> WriteXmlCardRows(data::Session& db, const std::string& tableName,
                                            data::DataSet& rows) {
    const std::string table = XmlCardTable(tableName);
    if (table.empty())
        throw core::Error("Таблица " + tableName +
                          " не се импортира от XML файл (само Mat и Klienty)!");
    const std::vector<Column> cols = SentColumns(db, table, rows);
    std::string names, marks;
    // Names and numbered marks grow together: the columns Id, Gr, Cena give "Id, Gr, Cena" and
    // "?1, ?2, ?3".
    for (std::size_t i = 0; i < cols.size(); ++i) {
        names += (i ? ", " : "") + cols[i].Name;
        marks += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    data::Database& d = db.Db();
    // A key already present changes nothing and counts as a duplicate.
    auto insert = d.Prepare("INSERT INTO DBKart." + table + " (" + names + ") VALUES (" + marks +
                            ") ON CONFLICT (Id) DO NOTHING");
    // Fields are looked up once, in the order of cols, so cols[i], fields[i], values[i] and
    // parameter i + 1 belong together. The same pointers are read again for each record the loop
    // moves to.
    std::vector<data::Field*> fields;
    for (const Column& c : cols)
        fields.push_back(&rows.FieldByName(c.Name));
    std::vector<CardRowAnswer> answers;
    int count = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Row 1000000 is still taken and the next one throws. Earlier rows have been inserted by
        // then, so the caller must not commit after an exception.
        if (++count > kMaxXmlCardRows)
            throw core::Error("Файлът има повече от " + std::to_string(kMaxXmlCardRows) +
                              " реда за картотека " + table + "!");
        // The result starts as Refused, so a row that gets a reason needs no further assignment.
        CardRowAnswer a;
        std::vector<data::Value> values;
        values.reserve(cols.size());
        std::string key;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            const Column& c = cols[i];
            const data::Field& f = *fields[i];
            const std::string raw = f.IsNull() ? std::string() : f.AsString();
            if (c.Name == "Id")
                key = core::Trim(raw);
            // A null field is bound as null for every kind, Text included, and so stays distinct
            // from an empty text.
            const auto v =
                f.IsNull() ? std::optional<data::Value>(data::Value()) : Stored(c.Type, raw);
            // The first bad column supplies the reason. A null is still pushed for it, to keep the
            // positions in values in step with cols.
            if (!v && a.Reason.empty())
                a.Reason = "Невалидна стойност \"" + raw + "\" в колона " + c.Name;
            values.push_back(v ? *v : data::Value());
        }
        if (key.empty() && a.Reason.empty())
            a.Reason = "Празен код";
        if (a.Reason.empty()) {
            // The trimmed key replaces the converted Id, so " A1 " is stored as "A1" and conflicts
            // with an "A1" already there.
            for (std::size_t i = 0; i < cols.size(); ++i)
                if (cols[i].Name == "Id")
                    values[i] = data::Value(key);
            // One prepared statement serves all rows, so its previous run is reset before new
            // values are bound.
            insert.Reset();
            insert.Bind(values);
            insert.Step();
            // The count must be read right after Step, before another statement changes it. A key
            // repeated within the file is also a Duplicate, since its first row is already in the
            // same transaction.
            a.Result = d.Changes() == 1 ? CardRowResult::Written : CardRowResult::Duplicate;
        }
        answers.push_back(std::move(a));
    }
    return answers;
}

namespace {

// Table: Mat or Klienty; Rows: the data set of the rows; Answer: (Row, Result, Reason) per row.
bool ImportXmlCardRows(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                       const std::string& Table, const data::Bytes& Rows, const std::int64_t&,
                       data::Bytes& Answer, std::int64_t& AnswerSize) {
    // The outputs are emptied first, so a call that throws leaves no earlier answer in them.
    Answer.clear();
    AnswerSize = 0;
    // The table is settled before the rights, because the card file's right depends on it.
    const std::string table = XmlCardTable(Table);
    if (table.empty())
        throw core::Error("Таблица " + Table +
                          " не се импортира от XML файл (само Mat и Klienty)!");
    // The document import's right 1/805/898 and the card file's: 4/702/755 or 4/702/777.
    const int card = table == "Mat" ? 755 : 777;
    // A user who is not an administrator needs both rights; having one is not enough. The refusal
    // is logged before the throw.
    if (!firm.IsAdmin() && (!firm.HasRight(1, 805, 898) || !firm.HasRight(4, 702, card))) {
        firm.LogEvent("XmlCardImportRefused", "без права за импорт в " + table);
        throw core::Error("Нямате право на импорт на документи и на картотека " + table +
                          ": картотеката не е импортирана!");
    }
    // The bytes are decoded before the transaction begins, so data that cannot be read never opens
    // one.
    data::MemTable in;
    data::LoadDataSetFromBytes(Rows, in);
    server::WriterTransaction tx(firm);
    const std::vector<CardRowAnswer> answers = WriteXmlCardRows(tx.Data(), table, in);
    // Reached only when WriteXmlCardRows returns. Refused and duplicate rows do not stop the
    // commit of the others; a thrown error does.
    tx.Commit();
    data::MemTable out;
    out.AddFieldDef("Row", data::FieldType::Integer);
    out.AddFieldDef("Result", data::FieldType::Integer);
    out.AddFieldDef("Reason", data::FieldType::String, 200);
    out.CreateDataSet();
    // Row is the position in the sent data set counted from 1, and Result is the number of the
    // CardRowResult value: 0, 1 or 2.
    for (std::size_t i = 0; i < answers.size(); ++i)
        out.AppendRecord({static_cast<std::int64_t>(i + 1),
                          static_cast<std::int64_t>(answers[i].Result), answers[i].Reason});
    Answer = data::SaveDataSetToBytes(out);
    AnswerSize = static_cast<std::int64_t>(Answer.size());
    return true;
}

} // namespace

// Ties the handler to its operation in the registry; the handler itself stays private to this
// file.
void RegisterXmlCardRows(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::ImportXmlCardRows>(&ImportXmlCardRows);
}

} // namespace exchange
