// A settings page from its rows.
#include "admin/settings/SettingsPageView.h"

#include <algorithm>
#include <exception>

#include "admin/settings/SettingsCodeFields.h"
#include "common/EditHelpers.h"
#include "common/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/net/NetErrors.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace admin {

namespace {

bool IsCheck(SettingKind k) {
    return k == SettingKind::Bool || k == SettingKind::Bool01 || k == SettingKind::BoolStrict ||
           k == SettingKind::BoolInverted;
}

bool IsCombo(const SettingRow& r) {
    return r.Kind == SettingKind::Int && *r.Items != '\0';
}

// Rows one under another in a column, and the columns a page shows side by side.
constexpr int kRowsPerColumn = 22;
constexpr int kColumns = 2;
// Rows per tab of a page that keeps its rows on tabs.
constexpr int kRowsPerTab = 18;

// A combo box as wide as its longest item and its button.
int ComboChars(const SettingRow& r) {
    int longest = 2;
    for (const std::string& item : core::Split(r.Items, '|'))
        longest = std::max(longest, static_cast<int>(core::Length(item)));
    return longest + 4;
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
    case SettingKind::BoolInverted:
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
    if (kind == SettingKind::BoolInverted)
        return checked ? "0" : "1";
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
            } else if (r.Kind == SettingKind::Memo) {
                f.control = std::make_unique<ui::Memo>(&form, r.Control, &sheet_);
            } else {
                f.control = std::make_unique<ui::Edit>(&form, r.Control, &sheet_);
            }
            if (HasName(r))
                f.name = std::make_unique<ui::Label>(&form, r.NameLabel, &sheet_);
        }
        WireCodeField(f);
        fields_.push_back(std::move(f));
    }
    const int n = static_cast<int>(fields_.size());
    if (n > kRowsPerColumn * kColumns) {
        tabs_ = std::make_unique<ui::PageControl>(&form, sheet_.Name() + "Rows", &sheet_);
        for (int i = 0; i < n; ++i) {
            const auto t = static_cast<std::size_t>(i / kRowsPerTab);
            if (t == tabSheets_.size()) {
                tabSheets_.push_back(std::make_unique<ui::TabSheet>(
                    &form, sheet_.Name() + "Rows" + std::to_string(t + 1), *tabs_));
                tabSheets_.back()->SetCaption(std::to_string(t + 1));
            }
            Field& f = fields_[static_cast<std::size_t>(i)];
            for (ui::Control* c : {f.control.get(), static_cast<ui::Control*>(f.caption.get()),
                                   static_cast<ui::Control*>(f.name.get())})
                if (c != nullptr)
                    c->SetParent(tabSheets_[t].get());
        }
        tabs_->SetActivePage(tabSheets_.front().get());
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
        edit->OnExit = [edit, name](ui::Component&) { CheckAccountField(*edit, *name); };
    }
}

void SettingsPageView::PlaceField(ui::RowLayout& rows, Field& f, int row, int column) {
    if (!f.caption) {
        rows.PlaceFree({{f.control.get(), 0}}, row, column);
        return;
    }
    const int chars = IsCombo(*f.row)                    ? ComboChars(*f.row)
                      : f.row->Kind == SettingKind::Code ? 8
                      : f.row->Kind == SettingKind::Memo ? 40
                                                         : 12;
    if (f.name)
        rows.Place(*f.caption, f.row->Caption, {{f.control.get(), chars}, {f.name.get(), 16}}, row,
                   column);
    else
        rows.Place(*f.caption, f.row->Caption, *f.control, chars, row, column);
}

void SettingsPageView::PlaceExtras(ui::RowLayout& rows, int row) {
    rows.PlaceButtons({&SaveBtn, &CancelBtn}, row);
    for (std::size_t i = 0; i < extra_.size(); ++i) {
        const int at = row + 1 + static_cast<int>(i);
        if (extra_[i].second != nullptr)
            rows.PlaceFree({{extra_[i].first, 30}, {extra_[i].second, 24}}, at);
        else
            rows.PlaceFree({{extra_[i].first, 0}}, at);
    }
    width_ = rows.Width();
    height_ = rows.Height();
}

void SettingsPageView::Place() {
    if (tabs_) {
        PlaceOnTabs();
        return;
    }
    ui::RowLayout rows(sheet_);
    // Two columns once a page has more rows than fit one under another.
    const int n = static_cast<int>(fields_.size());
    const int perColumn = n > kRowsPerColumn ? (n + 1) / 2 : n;
    for (int i = 0; i < n; ++i) {
        const int row = perColumn == 0 ? 0 : i % perColumn;
        const int column = perColumn == 0 ? 0 : i / perColumn;
        PlaceField(rows, fields_[static_cast<std::size_t>(i)], row, column);
    }
    PlaceExtras(rows, std::max(perColumn, 1) + 1);
}

void SettingsPageView::PlaceOnTabs() {
    int width = 0, height = 0;
    for (std::size_t t = 0; t < tabSheets_.size(); ++t) {
        ui::RowLayout rows(*tabSheets_[t]);
        for (std::size_t i = t * kRowsPerTab; i < fields_.size() && i < (t + 1) * kRowsPerTab; ++i)
            PlaceField(rows, fields_[i], static_cast<int>(i - t * kRowsPerTab), 0);
        width = std::max(width, rows.Width());
        height = std::max(height, rows.Height());
    }
    tabs_->SetWidth(width + 16);
    tabs_->SetHeight(height + 40);
    ui::RowLayout rows(sheet_);
    const int tabRows = rows.RowsFor(tabs_->Height());
    rows.PlaceFree({{tabs_.get(), ui::RowLayout::kOwnSize}}, 0, 0, tabRows);
    PlaceExtras(rows, tabRows + 1);
}

void SettingsPageView::AddButton(ui::Button& button, ui::Label* beside) {
    button.SetParent(&sheet_);
    if (beside != nullptr)
        beside->SetParent(&sheet_);
    extra_.emplace_back(&button, beside);
    Place();
}

ui::Control* SettingsPageView::Find(const std::string& control) const {
    for (const Field& f : fields_)
        if (core::SameText(f.row->Control, control))
            return f.control.get();
    return nullptr;
}

ui::Label* SettingsPageView::NameOf(const std::string& control) const {
    for (const Field& f : fields_)
        if (core::SameText(f.row->Control, control))
            return f.name.get();
    return nullptr;
}

void SettingsPageView::ShowRow(const std::string& control, bool visible) {
    for (Field& f : fields_)
        if (core::SameText(f.row->Control, control))
            for (ui::Control* c : {f.control.get(), static_cast<ui::Control*>(f.caption.get()),
                                   static_cast<ui::Control*>(f.name.get())})
                if (c != nullptr)
                    c->SetVisible(visible);
}

bool SettingsPageView::LoadField(Field& f) {
    const SettingRow& r = *f.row;
    if (!IsStoredSetting(r.Key))
        return true;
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
        box.SetChecked(r.Kind == SettingKind::BoolInverted ? !CheckedByText(text)
                                                           : CheckedByText(text));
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
    if (IsCombo(r))
        return std::to_string(
            std::max(0, static_cast<const ui::ComboBox&>(*f.control).ItemIndex()));
    if (r.Kind == SettingKind::Int)
        return core::Trim(f.control->Text());
    return f.control->Text();
}

bool SettingsPageView::Save() {
    if (BeforeSave && !BeforeSave())
        return false;
    for (const Field& f : fields_) {
        const SettingKey& k = f.row->Key;
        if (!IsStoredSetting(k) || (Skips && Skips(*f.row)))
            continue;
        const std::string text = FieldText(f);
        // An unchecked box or an empty text over an absent setting means what the absence
        // means: no row is made for it.
        if (text == AbsentText(f.row->Kind) && Stored(k).empty())
            continue;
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
    }
    return true;
}

} // namespace admin
