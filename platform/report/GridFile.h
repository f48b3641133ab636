// Cell grids kept as data: an XML text per grid (<gsgrid>) with its column widths, row heights and
// cells (plain text or a run list of rich text, font, colours, alignment and merges). Read and
// written only here; a text from outside is bounded like a report layout.
#pragma once
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace report {

constexpr std::size_t kMaxGridBytes = 2 * 1024 * 1024;
constexpr int kMaxGridElements = 5000;
// Columns and rows a grid may declare, header column and row included.
constexpr int kMaxGridCols = 1000;
constexpr int kMaxGridRows = 100000;
// Cells a grid may declare (columns times rows).
constexpr long long kMaxGridCells = 1000000;

enum class GridAlign { Left, Center, Right };
enum class GridVAlign { Top, Center, Bottom };

// One piece of rich text; an empty font or colour and size 0 keep the cell's.
struct GridRun {
    std::string Text;
    std::string Font;
    int Size = 0;
    bool Bold = false;
    bool Italic = false;
    std::string Color; // "#RRGGBB" or empty

    bool operator==(const GridRun&) const = default;
};

struct GridFileCell {
    int SpanX = 1, SpanY = 1; // columns and rows the cell covers
    std::string Font;
    int Size = 0;
    bool Bold = false;
    bool Italic = false;
    std::string Color, Bg; // "#RRGGBB" or empty
    GridAlign Align = GridAlign::Left;
    GridVAlign VAlign = GridVAlign::Top;
    std::string Text;          // plain text or formula as typed
    std::vector<GridRun> Runs; // rich text in place of Text when not empty

    bool operator==(const GridFileCell&) const = default;
};

struct Grid {
    int Cols = 0, Rows = 0;      // header column 0 and header row 0 included
    std::map<int, int> ColWidth; // column → width; absent: the default
    std::map<int, int> RowHeight;
    std::map<std::pair<int, int>, GridFileCell> Cells; // (column, row) → cell

    bool operator==(const Grid&) const = default;
};

// Throws core::Error naming what is wrong: a text over kMaxGridBytes or with more than
// kMaxGridElements elements, not XML, an unknown element or attribute, a value out of range, a
// cell outside the grid or given twice, more than kMaxGridCells cells. An empty text is an empty
// grid.
Grid ReadGrid(std::string_view text);
std::string WriteGrid(const Grid& grid);

// The grid without its header column and row as one XLSX sheet: cell (c, r) at sheet row r - 1,
// column c - 1, with its merges, column widths and row heights in pixels, bold, italic, font,
// size and colour (rich text as a rich string). Throws core::Error when it cannot be written.
void SaveGridXlsx(const Grid& grid, const std::string& path);

// What a sheet of a grid carries beyond its texts: cells (column, row) whose text is a
// spreadsheet formula, border bits by cell (1 bottom, 2 right, 4 left, 8 top, thin lines), and
// numbers and "dd.mm.yyyy" dates written as values (texts with a leading zero stay texts).
struct GridSheetOptions {
    std::set<std::pair<int, int>> Formulas;
    std::map<std::pair<int, int>, int> Borders;
    bool TypedValues = false;
};
void SaveGridXlsx(const Grid& grid, const std::string& path, const GridSheetOptions& options);

} // namespace report
