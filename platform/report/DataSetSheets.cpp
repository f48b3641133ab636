// Dataset spreadsheets: XLSX through libxlsxwriter, ODS as OpenDocument XML (pugixml) in a zip
// archive (libzip).
#include "platform/report/DataSetSheets.h"

#include <pugixml.hpp>
#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <tuple>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

namespace report {

// Writes the rows of a dataset to a file as XLSX, ODS or CSV. Each Save function first lets
// ColumnsOf settle and check the columns, so a wrong field name fails before the output file is
// opened. Captions, when asked for, come before the data, and then the dataset is walked from its
// first row to Eof while a KeepPosition object remembers the caller's row. XLSX cells get their
// look from layered CellStyle values that XlsxFormats turns into workbook formats, ODS is built as
// an XML document in memory and then zipped, and CSV is written line by line to a temporary name.
CellStyle CellStyle::With(const CellStyle& over) const {
    CellStyle s = *this;
    // An unset member of over leaves the base value alone. Size 10 and bold, overlaid with size
    // 12, gives size 12 and still bold; to switch bold off, over must hold an explicit false.
    auto put = [](auto& to, const auto& from) {
        if (from)
            to = from;
    };
    put(s.FontSize, over.FontSize);
    put(s.Bold, over.Bold);
    put(s.Fill, over.Fill);
    put(s.Align, over.Align);
    put(s.VerticalCenter, over.VerticalCenter);
    put(s.WordWrap, over.WordWrap);
    put(s.Top, over.Top);
    put(s.Left, over.Left);
    put(s.Right, over.Right);
    put(s.Bottom, over.Bottom);
    return s;
}

namespace dataset_sheets {

CellStyle Wrapped() {
    CellStyle s;
    s.WordWrap = true;
    return s;
}

CellStyle Bold() {
    CellStyle s;
    s.Bold = true;
    return s;
}

// Keeps the dataset's current row across a walk.
class KeepPosition {
public:
    // The bookmark is taken here, so the object has to be created before the walk calls First.
    explicit KeepPosition(data::DataSet& ds) : ds_(ds), mark_(ds.GetBookmark()) {}
    // Runs during stack unwinding too, where a second exception would end the program, so a
    // failure to move back is swallowed. Without a usable bookmark the dataset goes to its first
    // row.
    ~KeepPosition() {
        try {
            if (mark_ >= 0 && ds_.BookmarkValid(mark_))
                ds_.GotoBookmark(mark_);
            else
                ds_.First();
        } catch (...) {
        }
    }

private:
    data::DataSet& ds_;
    data::DataSet::Bookmark mark_;
};

// Gives the sheet's own columns, or one per dataset field when it names none. The callers use the
// results of FindField without a null check and rely on the test made here.
std::vector<SheetColumn> ColumnsOf(data::DataSet& ds, const DataSetSheet& sheet,
                                   const std::string& path) {
    if (!sheet.Columns.empty()) {
        for (const SheetColumn& c : sheet.Columns)
            if (!ds.FindField(c.Field))
                throw core::Error("Файлът " + path + " не може да бъде записан: няма поле " +
                                  c.Field);
        return sheet.Columns;
    }
    std::vector<SheetColumn> all;
    // Width 0 means no width was given: XLSX leaves the column as it is, ODS falls back to a fixed
    // width.
    for (int i = 0; i < ds.FieldCount(); ++i)
        all.push_back({ds.Fields(i).FieldName(), 0, false});
    return all;
}

const std::string& CaptionOf(const SheetColumn& c) {
    return c.Caption.empty() ? c.Field : c.Caption;
}

// Time counts as a date here, which makes XLSX write it as a formatted number. ContentXml tests
// the types itself and writes Time as text.
bool IsDate(data::FieldType t) {
    return t == data::FieldType::Date || t == data::FieldType::Time ||
           t == data::FieldType::DateTime;
}

// Drops the characters a sheet name may not hold in Excel, so "Sales 1/2" becomes "Sales 12", then
// trims and cuts the rest to Excel's limit of 31. A name with nothing left gets the fixed one,
// since a sheet needs a name.
std::string SheetNameOf(const std::string& wanted) {
    std::string clean;
    for (char32_t c : core::ToU32(wanted))
        if (std::u32string_view(U"[]:*?/\\").find(c) == std::u32string_view::npos)
            clean += core::CharToUtf8(c);
    clean = core::Copy(core::Trim(clean), 1, 31);
    return clean.empty() ? "Pelva" : clean;
}

// 0x00BBGGRR as 0xRRGGBB.
lxw_color_t Rgb(ui::Color c) {
    // Swaps the outer bytes and keeps green in place: 0x00804020 becomes 0x204080. Bits above the
    // lower 24 are masked away.
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// An unset border and one that is neither Thin nor Medium both come out as no border.
std::uint8_t Border(std::optional<CellBorder> b) {
    if (!b)
        return LXW_BORDER_NONE;
    return *b == CellBorder::Thin     ? LXW_BORDER_THIN
           : *b == CellBorder::Medium ? LXW_BORDER_MEDIUM
                                      : LXW_BORDER_NONE;
}

// Makes each pair of style and number format once and hands the same format out again, so the
// workbook doesn't gain a format for every cell. The formats belong to the workbook and must not
// be used after workbook_close.
class XlsxFormats {
public:
    XlsxFormats(lxw_workbook* wb, std::string font) : wb_(wb), font_(std::move(font)) {}
    lxw_format* Get(const CellStyle& s, const std::string& numFormat = {}) {
        // A linear search; it stays short because the list grows with the distinct looks of the
        // sheet, not with its cells.
        for (auto& [style, num, f] : made_)
            if (style == s && num == numFormat)
                return f;
        lxw_format* f = workbook_add_format(wb_);
        format_set_font_name(f, font_.c_str());
        if (s.FontSize)
            format_set_font_size(f, *s.FontSize);
        if (s.Bold.value_or(false))
            format_set_bold(f);
        if (s.Fill) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, Rgb(*s.Fill));
        }
        if (s.Align && *s.Align != CellAlign::General)
            format_set_align(f, *s.Align == CellAlign::Left     ? LXW_ALIGN_LEFT
                                : *s.Align == CellAlign::Center ? LXW_ALIGN_CENTER
                                                                : LXW_ALIGN_RIGHT);
        // Horizontal and vertical alignment are separate properties in libxlsxwriter, so this
        // second call doesn't undo the one above.
        if (s.VerticalCenter.value_or(false))
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        if (s.WordWrap.value_or(false))
            format_set_text_wrap(f);
        format_set_top(f, Border(s.Top));
        format_set_left(f, Border(s.Left));
        format_set_right(f, Border(s.Right));
        format_set_bottom(f, Border(s.Bottom));
        if (!numFormat.empty())
            format_set_num_format(f, numFormat.c_str());
        made_.emplace_back(s, numFormat, f);
        return f;
    }

private:
    lxw_workbook* wb_;
    std::string font_;
    std::vector<std::tuple<CellStyle, std::string, lxw_format*>> made_;
};

} // namespace dataset_sheets

void SaveDataSetXlsx(data::DataSet& ds, const DataSetSheet& sheet, const std::string& path) {
    using namespace dataset_sheets;
    const std::vector<SheetColumn> columns = ColumnsOf(ds, sheet, path);
    // Two heading lines, a caption row and 1000 records make 1003 rows. The size is checked before
    // the workbook exists, so data that doesn't fit leaves the path untouched.
    const long rows =
        static_cast<long>(sheet.Heading.size()) + (sheet.ColumnCaptions ? 1 : 0) + ds.RecordCount();
    // A heading line may have more cells than there are data columns, so the widest line counts.
    std::size_t width = columns.size();
    for (const auto& line : sheet.Heading)
        width = std::max(width, line.size());
    if (rows > static_cast<long>(LXW_ROW_MAX) || width > LXW_COL_MAX)
        throw core::Error("Данните не се побират в лист на Excel");
    lxw_workbook* wb = workbook_new(path.c_str());
    if (!wb)
        throw core::Error("Файлът " + path + " не може да бъде създаден");
    // Frees the workbook when an exception leaves the function, for instance from the dataset or
    // from RowStyle. The normal path clears the pointer and closes the workbook itself.
    struct Close {
        lxw_workbook* wb;
        ~Close() {
            if (wb)
                workbook_close(wb);
        }
    } guard{wb};
    lxw_worksheet* ws = workbook_add_worksheet(wb, SheetNameOf(sheet.SheetName).c_str());
    if (!ws)
        throw core::Error("Файлът " + path + " не може да бъде създаден");
    XlsxFormats formats(wb, sheet.FontName);
    // "&C" is the spreadsheet code that centres the footer text after it.
    if (!sheet.Footer.empty())
        worksheet_set_footer(ws, ("&C" + sheet.Footer).c_str());

    // The column format reaches cells that aren't written below, since a written cell brings its
    // own. A column with wrapping but no width is set to the default width just to attach the
    // format; one with neither is left alone.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        lxw_format* f = columns[c].WordWrap ? formats.Get(Wrapped()) : nullptr;
        const auto col = static_cast<lxw_col_t>(c);
        if (columns[c].WidthPx > 0)
            worksheet_set_column_pixels(
                ws, col, col, static_cast<std::uint32_t>(std::lround(columns[c].WidthPx)), f);
        else if (f)
            worksheet_set_column(ws, col, col, LXW_DEF_COL_WIDTH, f);
    }
    lxw_row_t row = 0;
    for (const auto& line : sheet.Heading) {
        for (std::size_t c = 0; c < line.size(); ++c)
            worksheet_write_string(ws, row, static_cast<lxw_col_t>(c), line[c].Text.c_str(),
                                   formats.Get(line[c].Style));
        ++row;
    }
    if (sheet.ColumnCaptions) {
        for (std::size_t c = 0; c < columns.size(); ++c)
            worksheet_write_string(ws, row, static_cast<lxw_col_t>(c),
                                   dataset_sheets::CaptionOf(columns[c]).c_str(),
                                   formats.Get(Bold()));
        ++row;
    }
    {
        // The block ends before the workbook is closed, so the dataset is back on its row even if
        // saving then fails.
        KeepPosition keep(ds);
        // The fields are looked up once; each then gives the value of whatever row the dataset
        // stands on.
        std::vector<data::Field*> fields;
        for (const SheetColumn& c : columns)
            fields.push_back(ds.FindField(c.Field));
        for (ds.First(); !ds.Eof(); ds.Next(), ++row) {
            // Later layers win: DataStyle, then what RowStyle returns for the current row, then
            // the column's wrapping and alignment. RowStyle gets the dataset standing on that row
            // and must not move it, or the walk would lose its place.
            CellStyle style = sheet.DataStyle;
            if (sheet.RowStyle)
                style = style.With(sheet.RowStyle(ds));
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const data::Field& f = *fields[c];
                const auto col = static_cast<lxw_col_t>(c);
                CellStyle cell = style;
                if (columns[c].WordWrap)
                    cell.WordWrap = true;
                if (columns[c].Align)
                    cell.Align = columns[c].Align;
                // A null is written as a formatted blank, so fill and borders run on through empty
                // cells. The type tests follow, dates first: they are stored as plain numbers and
                // only the number format shows them as dates. What matches no test goes out as
                // text.
                if (f.IsNull())
                    worksheet_write_blank(ws, row, col, formats.Get(cell));
                else if (IsDate(f.DataType()))
                    worksheet_write_number(ws, row, col, f.AsDateTime().value,
                                           formats.Get(cell, f.DataType() == data::FieldType::Date
                                                                 ? "dd.mm.yyyy"
                                                             : f.DataType() == data::FieldType::Time
                                                                 ? "hh:mm:ss"
                                                                 : "dd.mm.yyyy hh:mm:ss"));
                else if (data::IsNumericFieldType(f.DataType()))
                    worksheet_write_number(ws, row, col, f.AsFloat(),
                                           formats.Get(cell, columns[c].NumberFormat));
                else if (f.DataType() == data::FieldType::Boolean)
                    worksheet_write_boolean(ws, row, col, f.AsBoolean(), formats.Get(cell));
                else
                    worksheet_write_string(ws, row, col, f.AsString().c_str(), formats.Get(cell));
            }
        }
    }
    // workbook_close frees the workbook even when it reports an error, so the guard has to let go
    // first or its destructor would close it a second time. Closing is also the step that writes
    // the file, which is why its result is checked here.
    guard.wb = nullptr;
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR)
        throw core::Error("Файлът " + path + " не може да бъде записан: " + lxw_strerror(err));
}

namespace dataset_sheets {

// Raw format adds no indentation or line breaks; pugixml still puts the XML declaration in front,
// as the document has none of its own.
std::string XmlText(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

std::string IsoDate(core::DateTime d) {
    const core::DateParts p = core::DecodeDate(d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", p.year, p.month, p.day);
    return buf;
}

// Fifteen significant digits hide binary rounding: 0.1 is written as 0.1, where seventeen would
// give 0.10000000000000001.
std::string Number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

void AddText(pugi::xml_node cell, const std::string& text) {
    cell.append_attribute("office:value-type") = "string";
    cell.append_child("text:p").text() = text.c_str();
}

// Builds the whole content.xml in memory. Styles come before the table because rows and columns
// refer to them by name: ce1 for plain cells, ce2 for bold ones and co1, co2 and so on for the
// columns.
std::string ContentXml(data::DataSet& ds, const DataSetSheet& sheet,
                       const std::vector<SheetColumn>& columns) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("office:document-content");
    root.append_attribute("xmlns:office") = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
    root.append_attribute("xmlns:style") = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
    root.append_attribute("xmlns:text") = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
    root.append_attribute("xmlns:table") = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
    root.append_attribute("xmlns:fo") =
        "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";
    root.append_attribute("office:version") = "1.2";

    pugi::xml_node fonts = root.append_child("office:font-face-decls");
    pugi::xml_node face = fonts.append_child("style:font-face");
    face.append_attribute("style:name") = sheet.FontName.c_str();
    face.append_attribute("svg:font-family") = sheet.FontName.c_str();
    // Added after the font face that uses the prefix, which does no harm: the attribute sits on
    // the root element, so it is in scope for everything below it once the document is saved.
    root.append_attribute("xmlns:svg") = "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0";

    pugi::xml_node styles = root.append_child("office:automatic-styles");
    auto cellStyle = [&](const char* name, bool bold) {
        pugi::xml_node s = styles.append_child("style:style");
        s.append_attribute("style:name") = name;
        s.append_attribute("style:family") = "table-cell";
        pugi::xml_node t = s.append_child("style:text-properties");
        t.append_attribute("style:font-name") = sheet.FontName.c_str();
        if (bold)
            t.append_attribute("fo:font-weight") = "bold";
    };
    cellStyle("ce1", false);
    cellStyle("ce2", true);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        pugi::xml_node s = styles.append_child("style:style");
        s.append_attribute("style:name") = ("co" + std::to_string(c + 1)).c_str();
        s.append_attribute("style:family") = "table-column";
        // Pixels are taken at 96 to the inch, so 120 px gives 1.25in; a column without a width
        // gets 0.889in.
        const double inches = columns[c].WidthPx > 0 ? columns[c].WidthPx / 96.0 : 0.889;
        s.append_child("style:table-column-properties").append_attribute("style:column-width") =
            (Number(inches) + "in").c_str();
    }

    pugi::xml_node table = root.append_child("office:body")
                               .append_child("office:spreadsheet")
                               .append_child("table:table");
    table.append_attribute("table:name") = SheetNameOf(sheet.SheetName).c_str();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        pugi::xml_node col = table.append_child("table:table-column");
        // Must be built the same way as the style name above, from a number that starts at 1.
        col.append_attribute("table:style-name") = ("co" + std::to_string(c + 1)).c_str();
        col.append_attribute("table:default-cell-style-name") = "ce1";
    }
    for (const auto& line : sheet.Heading) {
        pugi::xml_node row = table.append_child("table:table-row");
        for (const SheetCell& cell : line) {
            pugi::xml_node node = row.append_child("table:table-cell");
            if (cell.Style.Bold.value_or(false))
                node.append_attribute("table:style-name") = "ce2";
            AddText(node, cell.Text);
        }
    }
    if (sheet.ColumnCaptions) {
        pugi::xml_node row = table.append_child("table:table-row");
        for (const SheetColumn& c : columns) {
            pugi::xml_node node = row.append_child("table:table-cell");
            node.append_attribute("table:style-name") = "ce2";
            AddText(node, CaptionOf(c));
        }
    }
    KeepPosition keep(ds);
    std::vector<data::Field*> fields;
    for (const SheetColumn& c : columns)
        fields.push_back(ds.FindField(c.Field));
    for (ds.First(); !ds.Eof(); ds.Next()) {
        pugi::xml_node row = table.append_child("table:table-row");
        for (data::Field* f : fields) {
            // The cell is added before the null test, so an empty one still holds its place and
            // later values stay under their own captions.
            pugi::xml_node cell = row.append_child("table:table-cell");
            if (f->IsNull())
                continue;
            if (f->DataType() == data::FieldType::Date ||
                f->DataType() == data::FieldType::DateTime) {
                // Typed cells carry the value twice: the attribute is what the program calculates
                // with, the paragraph is the text to show.
                cell.append_attribute("office:value-type") = "date";
                cell.append_attribute("office:date-value") = IsoDate(f->AsDateTime()).c_str();
                cell.append_child("text:p").text() = f->AsString().c_str();
            } else if (data::IsNumericFieldType(f->DataType())) {
                cell.append_attribute("office:value-type") = "float";
                cell.append_attribute("office:value") = Number(f->AsFloat()).c_str();
                cell.append_child("text:p").text() = f->AsString().c_str();
            } else {
                AddText(cell, f->AsString());
            }
        }
    }
    return XmlText(doc);
}

// Lists the parts of the package. The paths must match the names under which SaveDataSetOds adds
// them.
const char* kManifest =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" )"
    R"(manifest:version="1.2">)"
    R"(<manifest:file-entry manifest:full-path="/" manifest:version="1.2" )"
    R"(manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>)"
    R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>)"
    R"(<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>)"
    R"(</manifest:manifest>)";

// A styles part with no styles in it; those in use are the automatic ones inside content.xml.
const char* kStyles =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    R"(<office:document-styles xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
    R"(office:version="1.2"/>)";

} // namespace dataset_sheets

void SaveDataSetOds(data::DataSet& ds, const DataSetSheet& sheet, const std::string& path) {
    using namespace dataset_sheets;
    const std::vector<SheetColumn> columns = ColumnsOf(ds, sheet, path);
    // The sheet size spreadsheet programs open.
    constexpr long kMaxRows = 1048576, kMaxColumns = 16384;
    const long rows =
        static_cast<long>(sheet.Heading.size()) + (sheet.ColumnCaptions ? 1 : 0) + ds.RecordCount();
    std::size_t width = columns.size();
    for (const auto& line : sheet.Heading)
        width = std::max(width, line.size());
    if (rows > kMaxRows || static_cast<long>(width) > kMaxColumns)
        throw core::Error("Данните не се побират в лист на електронна таблица");
    // zip_source_buffer doesn't copy its data, and libzip reads it only in zip_close. These four
    // strings must therefore live until then, and a temporary passed to add would be gone too
    // early.
    const std::string mimetype = "application/vnd.oasis.opendocument.spreadsheet";
    // Built before the archive is opened, so an exception from the dataset leaves no open archive
    // behind and doesn't touch the file.
    const std::string content = ContentXml(ds, sheet, columns);
    const std::string manifest = kManifest;
    const std::string styles = kStyles;

    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za)
        throw core::Error("Файлът " + path + " не може да бъде създаден");
    // Adds one part or throws. A source belongs to the archive once zip_file_add succeeds, so it
    // is freed here only after a failure. The message is copied before zip_discard, which destroys
    // the archive holding it.
    auto add = [&](const char* name, const std::string& data, bool store) {
        zip_source_t* src = zip_source_buffer(za, data.data(), data.size(), 0);
        const zip_int64_t idx = src ? zip_file_add(za, name, src, ZIP_FL_OVERWRITE) : -1;
        if (idx < 0) {
            if (src)
                zip_source_free(src);
            const std::string why = zip_strerror(za);
            zip_discard(za);
            throw core::Error("Файлът " + path + " не може да бъде записан: " + why);
        }
        if (store)
            zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), ZIP_CM_STORE, 0);
    };
    // OpenDocument wants mimetype as the first entry and uncompressed, so that the file type can
    // be read at a fixed place; keep this call first.
    add("mimetype", mimetype, true);
    add("content.xml", content, false);
    add("styles.xml", styles, false);
    add("META-INF/manifest.xml", manifest, false);
    // The archive is really written here. On failure zip_close leaves it open, so it still has to
    // be discarded.
    if (zip_close(za) != 0) {
        const std::string why = zip_strerror(za);
        zip_discard(za);
        throw core::Error("Файлът " + path + " не може да бъде записан: " + why);
    }
}

namespace dataset_sheets {

// A CSV value, quoted when it holds the separator, a quote or a line break.
std::string CsvValue(const std::string& text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    // Quotes inside are doubled: a;"b" becomes "a;""b""". Going byte by byte is fine for UTF-8, as
    // its multi-byte characters contain no ASCII bytes.
    std::string out = "\"";
    for (char ch : text)
        out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return out + "\"";
}

// A null gives an empty value. NumberFormat applies to numeric fields alone, and a numeric column
// without one uses the field's own text.
std::string CsvCell(const data::Field& f, const SheetColumn& c) {
    if (f.IsNull())
        return {};
    if (f.DataType() == data::FieldType::Date)
        return core::DateToStr(f.AsDateTime());
    if (IsDate(f.DataType()))
        return f.AsString();
    if (data::IsNumericFieldType(f.DataType()) && !c.NumberFormat.empty())
        return core::FormatFloat(c.NumberFormat, f.AsFloat());
    return f.AsString();
}

} // namespace dataset_sheets

// Writes captions and rows, but not the sheet's Heading lines or styles. The data goes to a
// ".part" file that takes the real name only when complete, so a failed export doesn't leave half
// a file under that name.
void SaveDataSetCsv(data::DataSet& ds, const DataSetSheet& sheet, const std::string& path) {
    using namespace dataset_sheets;
    const std::vector<SheetColumn> columns = ColumnsOf(ds, sheet, path);
    const std::string part = path + ".part";
    std::FILE* out = std::fopen(part.c_str(), "wb");
    if (!out)
        throw core::Error("Файлът " + path + " не може да бъде създаден");
    // The UTF-8 byte order mark, by which Excel recognises the encoding; without it Cyrillic text
    // may be read in a local code page.
    bool ok = std::fputs("\xEF\xBB\xBF", out) >= 0;
    // Once a write has failed, ok stays false and later lines are not written; the row loop also
    // stops on it.
    auto line = [&](const std::vector<std::string>& values) {
        std::string text;
        for (std::size_t i = 0; i < values.size(); ++i)
            text += (i ? ";" : "") + CsvValue(values[i]);
        text += "\r\n";
        ok = ok && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    };
    try {
        if (sheet.ColumnCaptions) {
            std::vector<std::string> captions;
            for (const SheetColumn& c : columns)
                captions.push_back(CaptionOf(c));
            line(captions);
        }
        KeepPosition keep(ds);
        std::vector<data::Field*> fields;
        for (const SheetColumn& c : columns)
            fields.push_back(ds.FindField(c.Field));
        // One buffer reused for all rows; every element is overwritten on each pass.
        std::vector<std::string> values(columns.size());
        for (ds.First(); ok && !ds.Eof(); ds.Next()) {
            for (std::size_t c = 0; c < columns.size(); ++c)
                values[c] = CsvCell(*fields[c], columns[c]);
            line(values);
        }
    } catch (...) {
        std::fclose(out);
        std::remove(part.c_str());
        throw;
    }
    // fclose comes first in the expression so that it runs even after a failed write. Its result
    // counts too, because buffered data may only reach the disk here.
    ok = std::fclose(out) == 0 && ok;
    if (!ok || std::rename(part.c_str(), path.c_str()) != 0) {
        std::remove(part.c_str());
        throw core::Error("Файлът " + path + " не може да бъде записан");
    }
}

} // namespace report
