// XLSX output through libxlsxwriter: the cell grid of the pages in one sheet, numbers as
// numbers with their masks, captions in bold, column widths from the positions.
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/report/CellGrid.h"
#include "platform/report/GridFile.h"
#include "platform/report/Output.h"

namespace report {

namespace {

// Sheet names: at most 31 characters, none of []:*?/\ .
std::string SheetName(const std::string& wanted) {
    std::string clean;
    for (char32_t c : core::ToU32(wanted))
        if (std::u32string_view(U"[]:*?/\\").find(c) == std::u32string_view::npos)
            clean += core::CharToUtf8(c);
    clean = core::Copy(core::Trim(clean), 1, 31);
    // Excel refuses an empty sheet name and one that begins or ends with an apostrophe. The test
    // follows the shortening because cutting the name can leave an apostrophe at its end.
    if (clean.empty() || clean.front() == '\'' || clean.back() == '\'')
        return "Pelva";
    return clean;
}

// The report masks in spreadsheet form: a blank that groups thousands becomes ",".
std::string NumberFormat(const std::string& mask) {
    std::string out;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        // Only a blank with a digit place on both sides groups thousands: "# ##0.00" becomes
        // "#,##0.00", while the blank in "0 %" stays. The first and last characters are excluded,
        // so both neighbours exist when they are read.
        const bool between = i > 0 && i + 1 < mask.size() &&
                             (mask[i - 1] == '#' || mask[i - 1] == '0') &&
                             (mask[i + 1] == '#' || mask[i + 1] == '0');
        out += (c == ' ' && between) ? ',' : c;
    }
    return out;
}

} // namespace

// The resolution and the grid's size are checked before the workbook is created, so those errors
// leave nothing to release.
void SaveXlsx(const PreparedPages& pages, const std::string& path, const XlsxOptions& options) {
    const auto validDpi = [](int dpi) { return dpi >= 10 && dpi <= 2400; };
    if (!validDpi(options.InputResolutionX) || !validDpi(options.InputResolutionY))
        throw core::Error(
            "Невалидна входна резолюция: " + std::to_string(options.InputResolutionX) + " x " +
            std::to_string(options.InputResolutionY));
    const CellGrid grid = BuildCellGrid(pages);
    if (grid.Rows > LXW_ROW_MAX || grid.ColumnLeft.size() > LXW_COL_MAX)
        throw core::Error("Отчетът не се побира в лист на Excel");
    lxw_workbook* wb = workbook_new(path.c_str());
    if (!wb)
        throw core::Error("Файлът " + path + " не може да бъде създаден");
    // The library returns null for a name it does not accept, and the sheet is then added under a
    // fixed name.
    lxw_worksheet* ws = workbook_add_worksheet(wb, SheetName(options.SheetName).c_str());
    if (!ws)
        ws = workbook_add_worksheet(wb, "Pelva");

    if (options.Landscape)
        worksheet_set_landscape(ws);
    // Converts widths from the input resolution to the 96 pixels per inch used for the sheet. At
    // an input resolution of 192, a column 200 wide becomes 100 pixels.
    const double widthScale = 96.0 / options.InputResolutionX;

    // Keeps one format for each pair of mask and bold, so cells that look alike share it. The
    // workbook owns the formats, and these pointers are valid only until it is closed.
    std::map<std::pair<std::string, bool>, lxw_format*> formats;
    auto formatFor = [&](const std::string& mask, bool bold) -> lxw_format* {
        // A null format leaves the cell in the workbook's default look.
        if (mask.empty() && !bold)
            return nullptr;
        auto key = std::make_pair(mask, bold);
        auto it = formats.find(key);
        if (it != formats.end())
            return it->second;
        lxw_format* f = workbook_add_format(wb);
        if (bold)
            format_set_bold(f);
        if (!mask.empty())
            format_set_num_format(f, NumberFormat(mask).c_str());
        formats.emplace(key, f);
        return f;
    };

    for (std::size_t c = 0; c < grid.ColumnWidth.size(); ++c)
        worksheet_set_column_pixels(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                    static_cast<std::uint32_t>(grid.ColumnWidth[c] * widthScale),
                                    nullptr);
    for (const GridCell& cell : grid.Cells) {
        const bool bold =
            cell.Bold || (options.BoldCaptions && cell.Source == PrintableKind::Label);
        const auto row = static_cast<lxw_row_t>(cell.Row);
        const auto col = static_cast<lxw_col_t>(cell.Col);
        // A cell with a number is stored as a value and its mask only controls the display. Other
        // cells are stored as text without a mask.
        if (cell.Number)
            worksheet_write_number(ws, row, col, *cell.Number, formatFor(cell.Mask, bold));
        else
            worksheet_write_string(ws, row, col, cell.Text.c_str(), formatFor({}, bold));
    }
    // Closing writes the file and frees the workbook with its sheet and formats, even when it
    // fails, so none of them may be used afterwards.
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR)
        throw core::Error("Файлът " + path + " не може да бъде записан: " + lxw_strerror(err));
}

namespace {

// The look of a cell or of a piece of rich text; the cell's own where a run leaves it blank.
// The last element is the cell's border bits; the one before it a number format.
using GridLook = std::tuple<std::string, int, bool, bool, std::string, GridAlign, std::string, int>;

// Accepts exactly "#" and six hexadecimal digits, so "#FF8000" gives 0xFF8000 and anything else is
// black. The check comes first because std::stoul would throw on a text with no digits.
lxw_color_t GridColor(const std::string& color) {
    if (color.size() != 7 || color[0] != '#' ||
        color.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return LXW_COLOR_BLACK;
    return static_cast<lxw_color_t>(std::stoul(color.substr(1), nullptr, 16));
}

// Creates a format the first time a look is asked for and returns the same one afterwards. The
// workbook owns the formats, so an object of this class must not be used once the workbook is
// closed.
class GridFormats {
public:
    explicit GridFormats(lxw_workbook* wb) : wb_(wb) {}
    lxw_format* Of(const GridLook& look) {
        auto it = formats_.find(look);
        if (it != formats_.end())
            return it->second;
        const auto& [font, size, bold, italic, color, align, numFormat, border] = look;
        lxw_format* f = workbook_add_format(wb_);
        if (!font.empty())
            format_set_font_name(f, font.c_str());
        if (size > 0)
            format_set_font_size(f, size);
        if (bold)
            format_set_bold(f);
        if (italic)
            format_set_italic(f);
        if (!color.empty())
            format_set_font_color(f, GridColor(color));
        if (align != GridAlign::Left)
            format_set_align(f, align == GridAlign::Center ? LXW_ALIGN_CENTER : LXW_ALIGN_RIGHT);
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        format_set_text_wrap(f);
        if (!numFormat.empty())
            format_set_num_format(f, numFormat.c_str());
        // The border bits are 1 for bottom, 2 for right, 4 for left and 8 for top; they add up, so
        // 9 draws a line above and below.
        if (border & 1)
            format_set_bottom(f, LXW_BORDER_THIN);
        if (border & 2)
            format_set_right(f, LXW_BORDER_THIN);
        if (border & 4)
            format_set_left(f, LXW_BORDER_THIN);
        if (border & 8)
            format_set_top(f, LXW_BORDER_THIN);
        return formats_.emplace(look, f).first->second;
    }

private:
    lxw_workbook* wb_;
    std::map<GridLook, lxw_format*> formats_;
};

// Font, size and colour fall back to the cell's when the run leaves them blank. Bold and italic
// have no blank state, so the run's own values apply even in a bold cell.
GridLook RunLook(const GridFileCell& cell, const GridRun& run, int border) {
    return {run.Font.empty() ? cell.Font : run.Font,
            run.Size ? run.Size : cell.Size,
            run.Bold,
            run.Italic,
            run.Color.empty() ? cell.Color : run.Color,
            cell.Align,
            std::string(),
            border};
}

// "dd.mm.yyyy" of a real day.
std::optional<lxw_datetime> SheetDate(const std::string& text) {
    if (text.size() != 10 || text[2] != '.' || text[5] != '.')
        return std::nullopt;
    // Every position that should be a digit is checked before std::stoi, which would otherwise
    // throw or accept a sign.
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    const int d = std::stoi(text.substr(0, 2)), m = std::stoi(text.substr(3, 2)),
              y = std::stoi(text.substr(6, 4));
    // February is listed with 29 days and the leap-year rule then rejects it where needed:
    // 29.02.2000 passes, 29.02.1900 does not. The month is tested before it is used as an index.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1900 || m < 1 || m > 12 || d < 1 || d > kDays[m - 1] ||
        (m == 2 && d == 29 && !(y % 4 == 0 && (y % 100 != 0 || y % 400 == 0))))
        return std::nullopt;
    return lxw_datetime{y, m, d, 0, 0, 0};
}

// A plain number: no blanks, no leading zero before a digit, no exponent.
std::optional<double> SheetNumber(const std::string& text) {
    if (text.empty() || text.size() > 20 ||
        text.find_first_not_of("0123456789.-") != std::string::npos)
        return std::nullopt;
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    // Keeps codes with leading zeros as text, since a number would lose them: "007" and "-05" are
    // refused, while "0", "0.5" and "-0.5" go on.
    if (text.size() > digits + 1 && text[digits] == '0' && text[digits + 1] != '.')
        return std::nullopt;
    return core::TryStrToFloat(text);
}

// A formula, a number or a date in the cell's look; nullopt when the cell is none of them.
std::optional<lxw_error> WriteSheetValue(lxw_worksheet* ws, GridFormats& formats, lxw_row_t row,
                                         lxw_col_t col, const GridFileCell& cell,
                                         const GridSheetOptions& options, int border,
                                         bool formula) {
    std::string text = cell.Text;
    GridLook look{cell.Font, cell.Size, cell.Bold, cell.Italic, cell.Color, cell.Align, "", border};
    // A single run stands for the whole cell, so its text can still be a value. Several runs may
    // differ in look, which one value cannot show, so the caller writes them with WriteGridCell,
    // even if the cell is listed as a formula.
    if (cell.Runs.size() == 1) {
        text = cell.Runs.front().Text;
        look = RunLook(cell, cell.Runs.front(), border);
    } else if (!cell.Runs.empty()) {
        return std::nullopt;
    }
    // Formulas are written before the option is looked at, so they work with typed values switched
    // off.
    if (formula)
        return worksheet_write_formula(ws, row, col, text.c_str(), formats.Of(look));
    if (!options.TypedValues)
        return std::nullopt;
    if (const auto n = SheetNumber(text))
        return worksheet_write_number(ws, row, col, *n, formats.Of(look));
    if (auto d = SheetDate(text)) {
        // Sets the number format in the look. Excel stores a date as a day count, and without this
        // format it would show as a plain number.
        std::get<6>(look) = "dd.mm.yyyy";
        return worksheet_write_datetime(ws, row, col, &*d, formats.Of(look));
    }
    return std::nullopt;
}

// Writes one cell: its text in its look, or its pieces of rich text as a rich string.
lxw_error WriteGridCell(lxw_worksheet* ws, GridFormats& formats, lxw_row_t row, lxw_col_t col,
                        const GridFileCell& cell, int border = 0) {
    const GridLook own{cell.Font,  cell.Size,  cell.Bold, cell.Italic,
                       cell.Color, cell.Align, "",        border};
    if (cell.Runs.size() == 1)
        return worksheet_write_string(ws, row, col, cell.Runs.front().Text.c_str(),
                                      formats.Of(RunLook(cell, cell.Runs.front(), border)));
    if (cell.Runs.empty())
        return worksheet_write_string(ws, row, col, cell.Text.c_str(), formats.Of(own));
    // The pieces point into the texts of the cell's runs, so the cell must stay unchanged until
    // the write below. Empty runs are left out because the library refuses empty pieces.
    std::vector<lxw_rich_string_tuple> pieces;
    for (const GridRun& run : cell.Runs)
        if (!run.Text.empty())
            pieces.push_back(
                {formats.Of(RunLook(cell, run, border)), const_cast<char*>(run.Text.c_str())});
    // A rich string needs at least two pieces; with fewer, the text is written as an ordinary
    // string.
    if (pieces.size() < 2) {
        std::string text;
        for (const GridRun& run : cell.Runs)
            text += run.Text;
        return worksheet_write_string(
            ws, row, col, text.c_str(),
            formats.Of(pieces.empty() ? own : RunLook(cell, cell.Runs.front(), border)));
    }
    // Filled only once pieces is complete, since growing that vector would move its elements and
    // leave these pointers dangling. The null at the end tells the library where the list stops.
    std::vector<lxw_rich_string_tuple*> list;
    for (lxw_rich_string_tuple& p : pieces)
        list.push_back(&p);
    list.push_back(nullptr);
    return worksheet_write_rich_string(ws, row, col, list.data(), formats.Of(own));
}

} // namespace

void SaveGridXlsx(const Grid& grid, const std::string& path) {
    SaveGridXlsx(grid, path, GridSheetOptions{});
}

void SaveGridXlsx(const Grid& grid, const std::string& path, const GridSheetOptions& options) {
    // Row 0 and column 0 hold the header numbers and are not exported, hence the subtraction of 1.
    if (grid.Rows - 1 > static_cast<int>(LXW_ROW_MAX) || grid.Cols - 1 > LXW_COL_MAX)
        throw core::Error("Отчетът не се побира в лист на Excel");
    lxw_workbook* wb = workbook_new(path.c_str());
    if (!wb)
        throw core::Error("Файлът " + path + " не може да бъде създаден");
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Pelva");
    GridFormats formats(wb);
    lxw_error err = LXW_NO_ERROR;
    // Keeps the first error and lets the writing go on, so the workbook is still closed below and
    // the message names the original cause.
    auto keep = [&err](lxw_error e) {
        if (err == LXW_NO_ERROR)
            err = e;
    };
    // Grid columns count from 1 and sheet columns from 0, so grid column 3 sets sheet column 2.
    // Widths for column 0 or beyond the grid are ignored; the rows below work the same way.
    for (const auto& [c, w] : grid.ColWidth)
        if (c >= 1 && c < grid.Cols)
            keep(worksheet_set_column_pixels(ws, static_cast<lxw_col_t>(c - 1),
                                             static_cast<lxw_col_t>(c - 1),
                                             static_cast<std::uint32_t>(w), nullptr));
    for (const auto& [r, h] : grid.RowHeight)
        if (r >= 1 && r < grid.Rows)
            keep(worksheet_set_row_pixels(ws, static_cast<lxw_row_t>(r - 1),
                                          static_cast<std::uint32_t>(h), nullptr));
    for (const auto& [at, cell] : grid.Cells) {
        const auto [c, r] = at;
        if (c < 1 || r < 1)
            continue; // the header numbers
        const auto row = static_cast<lxw_row_t>(r - 1);
        const auto col = static_cast<lxw_col_t>(c - 1);
        // A span is cut at the grid's edge. With Cols = 6 the last column is 5, so a cell in
        // column 4 with SpanX 3 covers columns 4 and 5.
        const int lastCol = std::min(grid.Cols - 1, c + cell.SpanX - 1);
        const int lastRow = std::min(grid.Rows - 1, r + cell.SpanY - 1);
        // The library refuses to merge a single cell, so only real spans get here. Merging fills
        // the range with blanks, so it has to come before the cell's value is written into the top
        // left corner.
        if (lastCol > c || lastRow > r)
            keep(worksheet_merge_range(ws, row, col, static_cast<lxw_row_t>(lastRow - 1),
                                       static_cast<lxw_col_t>(lastCol - 1), "", nullptr));
        const auto bits = options.Borders.find(at);
        const int border = bits == options.Borders.end() ? 0 : bits->second;
        // Tries the cell as a formula, number or date first; an empty result means nothing was
        // written and the cell goes out as text.
        if (const auto written = WriteSheetValue(ws, formats, row, col, cell, options, border,
                                                 options.Formulas.count(at) > 0))
            keep(*written);
        else
            keep(WriteGridCell(ws, formats, row, col, cell, border));
    }
    // Borders of cells without a text.
    for (const auto& [at, bits] : options.Borders) {
        const auto [c, r] = at;
        // Cells present in the grid already carry their border in their look, and a blank written
        // over them would erase their content.
        if (bits == 0 || c < 1 || r < 1 || c >= grid.Cols || r >= grid.Rows || grid.Cells.count(at))
            continue;
        keep(worksheet_write_blank(
            ws, static_cast<lxw_row_t>(r - 1), static_cast<lxw_col_t>(c - 1),
            formats.Of(GridLook{"", 0, false, false, "", GridAlign::Left, "", bits})));
    }
    // Runs even after an earlier error, because closing is also what frees the workbook.
    const lxw_error closed = workbook_close(wb);
    keep(closed);
    if (err != LXW_NO_ERROR) {
        // If closing succeeded, the error came from an earlier write and the file on disk is
        // incomplete, so it is removed before the exception is thrown.
        if (closed == LXW_NO_ERROR)
            std::remove(path.c_str());
        throw core::Error("Файлът " + path + " не може да бъде записан: " + lxw_strerror(err));
    }
}

} // namespace report
