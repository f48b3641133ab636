// A grid of texts: Cells(col, row), sizes, fixed rows and columns, the current cell, the
// background of rows.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Graphics.h"

namespace ui {

class StringGrid : public Control {
public:
    using Control::Control;
    bool AcceptsFocus() const override { return true; }

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    // Growing adds empty cells; shrinking drops cells (and moves the current cell inside).
    void SetColCount(int n);
    void SetRowCount(int n);
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixedCols(int n);
    void SetFixedRows(int n);

    // Cells outside the grid read as empty; writing one throws core::Error.
    const std::string& Cells(int col, int row) const;
    void SetCells(int col, int row, std::string text);
    // Empties every cell.
    void ClearCells();

    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCol(int c);
    void SetRow(int r);
    // A click on a cell: makes it current and fires OnClick.
    void UserSelectCell(int col, int row);

    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int w);

    // The background of a row's cells; none is the grid's own. Rows outside keep none.
    std::optional<Color> RowColor(int row) const;
    void SetRowColor(int row, std::optional<Color> color);

private:
    size_t Index(int col, int row) const;
    void Resize(int cols, int rows);

    int colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, fixedRows_ = 1;
    int col_ = 1, row_ = 1;
    int defaultColWidth_ = 64;
    std::vector<std::string> cells_ = std::vector<std::string>(25);
    std::map<int, Color> rowColors_;
};

} // namespace ui
