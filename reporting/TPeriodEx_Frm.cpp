// The period dialog with hours.
#include "reporting/TPeriodEx_Frm.h"

#include "common/KeyboardHelpers.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace reporting {

namespace {

std::optional<core::DateTime> Moment(const std::string& date, const std::string& hour) {
    const std::string d = core::Trim(date);
    const std::string h = core::Trim(hour);
    if (d.find(' ') != std::string::npos || h.find(' ') != std::string::npos || h.size() != 5)
        return std::nullopt;
    return core::TryStrToDateTime(d + " " + h);
}

} // namespace

TPeriodEx_Frm::TPeriodEx_Frm(ui::Component* owner) : StepDialog(owner, "PeriodEx_Frm", 330, 114) {
    SetCaption("PeriodEx_Frm");
    SetKeyPreview(true);
    PerP.SetBounds(0, 0, 225, 85);
    Label8.SetCaption("За периода ");
    Label8.SetBounds(8, 8, 200, 16);
    Label9.SetCaption("От дата");
    Label9.SetBounds(8, 34, 50, 16);
    Start.SetBounds(60, 30, 76, 21);
    Label1.SetCaption(" и час");
    Label1.SetBounds(138, 34, 36, 16);
    STH.SetBounds(176, 30, 40, 21);
    Label10.SetCaption("До дата");
    Label10.SetBounds(8, 60, 50, 16);
    Fin.SetBounds(60, 56, 76, 21);
    Label2.SetCaption(" и час");
    Label2.SetBounds(138, 60, 36, 16);
    STHE.SetBounds(176, 56, 40, 21);
    for (ui::MaskEdit* e : {&Start, &Fin}) {
        e->SetEditMask("!99/99/0000;1;_");
        e->OnKeyPress = ui::Bind(this, &TPeriodEx_Frm::DateKeyPress);
    }
    for (ui::MaskEdit* e : {&STH, &STHE}) {
        e->SetEditMask("!90:00;1;_");
        e->SetText("  :  ");
        e->OnKeyPress = ui::Bind(this, &TPeriodEx_Frm::HourKeyPress);
    }
    Start.SetTag(10);
    STH.SetTag(10);
    Fin.SetTag(11);
    STHE.SetTag(11);
    BitBtn1.SetTag(12);
    SetupButton(BitBtn1, "ОК", kStepOk, false, false);
    SetupButton(BitBtn2, "Изход", kStepExit, false, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    BitBtn1.OnClick = ui::Bind(this, &TPeriodEx_Frm::BitBtn1Click);
    OnKeyPress = ui::Bind(this, &TPeriodEx_Frm::FormKeyPress);
    SetActiveControl(&Start);
}

void TPeriodEx_Frm::FormKeyPress(ui::Component& sender, char32_t& key) {
    common::EnterAsTab(sender, key);
}

void TPeriodEx_Frm::DateKeyPress(ui::Component& sender, char32_t& key) {
    PlusToday(static_cast<ui::Control&>(sender), key);
}

void TPeriodEx_Frm::HourKeyPress(ui::Component& sender, char32_t& key) {
    if (key != U'+')
        return;
    key = 0;
    static_cast<ui::Control&>(sender).SetText(core::FormatDateTime("hh:nn", core::Now()));
    SelectNext();
}

std::optional<core::DateTime> TPeriodEx_Frm::StartMoment() const {
    return Moment(Start.Text(), STH.Text());
}

std::optional<core::DateTime> TPeriodEx_Frm::EndMoment() const {
    return Moment(Fin.Text(), STHE.Text());
}

// Nothing that does not convert is accepted: the dialog stays with the wrong field focused.
void TPeriodEx_Frm::BitBtn1Click() {
    ui::MaskEdit* wrong = nullptr;
    if (!FieldDate(Start.Text()))
        wrong = &Start;
    else if (!StartMoment())
        wrong = &STH;
    else if (!FieldDate(Fin.Text()))
        wrong = &Fin;
    else if (!EndMoment())
        wrong = &STHE;
    if (!wrong)
        return;
    SetModalResult(ui::mrNone);
    ui::ShowPlainMessage("Некоректно въведена дата");
    wrong->SetFocus();
}

} // namespace reporting
