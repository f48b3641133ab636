// The header block of a warehouse document window, placed by rows and columns: the accounting
// date, the number and the document date on the first row, then the groups of warehouse and МОЛ
// codes, each with the name looked up beside it.
#pragma once
#include <initializer_list>
#include <optional>
#include <set>
#include <string>

#include "platform/ui/RowLayout.h"

namespace ui {
class Control;
class Edit;
class Form;
class Label;
} // namespace ui

namespace warehouse {

// A header field: its caption, the edit, its width in characters and what follows it (the
// calendar button of a date, the name of a code), if anything.
struct HeaderField {
    ui::Label& Caption;
    std::string Text;
    ui::Edit& Edit;
    int Chars = 11;
    ui::Control* After = nullptr;
    int AfterChars = 2;
};

// A code of a group (a warehouse, a МОЛ) with the label that shows its name.
struct HeaderCode {
    ui::Label& Caption;
    std::string Text;
    ui::Edit& Code;
    ui::Label& Name;
};

class DocumentHeaderBlock {
public:
    // The block starts `top` pixels down the form (under a tool row, a customer panel).
    explicit DocumentHeaderBlock(ui::Form& form, int top = 8);

    // The first row, one field per column; more controls may follow on it with Extra.
    void PlaceDates(std::initializer_list<HeaderField> fields);
    // Controls without a caption at the end of the first row (Сторно, Извличане).
    void Extra(std::initializer_list<ui::RowLayout::Cell> cells, int column);
    // A group on the second row in `column`: its codes one under the other.
    void PlaceGroup(ui::Control& group, const std::string& caption,
                    std::initializer_list<HeaderCode> codes, int column);
    // Any other container of the second row (a panel laid out by the window), as it stands.
    void PlaceBeside(ui::Control& container, int column);
    // A code straight on the form, on row `row` under the first row.
    void PlaceCode(const HeaderCode& code, int row, int column);
    void PlaceCode(const HeaderField& field, int row, int column);
    // Controls without a caption on row `row` under the first row.
    void PlaceFree(std::initializer_list<ui::RowLayout::Cell> cells, int row, int column);

    int Height() const;
    int Width() const;

    // The window's other controls were placed by pixels from `pixelTop` down: they move under the
    // block, and the window grows by the same amount and to the block's width.
    void MoveRestBelow(int pixelTop);

private:
    ui::RowLayout& Groups();

    ui::Form& form_;
    ui::RowLayout dates_;
    std::optional<ui::RowLayout> groups_;
    std::set<const ui::Control*> placed_;
    int dateCount_ = 0;
};

} // namespace warehouse
