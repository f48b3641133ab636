// The parameters of the low-value items: the five settings of 4/704/705.
#include "warehouse/settings/TfmMMPParams.h"

#include <exception>
#include <initializer_list>

#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/Settings.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

// Edits five settings stored under one three-number key and told apart by a kind from 0 to 4. The
// constructor builds the window and ends with FormCreate, which loads the stored values and sets
// the enabled state through ActiveCBClick. While the user works, SmetkaExit checks each account
// against the chart. Only BitBtn1Click writes, and it reads the controls directly, so cancelling
// leaves the settings as they were.
constexpr int kMmpVidRab = 4, kMmpSubRab = 704, kMmpNomer = 705;

// The account's name in the chart; false when it is not there.
bool MmpAccountName(const std::string& account, std::string& name) {
    return common::KartNoToName("FBDATA", "MS", "MS_text", core::Trim(account), name, true);
}

} // namespace

TfmMMPParams::TfmMMPParams(ui::Component* owner) : ui::Form(owner, "fmMMPParams") {
    SetCaption("Параметри на малоценните предмети");
    SetBorderStyle(ui::BorderStyle::Single);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    ActiveCB.SetCaption("Активиране на малоценни и малотрайни предмети");
    for (ui::Edit* e : {&smMMP, &KorSM})
        e->SetMaxLength(20);
    Nastr.SetCaption("Настройка на сметките");
    // The position in this list is what is stored as kind 3, so reordering or inserting items
    // changes the meaning of values already saved.
    for (const char* item : {"МОЛ , ММП", "МОЛ , ММП , Звено", "Склад,ММП"})
        Nastr.Items().Add(item);
    NoBalTr.SetCaption("Без балансова статия при заприх.");
    ui::Font red = NoBalTr.GetFont();
    red.FontColor = ui::clRed;
    NoBalTr.SetFont(red);
    BitBtn1.SetCaption("OK");
    BitBtn2.SetCaption("Отказ");
    BitBtn2.SetCancel(true);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&ActiveCB}}, 0);
    rows.Place(Label1, "Сметка за водене на ММП", {{&smMMP, 11}, {&smLabel, 24}}, 1);
    rows.Place(Label2, "Кореспондираща сметка", {{&KorSM, 11}, {&KorSmLabel, 24}}, 2);
    rows.PlaceFree({{&Nastr, 60}}, 3, 0, rows.RowsFor(80));
    rows.PlaceFree({{&NoBalTr}}, 3 + rows.RowsFor(80));
    rows.PlaceButtons({&BitBtn1, &BitBtn2}, 4 + rows.RowsFor(80));
    rows.SizeToFit(*this);
    BitBtn2.SetModalResult(ui::mrCancel);
    // The controls that follow ActiveCB.
    int tag = 1;
    // The tags run from 3 (Label1) to 7 (Nastr), because tag starts at 1 and 2 is added.
    // ActiveCBClick only needs them to differ from 0.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Label1, &Label2, &smLabel, &KorSmLabel, &Nastr})
        c->SetTag(tag++ + 2);
    // SmetkaExit tells the two edits apart by these tags: 1 leads to smLabel, anything else to
    // KorSmLabel.
    smMMP.SetTag(1);
    KorSM.SetTag(2);

    ActiveCB.OnClick = [this](ui::Component&) { ActiveCBClick(); };
    smMMP.OnExit = [this](ui::Component&) { SmetkaExit(smMMP); };
    KorSM.OnExit = [this](ui::Component&) { SmetkaExit(KorSM); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { common::EnterAsTab(*this, key); };
    // This has to come last: loading checks the stored scheme against the number of items in
    // Nastr, and ActiveCBClick skips controls whose tag is still 0.
    FormCreate();
}

void TfmMMPParams::FormCreate() {
    // Only "1" counts as active; an empty or different text reads as off.
    ActiveCB.SetChecked(core::Trim(common::GetNastr(kMmpVidRab, kMmpSubRab, kMmpNomer, 0)) == "1");
    // Called directly, so that the enabled state matches the loaded value even if setting the tick
    // raises no click.
    ActiveCBClick();
    const struct {
        ui::Edit& E;
        ui::Label& L;
        int Kind;
    } accounts[] = {{smMMP, smLabel, 1}, {KorSM, KorSmLabel, 2}};
    for (const auto& a : accounts) {
        const std::string account =
            core::Trim(common::GetNastr(kMmpVidRab, kMmpSubRab, kMmpNomer, a.Kind));
        std::string name;
        // An account is shown only together with its name. If it is empty or not found in the
        // chart, both the edit and the label are cleared.
        if (!account.empty() && MmpAccountName(account, name)) {
            a.E.SetText(account);
            a.L.SetCaption(name);
        } else {
            a.E.SetText("");
            a.L.SetCaption("");
        }
    }
    const int scheme =
        core::TryStrToInt(core::Trim(common::GetNastr(kMmpVidRab, kMmpSubRab, kMmpNomer, 3)))
            .value_or(0);
    // A text that is no number, or an index outside the list, falls back to the first item: with
    // three items "2" selects the last one, while "3" or "-1" gives 0.
    Nastr.SetItemIndex(scheme >= 0 && scheme < Nastr.Items().Count() ? scheme : 0);
    bool noBalance = false;
    try {
        noBalance = common::ReadBoolSetting(kMmpVidRab, kMmpSubRab, kMmpNomer, 4);
    } catch (const std::exception&) {
        // A text that is no flag reads as off.
    }
    NoBalTr.SetChecked(noBalance);
}

void TfmMMPParams::ActiveCBClick() {
    const bool on = ActiveCB.Checked();
    // NoBalTr is not in this list, so it stays usable whether or not the items are active.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1, &Label2, &smLabel,
                                                              &KorSmLabel, &smMMP, &KorSM, &Nastr})
        if (c->Tag() != 0)
            c->SetEnabled(on);
}

void TfmMMPParams::SmetkaExit(ui::Edit& edit) {
    ui::Label& label = edit.Tag() == 1 ? smLabel : KorSmLabel;
    const std::string account = core::Trim(edit.Text());
    // An empty account is allowed: its name is cleared and no message appears.
    if (account.empty()) {
        label.SetCaption("");
        return;
    }
    std::string name;
    if (MmpAccountName(account, name)) {
        label.SetCaption(name);
        return;
    }
    // The edit is emptied before the focus returns to it, so leaving it again takes the empty
    // branch above instead of repeating the warning.
    edit.SetText("");
    label.SetCaption("");
    ui::ShowMessageDialog("Не съществува такава сметка!", ui::mtWarning, kCaption, {ui::mbOK});
    SetActiveControl(&edit);
}

void TfmMMPParams::BitBtn1Click() {
    common::SetNastr(kMmpVidRab, kMmpSubRab, kMmpNomer, 0, ActiveCB.Checked() ? "1" : "0");
    // The account texts are stored as they stand in the edits; surrounding spaces are trimmed when
    // FormCreate reads them.
    common::SetNastr(kMmpVidRab, kMmpSubRab, kMmpNomer, 1, smMMP.Text());
    common::SetNastr(kMmpVidRab, kMmpSubRab, kMmpNomer, 2, KorSM.Text());
    common::SetNastr(kMmpVidRab, kMmpSubRab, kMmpNomer, 3, std::to_string(Nastr.ItemIndex()));
    // Kind 4 goes through the Bool pair of functions, matching ReadBoolSetting in FormCreate; the
    // two calls have to change together.
    common::WriteBoolSetting(kMmpVidRab, kMmpSubRab, kMmpNomer, 4, NoBalTr.Checked());
    // Set after the last write, so an exception from a write leaves the window without an OK
    // result.
    SetModalResult(ui::mrOk);
}

void RegisterLowValueParamsWindow() {
    features::RegisterFeatureForm("TfmMMPParams",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the form is released from its smart
                                      // pointer and outlives this call, so whoever receives the
                                      // reference has to manage its lifetime.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TfmMMPParams>().release();
                                      return ui::CreateForm<TfmMMPParams>(*owner);
                                  });
}

} // namespace warehouse
