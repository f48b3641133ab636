// Writing the budget grid's shown cells as XLSX, RTF, HTML or CSV.
#include "bank/BudgetGridFile.h"

#include <fstream>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/report/DataSetSheets.h"
#include "platform/ui/DBGrid.h"

namespace bank {

// Saves what the budget grid shows to one file and returns the name actually used. The position of
// a pair in this filter, counted from 1, is the FilterIndex that SaveBudgetGrid branches on: 1
// goes to the spreadsheet writer, 3 writes HTML, 4 CSV, and other values RTF, so the pairs and the
// branches must stay in step. The spreadsheet takes its values from the data set, while the other
// formats take cell texts from the grid and pass them through the escaping function of their
// format. Failures leave as core::Error.
const char* const kBudgetGridFilter = "Excel file (*.xls)|*.xls|Word file (*.doc)|*.doc|Html "
                                      "file (*.html)|*.html|CSV file (*.csv)|*.csv";

namespace {

// Works character by character, so the "&" of an entity just written is not escaped again: a<b
// gives a&lt;b. Bytes above ASCII pass unchanged, which is why the page declares utf-8. A line
// break becomes <br>, which keeps two-line headings in two lines.
std::string Html(const std::string& s) {
    std::string out;
    for (const char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\n':
            out += "<br>";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Every field is quoted, so semicolons and line breaks inside it do not split it; an inner quote
// is doubled, and a"b becomes "a""b".
std::string Csv(const std::string& s) {
    std::string out = "\"";
    for (const char c : s)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// RTF text: ASCII as it is, other characters as \uN? (UTF-8 decoded).
std::string Rtf(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned cp = c;
        int len = 1;
        if (c >= 0xF0 && i + 3 < s.size() + 0) {
            cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) |
                 (s[i + 3] & 0x3Fu);
            len = 4;
        } else if (c >= 0xE0 && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
            len = 3;
        } else if (c >= 0xC0 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
            len = 2;
        }
        i += static_cast<std::size_t>(len);
        if (cp == '\\' || cp == '{' || cp == '}')
            out += std::string("\\") + static_cast<char>(cp);
        else if (cp == '\n')
            out += "\\line ";
        else if (cp < 0x80)
            out += static_cast<char>(cp);
        else
            out += "\\u" +
                   std::to_string(cp > 0x7FFF ? static_cast<int>(cp) - 0x10000
                                              : static_cast<int>(cp)) +
                   "?";
    }
    return out;
}

} // namespace

std::string SaveBudgetGrid(ui::DBGrid& Grid, int FilterIndex, std::string FileName) {
    // One heading row per column in the files: the upper row's text above the title.
    auto cols = Grid.ShownColumns();
    // Changes the local copy of the columns, not the grid. Each writer turns the line break into
    // its own form.
    for (auto& c : cols)
        if (!c.Band.empty())
            c.Title = c.Band + "\n" + c.Title;
    if (FilterIndex == 1) {
        // The content is XLSX, so the extension has to say so: "plan.xls" becomes "plan.xlsx".
        // Case is ignored in the test, and a name with another ending is kept.
        if (core::LowerCase(FileName).size() >= 4 &&
            core::LowerCase(FileName).substr(FileName.size() - 4) == ".xls")
            FileName += "x";
        data::DataSet* ds = Grid.GetDataSet();
        if (ds == nullptr)
            throw core::Error("Няма данни за запис");
        report::DataSetSheet sheet;
        sheet.SheetName = "Бюджет";
        for (const auto& c : cols)
            sheet.Columns.push_back({c.FieldName, static_cast<double>(c.Width), true});
        std::vector<report::SheetCell> titles;
        for (const auto& c : cols)
            titles.push_back({c.Title, {}});
        // The titles go in as a heading row, so the sheet's own captions are switched off to avoid
        // a second row of them.
        sheet.ColumnCaptions = false;
        sheet.Heading.push_back(std::move(titles));
        report::SaveDataSetXlsx(*ds, sheet, FileName);
        return FileName;
    }
    // Binary mode keeps the line ends exactly as written below; an existing file is emptied first.
    // The spreadsheet branch has returned by now, since its writer is given the name and not this
    // stream.
    std::ofstream out(FileName, std::ios::binary | std::ios::trunc);
    if (!out)
        throw core::Error("Файлът " + FileName + " не може да бъде записан");
    const int rows = Grid.RowCount();
    // The index into cols is also used as the grid's column number, so both must count the shown
    // columns alike.
    const auto cell = [&](int r, std::size_t c) { return Grid.CellText(r, static_cast<int>(c)); };
    if (FilterIndex == 3) {
        out << "<html><head><meta charset=\"utf-8\"></head><body><table border=\"1\">\n<tr>";
        for (const auto& c : cols)
            out << "<th>" << Html(c.Title) << "</th>";
        out << "</tr>\n";
        for (int r = 0; r < rows; ++r) {
            out << "<tr>";
            for (std::size_t c = 0; c < cols.size(); ++c)
                out << "<td>" << Html(cell(r, c)) << "</td>";
            out << "</tr>\n";
        }
        out << "</table></body></html>\n";
    } else if (FilterIndex == 4) {
        for (std::size_t c = 0; c < cols.size(); ++c)
            out << (c ? ";" : "") << Csv(cols[c].Title);
        out << "\r\n";
        for (int r = 0; r < rows; ++r) {
            for (std::size_t c = 0; c < cols.size(); ++c)
                out << (c ? ";" : "") << Csv(cell(r, c));
            out << "\r\n";
        }
    } else {
        out << "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\fs18\n";
        // RTF wants all cell definitions of a row before its texts. Each \cellx is the right edge
        // of its cell in twips, not its width, hence the running sum: widths 80 and 0 give 1200
        // and 2700, as a missing width counts as 100. The texts must be as many as the columns.
        const auto row = [&](const std::vector<std::string>& texts) {
            out << "\\trowd";
            int x = 0;
            for (std::size_t c = 0; c < cols.size(); ++c) {
                x += (cols[c].Width > 0 ? cols[c].Width : 100) * 15;
                out << "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx"
                    << x;
            }
            out << "\n";
            for (const auto& t : texts)
                out << "\\intbl " << Rtf(t) << "\\cell ";
            out << "\\row\n";
        };
        std::vector<std::string> titles;
        for (const auto& c : cols)
            titles.push_back(c.Title);
        row(titles);
        for (int r = 0; r < rows; ++r) {
            std::vector<std::string> texts;
            for (std::size_t c = 0; c < cols.size(); ++c)
                texts.push_back(cell(r, c));
            row(texts);
        }
        out << "}\n";
    }
    // A failed stream stays failed, so a write error met in the branches above is still seen here.
    if (!out)
        throw core::Error("Файлът " + FileName + " не може да бъде записан");
    return FileName;
}

} // namespace bank
