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
      caption_(rows.Caption), rows_(rows.Rows), written_(std::move(written)), form_(form) {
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
        if (r.Beside)
            f.control->SetHint(r.Caption); // its caption is not shown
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
        edit->OnExit = [edit, name](ui::Component&) { CheckAccountField(*edit, *name); };
    }
}

void SettingsPageView::Place() {
    PlaceRows(false);
    // A page too wide for the dialog wraps its long captions over two rows.
    if (width_ > kMaxPageWidth)
        PlaceRows(true);
}

void SettingsPageView::PlaceField(ui::RowLayout& rows, Field& f, bool wrap, int row, int column) {
    const bool check = IsCheck(f.row->Kind);
    const bool wrapped = wrap && core::Length(f.row->Caption) > kLongCaption;
    if (check) {
        f.control->SetCaption(wrapped ? "" : f.row->Caption);
        if (!wrapped) {
            if (f.caption)
                f.caption->SetVisible(false);
            rows.PlaceFree({{f.control.get(), 0}}, row, column);
            return;
        }
        if (!f.caption)
            f.caption = std::make_unique<ui::Label>(&form_, "", &sheet_);
        f.caption->SetVisible(true);
    }
    const int chars = IsCombo(*f.row)                    ? 6
                      : f.row->Kind == SettingKind::Code ? 8
                      : f.row->Kind == SettingKind::Memo ? 40
                                                         : 12;
    if (wrapped) {
        f.caption->SetWordWrap(true);
        f.caption->SetCaption(f.row->Caption);
        if (check)
            rows.PlaceFree({{f.control.get(), 0}, {f.caption.get(), kWrapChars}}, row, column, 2);
        else
            rows.PlaceFree({{f.caption.get(), kWrapChars}, {f.control.get(), chars}}, row, column,
                           2);
        return;
    }
    f.caption->SetWordWrap(false);
    if (f.name)
        rows.Place(*f.caption, f.row->Caption, {{f.control.get(), chars}, {f.name.get(), 16}}, row,
                   column);
    else
        rows.Place(*f.caption, f.row->Caption, *f.control, chars, row, column);
}

void SettingsPageView::PlaceRows(bool wrap) {
    ui::RowLayout rows(sheet_);
    const auto height = [wrap](const Field& f) {
        return wrap && core::Length(f.row->Caption) > kLongCaption ? 2 : 1;
    };
    // The rows' fields (a field beside another shares its row), then the page's own controls.
    int total = 0;
    for (const Field& f : fields_)
        total += f.row->Beside ? 0 : height(f);
    for (const Extra& e : owned_)
        total += e.rows;
    // Two columns once a page has more rows than fit one under another.
    const int perColumn = total > 22 ? (total + 1) / 2 : total;
    int row = 0, column = 0, used = 0;
    const auto next = [&](int h) {
        if (column == 0 && row > 0 && row + h > perColumn) {
            column = 1;
            row = 0;
        }
    };
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        Field& f = fields_[i];
        const int h = height(f);
        next(h);
        std::vector<Field*> beside;
        while (i + 1 < fields_.size() && fields_[i + 1].row->Beside)
            beside.push_back(&fields_[++i]);
        if (beside.empty())
            PlaceField(rows, f, wrap, row, column);
        else
            PlaceBeside(rows, f, beside, row, column);
        row += h;
        used = std::max(used, row);
    }
    for (Extra& e : owned_) {
        next(e.rows);
        if (e.caption)
            rows.Place(*e.caption, e.text, *e.control, e.chars, row, column, e.rows);
        else
            rows.PlaceFree({{e.control.get(), e.chars}}, row, column, e.rows);
        row += e.rows;
        used = std::max(used, row);
    }
    const int buttons = std::max(used, 1) + 1;
    rows.PlaceButtons({&SaveBtn, &CancelBtn}, buttons);
    for (std::size_t i = 0; i < extra_.size(); ++i)
        rows.PlaceFree({{extra_[i], 0}}, buttons + 1 + static_cast<int>(i));
    width_ = rows.Width();
    height_ = rows.Height();
}

void SettingsPageView::PlaceBeside(ui::RowLayout& rows, Field& first,
                                   const std::vector<Field*>& beside, int row, int column) {
    // Three edits at most on a line: the first's caption before them.
    constexpr int kChars = 7;
    std::vector<ui::RowLayout::Cell> cells{{first.control.get(), kChars}};
    for (Field* f : beside) {
        if (f->caption)
            f->caption->SetVisible(false);
        cells.push_back({f->control.get(), kChars});
    }
    first.caption->SetWordWrap(false);
    switch (cells.size()) {
    case 2:
        rows.Place(*first.caption, first.row->Caption, {cells[0], cells[1]}, row, column);
        break;
    default:
        rows.Place(*first.caption, first.row->Caption, {cells[0], cells[1], cells[2]}, row, column);
        break;
    }
}

void SettingsPageView::AddButton(ui::Button& button) {
    button.SetParent(&sheet_);
    extra_.push_back(&button);
    Place();
}

void SettingsPageView::AddOwned(std::unique_ptr<ui::Control> control, int chars,
                                const std::string& caption, int rows) {
    Extra e;
    control->SetParent(&sheet_);
    e.control = std::move(control);
    if (!caption.empty())
        e.caption = std::make_unique<ui::Label>(&form_, "", &sheet_);
    e.text = caption;
    e.chars = chars;
    e.rows = rows;
    owned_.push_back(std::move(e));
    Place();
}

ui::Label* SettingsPageView::NameOf(const std::string& control) const {
    for (const Field& f : fields_)
        if (core::SameText(f.row->Control, control))
            return f.name.get();
    return nullptr;
}

bool SettingsPageView::Checked(const std::string& control) const {
    const auto* box = dynamic_cast<const ui::CheckBox*>(Find(control));
    return box != nullptr && box->Checked();
}

void SettingsWarning(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kSettingsCaption, {ui::mbOK});
}

void ThenRun(std::function<void(ui::Component&)>& event, std::function<void()> next) {
    const auto before = event;
    event = [before, next](ui::Component& sender) {
        if (before)
            before(sender);
        next();
    };
}

void ThenRun(std::function<void()>& event, std::function<void()> next) {
    const auto before = event;
    event = [before, next] {
        if (before)
            before();
        next();
    };
}

ui::Label* SettingsPageView::CaptionOf(const std::string& control) const {
    for (const Field& f : fields_)
        if (core::SameText(f.row->Control, control))
            return f.caption.get();
    return nullptr;
}

ui::Control* SettingsPageView::Find(const std::string& control) const {
    for (const Field& f : fields_)
        if (core::SameText(f.row->Control, control))
            return f.control.get();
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
        if (!n && !IsCombo(r) && *r.Absent == '\0') {
            f.control->SetText(""); // no number stored: the edit stays empty
            return true;
        }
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
    if (IsCombo(r)) {
        const auto& combo = static_cast<const ui::ComboBox&>(*f.control);
        // A combo its page disabled without an item stores none.
        if (combo.ItemIndex() < 0 && !combo.Enabled())
            return "-1";
        return std::to_string(std::max(0, combo.ItemIndex()));
    }
    if (r.Kind == SettingKind::Int)
        return core::Trim(f.control->Text());
    return f.control->Text();
}

bool SettingsPageView::SaveKey(const SettingKey& k, const std::string& text) {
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
        if (!SaveKey(k, text))
            return false;
    }
    return !AfterSave || AfterSave();
}

} // namespace admin
