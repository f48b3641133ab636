// Adding, deleting and clearing the numbered lines of an entry window's string grid: column 0
// holds the line numbers 1, 2, 3..., row 0 is the first line, and one row always stays.
#pragma once

namespace ui {
class StringGrid;
}

namespace common {

// The row to fill: 0 while the first cell of row 0 is empty, else a new last row.
int GridAppendRow(ui::StringGrid& Grid);
// Moves the rows after Row up one (each numbered one less than before) and drops the last row;
// a grid of one row has its cells cleared instead. A line number that is not a number throws
// core::ConversionError.
void GridDeleteRow(ui::StringGrid& Grid, int Row);
// Leaves one row with empty cells.
void GridClearRows(ui::StringGrid& Grid);

} // namespace common
