// The period dialog.
#include "reporting/TFormPeriodi.h"

#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/PeriodOrder.h"
#include "common/TCalendar_Frm.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageDialog.h"

namespace reporting {

namespace {
constexpr const char* kDateMask = "!99/99/9999;1;_";
}

TFormPeriodi::TFormPeriodi(ui::Component* owner) : StepDialog(owner, "FormPeriodi", 347, 114) {
    SetKeyPreview(true);
    PerP.SetBounds(0, 0, 240, 85);
    Label8.SetCaption("За периода ");
    Label8.SetBounds(8, 8, 200, 16);
    Label9.SetCaption("От");
    Label9.SetBounds(8, 34, 24, 16);
    Start.SetBounds(34, 30, 80, 21);
    SpeedButton1.SetBounds(116, 30, 21, 21);
    Label10.SetCaption("До");
    Label10.SetBounds(8, 60, 24, 16);
    Fin.SetBounds(34, 56, 80, 21);
    SpeedButton2.SetBounds(116, 56, 21, 21);
    for (ui::MaskEdit* e : {&Start, &Fin}) {
        e->SetEditMask(kDateMask);
        e->SetMaxLength(10);
        e->OnKeyPress = ui::Bind(this, &TFormPeriodi::DateKeyPress);
    }
    Start.SetTag(10);
    Fin.SetTag(11);
    BitBtn1.SetTag(12);
    SetupButton(BitBtn1, "ОК", kStepOk, false, false);
    SetupButton(BitBtn2, "Изход", kStepExit, false, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    Fin.OnEnter = ui::Bind(this, &TFormPeriodi::CheckEnter);
    BitBtn1.OnEnter = ui::Bind(this, &TFormPeriodi::CheckEnter);
    OnKeyDown = ui::Bind(this, &TFormPeriodi::FormKeyDown);
    OnKeyPress = ui::Bind(this, &TFormPeriodi::FormKeyPress);
    SpeedButton1.OnClick = ui::Bind(this, &TFormPeriodi::SpeedButton1Click);
    SpeedButton2.OnClick = ui::Bind(this, &TFormPeriodi::SpeedButton2Click);
    SetActiveControl(&Start);
}

void TFormPeriodi::FormKeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (key != ui::VK_F1)
        return;
    key = 0;
    Start.SetText("01.01." + std::to_string(common::CurrentSession().WorkYear));
    Fin.SetText(core::FormatDateTime("dd.mm.yyyy", core::Now()));
}

void TFormPeriodi::FormKeyPress(ui::Component& sender, char32_t& key) {
    common::EnterAsTab(sender, key);
}

void TFormPeriodi::DateKeyPress(ui::Component& sender, char32_t& key) {
    PlusToday(static_cast<ui::Control&>(sender), key);
}

void TFormPeriodi::CheckEnter(ui::Component& sender) {
    const int tag = sender.Tag();
    if (tag > 10) {
        if (IsBlankField(Start.Text())) {
            ui::ShowPlainMessage("Липсва начало на периода!");
            Start.SetFocus();
            return;
        }
        if (!FieldDate(Start.Text())) {
            ui::ShowPlainMessage("Некоректно въведена дата");
            Start.Clear();
            Start.SetFocus();
            return;
        }
    }
    if (tag > 11) {
        if (IsBlankField(Fin.Text())) {
            ui::ShowPlainMessage("Липсва край на периода!");
            Fin.SetFocus();
            return;
        }
        const auto end = FieldDate(Fin.Text());
        if (!end) {
            ui::ShowPlainMessage("Некоректно въведена дата");
            Fin.Clear();
            Fin.SetFocus();
            return;
        }
        if (!common::CheckPeriodOrder(*FieldDate(Start.Text()), *end))
            Fin.SetFocus();
    }
}

void TFormPeriodi::SpeedButton1Click() {
    common::PickDate(Start);
}

void TFormPeriodi::SpeedButton2Click() {
    common::PickDate(Fin);
}

} // namespace reporting
