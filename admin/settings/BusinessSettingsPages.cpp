// The business pages' handlers wired together.
#include "admin/settings/BusinessSettingsPages.h"

#include "admin/settings/SettingsPageView.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"

namespace admin {

// Offers the business pages common helpers for reaching controls, reading stored texts and showing
// account names, and one entry point that offers a page to each family's wiring in turn. The
// control helpers cast without a check, so the name must belong to a control of that type on the
// page.
ui::CheckBox& PageBox(SettingsPageView& page, const char* name) {
    return static_cast<ui::CheckBox&>(*page.Find(name));
}

ui::ComboBox& PageCombo(SettingsPageView& page, const char* name) {
    return static_cast<ui::ComboBox&>(*page.Find(name));
}

// Reads the setting, not the control, so an unsaved edit does not show in the result. The first
// row with that name wins.
std::string StoredTextOf(SettingsPageView& page, const char* control) {
    for (const SettingRow& r : page.Rows())
        if (std::string(r.Control) == control)
            return common::GetNastr(r.Key.VidRab, r.Key.SubRab, r.Key.Nomer, r.Key.VidNastr);
    return {};
}

std::string ChartAccountName(const std::string& account) {
    std::string name;
    if (!common::KartNoToName("FBDATA", "MS", "MS_Text", core::Trim(account), name, true))
        return {};
    return name;
}

// An account the chart lacks gets an empty name, which also clears an older one from the label.
void ShowAccountNames(SettingsPageView& page) {
    for (const SettingRow& r : page.Rows())
        if (r.Kind == SettingKind::Account)
            if (ui::Label* name = page.NameOf(r.Control))
                name->SetCaption(ChartAccountName(page.Find(r.Control)->Text()));
}

void LoadLayoutLeniently(SettingsPageView& page, const char* control) {
    ui::ComboBox& layout = PageCombo(page, control);
    const std::string stored = core::Trim(StoredTextOf(page, control));
    // A number past the end of the list selects nothing: "7" in a combo of five items gives -1.
    const int item = stored.empty() ? -1 : core::TryStrToInt(stored).value_or(0);
    layout.SetItemIndex(item < layout.Items().Count() ? item : -1);
}

// The order does not choose the page: each call compares the caption and ignores pages that are
// not its own.
void WireBusinessSettingsPages(SettingsPageView& page, ui::Component& form) {
    WireShopSettingsPage(page);
    WireMaterialsSettingsPages(page);
    WireCashSettingsPages(page);
    WireBankSettingsPages(page);
    WireSettlementSettingsPages(page, form);
}

} // namespace admin
