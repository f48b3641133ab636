// One grid of a report definition: cells named "col:row" under a header column 0 and a header
// row 0, with texts or rich texts, merges, column widths and row heights; kept as a grid text.
#pragma once
#include <string>
#include <string_view>

#include "platform/report/GridFile.h"

namespace designer {

constexpr int kHeaderColWidth = 28;

class GridModel {
public:
    // Reads a grid text (throws core::Error naming what is wrong), then renumbers the headers.
    void Load(std::string_view text);
    std::string Save() const { return report::WriteGrid(grid_); }
    // The header column gets its width and the headers read 1, 2, 3...
    void Renumber();
    void SetSize(int cols, int rows);

    int ColCount() const { return grid_.Cols; }
    int RowCount() const { return grid_.Rows; }
    int ColWidth(int col) const;
    int RowHeight(int row) const;
    // The plain text of a cell, or its rich text's pieces joined; "" for none.
    std::string Cell(std::string_view name) const;
    std::string Cell(int col, int row) const;
    const report::GridFileCell* FindCell(int col, int row) const;
    void SetCell(int col, int row, report::GridFileCell cell);
    // Columns and rows a merged cell covers beyond its own; 0 when not merged.
    int CellSpanX(int col, int row) const;
    int CellSpanY(int col, int row) const;

    const report::Grid& Data() const { return grid_; }

private:
    report::Grid grid_;
};

} // namespace designer
