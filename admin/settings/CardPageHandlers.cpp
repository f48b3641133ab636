// The card-file pages.
#include "admin/settings/CardPageHandlers.h"

#include <functional>
#include <string>

#include "admin/settings/SettingsGrids.h"
#include "admin/settings/SettingsPageView.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"

namespace admin {

namespace {

// A control and its caption enabled (white) or greyed.
void EnableRow(SettingsPageView& page, const char* name, bool on) {
    ui::Control* c = page.Find(name);
    c->SetEnabled(on);
    c->SetColor(on ? ui::clWhite : ui::clBtnFace);
    // The caption label is optional, while the control itself must exist on the page.
    if (ui::Label* l = page.CaptionOf(name))
        l->SetEnabled(on);
}

// The states follow the boxes only when the page is loaded.
void EnableAsLoaded(SettingsPageView& page) {
    // Reads the boxes once, so it needs the page's values already loaded; ticking a box later does
    // not change the states.
    const bool composed = page.Checked("DoruvCode");
    EnableRow(page, "MatCodType", composed);
    auto& scheme = static_cast<ui::ComboBox&>(*page.Find("MatCodType"));
    // The stored text is read again because the combo cannot show whether it was a number. Text
    // that is no number, or an unticked "DoruvCode", leaves no scheme selected; with nothing
    // stored, the item set by the load stays.
    const std::string stored = core::Trim(common::GetNastr(4, 702, 755, 99));
    if (!composed || (!stored.empty() && !core::TryStrToInt(stored)))
        scheme.SetItemIndex(-1);
    EnableRow(page, "MatRazriad", page.Checked("MatRevers"));
    EnableRow(page, "UslRazriad", page.Checked("UslRevers"));
}

} // namespace

// Captions are compared exactly, so renaming a page would leave it without these handlers.
void WireCardPages(SettingsPageView& page) {
    if (page.Caption() == "Допълннителни картотечни настройки") {
        page.ShowsSaved = false;
        return;
    }
    if (page.Caption() != "Картотечни настройки")
        return;
    const SettingsGrid prefixes = AddSettingsGrid(page, "DBGrid3", "KartPrefix",
                                                  {{"TableName", "Име на таблицата"},
                                                   {"Razriad", "Разрядност"},
                                                   {"Prefix", "Префикс"},
                                                   {"MinID", "Минимален код"},
                                                   {"MaxId", "Максимален код"}},
                                                  36);
    // The grid is captured by value, since the local one is gone when the page loads.
    ThenRun(page.AfterLoad, [&page, prefixes] {
        EnableAsLoaded(page);
        OpenSettingsGrid(prefixes);
    });
    // The grid's rows are posted after the page's own save, and the result is passed back to the
    // page.
    page.AfterSave = [prefixes] { return PostSettingsGrid(prefixes); };
}

} // namespace admin
