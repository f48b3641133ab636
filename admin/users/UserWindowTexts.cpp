// The company texts and the user lookups of the users and rights windows.
#include "admin/users/UserWindowTexts.h"

#include "admin/posting/UserAdministration.h"
#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/RowLayout.h"

namespace admin {

std::string CompanyTextOr(int no, const std::string& fallback) {
    std::string text;
    common::GetCompanyText(no, text);
    return core::Trim(text).empty() ? fallback : text;
}

int TypedUserId(const std::string& text) {
    const auto n = core::TryStrToInt(core::Trim(text));
    return n && *n >= 1 && *n <= kMaxUserId ? *n : 0;
}

bool UserName(int userId, std::string& name) {
    name.clear();
    // The name in the login's language first, then in the others.
    const common::ClientSession* s = common::InstalledSession();
    const bool english = s != nullptr && core::SameText(s->LanguageSuffix, "_TextGB");
    const std::string fields = english ? "SpotrNm_TextGb,SpotrNm_Text,SpotrNm_TextAlt"
                                       : "SpotrNm_Text,SpotrNm_TextGb,SpotrNm_TextAlt";
    std::string found;
    if (!common::KartNoToName("DBPelva", "Spotr", fields, std::to_string(userId), found, true))
        return false;
    for (const std::string& n : core::Split(found, '\0'))
        if (!core::Trim(n).empty()) {
            name = core::Trim(n);
            break;
        }
    return true;
}

void SetUpUserDialog(ui::Form& form, const std::string& caption) {
    form.SetCaption(caption);
    form.SetBorderStyle(ui::BorderStyle::Dialog);
    form.SetPosition(ui::FormPosition::ScreenCenter);
    form.SetKeyPreview(true);
    form.OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
}

void FinishUserDialog(ui::Form& form, ui::RowLayout& rows, ui::Button& quit,
                      const std::string& quitCaption, std::initializer_list<ui::Control*> buttons,
                      int buttonRow, std::initializer_list<ui::Control*> order) {
    quit.SetCaption(quitCaption);
    quit.SetCancel(true);
    rows.PlaceButtons(buttons, buttonRow);
    form.SetClientWidth(rows.Width());
    form.SetClientHeight(rows.Height());
    int n = 0;
    for (ui::Control* c : order)
        c->SetTabOrder(n++);
}

void BindUserField(ui::Edit& field, std::function<void()> pick, std::function<void()> exit) {
    field.OnExit = [exit](ui::Component&) { exit(); };
    field.OnDblClick = [pick](ui::Component&) { pick(); };
    field.OnKeyDown = [pick](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10)
            pick();
    };
}

} // namespace admin
