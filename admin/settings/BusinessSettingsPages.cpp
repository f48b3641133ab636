// The business pages' handlers wired together.
#include "admin/settings/BusinessSettingsPages.h"

#include "admin/settings/SettingsPageView.h"
#include "common/Settings.h"
#include "platform/ui/Controls.h"

namespace admin {

ui::CheckBox& PageBox(SettingsPageView& page, const char* name) {
    return static_cast<ui::CheckBox&>(*page.Find(name));
}

ui::ComboBox& PageCombo(SettingsPageView& page, const char* name) {
    return static_cast<ui::ComboBox&>(*page.Find(name));
}

std::string StoredTextOf(SettingsPageView& page, const char* control) {
    for (const SettingRow& r : page.Rows())
        if (std::string(r.Control) == control)
            return common::GetNastr(r.Key.VidRab, r.Key.SubRab, r.Key.Nomer, r.Key.VidNastr);
    return {};
}

void WireBusinessSettingsPages(SettingsPageView& page) {
    WireShopSettingsPage(page);
    WireMaterialsSettingsPages(page);
    WireCashSettingsPages(page);
}

} // namespace admin
