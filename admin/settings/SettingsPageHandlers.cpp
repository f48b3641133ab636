// The settings pages' shared handlers, wired by the controls' names.
#include "admin/settings/SettingsPageHandlers.h"

#include <memory>

#include "admin/settings/ArchivePageHandlers.h"
#include "admin/settings/BusinessSettingsPages.h"
#include "admin/settings/CardPageHandlers.h"
#include "admin/settings/ExchangeSettingsPages.h"
#include "admin/settings/GlobalPageHandlers.h"
#include "admin/settings/SalesSettingsPages.h"
#include "admin/settings/SettingsPageView.h"
#include "admin/settings/SystemPageHandlers.h"
#include "admin/settings/ToolSettingsPages.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageDialog.h"

namespace admin {

const std::vector<SettingsInterlock>& SettingsInterlocks() {
    using E = SettingsInterlock::Effect;
    // The list is built at the first call and lives until the program ends. WireInterlocks keeps
    // references to its elements inside click handlers, so it must stay static and unchanged. The
    // last two rows mirror each other, which makes the exclusion work from either box.
    static const std::vector<SettingsInterlock> all = {
        {"TmpCheck", E::Enables, {"TmpFilt"}},
        {"DefAttr", E::Enables, {"Deff"}},
        {"ZMove", E::Enables, {"ZMSmetka"}},
        {"LogoWidth_F2007", E::Enables, {"WL", "LogoWidth"}},
        {"ProdStat9716", E::Excludes, {"DtKtSt9716"}},
        {"DtKtSt9716", E::Excludes, {"ProdStat9716"}},
    };
    return all;
}

const std::vector<const char*>& SettingsMemos() {
    static const std::vector<const char*> all = {"FaktText", "ProfFakText1", "IskaneText",
                                                 "KartaText", "KonsigText"};
    return all;
}

// For "1,5, 12" user 12 matches after the blank is trimmed, and user 7 gets false. An empty list,
// or one of commas and blanks alone, gives true for whoever asks.
bool ListedUser(const std::string& list, int user) {
    bool any = false;
    for (const std::string& item : core::Split(list, ',')) {
        const std::string n = core::Trim(item);
        if (n.empty())
            continue;
        // Set before the item is read as a number, so a list holding just a word is not an empty
        // list: it matches nobody and lets nobody in.
        any = true;
        if (core::TryStrToInt(n) == user)
            return true;
    }
    return !any;
}

namespace {

void Apply(SettingsPageView& page, const SettingsInterlock& lock, bool checked) {
    for (const char* name : lock.Controls) {
        ui::Control* c = page.Find(name);
        if (c == nullptr)
            continue;
        if (lock.What == SettingsInterlock::Effect::Excludes) {
            // Unchecking a box leaves the other as it is. It also ends the exchange between two
            // boxes that exclude each other: if this change fires the other's click, that click
            // finds its box unchecked and does nothing. The cast relies on the table naming a
            // check box here.
            if (checked)
                static_cast<ui::CheckBox&>(*c).SetChecked(false);
        } else {
            c->SetEnabled(checked);
            if (auto* e = dynamic_cast<ui::Edit*>(c))
                e->SetReadOnly(!checked);
        }
    }
}

void WireInterlocks(SettingsPageView& page) {
    for (const SettingsInterlock& lock : SettingsInterlocks()) {
        // The same table is tried on whatever page is being wired, so a box that the page lacks is
        // simply passed over.
        auto* box = dynamic_cast<ui::CheckBox*>(page.Find(lock.Box));
        if (box == nullptr)
            continue;
        // The handler already there is copied and run first, so a box named in several rows would
        // collect all their effects.
        const auto before = box->OnClick;
        box->OnClick = [&page, &lock, box, before](ui::Component& sender) {
            if (before)
                before(sender);
            // Clicks fired while the page fills its boxes are ignored, as the controls they act on
            // may not be filled yet.
            if (!page.Loading())
                Apply(page, lock, box->Checked());
        };
    }
}

void WireMemos(SettingsPageView& page, bool& ExitFl) {
    for (const char* name : SettingsMemos())
        if (ui::Control* memo = page.Find(name)) {
            // Both handlers write through the reference, so the dialog's flag must outlive the
            // memos.
            memo->OnEnter = [&ExitFl](ui::Component&) { ExitFl = true; };
            memo->OnExit = [&ExitFl](ui::Component&) { ExitFl = false; };
        }
}

// The box's state as the page loaded it: a click that may not stand goes back to it, and the
// restart note is shown only when the box differs from it.
void WireVatLevels(SettingsPageView& page) {
    auto* box = dynamic_cast<ui::CheckBox*>(page.Find("DDSAnNiva"));
    if (box == nullptr)
        return;
    // Shared by the two handlers below, which go on living after this function has returned.
    auto loaded = std::make_shared<bool>(false);
    const auto afterLoad = page.AfterLoad;
    // The state is noted before the earlier hooks run, so it is the box as the settings gave it
    // even if a hook changes it.
    page.AfterLoad = [afterLoad, box, loaded] {
        *loaded = box->Checked();
        if (afterLoad)
            afterLoad();
    };
    // Putting the box back can fire its click again. The flag stops that second click, which would
    // otherwise repeat the refusal.
    auto undoing = std::make_shared<bool>(false);
    box->OnClick = [&page, box, loaded, undoing](ui::Component&) {
        if (page.Loading() || *undoing)
            return;
        // The list is asked for at each click, not once at wiring.
        const auto& k = kVatLevelsUsersKey;
        if (!ListedUser(common::GetNastr(k[0], k[1], k[2], k[3]),
                        common::CurrentSession().CurrentUserNo)) {
            *undoing = true;
            box->SetChecked(*loaded);
            *undoing = false;
            ui::ShowMessageDialog("Нямате необходимите права за тази операция !!!", ui::mtWarning,
                                  kSettingsCaption, {ui::mbOK});
            ui::App().Beep();
            return;
        }
        if (box->Checked() != *loaded)
            ui::ShowMessageDialog(
                "След \"ЗАПИС\" - Рестартирайте Pelva за да се вземат предвид промените !!!",
                ui::mtWarning, kSettingsCaption, {ui::mbOK});
    };
}

} // namespace

void WirePageHandlers(SettingsPageView& page, bool& ExitFl) {
    WireInterlocks(page);
    WireMemos(page, ExitFl);
    WireVatLevels(page);
    WireGlobalPage(page);
    WireSystemPages(page);
    WireArchivePage(page);
    WireCardPages(page);
    WireExchangeSettingsPages(page);
    WireUserFilterPages(page);
    WireBusinessSettingsPages(page, page.Owner());
    WireToolSettingsPages(page);
    // The enabled controls follow the boxes as loaded.
    const auto afterLoad = page.AfterLoad;
    // The hooks chained so far run first, since they may still change a box, and the enabling
    // follows the final states.
    page.AfterLoad = [&page, afterLoad] {
        if (afterLoad)
            afterLoad();
        // Excluding rows are left out on purpose: applied here, they would uncheck a box that was
        // loaded as checked, and the next save would store that.
        for (const SettingsInterlock& lock : SettingsInterlocks())
            if (lock.What == SettingsInterlock::Effect::Enables)
                if (auto* box = dynamic_cast<ui::CheckBox*>(page.Find(lock.Box)))
                    Apply(page, lock, box->Checked());
    };
    WireSalesSettingsPages(page, ExitFl);
}

} // namespace admin
