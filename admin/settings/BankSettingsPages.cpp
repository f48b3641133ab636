// The bank pages' own handlers: an account the chart lacks is cleared with the focus kept, and
// the save checks the three accounts and the layout in order before anything is written.
#include <string>
#include <vector>

#include "admin/settings/BusinessSettingsPages.h"
#include "admin/settings/SettingsCodeFields.h"
#include "admin/settings/SettingsPageView.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageDialog.h"

namespace admin {

namespace {

// Gives the leva and the currency bank page the same behaviour, driven by a BankPage that names
// the layout combo, the account edits and the messages. WireBankSettingsPages picks the
// description by caption, and WireBank hangs the exit, load and save handlers on the page. The
// handlers keep references to the page and the description, so both must outlive them.
struct BankPage {
    const char* Layout;
    std::vector<std::pair<const char*, const char*>> Accounts; // the edit, its missing text
    const char* NoLayout;
};

// The descriptions are static because the handlers of WireBank refer to them long after it
// returns.
const BankPage& BankPageOf(bool currency) {
    static const BankPage leva{
        "RGBankLv",
        {{"EBankLv", "за банка в лева!"},
         {"EBankZLv", "за левови банкови извлечения!"},
         {"EBankOLv", "- обща кореспондираща за левови банкови извлечения!"}},
        " Не е зададена настройка на сметка банкова сметка в  лева!"};
    static const BankPage foreign{
        "RGValBank",
        {{"EValBank", "за банка във валута!"},
         {"EValIzvl", "за валутни банкови извлечения!"},
         {"EVObIzvl", "- обща кореспондираща за валутни банкови извлечения!"}},
        " Не е зададена настройка на сметка банкова сметка във валута!"};
    return currency ? foreign : leva;
}

// Always returns false, so a failed check can show its message, move the focus and end the save in
// one return.
bool RefuseBank(ui::Control& field, const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, kSettingsCaption, {ui::mbOK});
    field.SetFocus();
    return false;
}

void WireBank(SettingsPageView& p, const BankPage& bank) {
    for (const auto& [name, missing] : bank.Accounts) {
        auto& edit = static_cast<ui::Edit&>(*p.Find(name));
        ui::Label* label = p.NameOf(name);
        edit.OnExit = [&edit, label](ui::Component&) {
            // An edit without a name label is not checked at all.
            if (label != nullptr && !CheckAccountField(edit, *label)) {
                edit.SetText("");
                edit.SetFocus();
            }
        };
    }
    // The handler already set is kept and runs last, after the layout and the account names are
    // shown.
    const auto afterLoad = p.AfterLoad;
    p.AfterLoad = [&p, &bank, afterLoad] {
        LoadLayoutLeniently(p, bank.Layout);
        ShowAccountNames(p);
        if (afterLoad)
            afterLoad();
    };
    // Stops at the first empty account, in the order listed. An index below 0 means no layout is
    // chosen, which is also what LoadLayoutLeniently leaves when nothing is stored.
    p.BeforeSave = [&p, &bank] {
        for (const auto& [name, missing] : bank.Accounts)
            if (core::Trim(p.Find(name)->Text()).empty())
                return RefuseBank(*p.Find(name), std::string("Не е въведена сметка \n") + missing);
        if (PageCombo(p, bank.Layout).ItemIndex() < 0)
            return RefuseBank(*p.Find(bank.Layout), bank.NoLayout);
        return true;
    };
}

} // namespace

void WireBankSettingsPages(SettingsPageView& page) {
    if (page.Caption() == "Банка")
        WireBank(page, BankPageOf(false));
    else if (page.Caption() == "Валутна банка")
        WireBank(page, BankPageOf(true));
}

} // namespace admin
