// The string grid.
#include "platform/ui/StringGrid.h"

#include <algorithm>

#include "platform/core/Error.h"

namespace ui {

// Keeps the cell texts in one flat vector, row after row, along with a sparse map of row colours
// and a current cell that stays outside the fixed columns and rows. Changes of shape go through
// Resize, which rebuilds the vector and brings the current cell back into range. Setters return
// early when the value is already there; otherwise they update the state first and then report it
// through Changed.
size_t StringGrid::Index(int col, int row) const {
    return static_cast<size_t>(row) * static_cast<size_t>(colCount_) + static_cast<size_t>(col);
}

void StringGrid::Resize(int cols, int rows) {
    // A text's index depends on the column count, so a new vector is filled: going from 3 to 4
    // columns moves cell (1, 2) from index 7 to 9. Index still needs the old colCount_ here, so
    // the counts change only after the move.
    std::vector<std::string> cells(static_cast<size_t>(cols) * static_cast<size_t>(rows));
    for (int r = 0; r < std::min(rows, rowCount_); ++r)
        for (int c = 0; c < std::min(cols, colCount_); ++c)
            cells[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c)] =
                std::move(cells_[Index(c, r)]);
    cells_ = std::move(cells);
    // Colours of removed rows go too, so rows added again later start without one.
    rowColors_.erase(rowColors_.lower_bound(rows), rowColors_.end());
    colCount_ = cols;
    rowCount_ = rows;
    // The inner min keeps the lower bound from passing the upper one, which std::clamp requires.
    col_ = std::clamp(col_, std::min(fixedCols_, cols - 1), cols - 1);
    row_ = std::clamp(row_, std::min(fixedRows_, rows - 1), rows - 1);
    Changed(Property::Grid);
}

void StringGrid::SetColCount(int n) {
    n = std::max(1, n);
    if (n == colCount_)
        return;
    // At least one column stays unfixed, and this comes before Resize because its clamp reads
    // fixedCols_.
    if (n <= fixedCols_)
        fixedCols_ = n - 1;
    Resize(n, rowCount_);
}

void StringGrid::SetRowCount(int n) {
    n = std::max(1, n);
    if (n == rowCount_)
        return;
    if (n <= fixedRows_)
        fixedRows_ = n - 1;
    Resize(colCount_, n);
}

void StringGrid::SetFixedCols(int n) {
    if (n < 0 || n >= colCount_)
        throw core::Error("Фиксираните колони трябва да са по-малко от колоните");
    if (n == fixedCols_)
        return;
    fixedCols_ = n;
    // A current cell now inside the fixed columns moves to the first free one.
    col_ = std::max(col_, n);
    Changed(Property::Grid);
}

void StringGrid::SetFixedRows(int n) {
    if (n < 0 || n >= rowCount_)
        throw core::Error("Фиксираните редове трябва да са по-малко от редовете");
    if (n == fixedRows_)
        return;
    fixedRows_ = n;
    row_ = std::max(row_, n);
    Changed(Property::Grid);
}

// Reading outside the grid gives an empty text, while SetCells throws there. The reference points
// into the grid's storage, so copy the text if it must survive a resize.
const std::string& StringGrid::Cells(int col, int row) const {
    static const std::string kEmpty;
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_)
        return kEmpty;
    return cells_[Index(col, row)];
}

void StringGrid::SetCells(int col, int row, std::string text) {
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_)
        throw core::Error("Клетка извън таблицата (" + std::to_string(col) + ", " +
                          std::to_string(row) + ")");
    std::string& cell = cells_[Index(col, row)];
    if (cell == text)
        return;
    cell = std::move(text);
    Changed(Property::Cells);
}

void StringGrid::ClearCells() {
    for (auto& c : cells_)
        c.clear();
    Changed(Property::Cells);
}

void StringGrid::SetCol(int c) {
    // Fixed columns can't hold the current cell, so they are refused like columns outside the
    // grid.
    if (c < fixedCols_ || c >= colCount_)
        throw core::Error("Индексът на таблицата е извън границите");
    if (c == col_)
        return;
    col_ = c;
    Changed(Property::CurrentCell);
}

void StringGrid::SetRow(int r) {
    if (r < fixedRows_ || r >= rowCount_)
        throw core::Error("Индексът на таблицата е извън границите");
    if (r == row_)
        return;
    row_ = r;
    Changed(Property::CurrentCell);
}

void StringGrid::UserSelectCell(int col, int row) {
    SetCol(col);
    SetRow(row);
    // Fires even when the cell was already current, but not when a setter above throws.
    FireClick();
}

void StringGrid::SetDefaultColWidth(int w) {
    if (w == defaultColWidth_)
        return;
    defaultColWidth_ = w;
    Changed(Property::Columns);
}

std::optional<Color> StringGrid::RowColor(int row) const {
    const auto it = rowColors_.find(row);
    return it == rowColors_.end() ? std::nullopt : std::optional<Color>(it->second);
}

void StringGrid::SetRowColor(int row, std::optional<Color> color) {
    // A row outside the grid is ignored without an error; nullopt removes the row's colour.
    if (row < 0 || row >= rowCount_ || RowColor(row) == color)
        return;
    if (color)
        rowColors_[row] = *color;
    else
        rowColors_.erase(row);
    Changed(Property::Cells);
}

} // namespace ui
