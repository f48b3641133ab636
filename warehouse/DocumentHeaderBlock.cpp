// Placing the header block of a warehouse document by rows and columns.
#include "warehouse/DocumentHeaderBlock.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace warehouse {

namespace {

// Room for a group box's own caption above its first row.
constexpr int kGroupCaption = 18;
// Widths in characters of the name and the code, shared by the groups and by codes placed straight
// on the form so that they look alike.
constexpr int kNameChars = 28;
constexpr int kCodeChars = 7;

} // namespace

DocumentHeaderBlock::DocumentHeaderBlock(ui::Form& form, int top)
    : form_(form), dates_(form, top) {}

// dateCount_ is the next free column and lasts between calls, so a second call continues the row
// to the right.
void DocumentHeaderBlock::PlaceDates(std::initializer_list<HeaderField> fields) {
    for (const HeaderField& f : fields) {
        if (f.After != nullptr)
            dates_.Place(f.Caption, f.Text, {{&f.Edit, f.Chars}, {f.After, f.AfterChars}}, 0,
                         dateCount_);
        else
            dates_.Place(f.Caption, f.Text, f.Edit, f.Chars, 0, dateCount_);
        // A missing After goes in as null, which matches no control in MoveRestBelow.
        placed_.insert({&f.Caption, &f.Edit, f.After});
        ++dateCount_;
    }
}

// The column counts from the first free one: after three dates, column 0 is the fourth. The count
// does not advance, so this belongs after the last PlaceDates, and a second call must give its own
// column.
void DocumentHeaderBlock::Extra(std::initializer_list<ui::RowLayout::Cell> cells, int column) {
    dates_.PlaceFree(cells, 0, dateCount_ + column);
    for (const auto& c : cells)
        placed_.insert(c.control);
}

// The layout is made on first use and takes its top from the first row's height at that moment, so
// the dates must be placed before any group or code.
ui::RowLayout& DocumentHeaderBlock::Groups() {
    if (!groups_)
        groups_.emplace(form_, dates_.Height() - 8);
    return *groups_;
}

void DocumentHeaderBlock::PlaceGroup(ui::Control& group, const std::string& caption,
                                     std::initializer_list<HeaderCode> codes, int column) {
    group.SetCaption(caption);
    ui::RowLayout inner(group, kGroupCaption);
    int row = 0;
    for (const HeaderCode& c : codes)
        inner.Place(c.Caption, c.Text, {{&c.Code, kCodeChars}, {&c.Name, kNameChars}}, row++);
    // The group must have its final size before it is placed, because PlaceBeside works out the
    // rows it spans from its height.
    inner.SizeToFit(group);
    PlaceBeside(group, column);
}

void DocumentHeaderBlock::PlaceBeside(ui::Control& container, int column) {
    ui::RowLayout& rows = Groups();
    rows.PlaceFree({{&container, ui::RowLayout::kOwnSize}}, 0, column,
                   rows.RowsFor(container.Height()));
    placed_.insert(&container);
}

void DocumentHeaderBlock::PlaceCode(const HeaderCode& code, int row, int column) {
    PlaceCode(HeaderField{code.Caption, code.Text, code.Code, kCodeChars, &code.Name, kNameChars},
              row, column);
}

void DocumentHeaderBlock::PlaceCode(const HeaderField& field, int row, int column) {
    if (field.After != nullptr)
        Groups().Place(field.Caption, field.Text,
                       {{&field.Edit, field.Chars}, {field.After, field.AfterChars}}, row, column);
    else
        Groups().Place(field.Caption, field.Text, field.Edit, field.Chars, row, column);
    placed_.insert({&field.Caption, &field.Edit, field.After});
}

void DocumentHeaderBlock::PlaceFree(std::initializer_list<ui::RowLayout::Cell> cells, int row,
                                    int column) {
    Groups().PlaceFree(cells, row, column);
    for (const auto& c : cells)
        placed_.insert(c.control);
}

int DocumentHeaderBlock::Height() const {
    return groups_ ? groups_->Height() : dates_.Height();
}

int DocumentHeaderBlock::Width() const {
    return std::max(dates_.Width(), groups_ ? groups_->Width() : 0);
}

// Call it last: a control counts as the window's own when it is not in placed_ and starts at
// pixelTop or lower. With a block height of 140 and pixelTop 90 the shift is 50, so a control at
// 100 goes to 150. A lower block gives a negative shift and moves them up.
void DocumentHeaderBlock::MoveRestBelow(int pixelTop) {
    const int shift = Height() - pixelTop;
    // Works on a copy of the list, so moving a control cannot disturb the loop.
    for (ui::Control* c : std::vector<ui::Control*>(form_.Controls())) {
        if (placed_.count(c) || c->Top() < pixelTop)
            continue;
        c->SetTop(c->Top() + shift);
    }
    // The width only grows, while the height follows the shift in either direction.
    form_.SetWidth(std::max(form_.Width(), Width()));
    form_.SetHeight(form_.Height() + shift);
}

} // namespace warehouse
