// A settings page's rows placed by rows and columns: one column, two once the rows do not fit
// one under another, and tabs of the page's own once they do not fit the dialog.
#include <algorithm>
#include <string>

#include "admin/settings/SettingsPageView.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/RowLayout.h"

namespace admin {

namespace {

// Below a page's rows: a free row and the buttons.
constexpr int kButtonRows = 2;
constexpr int kMemoRows = 3;
// The label beside a code or an account: as laid out, and as long as a name may be.
constexpr int kNameChars = 16;
constexpr int kLongNameChars = 48;
// Around a tab's rows: the tabs' frame beside them, their heads and frame above and below; and
// the page's margins around the tabs.
constexpr int kTabFrame = 16;
constexpr int kPageMargins = 16;
constexpr int kTabHeads = 40;

int TextWidth(const ui::Control& c, const std::string& text) {
    return ui::App().GetFrontEnd().MeasureText(c.GetFont(), text, 0).Width;
}

// The text broken at its blanks into lines no wider than width (a longer word keeps a line).
std::string WrapText(const ui::Control& c, const std::string& text, int width) {
    std::string done, line;
    for (const std::string& word : core::Split(text, ' ')) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && TextWidth(c, longer) > width) {
            done += (done.empty() ? "" : "\n") + line;
            line = word;
        } else {
            line = longer;
        }
    }
    return done.empty() ? line : done + "\n" + line;
}

bool WrapsCaption(const ui::Control& c) {
    return dynamic_cast<const ui::CheckBox*>(&c) != nullptr ||
           dynamic_cast<const ui::Label*>(&c) != nullptr;
}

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

int SettingsPageView::RowsPerColumn() const {
    const ui::RowLayout rows(sheet_);
    return std::max(4, (room_.Height - 2 * rows.RowTop(0)) / rows.RowHeight() - kButtonRows);
}

void SettingsPageView::Place() {
    std::vector<Item> items = Items();
    FitItems(items);
    // A column is as wide as its widest caption and its widest control together: while the
    // page is wider than its room, the widest caption goes above its field.
    while (!PlaceRows(items) && StackWidestCaption(items)) {
    }
}

bool SettingsPageView::PlaceRows(const std::vector<Item>& items) {
    int total = 0;
    for (const Item& item : items)
        total += item.rows;
    const int perPage = RowsPerColumn();
    if (total <= 2 * perPage) {
        ui::RowLayout rows(sheet_);
        const int perColumn = total > perPage ? (total + 1) / 2 : total;
        const int used = PlaceItems(sheet_, items, 0, items.size(), perColumn, rows);
        if (total <= perPage || rows.Width() <= room_.Width) {
            tabSheets_.clear();
            tabs_.reset();
            rows.PlaceButtons({&SaveBtn, &CancelBtn}, std::max(used, 1) + 1);
            width_ = rows.Width();
            height_ = rows.Height();
            return width_ <= room_.Width;
        }
    }
    // Two columns a tab while they fit the dialog's width, else one.
    if (!PlaceOnTabs(items, 2))
        PlaceOnTabs(items, 1);
    return width_ <= room_.Width;
}

int SettingsPageView::ItemWidth(const Item& item) {
    ui::RowLayout probe(sheet_);
    PlaceItem(sheet_, probe, item, 0, 0);
    return probe.Width();
}

void SettingsPageView::FitItems(std::vector<Item>& items) {
    // What a tab of the page leaves its rows.
    const int room = room_.Width - kTabFrame - kPageMargins;
    for (Item& item : items) {
        if (item.extra != nullptr) {
            FitExtra(item, room);
            continue;
        }
        if (item.to - item.from != 1)
            continue;
        Field& f = fields_[item.from];
        if (IsCheckKind(f.row->Kind)) {
            // A check box's caption is broken into lines.
            f.control->SetCaption(f.row->Caption);
            const int width = ItemWidth(item);
            if (width <= room)
                continue;
            const int text = TextWidth(*f.control, f.row->Caption);
            f.control->SetCaption(WrapText(*f.control, f.row->Caption, room - (width - text)));
            item.rows = static_cast<int>(core::Split(f.control->Caption(), '\n').size());
        } else if (f.caption && ItemWidth(item) > room) {
            Stack(item);
        }
        // The name of a code or an account as long as names are, or under its field.
        const ui::RowLayout probe(sheet_);
        if (f.name && ItemWidth(item) + (kLongNameChars - kNameChars) * probe.CharWidth() > room) {
            item.nameBelow = true;
            item.rows += 1;
        }
    }
}

void SettingsPageView::FitExtra(Item& item, int room) {
    const Extra& e = *item.extra;
    ui::Control* box =
        e.controls.size() == 1 && !e.text.empty() && e.caption == nullptr ? e.controls[0] : nullptr;
    // Broken by an earlier placing: whole again before it is measured.
    if (box != nullptr && box->Caption().find('\n') != std::string::npos)
        box->SetCaption(e.text);
    const int width = ItemWidth(item);
    if (width <= room)
        return;
    if (e.caption != nullptr) {
        item.caption = WrapText(*e.caption, e.text, room - kPageMargins);
        item.rows += static_cast<int>(core::Split(item.caption, '\n').size());
    } else if (box != nullptr) {
        box->SetCaption(WrapText(*box, e.text, room - (width - TextWidth(*box, e.text))));
        item.rows = static_cast<int>(core::Split(box->Caption(), '\n').size());
    } else if (e.controls.size() > 1) {
        // Its controls one under another.
        item.apart = true;
        item.rows = e.rows * static_cast<int>(e.controls.size());
    }
}

void SettingsPageView::Stack(Item& item) {
    Field& f = fields_[item.from];
    const int room = room_.Width - kTabFrame - 2 * kPageMargins;
    item.caption = WrapText(*f.caption, f.row->Caption, room);
    item.rows += static_cast<int>(core::Split(item.caption, '\n').size());
}

bool SettingsPageView::StackWidestCaption(std::vector<Item>& items) {
    Item* widest = nullptr;
    int width = 0;
    for (Item& item : items) {
        if (item.extra != nullptr || item.to == item.from || !item.caption.empty())
            continue;
        const Field& f = fields_[item.from];
        if (!f.caption)
            continue;
        const int w = TextWidth(*f.caption, f.row->Caption);
        if (w > width) {
            width = w;
            widest = &item;
        }
    }
    if (widest == nullptr)
        return false;
    Stack(*widest);
    return true;
}

bool SettingsPageView::PlaceOnTabs(const std::vector<Item>& items, int columns) {
    const ui::RowLayout probe(sheet_);
    const int perTab =
        std::max(4, RowsPerColumn() - probe.RowsFor(2 * probe.RowTop(0) + kTabHeads));
    // The first item of each tab: as many as its columns hold.
    std::vector<std::size_t> starts = {0};
    for (int row = 0, column = 0, i = 0; i < static_cast<int>(items.size()); ++i) {
        const int height = items[static_cast<std::size_t>(i)].rows;
        if (row > 0 && row + height > perTab) {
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
        PlaceItems(*tabSheets_[t], items, starts[t], starts[t + 1], perTab, rows);
        width = std::max(width, rows.Width());
        height = std::max(height, rows.Height());
    }
    // The tabs' frame and the page's margins take kTabFrame and kPageMargins more.
    if (columns > 1 && width + kTabFrame + kPageMargins > room_.Width)
        return false;
    tabSheets_.resize(count);
    if (tabs_->ActivePage() == nullptr)
        tabs_->SetActivePage(tabSheets_.front().get());
    tabs_->SetWidth(width + kTabFrame);
    tabs_->SetHeight(height + kTabHeads);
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
        PlaceExtra(rows, item, row, column);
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
        PlaceField(rows, fields_[item.from], item, row, column);
    else
        PlaceBeside(rows, item, row, column);
}

void SettingsPageView::PlaceField(ui::RowLayout& rows, Field& f, const Item& item, int row,
                                  int column) {
    if (IsCheckKind(f.row->Kind) || !f.caption) {
        rows.PlaceFree({{f.control.get(), 0}}, row, column, item.rows);
        return;
    }
    const bool memo = f.row->Kind == SettingKind::Memo;
    const int chars = IsComboRow(*f.row)                 ? ComboChars(*f.row)
                      : f.row->Kind == SettingKind::Code ? 8
                      : memo                             ? 40
                                                         : 12;
    const bool nameBeside = f.name && !item.nameBelow;
    int below = row + 1;
    if (!item.caption.empty()) {
        // The caption above its field.
        const int lines = static_cast<int>(core::Split(item.caption, '\n').size());
        f.caption->SetCaption(item.caption);
        f.caption->SetAlignment(ui::TextAlignment::Left);
        rows.PlaceFree({{f.caption.get(), 0}}, row, column, lines);
        if (nameBeside)
            rows.PlaceFree({{f.control.get(), chars}, {f.name.get(), kNameChars}}, row + lines,
                           column);
        else
            rows.PlaceFree({{f.control.get(), chars}}, row + lines, column, memo ? kMemoRows : 1);
        below = row + lines + 1;
    } else if (nameBeside) {
        rows.Place(*f.caption, f.row->Caption,
                   {{f.control.get(), chars}, {f.name.get(), kNameChars}}, row, column);
    } else {
        rows.Place(*f.caption, f.row->Caption, *f.control, chars, row, column,
                   memo ? kMemoRows : 1);
    }
    // A name too long for the line beside its field goes under it.
    if (f.name && item.nameBelow)
        rows.PlaceFree({{f.name.get(), kNameChars}}, below, column);
}

void SettingsPageView::PlaceBeside(ui::RowLayout& rows, const Item& item, int row, int column) {
    // Three edits at most on a line: the first's caption before them, or above them.
    constexpr int kChars = 7;
    Field& first = fields_[item.from];
    std::vector<ui::RowLayout::Cell> cells{{first.control.get(), kChars}};
    for (std::size_t i = item.from + 1; i < item.to && cells.size() < 3; ++i) {
        Field& f = fields_[i];
        if (f.caption)
            f.caption->SetVisible(false);
        cells.push_back({f.control.get(), kChars});
    }
    if (!item.caption.empty()) {
        const int lines = static_cast<int>(core::Split(item.caption, '\n').size());
        first.caption->SetCaption(item.caption);
        first.caption->SetAlignment(ui::TextAlignment::Left);
        rows.PlaceFree({{first.caption.get(), 0}}, row, column, lines);
        if (cells.size() == 2)
            rows.PlaceFree({cells[0], cells[1]}, row + lines, column);
        else
            rows.PlaceFree({cells[0], cells[1], cells[2]}, row + lines, column);
        return;
    }
    if (cells.size() == 2)
        rows.Place(*first.caption, first.row->Caption, {cells[0], cells[1]}, row, column);
    else
        rows.Place(*first.caption, first.row->Caption, {cells[0], cells[1], cells[2]}, row, column);
}

void SettingsPageView::PlaceExtra(ui::RowLayout& rows, const Item& item, int row, int column) {
    const Extra& e = *item.extra;
    // A grid or an edit no wider than a tab leaves it.
    const int most =
        std::max(8, (room_.Width - kTabFrame - 2 * kPageMargins) / rows.CharWidth() - 2);
    const auto cell = [&e, most](std::size_t k) {
        return ui::RowLayout::Cell{e.controls[k], std::min(e.chars[k], most)};
    };
    if (e.caption != nullptr && !item.caption.empty()) {
        // The caption above its control.
        const int lines = static_cast<int>(core::Split(item.caption, '\n').size());
        e.caption->SetCaption(item.caption);
        e.caption->SetAlignment(ui::TextAlignment::Left);
        rows.PlaceFree({{e.caption, 0}}, row, column, lines);
        rows.PlaceFree({cell(0)}, row + lines, column, e.rows);
        return;
    }
    if (e.caption != nullptr) {
        rows.Place(*e.caption, e.text, *e.controls[0], std::min(e.chars[0], most), row, column,
                   e.rows);
        return;
    }
    if (item.apart) {
        for (std::size_t k = 0; k < e.controls.size(); ++k)
            rows.PlaceFree({cell(k)}, row + static_cast<int>(k) * e.rows, column, e.rows);
        return;
    }
    switch (e.controls.size()) {
    case 1:
        rows.PlaceFree({cell(0)}, row, column, item.rows);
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
    // A check box or a label of its own keeps its caption, to be broken into lines where it is
    // too wide.
    if (controls.size() == 1 && WrapsCaption(*controls[0]))
        e.text = controls[0]->Caption();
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
    if (caption.empty() && chars == 0 && WrapsCaption(*control))
        e.text = control->Caption();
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
