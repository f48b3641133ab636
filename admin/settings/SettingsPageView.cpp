// A settings page from its rows.
#include "admin/settings/SettingsPageView.h"

#include <algorithm>
#include <exception>

#include "admin/settings/SettingsCodeFields.h"
#include "common/AccountPickers.h"
#include "common/EditHelpers.h"
#include "common/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/net/NetErrors.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/RowLayout.h"

namespace admin {

namespace {

bool IsCheck(SettingKind k) {
    return k == SettingKind::Bool || k == SettingKind::Bool01 || k == SettingKind::BoolStrict;
}

bool IsCombo(const SettingRow& r) {
    return r.Kind == SettingKind::Int && *r.Items != '\0';
}

bool HasName(const SettingRow& r) {
    return *r.NameLabel != '\0';
}

std::string Stored(const SettingKey& k) {
    return common::GetNastr(k.VidRab, k.SubRab, k.Nomer, k.VidNastr);
}

bool Strict(const SettingRow& r) {
    return r.Kind == SettingKind::BoolStrict || std::string(r.Absent) == "error";
}

void RefuseStored(const SettingRow& r) {
    ui::ShowMessageDialog("Настройката " + r.Key.Shown() + " липсва или е невалидна.", ui::mtError,
                          kSettingsCaption, {ui::mbOK});
}

// What a control of the kind shows for an absent setting, as its saver writes it; "-" for the
// kinds whose absence reads otherwise.
std::string AbsentText(SettingKind kind) {
    switch (kind) {
    case SettingKind::Bool:
        return "False";
    case SettingKind::Bool01:
        return "0";
    case SettingKind::Text:
    case SettingKind::Account:
    case SettingKind::Code:
    case SettingKind::Amount:
    case SettingKind::List:
    case SettingKind::Date:
    case SettingKind::Color:
    case SettingKind::Memo:
        return "";
    default:
        return "-";
    }
}

} // namespace

std::string BoolText(SettingKind kind, bool checked) {
    if (kind == SettingKind::Bool01)
        return checked ? "1" : "0";
    return checked ? "True" : "False";
}

bool CheckedByText(const std::string& text) {
    try {
        return common::SettingTextToBool(core::Trim(text));
    } catch (const std::exception&) {
        return false;
    }
}

SettingsPageView::SettingsPageView(ui::Component& form, ui::PageControl& pages,
                                   const SettingsPageRows& rows,
                                   std::function<void(const SettingKey&)> written)
    : SaveBtn(&form, "Zapis" + std::to_string(pages.PageCount() + 1), nullptr),
      CancelBtn(&form, "Otkaz" + std::to_string(pages.PageCount() + 1), nullptr),
      sheet_(&form, "TabSheet" + std::to_string(pages.PageCount() + 1), pages),
      caption_(rows.Caption), rows_(rows.Rows), written_(std::move(written)) {
    sheet_.SetCaption(caption_);
    SaveBtn.SetParent(&sheet_);
    CancelBtn.SetParent(&sheet_);
    Build(form);
    Place();
    SaveBtn.OnClick = [this](ui::Component&) { Save(); };
    CancelBtn.OnClick = [this](ui::Component&) { Load(); };
}

void SettingsPageView::Build(ui::Component& form) {
    fields_.reserve(rows_.size());
    for (const SettingRow& r : rows_) {
        if (r.Kind == SettingKind::Own)
            continue;
        Field f;
        f.row = &r;
        if (IsCheck(r.Kind)) {
            f.control = std::make_unique<ui::CheckBox>(&form, r.Control, &sheet_);
            f.control->SetCaption(r.Caption);
        } else {
            f.caption = std::make_unique<ui::Label>(&form, "", &sheet_);
            if (IsCombo(r)) {
                auto combo = std::make_unique<ui::ComboBox>(&form, r.Control, &sheet_);
                combo->SetStyle(ui::ComboStyle::DropDownList);
                combo->Items().Assign(core::Split(r.Items, '|'));
                f.control = std::move(combo);
            } else if (r.Kind == SettingKind::Memo && std::string(r.Items) == "rich") {
                f.control = std::make_unique<ui::RichEdit>(&form, r.Control, &sheet_);
            } else if (r.Kind == SettingKind::Memo) {
                f.control = std::make_unique<ui::Memo>(&form, r.Control, &sheet_);
            } else if (r.Kind == SettingKind::Date) {
                auto date = std::make_unique<ui::MaskEdit>(&form, r.Control, &sheet_);
                date->SetEditMask("!99/99/0000;1;_");
                f.control = std::move(date);
            } else {
                f.control = std::make_unique<ui::Edit>(&form, r.Control, &sheet_);
            }
            if (HasName(r))
                f.name = std::make_unique<ui::Label>(&form, r.NameLabel, &sheet_);
        }
        WireCodeField(f);
        fields_.push_back(std::move(f));
    }
    SaveBtn.SetCaption("Запис");
    CancelBtn.SetCaption("Отказ");
}

const CatalogueField* SettingsPageView::CatalogueOf(const Field& f) {
    if (f.row->Kind != SettingKind::Code)
        return nullptr;
    const CatalogueField* c = FindCatalogueField(f.row->Items);
    return c != nullptr ? c : FindCatalogueField(f.row->Control);
}

void SettingsPageView::WireCodeField(Field& f) {
    auto* edit = dynamic_cast<ui::Edit*>(f.control.get());
    if (edit == nullptr)
        return;
    ui::Label* name = f.name.get();
    if (const CatalogueField* c = CatalogueOf(f)) {
        edit->OnDblClick = [c, edit, name](ui::Component&) { PickCatalogueCode(*c, *edit, name); };
        if (!c->NoF10)
            edit->OnKeyUp = [](ui::Component& sender, int& key, ui::ShiftState shift) {
                common::F10AsDblClick(sender, key, shift);
            };
        edit->OnExit = [c, edit, name](ui::Component&) { CheckCatalogueCode(*c, *edit, name); };
    } else if (f.row->Kind == SettingKind::Account && name != nullptr) {
        // The pick list's choice goes into this edit, and its exit checks this edit.
        edit->OnDblClick = [edit, name](ui::Component&) { common::PickAccountToEdit(*edit, name); };
        edit->OnExit = [edit, name](ui::Component&) { CheckAccountField(*edit, *name); };
    }
}

namespace {

// What a page of the dialog may take (the tree beside it and the frame within an 800-pixel
// screen); a page with more rows shows them in numbered parts, one at a time.
constexpr int kPageWidth = 700;
constexpr int kRowsPerColumn = 23;
constexpr int kRowsPerSheet = 17;
constexpr int kMemoRows = 3;

} // namespace

void SettingsPageView::PlaceField(ui::RowLayout& rows, Field& f, int row, int column) {
    if (!f.caption) {
        rows.PlaceFree({{f.control.get(), 0}}, row, column);
        return;
    }
    // A combo box as wide as its longest item.
    int items = 6;
    if (IsCombo(*f.row))
        for (const std::string& item : core::Split(f.row->Items, '|'))
            items = std::max(items, core::Length(item) + 4);
    const int chars = IsCombo(*f.row)                    ? items
                      : f.row->Kind == SettingKind::Code ? 8
                      : f.row->Kind == SettingKind::Memo ? 40
                                                         : 12;
    if (f.name)
        rows.Place(*f.caption, f.row->Caption, {{f.control.get(), chars}, {f.name.get(), 16}}, row,
                   column);
    else
        rows.Place(*f.caption, f.row->Caption, *f.control, chars, row, column,
                   f.row->Kind == SettingKind::Memo ? kMemoRows : 1);
}

int SettingsPageView::ItemRows(std::size_t i) const {
    return i < fields_.size() && fields_[i].row->Kind == SettingKind::Memo ? kMemoRows : 1;
}

void SettingsPageView::PlaceLine(ui::RowLayout& rows, const std::vector<ui::Control*>& line,
                                 int row, int column) {
    // Up to four controls of a row, each fitted to its text or eighteen characters wide.
    const auto cell = [&line](std::size_t k) {
        ui::Control* c = line[k];
        const bool fits = dynamic_cast<ui::Edit*>(c) == nullptr &&
                          dynamic_cast<ui::ComboBox*>(c) == nullptr &&
                          dynamic_cast<ui::Memo*>(c) == nullptr;
        return ui::RowLayout::Cell{c, fits ? 0 : 18};
    };
    switch (line.size()) {
    case 1:
        rows.PlaceFree({cell(0)}, row, column);
        break;
    case 2:
        rows.PlaceFree({cell(0), cell(1)}, row, column);
        break;
    case 3:
        rows.PlaceFree({cell(0), cell(1), cell(2)}, row, column);
        break;
    default:
        rows.PlaceFree({cell(0), cell(1), cell(2), cell(3)}, row, column);
        break;
    }
}

void SettingsPageView::PlaceItems(ui::Control& parent, std::size_t from, std::size_t to,
                                  int perColumn, ui::RowLayout& rows) {
    int row = 0, column = 0;
    for (std::size_t i = from; i < to; ++i) {
        const int height = ItemRows(i);
        if (row > 0 && row + height > perColumn) {
            row = 0;
            ++column;
        }
        if (i < fields_.size()) {
            Field& f = fields_[i];
            for (ui::Control* c : {f.control.get(), static_cast<ui::Control*>(f.caption.get()),
                                   static_cast<ui::Control*>(f.name.get())})
                if (c != nullptr)
                    c->SetParent(&parent);
            PlaceField(rows, f, row, column);
        } else {
            const std::vector<ui::Control*>& line = extra_[i - fields_.size()];
            for (ui::Control* c : line)
                c->SetParent(&parent);
            PlaceLine(rows, line, row, column);
        }
        row += height;
    }
}

void SettingsPageView::Place() {
    const std::size_t n = fields_.size() + extra_.size();
    int total = 0;
    for (std::size_t i = 0; i < n; ++i)
        total += ItemRows(i);
    // One sheet: the rows, in two columns once they do not fit one under another.
    if (total <= 2 * kRowsPerColumn) {
        ui::RowLayout rows(sheet_);
        const int perColumn = total > kRowsPerColumn ? (total + 1) / 2 : total;
        PlaceItems(sheet_, 0, n, perColumn, rows);
        if (total <= kRowsPerColumn || rows.Width() <= kPageWidth) {
            parts_.reset();
            partPanels_.clear();
            rows.PlaceButtons({&SaveBtn, &CancelBtn}, std::max(perColumn, 1) + 1);
            width_ = rows.Width();
            height_ = rows.Height();
            return;
        }
    }
    PlaceOnSheets(n);
}

void SettingsPageView::PlaceOnSheets(std::size_t n) {
    ui::Component* owner = sheet_.Owner();
    if (!parts_) {
        parts_ = std::make_unique<ui::RadioGroup>(owner, sheet_.Name() + "Parts", &sheet_);
        parts_->OnClick = [this](ui::Component&) { ShowPart(parts_->ItemIndex()); };
    }
    // Two columns a part while they fit the page's width, else one.
    for (const int columns : {2, 1}) {
        // The items of each part: as many as its columns hold.
        std::vector<std::size_t> starts = {0};
        for (int row = 0, column = 0, i = 0; i < static_cast<int>(n); ++i) {
            const int height = ItemRows(static_cast<std::size_t>(i));
            if (row > 0 && row + height > kRowsPerSheet) {
                row = 0;
                if (++column == columns) {
                    column = 0;
                    starts.push_back(static_cast<std::size_t>(i));
                }
            }
            row += height;
        }
        starts.push_back(n);
        const std::size_t count = starts.size() - 1;
        while (partPanels_.size() < count)
            partPanels_.push_back(std::make_unique<ui::Panel>(
                owner, sheet_.Name() + "_" + std::to_string(partPanels_.size() + 1), &sheet_));
        int width = 0, height = 0;
        for (std::size_t s = 0; s < count; ++s) {
            ui::RowLayout rows(*partPanels_[s]);
            PlaceItems(*partPanels_[s], starts[s], starts[s + 1], kRowsPerSheet, rows);
            rows.SizeToFit(*partPanels_[s]);
            width = std::max(width, rows.Width());
            height = std::max(height, rows.Height());
        }
        if (columns == 2 && width > kPageWidth)
            continue;
        std::vector<std::string> items;
        for (std::size_t s = 0; s < count; ++s)
            items.push_back(std::to_string(s + 1));
        parts_->Items().Assign(items);
        parts_->SetColumns(static_cast<int>(count));
        ui::RowLayout rows(sheet_);
        rows.PlaceFree({{parts_.get(), static_cast<int>(4 * count)}}, 0);
        const int span = rows.RowsFor(height);
        for (std::size_t s = 0; s < count; ++s)
            rows.PlaceFree({{partPanels_[s].get(), ui::RowLayout::kOwnSize}}, 1, 0, span);
        rows.PlaceButtons({&SaveBtn, &CancelBtn}, span + 1);
        width_ = rows.Width();
        height_ = rows.Height();
        parts_->SetItemIndex(0);
        ShowPart(0);
        return;
    }
}

int SettingsPageView::PartOf(const ui::Control& control) const {
    for (const ui::Control* c = &control; c != nullptr; c = c->Parent())
        for (std::size_t s = 0; s < partPanels_.size(); ++s)
            if (c == partPanels_[s].get())
                return static_cast<int>(s);
    return -1;
}

void SettingsPageView::ShowPart(int index) {
    for (std::size_t s = 0; s < partPanels_.size(); ++s)
        partPanels_[s]->SetVisible(static_cast<int>(s) == index);
}

void SettingsPageView::AddButton(ui::Button& button) {
    AddRow({&button});
}

void SettingsPageView::AddRow(std::vector<ui::Control*> controls) {
    if (controls.empty() || controls.size() > 4)
        return;
    for (ui::Control* c : controls)
        c->SetParent(&sheet_);
    extra_.push_back(std::move(controls));
    Place();
}

void SettingsPageView::SetRowVisible(const std::string& control, bool visible) {
    for (Field& f : fields_)
        if (core::SameText(f.row->Control, control))
            for (ui::Control* c : {f.control.get(), static_cast<ui::Control*>(f.caption.get()),
                                   static_cast<ui::Control*>(f.name.get())})
                if (c != nullptr)
                    c->SetVisible(visible);
}

void SettingsPageView::Adopt(ui::Control& control) {
    adopted_.push_back(&control);
}

ui::Control* SettingsPageView::Find(const std::string& control) const {
    for (const Field& f : fields_)
        if (core::SameText(f.row->Control, control))
            return f.control.get();
    for (ui::Control* c : adopted_)
        if (core::SameText(c->Name(), control))
            return c;
    return nullptr;
}

bool SettingsPageView::LoadField(Field& f) {
    const SettingRow& r = *f.row;
    const std::string text = Stored(r.Key);
    if (IsCheck(r.Kind)) {
        auto& box = static_cast<ui::CheckBox&>(*f.control);
        if (r.Kind == SettingKind::BoolStrict) {
            try {
                if (core::Trim(text).empty())
                    return false;
                box.SetChecked(common::SettingTextToBool(core::Trim(text)));
            } catch (const std::exception&) {
                return false;
            }
            return true;
        }
        box.SetChecked(CheckedByText(text));
        return true;
    }
    if (r.Kind == SettingKind::Int) {
        std::optional<int> n = core::TryStrToInt(core::Trim(text));
        if (!n && Strict(r))
            return false;
        if (!n)
            n = core::TryStrToInt(r.Absent).value_or(0);
        if (IsCombo(r)) {
            auto& combo = static_cast<ui::ComboBox&>(*f.control);
            if (std::string(r.Absent) == "none" && core::Trim(text).empty()) {
                combo.SetItemIndex(-1);
                return true;
            }
            if (*n < 0 || *n >= combo.Items().Count())
                return !Strict(r);
            combo.SetItemIndex(*n);
        } else {
            f.control->SetText(std::to_string(*n));
        }
        return true;
    }
    if (r.Kind == SettingKind::Color) {
        // Only a stored number above 0 is a colour; the box keeps its own otherwise.
        if (const auto c = core::TryStrToInt64(core::Trim(text)); c && *c > 0)
            f.control->SetText(std::to_string(*c));
        return true;
    }
    f.control->SetText(text.empty() ? std::string(r.Absent) : text);
    return true;
}

bool SettingsPageView::Load() {
    struct Filling {
        bool& flag;
        explicit Filling(bool& f) : flag(f) { flag = true; }
        ~Filling() { flag = false; }
    };
    {
        Filling filling(loading_);
        for (Field& f : fields_)
            if (!LoadField(f)) {
                RefuseStored(*f.row);
                return false;
            }
    }
    // The names beside the code fields, as their exit checks give them.
    for (Field& f : fields_)
        if (const CatalogueField* c = CatalogueOf(f))
            CheckCatalogueCode(*c, static_cast<ui::Edit&>(*f.control), f.name.get());
    if (AfterLoad)
        AfterLoad();
    return true;
}

std::string SettingsPageView::FieldText(const Field& f) const {
    const SettingRow& r = *f.row;
    if (IsCheck(r.Kind))
        return BoolText(r.Kind, static_cast<const ui::CheckBox&>(*f.control).Checked());
    if (IsCombo(r)) {
        const int index = static_cast<const ui::ComboBox&>(*f.control).ItemIndex();
        return std::to_string(std::string(r.Absent) == "none" ? index : std::max(0, index));
    }
    if (r.Kind == SettingKind::Int)
        return core::Trim(f.control->Text());
    return f.control->Text();
}

bool SettingsPageView::Write(const SettingKey& k, const std::string& text) {
    // An unchanged text is not written again: a protected setting a user may not change does
    // not stop the page he saves.
    if (text == Stored(k))
        return true;
    try {
        common::SetNastr(k.VidRab, k.SubRab, k.Nomer, k.VidNastr, text);
    } catch (const net::SessionError&) {
        throw;
    } catch (const net::ConnectionError&) {
        throw;
    } catch (const core::Error&) {
        ui::ShowMessageDialog("Нямате право да променяте настройките!", ui::mtWarning,
                              kSettingsCaption, {ui::mbOK});
        return false;
    }
    if (written_)
        written_(k);
    return true;
}

bool SettingsPageView::Save() {
    if (BeforeSave && !BeforeSave())
        return false;
    for (const Field& f : fields_) {
        const SettingKey& k = f.row->Key;
        const std::string text = FieldText(f);
        // An unchecked box or an empty text over an absent setting means what the absence
        // means: no row is made for it.
        if (text == AbsentText(f.row->Kind) && Stored(k).empty())
            continue;
        if (!Write(k, text))
            return false;
    }
    return !AfterSave || AfterSave();
}

} // namespace admin
