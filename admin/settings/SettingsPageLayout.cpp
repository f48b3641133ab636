// A settings page's rows placed by rows and columns: one column, two once the rows do not fit
// one under another, and tabs of the page's own once they do not fit the dialog.
#include <algorithm>
#include <string>

#include "admin/settings/SettingsPageView.h"
#include "platform/core/Text.h"
#include "platform/ui/RowLayout.h"

namespace admin {

namespace {

// What a page of the dialog may take (the tree beside it and the frame within an 800-pixel
// screen): rows one under another in a column, two columns side by side, and the rows of a tab.
constexpr int kMaxPageWidth = 700;
constexpr int kRowsPerColumn = 22;
constexpr int kRowsPerTab = 18;
constexpr int kMemoRows = 3;
constexpr int kTabFrame = 16;

// A combo box as wide as its longest item and its button.
int ComboChars(const SettingRow& r) {
    int longest = 2;
    for (const std::string& item : core::Split(r.Items, '|'))
        longest = std::max(longest, static_cast<int>(core::Length(item)));
    return longest + 4;
}

} // namespace

std::vector<SettingsPageView::Item> SettingsPageView::Items() const {
    std::vector<Item> items;
    for (std::size_t i = 0; i < fields_.size();) {
        Item item;
        item.from = i;
        item.rows = fields_[i].row->Kind == SettingKind::Memo ? kMemoRows : 1;
        // The fields beside this one share its line.
        for (++i; i < fields_.size() && fields_[i].row->Beside;)
            ++i;
        item.to = i;
        items.push_back(item);
    }
    for (const Extra& e : extra_) {
        Item item;
        item.extra = &e;
        item.rows = e.rows;
        items.push_back(item);
    }
    return items;
}

void SettingsPageView::Place() {
    const std::vector<Item> items = Items();
    int total = 0;
    for (const Item& item : items)
        total += item.rows;
    if (total <= 2 * kRowsPerColumn) {
        ui::RowLayout rows(sheet_);
        const int perColumn = total > kRowsPerColumn ? (total + 1) / 2 : total;
        const int used = PlaceItems(sheet_, items, 0, items.size(), perColumn, rows);
        if (total <= kRowsPerColumn || rows.Width() <= kMaxPageWidth) {
            tabSheets_.clear();
            tabs_.reset();
            rows.PlaceButtons({&SaveBtn, &CancelBtn}, std::max(used, 1) + 1);
            width_ = rows.Width();
            height_ = rows.Height();
            return;
        }
    }
    // Two columns a tab while they fit the dialog's width, else one.
    if (!PlaceOnTabs(items, 2))
        PlaceOnTabs(items, 1);
}

bool SettingsPageView::PlaceOnTabs(const std::vector<Item>& items, int columns) {
    // The first item of each tab: as many as its columns hold.
    std::vector<std::size_t> starts = {0};
    for (int row = 0, column = 0, i = 0; i < static_cast<int>(items.size()); ++i) {
        const int height = items[static_cast<std::size_t>(i)].rows;
        if (row > 0 && row + height > kRowsPerTab) {
            row = 0;
            if (++column == columns) {
                column = 0;
                starts.push_back(static_cast<std::size_t>(i));
            }
        }
        row += height;
    }
    starts.push_back(items.size());
    const std::size_t count = starts.size() - 1;
    if (!tabs_)
        tabs_ = std::make_unique<ui::PageControl>(&form_, sheet_.Name() + "Rows", &sheet_);
    while (tabSheets_.size() < count) {
        const std::string number = std::to_string(tabSheets_.size() + 1);
        tabSheets_.push_back(
            std::make_unique<ui::TabSheet>(&form_, sheet_.Name() + "Rows" + number, *tabs_));
        tabSheets_.back()->SetCaption(number);
    }
    int width = 0, height = 0;
    for (std::size_t t = 0; t < count; ++t) {
        ui::RowLayout rows(*tabSheets_[t]);
        PlaceItems(*tabSheets_[t], items, starts[t], starts[t + 1], kRowsPerTab, rows);
        width = std::max(width, rows.Width());
        height = std::max(height, rows.Height());
    }
    // The tabs' frame takes kTabFrame more.
    if (columns > 1 && width + kTabFrame > kMaxPageWidth)
        return false;
    tabSheets_.resize(count);
    if (tabs_->ActivePage() == nullptr)
        tabs_->SetActivePage(tabSheets_.front().get());
    tabs_->SetWidth(width + kTabFrame);
    tabs_->SetHeight(height + 40);
    ui::RowLayout rows(sheet_);
    const int tabRows = rows.RowsFor(tabs_->Height());
    rows.PlaceFree({{tabs_.get(), ui::RowLayout::kOwnSize}}, 0, 0, tabRows);
    rows.PlaceButtons({&SaveBtn, &CancelBtn}, tabRows + 1);
    width_ = rows.Width();
    height_ = rows.Height();
    return true;
}

int SettingsPageView::PlaceItems(ui::Control& parent, const std::vector<Item>& items,
                                 std::size_t from, std::size_t to, int perColumn,
                                 ui::RowLayout& rows) {
    int row = 0, column = 0, used = 0;
    for (std::size_t i = from; i < to; ++i) {
        const int height = items[i].rows;
        if (row > 0 && row + height > perColumn) {
            row = 0;
            ++column;
        }
        PlaceItem(parent, rows, items[i], row, column);
        row += height;
        used = std::max(used, row);
    }
    return used;
}

void SettingsPageView::PlaceItem(ui::Control& parent, ui::RowLayout& rows, const Item& item,
                                 int row, int column) {
    if (item.extra != nullptr) {
        for (ui::Control* c : item.extra->controls)
            c->SetParent(&parent);
        if (item.extra->caption != nullptr)
            item.extra->caption->SetParent(&parent);
        PlaceExtra(rows, *item.extra, row, column);
        return;
    }
    for (std::size_t i = item.from; i < item.to; ++i) {
        Field& f = fields_[i];
        for (ui::Control* c : {f.control.get(), static_cast<ui::Control*>(f.caption.get()),
                               static_cast<ui::Control*>(f.name.get())})
            if (c != nullptr)
                c->SetParent(&parent);
    }
    if (item.to - item.from == 1)
        PlaceField(rows, fields_[item.from], row, column);
    else
        PlaceBeside(rows, fields_[item.from], item.from + 1, item.to, row, column);
}

void SettingsPageView::PlaceField(ui::RowLayout& rows, Field& f, int row, int column) {
    if (IsCheckKind(f.row->Kind) || !f.caption) {
        rows.PlaceFree({{f.control.get(), 0}}, row, column);
        return;
    }
    const bool memo = f.row->Kind == SettingKind::Memo;
    const int chars = IsComboRow(*f.row)                 ? ComboChars(*f.row)
                      : f.row->Kind == SettingKind::Code ? 8
                      : memo                             ? 40
                                                         : 12;
    if (f.name)
        rows.Place(*f.caption, f.row->Caption, {{f.control.get(), chars}, {f.name.get(), 16}}, row,
                   column);
    else
        rows.Place(*f.caption, f.row->Caption, *f.control, chars, row, column,
                   memo ? kMemoRows : 1);
}

void SettingsPageView::PlaceBeside(ui::RowLayout& rows, Field& first, std::size_t from,
                                   std::size_t to, int row, int column) {
    // Three edits at most on a line: the first's caption before them.
    constexpr int kChars = 7;
    std::vector<ui::RowLayout::Cell> cells{{first.control.get(), kChars}};
    for (std::size_t i = from; i < to && cells.size() < 3; ++i) {
        Field& f = fields_[i];
        if (f.caption)
            f.caption->SetVisible(false);
        cells.push_back({f.control.get(), kChars});
    }
    if (cells.size() == 2)
        rows.Place(*first.caption, first.row->Caption, {cells[0], cells[1]}, row, column);
    else
        rows.Place(*first.caption, first.row->Caption, {cells[0], cells[1], cells[2]}, row, column);
}

void SettingsPageView::PlaceExtra(ui::RowLayout& rows, const Extra& e, int row, int column) {
    if (e.caption != nullptr) {
        rows.Place(*e.caption, e.text, *e.controls[0], e.chars[0], row, column, e.rows);
        return;
    }
    const auto cell = [&e](std::size_t k) {
        return ui::RowLayout::Cell{e.controls[k], e.chars[k]};
    };
    switch (e.controls.size()) {
    case 1:
        rows.PlaceFree({cell(0)}, row, column, e.rows);
        break;
    case 2:
        rows.PlaceFree({cell(0), cell(1)}, row, column, e.rows);
        break;
    case 3:
        rows.PlaceFree({cell(0), cell(1), cell(2)}, row, column, e.rows);
        break;
    default:
        rows.PlaceFree({cell(0), cell(1), cell(2), cell(3)}, row, column, e.rows);
        break;
    }
}

int SettingsPageView::TabOf(const ui::Control& control) const {
    for (const ui::Control* c = &control; c != nullptr; c = c->Parent())
        for (std::size_t t = 0; t < tabSheets_.size(); ++t)
            if (c == tabSheets_[t].get())
                return static_cast<int>(t);
    return -1;
}

void SettingsPageView::AddRow(std::vector<ui::Control*> controls, int rows) {
    if (controls.empty() || controls.size() > 4)
        return;
    Extra e;
    // Each control fitted to its text, an edit eighteen characters wide.
    for (ui::Control* c : controls) {
        c->SetParent(&sheet_);
        const bool fits = dynamic_cast<ui::Edit*>(c) == nullptr &&
                          dynamic_cast<ui::ComboBox*>(c) == nullptr &&
                          dynamic_cast<ui::Memo*>(c) == nullptr;
        e.chars.push_back(fits ? 0 : 18);
    }
    e.controls = std::move(controls);
    e.rows = rows;
    extra_.push_back(std::move(e));
    Place();
}

void SettingsPageView::AddOwned(std::unique_ptr<ui::Control> control, int chars,
                                const std::string& caption, int rows) {
    Extra e;
    control->SetParent(&sheet_);
    e.controls = {control.get()};
    e.chars = {chars};
    e.rows = rows;
    if (!caption.empty()) {
        auto label = std::make_shared<ui::Label>(&form_, "", &sheet_);
        e.caption = label.get();
        e.text = caption;
        Keep(label);
    }
    Adopt(*control);
    Keep(std::shared_ptr<ui::Control>(std::move(control)));
    extra_.push_back(std::move(e));
    Place();
}

} // namespace admin
