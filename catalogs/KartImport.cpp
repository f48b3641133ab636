// The import of card rows from CSV and XLS files.
#include "catalogs/KartImport.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "catalogs/posting/ImportBudget.h"
#include "common/HelpListExport.h"
#include "common/SpreadsheetReader.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/core/TextDecoding.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"

namespace catalogs {

namespace {

// Turns a CSV or XLS file into rows of text, writes them into a dataset and saves the refused
// ones. ReadImportRows picks the reader by extension; both readers charge an ImportBudget and
// throw on a breach, so a file is read whole or not at all. ImportRows then takes the rows one by
// one: each is corrected or appended, filled field by field and posted, and a value or post
// refused with core::Error costs only that row. Its counts feed ImportSummary, and its Rejected
// rows suit SaveRejectedRows, which also picks the format by extension.
std::string Extension(const std::string& path) {
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return core::LowerCase(path.substr(dot));
}

void CheckRowCount(std::size_t rows, std::size_t cols) {
    // The limits themselves are allowed: 200000 rows pass, 200001 do not.
    if (rows > kMaxImportRows)
        throw core::Error("Файлът има повече от " + std::to_string(kMaxImportRows) + " реда");
    if (cols > kMaxImportColumns)
        throw core::Error("Файлът има повече от " + std::to_string(kMaxImportColumns) + " колони");
}

// The file's bytes, refused when larger than kMaxImportFileBytes.
std::string ReadBounded(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw core::Error("Файлът " + path + " не може да бъде прочетен");
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(in.tellg());
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxImportFileBytes)
        throw core::Error("Файлът " + path + " е твърде голям");
    in.seekg(0);
    std::string bytes(size, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    return bytes;
}

// Each source character is looked at once, so the ampersands written here are not escaped again.
// The bytes of multi-byte UTF-8 characters never equal these four characters and pass unchanged.
std::string HtmlEscaped(const std::string& s) {
    std::string out;
    for (char ch : s) {
        switch (ch) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

} // namespace

TextRows ReadCsvRows(const std::string& path, char separator) {
    const std::string text = core::DecodeFileText(ReadBounded(path)).Text;
    TextRows rows;
    ImportBudget budget;
    std::size_t lineNo = 0;
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a line feed ends at the text size, and start then goes one past it,
        // which ends the loop. A closing line feed adds no empty row.
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        // Counted before empty lines are skipped, so messages name the line as it stands in the
        // file.
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        // Each value is charged before it is kept.
        budget.ChargeRow(lineNo);
        std::vector<std::string>& row = rows.emplace_back();
        // A separator at the end still opens a last empty cell: with ";" the line "5;;A;" gives
        // four cells, the second and fourth empty.
        for (std::size_t from = 0;;) {
            const std::size_t sep = line.find(separator, from);
            const std::size_t to = sep == std::string_view::npos ? line.size() : sep;
            budget.ChargeCell(to - from, lineNo);
            row.emplace_back(line.substr(from, to - from));
            if (sep == std::string_view::npos)
                break;
            from = sep + 1;
        }
        CheckRowCount(rows.size(), row.size());
    }
    return rows;
}

TextRows ReadXlsRows(const std::string& path) {
    // The size, row and column limits are left to the sheet reader; CheckRowCount is not called on
    // this path.
    common::SheetLimits limits;
    limits.MaxFileBytes = kMaxImportFileBytes;
    limits.MaxRows = kMaxImportRows;
    limits.MaxColumns = kMaxImportColumns;
    const common::SheetRows sheet = common::ReadXlsSheet(path, limits);
    TextRows rows;
    ImportBudget budget;
    for (std::size_t r = 0; r < sheet.size(); ++r) {
        budget.ChargeRow(r + 1);
        bool any = false;
        for (const std::string& text : sheet[r]) {
            if (!core::IsValidUtf8(text))
                throw core::Error("Невалиден текст на ред " + std::to_string(r + 1) + " на файла " +
                                  path);
            budget.ChargeCell(text.size(), r + 1);
            any = any || !text.empty();
        }
        // A row whose cells are all empty is dropped, like an empty line in a CSV file. A row with
        // any text keeps its empty cells, so its columns stay in place.
        if (any)
            rows.push_back(sheet[r]);
    }
    return rows;
}

TextRows ReadImportRows(const std::string& path, char separator) {
    return Extension(path) == ".xls" ? ReadXlsRows(path) : ReadCsvRows(path, separator);
}

// When the import runs to its end, each row is in exactly one count: Imported, TypeProblems and
// Duplicates add up to the number of rows, and Rejected holds the rows of the last two in file
// order.
ImportOutcome ImportRows(data::DataSet& target, const std::vector<std::string>& ColumnFields,
                         const TextRows& rows, const std::vector<std::string>& KeyFields,
                         bool Refresh) {
    ImportOutcome out;
    std::vector<data::Value> start;
    // Taken before Locate or Append can move the dataset off the row current at the call. An empty
    // dataset leaves start empty, and nothing is copied into new rows.
    if (!target.IsEmpty())
        for (int i = 0; i < target.FieldCount(); ++i)
            start.push_back(target.Fields(i).AsValue());
    // The columns of the key fields: a row is found by its whole key (a plot by four).
    std::vector<std::pair<std::string, std::size_t>> keyColumns;
    for (const auto& k : KeyFields) {
        for (std::size_t c = 0; c < ColumnFields.size(); ++c)
            if (!ColumnFields[c].empty() && core::SameText(ColumnFields[c], k))
                keyColumns.emplace_back(k, c);
    }
    for (const auto& row : rows) {
        // A row shorter than the mapping reads as empty cells: with three columns mapped, "5;Abc"
        // gives the third field an empty value, which on a corrected row replaces what was there.
        auto text = [&row](std::size_t c) { return c < row.size() ? row[c] : std::string(); };
        bool found = false;
        if (Refresh && !keyColumns.empty()) {
            std::string names;
            std::vector<data::Value> values;
            try {
                for (const auto& [name, c] : keyColumns) {
                    names += (names.empty() ? "" : ";") + name;
                    // Converted first, so that Locate is given values of the fields' own types;
                    // for key fields A and B the names become "A;B".
                    values.push_back(data::ConvertToFieldType(target.FieldByName(name).DataType(),
                                                              data::Value(text(c))));
                }
                found = target.Locate(names, values);
            } catch (const core::Error&) {
                // A key text that does not convert matches no row. The row goes on to be appended,
                // and the same text is then tried on its field.
                found = false;
            }
        }
        if (found) {
            target.Edit();
        } else {
            target.Append();
            // The copy starts at field 1: field 0 is not taken from the starting row.
            for (std::size_t i = 1; i < start.size(); ++i)
                target.Fields(static_cast<int>(i)).SetValue(start[i]);
        }
        bool fits = true;
        // Stops at the first refused value, so a row with several bad values is counted once.
        for (std::size_t c = 0; c < ColumnFields.size() && fits; ++c) {
            if (ColumnFields[c].empty())
                continue;
            data::Field* f = target.FindField(ColumnFields[c]);
            if (f == nullptr)
                continue;
            try {
                const std::string v = text(c);
                // Empty text clears a number or date to null, but a string field is given the
                // empty text itself.
                if (v.empty() && f->DataType() != data::FieldType::String)
                    f->Clear();
                else
                    f->SetAsString(v);
            } catch (const core::Error&) {
                fits = false;
            }
        }
        // A row without its key is no row of the card.
        for (const auto& k : KeyFields)
            if (const data::Field* f = target.FindField(k);
                fits && f != nullptr && (f->IsNull() || core::Trim(f->AsString()).empty()))
                fits = false;
        // Decided before Post, so a row with a bad value or a blank key is not sent; Cancel gives
        // up the append or edit before the next row starts.
        if (!fits) {
            target.Cancel();
            ++out.TypeProblems;
            out.Rejected.push_back(row);
            continue;
        }
        try {
            target.Post();
            ++out.Imported;
        } catch (const core::Error&) {
            // Any core::Error from Post is counted here, not only a repeated key.
            target.Cancel();
            ++out.Duplicates;
            out.Rejected.push_back(row);
        }
    }
    return out;
}

std::string ImportSummary(const ImportOutcome& o) {
    return "Импорирането завърши\nПроблеми с типовете данни: " + std::to_string(o.TypeProblems) +
           "\nПовтарящи записи: " + std::to_string(o.Duplicates) +
           "\nИмпортирани записи: " + std::to_string(o.Imported);
}

void SaveRejectedRows(const TextRows& rows, const std::vector<std::string>& titles,
                      const std::string& path) {
    const std::string ext = Extension(path);
    // The width is that of the widest row or of the titles, and cell() pads shorter ones with
    // empty text, so every line gets the same number of columns.
    std::size_t cols = titles.size();
    for (const auto& r : rows)
        cols = std::max(cols, r.size());
    auto cell = [](const std::vector<std::string>& r, std::size_t c) {
        return c < r.size() ? r[c] : std::string();
    };
    if (ext == ".csv" || ext == ".htm" || ext == ".html") {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out)
            throw core::Error("Файлът " + path + " не може да бъде записан");
        const bool html = ext != ".csv";
        if (html)
            out << "<html><head><meta charset=\"utf-8\"></head><body><table border=\"1\">\n";
        auto line = [&](const std::vector<std::string>& r, const char* tag) {
            if (html)
                out << "<tr>";
            for (std::size_t c = 0; c < cols; ++c) {
                if (html)
                    out << "<" << tag << ">" << HtmlEscaped(cell(r, c)) << "</" << tag << ">";
                else
                    out << (c ? ";" : "") << cell(r, c);
            }
            out << (html ? "</tr>\n" : "\r\n");
        };
        if (!titles.empty())
            line(titles, "th");
        for (const auto& r : rows)
            line(r, "td");
        if (html)
            out << "</table></body></html>\n";
        if (!out)
            throw core::Error("Файлът " + path + " не може да бъде записан");
        return;
    }
    data::MemTable sheet;
    std::vector<common::PickListSheetColumn> columns;
    for (std::size_t c = 0; c < cols; ++c) {
        // Fields are named C1, C2 and so on, so repeated or empty titles cannot clash as field
        // names; a column without a title shows this name instead.
        const std::string name = "C" + std::to_string(c + 1);
        sheet.AddFieldDef(name, data::FieldType::String, 255);
        columns.push_back({name, cell(titles, c).empty() ? name : cell(titles, c)});
    }
    sheet.CreateDataSet();
    for (const auto& r : rows) {
        std::vector<data::Value> values;
        for (std::size_t c = 0; c < cols; ++c)
            values.emplace_back(cell(r, c));
        sheet.AppendRecord(values);
    }
    common::SavePickListXlsx(columns, sheet, path);
}

} // namespace catalogs
