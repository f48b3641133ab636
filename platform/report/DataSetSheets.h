// Spreadsheets of a dataset's rows (not of a report's pages): XLSX and ODS with a sheet name,
// chosen columns, optional heading lines above the data and cell styles by row.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Graphics.h"

namespace data {
class DataSet;
}

namespace report {

enum class CellBorder { None, Thin, Medium };
enum class CellAlign { General, Left, Center, Right };

// What is not set is left as it is (the style below it, else the sheet's default).
struct CellStyle {
    std::optional<int> FontSize;
    std::optional<bool> Bold;
    std::optional<ui::Color> Fill; // solid
    std::optional<CellAlign> Align;
    std::optional<bool> VerticalCenter;
    std::optional<bool> WordWrap;
    std::optional<CellBorder> Top, Left, Right, Bottom;

    // This style with what `over` sets put on top.
    CellStyle With(const CellStyle& over) const;
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

struct SheetColumn {
    std::string Field;
    double WidthPx = 0; // 0: the default width
    bool WordWrap = false;
    // The data cells' alignment and, for numbers, their number format ("#,##0.00"); XLSX only.
    std::optional<CellAlign> Align{};
    std::string NumberFormat{};
    // The caption row's text; empty: the field's name.
    std::string Caption{};
};

struct SheetCell {
    std::string Text;
    CellStyle Style;
};

struct DataSetSheet {
    std::string SheetName = "Pelva";
    std::string FontName = "Calibri";
    // The exported fields in order; empty: every field of the dataset.
    std::vector<SheetColumn> Columns;
    // A first row with the field names, in bold.
    bool ColumnCaptions = true;
    // The printed pages' footer, centred ("&P" the page, "&N" the pages); empty: none. XLSX only.
    std::string Footer;
    // Lines above the data (and above the captions), one cell a column.
    std::vector<std::vector<SheetCell>> Heading;
    // Every data cell; RowStyle, when set, is put on top for the dataset's current row.
    CellStyle DataStyle;
    std::function<CellStyle(data::DataSet& ds)> RowStyle;
};

// The dataset is walked from its first row and left on the row it stood on. Numbers are written
// as numbers, dates as dates. Throws core::Error naming the file when it cannot be written, or
// when a column names a field the dataset lacks or the rows do not fit a sheet.
void SaveDataSetXlsx(data::DataSet& ds, const DataSetSheet& sheet, const std::string& path);
// The same as an OpenDocument spreadsheet; cell styles other than the captions' are not kept.
void SaveDataSetOds(data::DataSet& ds, const DataSetSheet& sheet, const std::string& path);
// The same as CSV text: UTF-8 with a byte-order mark, ";" between values, CRLF after each line,
// numbers through the column's NumberFormat and dates as "dd.MM.yyyy"; heading lines and
// styles are not written. A value holding ";", a quote or a line break is quoted. The file
// appears whole or not at all.
void SaveDataSetCsv(data::DataSet& ds, const DataSetSheet& sheet, const std::string& path);

} // namespace report
