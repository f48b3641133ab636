// The special invoicing pages' own handlers: the fields that follow their boxes (the users exempt
// from the price lock, the electronic document's texts, the length of a customer code, the users
// of the second counter), the boxes that check a neighbour before they may stay ticked, and the
// box of 1.703.789/721 that "Специални 1" shares with "Фактуриране".
#include <memory>
#include <string>

#include "admin/settings/SalesSettingsPages.h"
#include "admin/settings/SettingsPageView.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageDialog.h"

namespace admin {

namespace {

// Wires click, load and save handlers onto the two special pages, picked by caption. Controls are
// looked up by name while wiring, so the page must already hold them. The click handlers do
// nothing while the page is loading; the state after a load is set in AfterLoad, which first runs
// the handler installed before it. "Специални 1" also gets a box made here, which is read and
// written under the key below by its own load and save handlers.
constexpr SettingKey kPriceInclVat{1, 703, 789, 721};

// Callers give only the last two parts of the key: (789, 3006) reads 1.703.789.3006.
std::string SpecialStored(int nomer, int vidNastr) {
    return common::GetNastr(1, 703, nomer, vidNastr);
}

// The name must belong to a check box already on the page, as neither its presence nor its type is
// tested here.
ui::CheckBox& SpecialBox(SettingsPageView& page, const char* name) {
    return static_cast<ui::CheckBox&>(*page.Find(name));
}

void SpecialEnable(ui::Control* c, bool on) {
    c->SetEnabled(on);
    c->SetColor(on ? ui::clWindow : ui::clBtnFace);
}

void WireSpecialPage(SettingsPageView& page) {
    auto& priceLock = SpecialBox(page, "DisablePriceChange");
    auto& digital = SpecialBox(page, "DigiDoc");
    auto& codeLength = SpecialBox(page, "CustKodLim");
    ui::Control* exempt = page.Find("ECPList");
    ui::Control* codeLen = page.Find("CustKodLen");
    // Each text with the last part of its key under 1.703.789. The handlers below capture this
    // list by value, because it ends with this function.
    const std::vector<std::pair<ui::Control*, int>> digitalTexts = {
        {page.Find("DigiTxt"), 3006}, {page.Find("PrUsr"), 3007}, {page.Find("PrUsrChar"), 3008}};
    // A click only opens or closes the list. Its text stays until the next load, where an
    // unchecked box empties it.
    priceLock.OnClick = [&page, &priceLock, exempt](ui::Component&) {
        if (!page.Loading())
            SpecialEnable(exempt, priceLock.Checked());
    };
    codeLength.OnClick = [&page, &codeLength, codeLen](ui::Component&) {
        if (!page.Loading())
            SpecialEnable(codeLen, codeLength.Checked());
    };
    digital.OnClick = [&page, &digital, digitalTexts](ui::Component&) {
        if (page.Loading())
            return;
        // The three texts as stored again: what was typed in them goes.
        for (const auto& [c, key] : digitalTexts) {
            SpecialEnable(c, digital.Checked());
            c->SetText(SpecialStored(789, key));
        }
    };
    // Copied before AfterLoad is replaced, so that a handler set earlier still runs, and runs
    // first.
    const auto before = page.AfterLoad;
    page.AfterLoad = [&page, before, &priceLock, &digital, &codeLength, exempt, codeLen,
                      digitalTexts] {
        if (before)
            before();
        // Read only while their boxes are checked.
        SpecialEnable(exempt, priceLock.Checked());
        if (!priceLock.Checked())
            exempt->SetText("");
        SpecialEnable(codeLen, codeLength.Checked());
        if (!codeLength.Checked())
            codeLen->SetText("");
        // Unlike the two fields above, these texts stay visible when their box is unchecked.
        for (const auto& entry : digitalTexts)
            SpecialEnable(entry.first, digital.Checked());
        // Follows a stored setting, not a box on this page, so it is settled at load and no click
        // handler here changes it.
        SpecialEnable(page.Find("Use2ConutUsr"), common::ReadBoolSetting(1, 703, 789, 723));
    };
}

void WireSpecial1Page(SettingsPageView& page) {
    auto box = std::make_shared<ui::CheckBox>(page.Sheet().Owner(), "EdCenaSDDS2", &page.Sheet());
    box->SetCaption("Единичната цена при продажба е с вкл. ДДС   ---> Не важи за :");
    page.Keep(box);
    page.AddRow({box.get()});
    page.Adopt(*box);
    auto& oldDebt = SpecialBox(page, "MovePrnValk_SumLv");
    // Set while the handler itself unticks the box, so a click raised by SetChecked returns at
    // once. It is shared, so copies of the handler see the same flag.
    auto undoing = std::make_shared<bool>(false);
    oldDebt.OnClick = [&page, &oldDebt, undoing](ui::Component&) {
        // The conflicting setting is read as stored, so a change to it that is not saved yet does
        // not count.
        if (page.Loading() || *undoing || !oldDebt.Checked() ||
            !common::ReadBoolSetting(1, 703, 789, 3003))
            return;
        *undoing = true;
        oldDebt.SetChecked(false);
        *undoing = false;
        ui::ShowMessageDialog("Внимание! Активирано е Отпечатване на старо задължение!\n"
                              "Изключете отпечатването информацията за стари задължения за да "
                              "активирате текущата настойка!",
                              ui::mtWarning, kSettingsCaption, {ui::mbOK});
    };
    auto& marginStop = SpecialBox(page, "CheckSellPrice_Stop");
    ui::Control* percent = page.Find("CheckSellPriceProcent");
    marginStop.OnClick = [&page, &marginStop, percent](ui::Component&) {
        if (page.Loading() || !marginStop.Checked())
            return;
        // Text that is no number counts as 0: "" and "abc" both become "0" and the field gets the
        // focus, while "5" is left alone. The box stays ticked in each case.
        if (core::TryStrToFloat(core::Trim(percent->Text())).value_or(0) == 0) {
            percent->SetText("0");
            percent->SetFocus();
        }
    };
    const auto before = page.AfterLoad;
    page.AfterLoad = [before, box] {
        if (before)
            before();
        box->SetChecked(common::ReadBoolSetting(1, 703, 789, 721));
    };
    // Returns SaveKey's result, so a failed write reaches the page. An AfterSave set by earlier
    // wiring would be replaced, not chained.
    page.AfterSave = [&page, box] {
        return page.SaveKey(kPriceInclVat, BoolText(SettingKind::Bool, box->Checked()));
    };
}

} // namespace

void WireSpecialPages(SettingsPageView& page) {
    if (page.Caption() == "Специални")
        WireSpecialPage(page);
    else if (page.Caption() == "Специални 1")
        WireSpecial1Page(page);
}

} // namespace admin
