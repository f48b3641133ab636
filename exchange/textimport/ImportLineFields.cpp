// The text import's shared line helpers.
#include "exchange/textimport/ImportLineFields.h"

#include <cmath>

#include <map>

#include "common/HelpListRows.h"
#include "common/KeyedWrites.h"
#include "common/Settings.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace exchange::import_lines {

// Holds the steps that document imports repeat: cutting a line into trimmed fields, reading
// numbers and dates from them, looking cards up on the server and adding missing ones.
// FindCustomer shows how they join: it looks up through CardRead, has AddCustomerFromLine write
// the card if allowed, then looks up again. That second look works because CardRead keeps only
// rows that were found. The kept rows are shared by all callers until ForgetCardReads, which has
// to run between imports so that old card values are not used.
std::vector<std::string> Fields(const std::string& line, const std::string& sep) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (out.size() < kMaxFields) {
        // The 64th field takes the rest of the line, separators included. An empty separator gives
        // the whole line as one field, and a separator at the end of the line gives a last blank
        // field.
        const bool last = out.size() + 1 == kMaxFields;
        const std::size_t at = sep.empty() || last ? std::string::npos : line.find(sep, from);
        out.push_back(core::Trim(line.substr(from, at == std::string::npos ? at : at - from)));
        if (at == std::string::npos)
            break;
        from = at + sep.size();
    }
    return out;
}

std::string Field(const std::vector<std::string>& f, std::size_t i) {
    return i < f.size() ? f[i] : std::string();
}

// "1,5" and "1.5" both read as 1.5, while "1,234.5" becomes "1.234.5" and is refused. The bound
// applies to both signs, so -1e12 still passes.
std::optional<double> Number(const std::string& text, double blank) {
    if (text.empty())
        return blank;
    core::FormatSettings point;
    point.DecimalSeparator = '.';
    const auto n = core::TryStrToFloat(core::StringReplace(text, ",", "."), point);
    if (!n || !std::isfinite(*n) || std::fabs(*n) > kMaxNumber)
        return std::nullopt;
    return n;
}

// "00123" and "123.0" both become "123", so they count as one document; "12A", "-5" and "1,5" stay
// as written. The cast cannot overflow because Number refuses anything above kMaxNumber, and
// longer numbers therefore keep their text.
std::string DocumentNumber(const std::string& field0) {
    const auto n = Number(field0);
    if (!n || field0.empty() || *n < 0 || *n != std::floor(*n))
        return field0;
    return std::to_string(static_cast<long long>(*n));
}

std::vector<std::string> Read(const std::string& sql, const common::SqlValues& values,
                              const std::string& fields) {
    std::string res;
    // A failed read and a read without rows look the same to the caller. Otherwise the values come
    // joined by zero bytes and are cut apart below.
    if (!common::ServerSqlFields(sql, values, fields, res) || res.empty())
        return {};
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = res.find('\0', from);
        out.push_back(res.substr(from, at == std::string::npos ? at : at - from));
        if (at == std::string::npos)
            return out;
        from = at + 1;
    }
}

namespace {

std::map<std::string, std::vector<std::string>>& CardReads() {
    static std::map<std::string, std::vector<std::string>> reads;
    return reads;
}

} // namespace

std::vector<std::string> CardRead(const std::string& sql, const common::SqlValues& values,
                                  const std::string& fields) {
    // The field list and the bound values are part of the key, with control characters between
    // them so that neighbouring parts do not run together.
    std::string key = sql + '\x1e' + fields;
    for (const auto& [name, value] : values)
        key += '\x1e' + name + '\x1f' + value.AsString();
    auto& reads = CardReads();
    if (const auto it = reads.find(key); it != reads.end())
        return it->second;
    std::vector<std::string> row = Read(sql, values, fields);
    // A row not found is not kept, so a card created during the run is seen at the next lookup. At
    // 100000 rows the keeping stops, and further cards are simply read from the server.
    if (!row.empty() && reads.size() < 100000)
        reads.emplace(std::move(key), row);
    return row;
}

void ForgetCardReads() {
    CardReads().clear();
}

bool SettingOn(int a, int b, int c, int d) {
    const std::string v = core::Trim(common::GetNastr(a, b, c, d));
    return v == "1" || core::SameText(v, "True");
}

std::string StructureMessage(const std::string& number) {
    return "Грешка при импорт на фак." + number + "\r\nНарушена структура на файла!";
}

// Writing the day back must give the same text, so a short form such as "1.2.2024" is refused even
// if it parses.
bool IsDayText(const std::string& text) {
    const auto day = core::TryStrToDate(text);
    return day && core::DateToStr(*day) == text;
}

bool AddCustomerFromLine(const std::string& id, const std::vector<std::string>& f) {
    constexpr const char* kSep = "\x01";
    std::string values;
    for (const std::size_t i : {std::size_t{12}, std::size_t{13}, std::size_t{15}, std::size_t{16}})
        values += (values.empty() ? "" : kSep) + core::StringReplace(Field(f, i), kSep, " ");
    values += kSep + core::StringReplace(id, kSep, " ");
    return common::WriteTableFields("DBKart", "Klienty", {common::KeyValue::Unicode(id)},
                                    std::string("Text_Text") + kSep + "DanN" + kSep + "MOLFakt" +
                                        kSep + "Addr" + kSep + "BulStat",
                                    values, true, kSep, kSep);
}

bool AddArticleFromTemplate(const std::string& code, const std::vector<std::string>& f) {
    const std::string templ = Field(f, 30);
    // Field 30 exists only in a line of 31 fields or more. A code equal to the template's would
    // write the card onto itself.
    if (f.size() < 31 || templ.empty() || code.empty() || code == templ)
        return false;
    std::unique_ptr<data::MemTable> rows;
    if (common::ReadHelpListRows("DBKart", "SELECT * FROM DBKart.Mat WHERE Id = :id",
                                 {{"id", data::Value(templ)}},
                                 rows) != common::HelpListRead::Loaded ||
        !rows || rows->RecordCount() == 0)
        return false;
    rows->First();
    // The name comes from the line even when field 5 is blank; the columns below replace the
    // template's value only when their field has text.
    std::map<std::string, std::string> given = {{"Text_Text", Field(f, 5)}};
    const char* columns[] = {"FirstMr", "SecondMr", "Koef",  "PrDDS", "Gr",
                             "GrCh",    "GrChCh",   "Color", "Size"};
    for (std::size_t i = 0; i < std::size(columns); ++i)
        if (const std::string v = Field(f, 21 + i); !v.empty())
            given[columns[i]] = v;
    // These two must read as numbers, or the card is not written at all.
    for (const char* number : {"Koef", "PrDDS"})
        if (given.count(number) && !Number(given[number]))
            return false;
    constexpr const char* kSep = "\x01";
    std::string names, values;
    for (int i = 0; i < rows->FieldCount(); ++i) {
        data::Field& field = rows->Fields(i);
        const std::string name = field.FieldName();
        const auto own = given.find(name);
        // Id is left to the key of the write, so the new card does not take the template's.
        // Template columns that are null and not given by the line are left out.
        if (core::SameText(name, "Id") || (own == given.end() && field.IsNull()))
            continue;
        const std::string v = own != given.end() ? own->second : field.AsString();
        // Decided by names, because a blank first value would leave values empty after the first
        // column.
        const char* sep = names.empty() ? "" : kSep;
        names += sep + name;
        values += sep + core::StringReplace(v, kSep, " ");
    }
    return common::WriteTableFields("DBKart", "Mat", {common::KeyValue::Unicode(code)}, names,
                                    values, true, kSep, kSep);
}

std::vector<std::string> FindCustomer(const std::string& number, const std::string& more,
                                      bool create, const std::vector<std::string>& f) {
    if (number.empty())
        return {};
    const std::string fields = "Id,Text_Text,Sity,Addr,Telefon,MOLFakt,DanN,BULSTAT" + more;
    const std::string select = "SELECT " + fields + " FROM DBKart.Klienty WHERE ";
    // Eight columns plus those of more; a row with fewer values counts as not found.
    const std::size_t count = core::Split(fields, ',').size();
    const common::SqlValues key = {{"n", data::Value(number)}};
    auto c = CardRead(select + "Id = :n", key, fields);
    // Several cards may share a BULSTAT; the order by Id makes the choice the same each time.
    if (c.size() < count)
        c = CardRead(select + "BULSTAT = :n ORDER BY Id", key, fields);
    if (c.size() < count && create && AddCustomerFromLine(number, f))
        c = CardRead(select + "Id = :n", key, fields);
    if (c.size() < count)
        return {};
    return c;
}

} // namespace exchange::import_lines
