// A window's controls by rows and columns instead of pixels: on each row, per column, a caption
// and its controls. Row height, caption column and control widths come from the parent's font,
// so a caption never runs into its control and the window is only as large as its rows.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

namespace ui {

class Control;
class Label;

class RowLayout {
public:
    // A control and its width in average characters; 0 fits a caption-bearing control (label,
    // check box, button) to its own text; kOwnSize keeps a container laid out by its own rows.
    static constexpr int kOwnSize = -1;
    struct Cell {
        Control* control;
        int chars = 0;
    };

    // Rows from `top` inside `parent` (a form, panel, tab sheet or group box).
    explicit RowLayout(const Control& parent, int top = 8);

    // The caption on row `row` of column `column`, its controls side by side after the column's
    // caption edge (the widest caption of the column), the caption's text right-aligned against
    // that edge; `rows` rows high for grids and lists.
    void Place(Label& caption, const std::string& text, std::initializer_list<Cell> cells, int row,
               int column = 0, int rows = 1);
    void Place(Label& caption, const std::string& text, Control& control, int chars, int row,
               int column = 0, int rows = 1);
    // Controls without a caption from the column's left edge (check boxes, groups, grids).
    void PlaceFree(std::initializer_list<Cell> cells, int row, int column = 0, int rows = 1);
    // Buttons on row `row`, ending at the right edge of the widest row.
    void PlaceButtons(std::initializer_list<Control*> buttons, int row);

    // Makes the rows at least this wide (buttons then end at its right edge).
    void SetMinWidth(int width);

    int RowTop(int row) const;
    int RowHeight() const { return rowHeight_; }
    // How many rows a container of this height takes.
    int RowsFor(int height) const;
    int CharWidth() const { return charWidth_; }
    // The width and height the parent needs for everything placed.
    int Width() const;
    int Height() const;
    // Gives a container (group box, page control, the form itself) the size of its rows,
    // keeping its place.
    void SizeToFit(Control& container) const;

private:
    struct Entry {
        Label* caption = nullptr;
        std::vector<Cell> cells;
        int row = 0, column = 0, rows = 1;
        bool buttons = false;
    };
    int CellWidth(const Cell& cell) const;
    int EntryWidth(const Entry& e) const;
    int ColumnLeft(int column) const;
    int ColumnWidth(int column) const;
    void Add(Entry e);
    void Apply();

    const Control& parent_;
    int top_;
    int charWidth_;
    int lineHeight_;
    int rowHeight_;
    int minWidth_ = 0;
    std::vector<Entry> entries_;
    std::vector<int> captionWidth_;
};

// A caption at a fixed place, for windows whose controls are still placed by pixels.
void PlaceCaption(Label& caption, const std::string& text, int x, int y, int width,
                  int height = 16);

} // namespace ui
