// The tools' pages wired together, with the smaller ones: "FTP Настройки" (the password in the
// user's own settings, never shown), "Главен счетоводител" (the folder follows its box) and the
// pages that confirm no save.
#include "admin/settings/ToolSettingsPages.h"

#include <memory>

#include "admin/settings/SettingsPageView.h"
#include "common/Settings.h"
#include "platform/ui/Controls.h"

namespace admin {

namespace {

// What the password edit shows while a password is kept: never the password itself.
const std::string kPasswordPlaceholder(8, '*');

void WireFtpPage(SettingsPageView& page) {
    page.ShowsSaved = false;
    auto& password = static_cast<ui::Edit&>(*page.Find("FtpPassword"));
    password.SetPasswordChar(U'*');
    auto typed = std::make_shared<bool>(false);
    page.Keep(typed);
    password.OnChange = [&page, typed](ui::Component&) {
        if (!page.Loading())
            *typed = true;
    };
    ThenRun(page.AfterLoad, [&password, typed] {
        const bool kept = !common::ReadRegSetting(kFtpPasswordValue, kFtpSubKey).empty();
        password.SetText(kept ? kPasswordPlaceholder : std::string());
        *typed = false;
    });
    page.AfterSave = [&password, typed] {
        if (*typed)
            common::WriteRegSetting(kFtpPasswordValue, password.Text(), kFtpSubKey);
        *typed = false;
        return true;
    };
}

// Unchecked, the folder is read only, grey and empty.
void WireChiefAccountantPage(SettingsPageView& page) {
    auto& copy = static_cast<ui::CheckBox&>(*page.Find("CopyGSRep"));
    auto& folder = static_cast<ui::Edit&>(*page.Find("CopyGSRepTo"));
    const auto follow = [&copy, &folder](bool empty) {
        folder.SetReadOnly(!copy.Checked());
        folder.SetColor(copy.Checked() ? ui::clWhite : ui::clBtnFace);
        if (empty && !copy.Checked())
            folder.SetText("");
    };
    ThenRun(copy.OnClick, [&page, follow] { follow(!page.Loading()); });
    ThenRun(page.AfterLoad, [follow] { follow(false); });
}

} // namespace

void WireToolSettingsPages(SettingsPageView& page) {
    const std::string& caption = page.Caption();
    if (caption == "FTP Настройки")
        WireFtpPage(page);
    else if (caption == "Главен счетоводител")
        WireChiefAccountantPage(page);
    else if (caption == "Настройка Лизинг" || caption == "Договори за услуги" ||
             caption == "Анализ Покупки")
        page.ShowsSaved = false;
    WireIconSettingsPage(page);
    WireMonthlySettingsPage(page);
    WireLogoSettingsPage(page);
    WireAnalysisSettingsPages(page);
}

} // namespace admin
