// The materials pages' own handlers and those of the small extra pages: the program's minimum
// quantity tracking switched with its box, the warehouse edits that follow their boxes, the two
// exclusive modes, the main window's colour and the list of 2.810.605 left as stored at "789".
#include <string>

#include "admin/settings/BusinessSettingsPages.h"
#include "admin/settings/SettingsPageView.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"

namespace admin {

namespace {

// The edit follows its box: checked it is enabled with its stored value, unchecked it is emptied
// and disabled.
void WireStoredEdit(SettingsPageView& p, const char* box, const char* edit) {
    ui::CheckBox& b = PageBox(p, box);
    ui::Control& e = *p.Find(edit);
    const auto follow = [&p, &b, &e, edit] {
        e.SetEnabled(b.Checked());
        e.SetText(b.Checked() ? StoredTextOf(p, edit) : std::string());
    };
    b.OnClick = [&p, follow](ui::Component&) {
        if (!p.Loading())
            follow();
    };
    const auto afterLoad = p.AfterLoad;
    p.AfterLoad = [follow, afterLoad] {
        follow();
        if (afterLoad)
            afterLoad();
    };
}

void WireMaterials(SettingsPageView& p) {
    ui::CheckBox& minimum = PageBox(p, "MinKolsCB");
    p.BeforeSave = [&minimum] {
        common::CurrentSession().MinQuantityTracking = minimum.Checked();
        return true;
    };
}

void WireMaterialsExtra(SettingsPageView& p) {
    WireStoredEdit(p, "RMoveForSkl", "RSkl");
    WireStoredEdit(p, "PrKolOnly", "PSkl");
    WireStoredEdit(p, "MoveToMat", "MoveToMatSkl");
}

// Checking one box unchecks the other.
void WireExclusive(SettingsPageView& p, const char* a, const char* b) {
    ui::CheckBox& first = PageBox(p, a);
    ui::CheckBox& second = PageBox(p, b);
    first.OnClick = [&p, &first, &second](ui::Component&) {
        if (!p.Loading() && first.Checked())
            second.SetChecked(false);
    };
    second.OnClick = [&p, &first, &second](ui::Component&) {
        if (!p.Loading() && second.Checked())
            first.SetChecked(false);
    };
}

constexpr const char* kNavy = "8388608";

void WireGlobalExtra(SettingsPageView& p) {
    WireExclusive(p, "CompatibilityModeWaitWrite", "UseDedicatedSAVAR");
    ui::Control& colour = *p.Find("ColorMainFrm");
    const auto afterLoad = p.AfterLoad;
    p.AfterLoad = [&p, &colour, afterLoad] {
        // A colour that is no number shows navy.
        const auto c = core::TryStrToInt64(core::Trim(StoredTextOf(p, "ColorMainFrm")));
        if (!c || *c <= 0)
            colour.SetText(kNavy);
        if (afterLoad)
            afterLoad();
    };
}

// The list of 2.810.605 shows "789" while none is stored, and "789" is never written.
void WireProcessing(SettingsPageView& p) {
    p.Skips = [&p](const SettingRow& r) {
        return std::string(r.Control) == "Ned_2810605" &&
               core::Trim(p.Find("Ned_2810605")->Text()) == "789";
    };
}

} // namespace

void WireMaterialsSettingsPages(SettingsPageView& page) {
    const std::string& c = page.Caption();
    if (c == "Материални ресурси")
        WireMaterials(page);
    else if (c == "Доп. настройки на мат. ресурси")
        WireMaterialsExtra(page);
    else if (c == "Специални настройки на мат. ресурси" || c == "Валутен отчет" ||
             c == "Дълготрайни активи")
        page.ShowsSaved = false;
    else if (c == "Допълнителни Глобални настройки")
        WireGlobalExtra(page);
    else if (c == "Обработки")
        WireProcessing(page);
}

} // namespace admin
