// The sales invoice's number field keys: the counters window and the choice of counter.
#include "common/ClientSession.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "sales/TNUM_Frm.h"
#include "sales/TNewOtsFAFakt.h"

namespace sales {

namespace {

// Checks the button; when it already is, its click handler runs all the same.
void Choose(ui::RadioButton& button, void (TNewOtsFAFakt::*click)(), TNewOtsFAFakt& form) {
    if (button.Checked())
        (form.*click)();
    else
        button.SetChecked(true);
}

} // namespace

void TNewOtsFAFakt::ShowCounters() {
    {
        auto counters = ui::MakeForm<TNUM_Frm>();
        counters->DOCTP = 0;
        counters->TBName = "NumFakt_Prod";
        counters->ShowModal();
    }
    // The window may have changed the active counter.
    if (common::CurrentSession().InvoiceCounterSelection == 1)
        Cnt2.SetChecked(true);
    else
        Cnt1.SetChecked(true);
    if (ENDoc.CanFocus())
        ENDoc.SetFocus();
}

void TNewOtsFAFakt::ENDocKeyUp(int& key) {
    if (key == ui::VK_F10 || key == ui::VK_UP) {
        ShowCounters();
        key = 0;
        return;
    }
    if (!common::CurrentSession().Nastr_1_703_789_723)
        return;
    if (key == ui::VK_LEFT)
        Choose(Cnt1, &TNewOtsFAFakt::Cnt1Click, *this);
    else if (key == ui::VK_RIGHT)
        Choose(Cnt2, &TNewOtsFAFakt::Cnt2Click, *this);
}

void TNewOtsFAFakt::ENDocDblClick() {
    ShowCounters();
}

} // namespace sales
