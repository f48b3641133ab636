// Designer grids to and from grid data and files.
#include "designer/GridContent.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/SpreadsheetReader.h"
#include "designer/posting/GridModel.h"
#include "platform/core/Error.h"

namespace designer {

namespace {

// Rows times columns of a sheet taken into a grid.
constexpr std::size_t kMaxSheetCells = 20000;

// A run that names no font, size or colour takes the cell's. In a cell of size 10, runs of size 0
// and 14 come out as 10 and 14.
ui::RichText RichOfCell(const report::GridFileCell& cell) {
    ui::RichText t;
    for (const report::GridRun& r : cell.Runs)
        t.Runs.push_back({r.Text, r.Font.empty() ? cell.Font : r.Font, r.Size ? r.Size : cell.Size,
                          r.Bold, r.Italic, false, r.Color.empty() ? cell.Color : r.Color});
    t.Align = cell.Align == report::GridAlign::Center  ? ui::TextAlignment::Center
              : cell.Align == report::GridAlign::Right ? ui::TextAlignment::Right
                                                       : ui::TextAlignment::Left;
    return t;
}

// The way back keeps font, size and colour on each run and leaves the cell's own ones, and its
// plain Text, at their defaults.
report::GridFileCell CellOfRich(const ui::RichText& rich) {
    report::GridFileCell cell;
    for (const ui::TextRun& r : rich.Runs)
        cell.Runs.push_back({r.Text, r.Font, r.Size, r.Bold, r.Italic, r.Color});
    cell.Align = rich.Align == ui::TextAlignment::Center  ? report::GridAlign::Center
                 : rich.Align == ui::TextAlignment::Right ? report::GridAlign::Right
                                                          : report::GridAlign::Left;
    return cell;
}

core::Error NotAGridFile(const std::string& path) {
    return core::Error("Файлът не е във формат на справка: " + path);
}

report::Grid GridOfSheet(const std::string& path) {
    common::SheetLimits limits;
    // One less than the grid's limits, because row 0 and column 0 of the grid are headers and the
    // sheet's first cell lands at 1, 1.
    limits.MaxRows = report::kMaxGridRows - 1;
    limits.MaxColumns = report::kMaxGridCols - 1;
    limits.MaxCells = kMaxSheetCells;
    common::SheetRows rows;
    try {
        rows = common::ReadXlsxSheet(path, limits);
    } catch (const common::SheetTooLarge&) {
        throw;
    } catch (const core::Error&) {
        throw NotAGridFile(path);
    }
    const common::SheetLayout layout = common::ReadXlsxLayout(path, limits);
    report::Grid grid;
    // One row is added for the header: 3 sheet rows give 4 grid rows, and an empty sheet still
    // gives a 2 by 2 grid.
    grid.Rows = std::max(2, static_cast<int>(rows.size()) + 1);
    grid.Cols = 2;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The widest row decides the column count: a row of 5 cells gives 6.
        grid.Cols = std::max(grid.Cols, static_cast<int>(rows[r].size()) + 1);
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty())
                grid.Cells[{static_cast<int>(c) + 1, static_cast<int>(r) + 1}].Text = rows[r][c];
    }
    // Merged ranges and sizes within the used cells.
    for (const common::SheetMerge& m : layout.Merges) {
        const int c = static_cast<int>(m.Col) + 1, r = static_cast<int>(m.Row) + 1;
        // Merges are cut at the edge of the used cells. With 5 grid columns, a merge 4 wide at
        // sheet column 2 starts at grid column 3 and keeps 2. One starting outside gets a width
        // below 1 and is skipped.
        const int w = std::min(static_cast<int>(m.Cols), grid.Cols - c);
        const int h = std::min(static_cast<int>(m.Rows), grid.Rows - r);
        if (w < 1 || h < 1 || (w == 1 && h == 1))
            continue;
        report::GridFileCell& base = grid.Cells[{c, r}];
        base.SpanX = w;
        base.SpanY = h;
    }
    // Widths outside the used columns are ignored, and a width of zero is raised to 1. Row heights
    // below follow the same rule.
    for (const auto& [c, w] : layout.ColWidth)
        if (static_cast<int>(c) + 1 < grid.Cols)
            grid.ColWidth[static_cast<int>(c) + 1] = std::max(1, w);
    for (const auto& [r, h] : layout.RowHeight)
        if (static_cast<int>(r) + 1 < grid.Rows)
            grid.RowHeight[static_cast<int>(r) + 1] = std::max(1, h);
    return grid;
}

} // namespace

void ShowGrid(ui::RichGrid& grid, const report::Grid& data, bool numbered) {
    grid.ClearCells();
    // Data without rows and columns shows a blank grid of 4 by 19 cells besides the headers; other
    // data gets at least one cell besides them.
    const bool none = data.Cols == 0 && data.Rows == 0;
    grid.SetColCount(none ? 5 : std::max(data.Cols, 2));
    grid.SetRowCount(none ? 20 : std::max(data.Rows, 2));
    grid.SetDefaultColWidth(kDesignerColWidth);
    grid.SetDefaultRowHeight(kDesignerLineSize);
    // Sizes the data does not name keep the window's defaults.
    for (const auto& [c, w] : data.ColWidth)
        if (c < grid.ColCount())
            grid.SetColWidth(c, w);
    for (const auto& [r, h] : data.RowHeight)
        if (r < grid.RowCount())
            grid.SetRowHeight(r, h);
    for (const auto& [at, cell] : data.Cells) {
        const auto [c, r] = at;
        if (c == 0 || r == 0 || c >= grid.ColCount() || r >= grid.RowCount())
            continue;
        // Formatted runs win over the plain text when a cell has any.
        if (!cell.Runs.empty())
            grid.SetRich(c, r, RichOfCell(cell));
        else
            grid.SetCells(c, r, cell.Text);
    }
    // Merging waits for a second pass, when the contents are in place. Spans are cut at the grid's
    // edge: in 6 columns, a span of 5 at column 4 becomes 2.
    for (const auto& [at, cell] : data.Cells) {
        const auto [c, r] = at;
        if (c == 0 || r == 0 || c >= grid.ColCount() || r >= grid.RowCount())
            continue;
        if (cell.SpanX > 1 || cell.SpanY > 1)
            grid.MergeCells(c, r, std::min(cell.SpanX, grid.ColCount() - c),
                            std::min(cell.SpanY, grid.RowCount() - r));
    }
    // Comes after the stored widths, so the header column has its fixed width even when the data
    // names another for column 0.
    grid.SetColWidth(0, kHeaderColWidth);
    grid.SetNumberFixed(numbered);
}

// The counterpart of ShowGrid: reads the window back into grid data, leaving out the header row
// and column except for their sizes.
report::Grid GridContent(const ui::RichGrid& grid) {
    report::Grid data;
    data.Cols = grid.ColCount();
    data.Rows = grid.RowCount();
    // Sizes other than the defaults, so that a long grid stays within a grid text's elements.
    for (int c = 0; c < grid.ColCount(); ++c)
        if (grid.ColWidth(c) != grid.DefaultColWidth())
            data.ColWidth[c] = grid.ColWidth(c);
    for (int r = 0; r < grid.RowCount(); ++r)
        if (grid.RowHeight(r) != grid.DefaultRowHeight())
            data.RowHeight[r] = grid.RowHeight(r);
    for (int c = 1; c < grid.ColCount(); ++c)
        for (int r = 1; r < grid.RowCount(); ++r) {
            report::GridFileCell cell;
            if (const ui::RichText* rich = grid.Rich(c, r))
                cell = CellOfRich(*rich);
            else
                cell.Text = grid.Cells(c, r);
            // The window counts the extra cells a merge covers, the file counts the cells in
            // total. An unmerged cell gives 0 and is stored as 1; one joined with two neighbours
            // to its right gives 2 and is stored as 3.
            cell.SpanX = grid.CellSpanX(c, r) + 1;
            cell.SpanY = grid.CellSpanY(c, r) + 1;
            // A cell equal to a default one is not stored, so the blanks of a large grid take no
            // room.
            if (cell != report::GridFileCell{})
                data.Cells[{c, r}] = std::move(cell);
        }
    return data;
}

report::Grid ReadGridFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw NotAGridFile(path);
    char magic[4] = {};
    in.read(magic, sizeof magic);
    // The kind is told by content and not by file name: these four bytes open a ZIP package, which
    // is what an .xlsx file is. Other files are read as grid text.
    if (in.gcount() == 4 && std::string_view(magic, 4) == std::string_view("PK\x03\x04", 4))
        return GridOfSheet(path);
    // The error_code form reports a failure without throwing, and it ends in the same message as a
    // file over the limit. The size is checked before the text is read into memory.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > report::kMaxGridBytes)
        throw NotAGridFile(path);
    in.seekg(0);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        report::Grid grid = report::ReadGrid(text);
        // Thrown inside the try block and caught just below, where it is replaced by the same
        // message. The catch is there for ReadGrid's own errors, so the user gets one message that
        // names the file.
        if (text.empty() || grid.Cols < 1 || grid.Rows < 1)
            throw NotAGridFile(path);
        return grid;
    } catch (const core::Error&) {
        throw NotAGridFile(path);
    }
}

} // namespace designer
