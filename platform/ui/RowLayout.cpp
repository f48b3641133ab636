// Placing a window's controls by rows and columns.
#include "platform/ui/RowLayout.h"

#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace ui {

namespace {

// Measures text in the parent's font to get a row height and an average character width, then
// turns placed captions and controls into pixel bounds. The placing methods build an Entry and
// pass it to Add, which widens the column's caption width if needed, stores the entry and runs
// Apply over the whole list. Apply takes positions from the width helpers, so one longer caption
// can shift controls placed earlier. Entries hold plain pointers, so the controls must outlive
// later placing calls.
constexpr int kMargin = 8;
constexpr int kCaptionGap = 6;
constexpr int kCellGap = 6;
constexpr int kColumnGap = 16;

int TextWidth(const Control& c, const std::string& text) {
    return App().GetFrontEnd().MeasureText(c.GetFont(), text, 0).Width;
}

} // namespace

RowLayout::RowLayout(const Control& parent, int top) : parent_(parent), top_(top) {
    const TextExtent letters = App().GetFrontEnd().MeasureText(
        parent.GetFont(), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 0);
    // The 52 letters of both cases give the average width; the floor of 1 keeps the row height
    // positive, since RowsFor divides by it.
    charWidth_ = std::max(1, letters.Width / 52);
    lineHeight_ = std::max(1, letters.Height);
    // Controls are lineHeight_ + 9 high in Apply, which leaves 5 pixels between rows.
    rowHeight_ = lineHeight_ + 14;
}

int RowLayout::RowTop(int row) const {
    return top_ + row * rowHeight_;
}

int RowLayout::RowsFor(int height) const {
    // Division rounded up: with a row height of 30, a height of 30 takes 1 row and 31 takes 2.
    // Zero still takes one.
    return std::max(1, (height + rowHeight_ - 1) / rowHeight_);
}

int RowLayout::CellWidth(const Cell& cell) const {
    // The container's current width is read on each layout pass, so it should have its size before
    // it is placed.
    if (cell.chars == kOwnSize)
        return cell.control->Width();
    if (cell.chars > 0)
        return cell.chars * charWidth_ + 8;
    const int text = TextWidth(*cell.control, cell.control->Caption());
    if (dynamic_cast<const CheckBox*>(cell.control) ||
        dynamic_cast<const RadioButton*>(cell.control))
        return text + 2 * lineHeight_;
    if (dynamic_cast<const Label*>(cell.control))
        return text + 4;
    // What is neither check box, radio button nor label gets room around its text, and at least 12
    // average characters so that short captions don't make tiny buttons.
    return std::max(text + 3 * charWidth_, 12 * charWidth_);
}

int RowLayout::EntryWidth(const Entry& e) const {
    int w = 0;
    for (const Cell& c : e.cells)
        w += (w > 0 ? kCellGap : 0) + CellWidth(c);
    return w;
}

int RowLayout::ColumnWidth(int column) const {
    int w = 0;
    for (const Entry& e : entries_) {
        // Button rows belong to no column; they count separately in Width.
        if (e.buttons || e.column != column)
            continue;
        const int caption = e.caption ? captionWidth_[column] + kCaptionGap : 0;
        w = std::max(w, caption + EntryWidth(e));
    }
    return w;
}

int RowLayout::ColumnLeft(int column) const {
    int left = kMargin;
    for (int c = 0; c < column; ++c)
        left += ColumnWidth(c) + kColumnGap;
    return left;
}

int RowLayout::Width() const {
    int columns = 0;
    int buttons = 0;
    for (const Entry& e : entries_) {
        columns = std::max(columns, e.column + 1);
        if (e.buttons)
            buttons = std::max(buttons, EntryWidth(e));
    }
    // ColumnLeft adds a gap after each column, so the last one is taken off: a single column 200
    // wide gives 8 + 200 + 16 - 16 = 208, and 216 with the right margin.
    const int rows = ColumnLeft(columns) - (columns > 0 ? kColumnGap : 0);
    return std::max({rows + kMargin, kMargin + buttons + kMargin, minWidth_});
}

int RowLayout::Height() const {
    int rows = 0;
    for (const Entry& e : entries_)
        rows = std::max(rows, e.row + e.rows);
    return RowTop(rows) + kMargin;
}

void RowLayout::SetMinWidth(int width) {
    minWidth_ = width;
    // Buttons already placed must move to the new right edge.
    Apply();
}

void RowLayout::Place(Label& caption, const std::string& text, std::initializer_list<Cell> cells,
                      int row, int column, int rows) {
    // The text has to be set before Add, which measures it for the column's caption width.
    caption.SetCaption(text);
    // The column's captions end at one edge, so that each stands by its own field however
    // long the column's longest caption is.
    caption.SetAlignment(TextAlignment::Right);
    Add(Entry{&caption, cells, row, column, rows, false});
}

void RowLayout::Place(Label& caption, const std::string& text, Control& control, int chars, int row,
                      int column, int rows) {
    Place(caption, text, {Cell{&control, chars}}, row, column, rows);
}

void RowLayout::PlaceFree(std::initializer_list<Cell> cells, int row, int column, int rows) {
    Add(Entry{nullptr, cells, row, column, rows, false});
}

void RowLayout::PlaceButtons(std::initializer_list<Control*> buttons, int row) {
    Entry e;
    for (Control* b : buttons)
        e.cells.push_back(Cell{b, 0});
    e.row = row;
    e.buttons = true;
    Add(std::move(e));
}

void RowLayout::Add(Entry e) {
    // ColumnWidth and Apply index captionWidth_ by column, so it must reach this column before the
    // entry is stored.
    if (static_cast<int>(captionWidth_.size()) <= e.column)
        captionWidth_.resize(e.column + 1, 0);
    if (e.caption)
        captionWidth_[e.column] =
            std::max(captionWidth_[e.column], TextWidth(*e.caption, e.caption->Caption()) + 4);
    entries_.push_back(std::move(e));
    Apply();
}

void RowLayout::Apply() {
    const int controlHeight = lineHeight_ + 9;
    const int labelHeight = lineHeight_ + 3;
    const int width = Width();
    for (const Entry& e : entries_) {
        const int top = RowTop(e.row);
        // A tall entry also covers the gaps between its rows: with a line height of 16, three rows
        // give 25 + 2 * 30 = 85.
        const int height = controlHeight + (e.rows - 1) * rowHeight_;
        int left = e.buttons ? width - kMargin - EntryWidth(e) : ColumnLeft(e.column);
        if (e.caption) {
            e.caption->SetBounds(left, top + (controlHeight - labelHeight) / 2,
                                 captionWidth_[e.column], labelHeight);
            left += captionWidth_[e.column] + kCaptionGap;
        }
        for (const Cell& c : e.cells) {
            const int w = CellWidth(c);
            if (c.chars == kOwnSize)
                c.control->SetBounds(left, top, w, c.control->Height());
            else if (dynamic_cast<const Label*>(c.control) && e.rows == 1)
                c.control->SetBounds(left, top + (controlHeight - labelHeight) / 2, w, labelHeight);
            else
                c.control->SetBounds(left, top, w, e.buttons ? controlHeight + 4 : height);
            left += w + kCellGap;
        }
    }
}

void PlaceCaption(Label& caption, const std::string& text, int x, int y, int width, int height) {
    caption.SetCaption(text);
    caption.SetBounds(x, y, width, height);
}

void RowLayout::SizeToFit(Control& container) const {
    // Sizes the container for what is placed so far, so call it after the last placement.
    container.SetBounds(container.Left(), container.Top(), Width(), Height());
}

} // namespace ui
