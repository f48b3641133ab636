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

namespace admin {

namespace {

// A row without a name label carries an empty string. The pointer is read unchecked, so it may not
// be null.
bool HasName(const SettingRow& r) {
    return *r.NameLabel != '\0';
}

// The callers take an empty result as an absent setting.
std::string Stored(const SettingKey& k) {
    return common::GetNastr(k.VidRab, k.SubRab, k.Nomer, k.VidNastr);
}

// LoadField handles BoolStrict before it gets to this test, so there it decides for the number
// rows whose Absent is "error".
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
    // Save compares these with FieldText, so the check box texts must stay spelled as BoolText
    // spells them.
    switch (kind) {
    case SettingKind::Bool:
        return "False";
    case SettingKind::Bool01:
        return "0";
    case SettingKind::BoolInverted:
        return "1";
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
        // Int and BoolStrict come here: Save does not skip them as absent but leaves them to the
        // comparison in SaveKey.
        return "-";
    }
}

} // namespace

// An inverted box stores the opposite of what it shows: checked gives "0", unchecked "1".
// LoadField turns it round again, so the two must change together.
std::string BoolText(SettingKind kind, bool checked) {
    if (kind == SettingKind::Bool01)
        return checked ? "1" : "0";
    if (kind == SettingKind::BoolInverted)
        return checked ? "0" : "1";
    return checked ? "True" : "False";
}

// A text that cannot be read as a yes or no counts as no. BoolStrict rows do not come through
// here, because for them such a text has to stop the load.
bool CheckedByText(const std::string& text) {
    try {
        return common::SettingTextToBool(core::Trim(text));
    } catch (const std::exception&) {
        return false;
    }
}

SettingsPageView::SettingsPageView(ui::Component& form, ui::PageControl& pages,
                                   const SettingsPageRows& rows,
                                   std::function<void(const SettingKey&)> written,
                                   SettingsPageRoom room)
    : SaveBtn(&form, "Zapis" + std::to_string(pages.PageCount() + 1), nullptr),
      CancelBtn(&form, "Otkaz" + std::to_string(pages.PageCount() + 1), nullptr),
      sheet_(&form, "TabSheet" + std::to_string(pages.PageCount() + 1), pages),
      caption_(rows.Caption), rows_(rows.Rows), written_(std::move(written)), form_(form),
      room_(room) {
    // The buttons were made without a parent, the sheet not being there yet, and get it here. With
    // two pages already in the control the names end in 3: Zapis3, Otkaz3 and TabSheet3.
    sheet_.SetCaption(caption_);
    SaveBtn.SetParent(&sheet_);
    CancelBtn.SetParent(&sheet_);
    // Build makes the controls that Place then arranges. No setting is read yet: the fields stay
    // unfilled until Load is called, which leaves time to wire handlers and hooks first.
    Build(form);
    Place();
    // Both handlers hold this page's address, so the page must stay where it was built for as long
    // as its buttons can be clicked. Cancelling is a plain reload of the stored settings.
    SaveBtn.OnClick = [this](ui::Component&) { Save(); };
    CancelBtn.OnClick = [this](ui::Component&) { Load(); };
}

void SettingsPageView::Build(ui::Component& form) {
    fields_.reserve(rows_.size());
    for (const SettingRow& r : rows_) {
        // Such a row gets no field, so loading and saving pass it by, and Find knows its control
        // only if it was adopted.
        if (r.Kind == SettingKind::Own)
            continue;
        Field f;
        // Each field points into rows_, which therefore must not grow or be reordered once the
        // page is built.
        f.row = &r;
        if (IsCheckKind(r.Kind)) {
            f.control = std::make_unique<ui::CheckBox>(&form, r.Control, &sheet_);
            f.control->SetCaption(r.Caption);
        } else {
            f.caption = std::make_unique<ui::Label>(&form, "", &sheet_);
            if (IsComboRow(r)) {
                auto combo = std::make_unique<ui::ComboBox>(&form, r.Control, &sheet_);
                combo->SetStyle(ui::ComboStyle::DropDownList);
                // The position in this list is what gets stored: for "A|B|C" the values are 0, 1
                // and 2. Reordering the items would change the meaning of settings already saved.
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
        if (r.Beside)
            f.control->SetHint(r.Caption); // its caption is not shown
        // The handlers take plain pointers to the controls. Moving the field into the list
        // afterwards is harmless to them, since the controls themselves stay at their addresses.
        WireCodeField(f);
        fields_.push_back(std::move(f));
    }
    SaveBtn.SetCaption("Запис");
    CancelBtn.SetCaption("Отказ");
}

const CatalogueField* SettingsPageView::CatalogueOf(const Field& f) {
    if (f.row->Kind != SettingKind::Code)
        return nullptr;
    // The row's Items may name the catalogue; failing that, the control's own name is tried. Null
    // means a code field without a catalogue, which gets no pick list and no check.
    const CatalogueField* c = FindCatalogueField(f.row->Items);
    return c != nullptr ? c : FindCatalogueField(f.row->Control);
}

void SettingsPageView::WireCodeField(Field& f) {
    auto* edit = dynamic_cast<ui::Edit*>(f.control.get());
    if (edit == nullptr)
        return;
    ui::Label* name = f.name.get();
    // The name label may be null here and is passed on as it is. An account field needs one,
    // because its exit check takes the label by reference.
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

// Null has two meanings: no such row, or a row without a name label.
ui::Label* SettingsPageView::NameOf(const std::string& control) const {
    for (const Field& f : fields_)
        if (core::SameText(f.row->Control, control))
            return f.name.get();
    return nullptr;
}

// A control that is missing or is not a check box reads as unchecked.
bool SettingsPageView::Checked(const std::string& control) const {
    const auto* box = dynamic_cast<const ui::CheckBox*>(Find(control));
    return box != nullptr && box->Checked();
}

void SettingsWarning(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kSettingsCaption, {ui::mbOK});
}

// Calls add up in order: after adding A and then B, the event runs what was there before, then A,
// then B. The earlier handler is held as a copy, so a plain assignment to the event later on drops
// the whole chain.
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

// The page's own rows are searched by their row's control name and win over an adopted control of
// the same name. Callers must expect null, as the shared wiring asks for controls of other pages
// too.
ui::Control* SettingsPageView::Find(const std::string& control) const {
    for (const Field& f : fields_)
        if (core::SameText(f.row->Control, control))
            return f.control.get();
    for (ui::Control* c : adopted_)
        if (core::SameText(c->Name(), control))
            return c;
    return nullptr;
}

// Only the visibility changes: the rows are not placed again, so a hidden row leaves its space
// free, and it is still loaded and saved unless Skips leaves it out.
void SettingsPageView::SetRowVisible(const std::string& control, bool visible) {
    for (Field& f : fields_)
        if (core::SameText(f.row->Control, control))
            for (ui::Control* c : {f.control.get(), static_cast<ui::Control*>(f.caption.get()),
                                   static_cast<ui::Control*>(f.name.get())})
                if (c != nullptr)
                    c->SetVisible(visible);
}

// Adopting makes a control findable and does not keep it alive. AddOwned hands the ownership to
// Keep separately.
void SettingsPageView::Adopt(ui::Control& control) {
    adopted_.push_back(&control);
}

// False refuses the whole load. A row without a stored key succeeds untouched, so whatever its
// handlers put there stays.
bool SettingsPageView::LoadField(Field& f) {
    const SettingRow& r = *f.row;
    if (!IsStoredSetting(r.Key))
        return true;
    const std::string text = Stored(r.Key);
    if (IsCheckKind(r.Kind)) {
        auto& box = static_cast<ui::CheckBox&>(*f.control);
        if (r.Kind == SettingKind::BoolStrict) {
            try {
                // A blank text is refused like an unreadable one, instead of being shown as an
                // unchecked box.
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
        // Showing 0 here would make the next save store a 0 that nobody entered. An empty edit
        // over an absent setting equals the stored text and is not written.
        if (!n && !IsComboRow(r) && *r.Absent == '\0') {
            f.control->SetText(""); // no number stored: the edit stays empty
            return true;
        }
        // Absent gives the default when it is a number: "5" yields 5. An empty text or a word such
        // as "none" yields 0.
        if (!n)
            n = core::TryStrToInt(r.Absent).value_or(0);
        if (IsComboRow(r)) {
            auto& combo = static_cast<ui::ComboBox&>(*f.control);
            // No choice is a state of its own here, so an absent setting clears the combo instead
            // of falling to item 0.
            if (std::string(r.Absent) == "none" && core::Trim(text).empty()) {
                combo.SetItemIndex(-1);
                return true;
            }
            // Three items allow 0 to 2. A stored 3 stops the load of a strict row; another row
            // goes on with the combo as it was.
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
    // A default shown this way counts as entered: it differs from the empty stored text, so the
    // next save writes it.
    f.control->SetText(text.empty() ? std::string(r.Absent) : text);
    return true;
}

bool SettingsPageView::Load() {
    // The flag falls when the block is left in whatever way, by the early return or by an
    // exception. Were it to stay up, the handlers that test Loading would ignore the user's clicks
    // from then on.
    struct Filling {
        bool& flag;
        explicit Filling(bool& f) : flag(f) { flag = true; }
        ~Filling() { flag = false; }
    };
    {
        Filling filling(loading_);
        for (Field& f : fields_)
            if (!LoadField(f)) {
                // The fields before the refused one already show their new values, those after it
                // keep the old ones, and AfterLoad is not run.
                RefuseStored(*f.row);
                return false;
            }
    }
    // The names beside the code fields, as their exit checks give them.
    for (Field& f : fields_)
        if (const CatalogueField* c = CatalogueOf(f))
            CheckCatalogueCode(*c, static_cast<ui::Edit&>(*f.control), f.name.get());
    // By now the loading flag is down and the names are filled in, so the hooks work on a complete
    // page and the clicks they cause count as real ones.
    if (AfterLoad)
        AfterLoad();
    return true;
}

// The counterpart of LoadField: what it returns must read back as the same state, and it is
// compared with the stored text to see whether anything changed.
std::string SettingsPageView::FieldText(const Field& f) const {
    const SettingRow& r = *f.row;
    if (IsCheckKind(r.Kind))
        return BoolText(r.Kind, static_cast<const ui::CheckBox&>(*f.control).Checked());
    if (IsComboRow(r)) {
        const auto& combo = static_cast<const ui::ComboBox&>(*f.control);
        // A combo its page disabled, or one that may have none, without an item stores none.
        if (combo.ItemIndex() < 0 && (!combo.Enabled() || std::string(r.Absent) == "none"))
            return "-1";
        // An enabled combo without an item counts as its first one: -1 becomes "0".
        return std::to_string(std::max(0, combo.ItemIndex()));
    }
    if (r.Kind == SettingKind::Int)
        return core::Trim(f.control->Text());
    return f.control->Text();
}

// True also when nothing had to be written; false means that the store refused the text and the
// user has been told.
bool SettingsPageView::SaveKey(const SettingKey& k, const std::string& text) {
    // An unchanged text is not written again: a protected setting a user may not change does
    // not stop the page he saves.
    if (text == Stored(k))
        return true;
    try {
        common::SetNastr(k.VidRab, k.SubRab, k.Nomer, k.VidNastr, text);
    } catch (const net::SessionError&) {
        // Session and connection errors go on to the caller. They are caught ahead of core::Error
        // so that a broken connection is not reported as a missing right.
        throw;
    } catch (const net::ConnectionError&) {
        throw;
    } catch (const core::Error&) {
        ui::ShowMessageDialog("Нямате право да променяте настройките!", ui::mtWarning,
                              kSettingsCaption, {ui::mbOK});
        return false;
    }
    // Told after the store has accepted the text, so unchanged and refused settings are not
    // announced.
    if (written_)
        written_(k);
    return true;
}

// The settings are written one at a time, in row order. When one is refused, those before it stay
// written, the rest are not tried and AfterSave is not run.
bool SettingsPageView::Save() {
    if (BeforeSave && !BeforeSave())
        return false;
    for (const Field& f : fields_) {
        if (!IsStoredSetting(f.row->Key) || (Skips && Skips(*f.row)))
            continue;
        const SettingKey& k = f.row->Key;
        // An unchecked Bool box gives "False". With nothing stored it is skipped below; with
        // "True" stored it is written.
        const std::string text = FieldText(f);
        // An unchecked box or an empty text over an absent setting means what the absence
        // means: no row is made for it.
        if (text == AbsentText(f.row->Kind) && Stored(k).empty())
            continue;
        if (!SaveKey(k, text))
            return false;
    }
    // A failing AfterSave makes the result false although the page's own settings are already
    // stored.
    return !AfterSave || AfterSave();
}

} // namespace admin
