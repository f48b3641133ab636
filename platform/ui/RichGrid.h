// A grid of plain or rich texts with merged blocks, per-column widths and per-row heights and a
// selection rectangle; the fixed row and column can carry the numbers 1, 2, 3...
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/Graphics.h"
#include "platform/ui/StringGrid.h"

namespace ui {

// A piece of text with one look; an empty font or colour and a size 0 take the grid's own.
struct TextRun {
    std::string Text;
    std::string Font;
    int Size = 0;
    bool Bold = false, Italic = false, Underline = false;
    std::string Color; // "#RRGGBB"
    bool operator==(const TextRun&) const = default;
};

// "#RRGGBB" as the platform's 0x00BBGGRR; nullopt for anything else.
std::optional<Color> ColorOfHex(std::string_view hex);
std::string HexOfColor(Color color);

struct RichText {
    std::vector<TextRun> Runs;
    TextAlignment Align = TextAlignment::Left;
    std::string Plain() const;
    bool operator==(const RichText&) const = default;
};

struct GridRect {
    int Left = 1, Top = 1, Right = 1, Bottom = 1;
    bool operator==(const GridRect&) const = default;
};

class RichGrid : public StringGrid {
public:
    RichGrid(Component* owner, const std::string& name);

    // Plain text drops the cell's rich text; rich text also sets the plain text.
    void SetCells(int col, int row, std::string text);
    void SetRich(int col, int row, RichText text);
    // The cell's rich text, or nullptr for a plain cell.
    const RichText* Rich(int col, int row) const;
    void ClearCells();
    void SetColCount(int n);
    void SetRowCount(int n);

    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int h);
    void SetDefaultColWidth(int w);
    int ColWidth(int col) const;
    int RowHeight(int row) const;
    void SetColWidth(int col, int w);
    void SetRowHeight(int row, int h);

    // Rows and columns sized by mouse.
    bool Sizable() const { return sizable_; }
    void SetSizable(bool on);

    // Cells (not the fixed ones) the user may edit; off at start.
    bool Editable() const { return editable_; }
    void SetEditable(bool on);
    // A user's edit of a cell: OnValidateCell may change the text or refuse it; then the cell
    // takes the text in the look of its first run. False when the grid is not editable, the
    // cell is fixed or outside, or the edit was refused.
    bool UserEditCell(int col, int row, std::string text);
    std::function<void(RichGrid& sender, int col, int row, std::string& text, bool& accept)>
        OnValidateCell;
    // The text replaces the cell's text; a rich cell keeps the look of its first run and its
    // alignment.
    void SetCellText(int col, int row, std::string text);

    // Writes 1, 2, 3... into the fixed row and column whenever the shape changes.
    bool NumberFixed() const { return numberFixed_; }
    void SetNumberFixed(bool on);

    // Rows and columns move with their texts, sizes and merges; a block grows or shrinks when
    // the change falls inside it and goes when its base cell goes.
    void InsertRows(int at, int count);
    void RemoveRows(int at, int count);
    void InsertCols(int at, int count);
    void RemoveCols(int at, int count);

    // Makes the block of w columns by h rows from (col, row) one cell; blocks it overlaps are
    // split first. Throws core::Error when it leaves the grid or touches the fixed cells.
    void MergeCells(int col, int row, int w, int h);
    void SplitCells(int col, int row);
    // Columns and rows a base cell covers beyond its own; 0 when not merged.
    int CellSpanX(int col, int row) const;
    int CellSpanY(int col, int row) const;
    bool IsMergedBase(int col, int row) const { return spans_.count({col, row}) > 0; }
    // The base cell of the block that covers (col, row), or the cell itself.
    std::pair<int, int> BaseCell(int col, int row) const;

    const GridRect& Selection() const { return sel_; }
    void SetSelection(GridRect r);
    // The selected cells column by column, top to bottom within each.
    std::vector<std::pair<int, int>> SelectedCells() const;
    // A user's choice of a rectangle from (col, row) to (col2, row2): asks OnSelectCell for the
    // first cell, then makes it current and the rectangle the selection.
    void UserSelect(int col, int row, int col2, int row2);
    void UserSelectCell(int col, int row) { UserSelect(col, row, col, row); }

    std::function<void(RichGrid& sender, int col, int row, bool& canSelect)> OnSelectCell;
    // The mouse moved over the grid (control coordinates, as the front end reports it).
    void UserMouseMove(ShiftState shift, int x, int y) {
        if (OnMouseMove)
            OnMouseMove(*this, shift, x, y);
    }
    std::function<void(Component& sender, ShiftState shift, int x, int y)> OnMouseMove;
    // Border bits of a cell on screen and on paper: 1 bottom, 2 right, 4 left, 8 top.
    std::function<int(int col, int row)> OnCellBorder, OnPrintBorder;
    // Sizes on paper; they start as the sizes on screen.
    std::function<void(int col, int& width)> OnPrintColumnWidth;
    std::function<void(int row, int& height)> OnPrintRowHeight;

    int CellBorder(int col, int row) const { return OnCellBorder ? OnCellBorder(col, row) : 0; }
    // The borders OnCellBorder gives changed: the grid is drawn again.
    void BordersChanged() { Changed(Property::Cells); }
    int PrintBorder(int col, int row) const;
    int PrintColWidth(int col) const;
    int PrintRowHeight(int row) const;

private:
    using Key = std::pair<int, int>;
    // Rebuilds the grid with old index i at map[i] (-1 drops it).
    void Remap(const std::vector<int>& colMap, int cols, const std::vector<int>& rowMap, int rows);
    void Renumber();
    void CheckInside(int col, int row) const;

    std::map<Key, RichText> rich_;
    std::map<Key, Key> spans_; // base -> (extra columns, extra rows)
    std::vector<int> colWidths_, rowHeights_;
    int defaultRowHeight_ = 24;
    bool numberFixed_ = false;
    bool sizable_ = true;
    bool editable_ = false;
    GridRect sel_;
};

} // namespace ui
