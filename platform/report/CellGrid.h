// The grid of cells that CSV and XLSX exports derive from text positions: a column for each
// distinct left edge, a row for each line of texts, pages one after another. Internal.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/report/PreparedPages.h"

namespace report {

struct GridCell {
    int Row = 0;
    int Col = 0;
    std::string Text;
    // Of the first item of the cell; the number only while the cell holds that item alone.
    bool Bold = false;
    PrintableKind Source = PrintableKind::Label;
    std::optional<double> Number;
    std::string Mask;
};

struct CellGrid {
    int Rows = 0;
    std::vector<double> ColumnLeft;  // layout pixels
    std::vector<double> ColumnWidth; // layout pixels
    std::vector<GridCell> Cells;     // by row, then column
};

CellGrid BuildCellGrid(const PreparedPages& pages);

} // namespace report
