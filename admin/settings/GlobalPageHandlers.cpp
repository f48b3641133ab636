// The page "Глобални": previews, visibility and the effects of a save.
#include "admin/settings/GlobalPageHandlers.h"

#include <array>

#include "admin/settings/SettingsPageView.h"
#include "common/ClientSession.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace admin {

namespace {

// These combo boxes get a preview on change and after each load. The item index is taken as the
// number of decimals, so their items must be ordered from 0 upwards.
constexpr std::array<const char*, 5> kPrecisions = {"SumCB", "KolCB", "EdCenaCB", "ValKCB",
                                                    "ValSumCB"};
// The panel "Допълнителни данни": the active elements, the two reminders and the branch number.
constexpr std::array<const char*, 6> kExtendPanel = {"ExtElements0", "ExtElements1", "ExtElements2",
                                                     "AlarmZvenoCB", "AlarmPapkaCB", "EKlonN"};

// The preview is written into the label that NameOf returns for the combo's row. A row without a
// combo or a label is skipped.
void UpdatePreview(SettingsPageView& page, const char* combo) {
    auto* c = dynamic_cast<ui::ComboBox*>(page.Find(combo));
    ui::Label* preview = page.NameOf(combo);
    if (c == nullptr || preview == nullptr)
        return;
    // An index of -1 means nothing is selected and blanks the preview.
    preview->SetCaption(c->ItemIndex() < 0 ? std::string() : PrecisionPreview(c->ItemIndex()));
}

void UpdateVisibility(SettingsPageView& page) {
    const bool panel = page.Checked("ExtendData");
    for (const char* name : kExtendPanel)
        page.SetRowVisible(name, panel);
    // EKlonN is also in kExtendPanel, so the loop has just set it by the panel alone. This call
    // must come after the loop to narrow it: with ExtendData on and ExtElements0 off, the row is
    // shown by the loop and hidden here.
    page.SetRowVisible("EKlonN", panel && page.Checked("ExtElements0"));
}

void ApplyToWorkstation(SettingsPageView& page) {
    // The quick-report panel of the main window, at once.
    if (ui::Form* main = ui::App().MainForm())
        if (auto* panel = dynamic_cast<ui::Control*>(main->FindComponent("QHelpP")))
            panel->SetVisible(page.Checked("QuickHelpCB"));
    // The colour of the archive number the next documents show.
    if (ui::Control* colour = page.Find("ArchColor"))
        if (const auto c = core::TryStrToInt64(core::Trim(colour->Text())); c && *c > 0)
            common::CurrentSession().Nastr_4_802_880_811 = static_cast<int>(*c);
}

} // namespace

std::string PrecisionPreview(int decimals) {
    // The separators are changed on a local copy, so the preview looks the same under any regional
    // settings and the process-wide format is untouched.
    core::FormatSettings fs = core::ProcessFormatSettings();
    fs.ThousandSeparator = ',';
    fs.DecimalSeparator = '.';
    return core::FormatFloat(core::BuildNumberMask(decimals), 123456.789, fs);
}

void WireGlobalPage(SettingsPageView& page) {
    if (page.Caption() != "Глобални")
        return;
    // The lambda may keep the name pointer because it points to a string literal, which lives as
    // long as the program.
    for (const char* name : kPrecisions)
        if (ui::Control* c = page.Find(name))
            c->OnChange = [&page, name](ui::Component&) { UpdatePreview(page, name); };
    for (const char* name : {"ExtendData", "ExtElements0"})
        if (ui::Control* c = page.Find(name))
            ThenRun(c->OnClick, [&page] { UpdateVisibility(page); });
    ThenRun(page.AfterLoad, [&page] {
        for (const char* name : kPrecisions)
            UpdatePreview(page, name);
        UpdateVisibility(page);
    });
    // The earlier AfterSave runs first, and if it reports failure the running workstation is not
    // changed.
    const auto afterSave = page.AfterSave;
    page.AfterSave = [&page, afterSave] {
        if (afterSave && !afterSave())
            return false;
        ApplyToWorkstation(page);
        return true;
    };
}

} // namespace admin
