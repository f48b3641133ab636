// XLSX output through libxlsxwriter: the cell grid of the pages in one sheet, numbers as
// numbers with their masks, captions in bold, column widths from the positions.
#include <xlsxwriter.h>

#include <map>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/report/CellGrid.h"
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
    if (clean.empty() || clean.front() == '\'' || clean.back() == '\'')
        return "Pelva";
    return clean;
}

// The report masks in spreadsheet form: a blank that groups thousands becomes ",".
std::string NumberFormat(const std::string& mask) {
    std::string out;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        const bool between = i > 0 && i + 1 < mask.size() &&
                             (mask[i - 1] == '#' || mask[i - 1] == '0') &&
                             (mask[i + 1] == '#' || mask[i + 1] == '0');
        out += (c == ' ' && between) ? ',' : c;
    }
    return out;
}

} // namespace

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
    lxw_worksheet* ws = workbook_add_worksheet(wb, SheetName(options.SheetName).c_str());
    if (!ws)
        ws = workbook_add_worksheet(wb, "Pelva");

    if (options.Landscape)
        worksheet_set_landscape(ws);
    const double widthScale = 96.0 / options.InputResolutionX;

    std::map<std::pair<std::string, bool>, lxw_format*> formats;
    auto formatFor = [&](const std::string& mask, bool bold) -> lxw_format* {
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
        if (cell.Number)
            worksheet_write_number(ws, row, col, *cell.Number, formatFor(cell.Mask, bold));
        else
            worksheet_write_string(ws, row, col, cell.Text.c_str(), formatFor({}, bold));
    }
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR)
        throw core::Error("Файлът " + path + " не може да бъде записан: " + lxw_strerror(err));
}

} // namespace report
