// The cash receipt order in leva: the numbering series offered by the settings.
#include "cash/TPKO1Form.h"

#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/RowLayout.h"

namespace cash {

// Offers two numbering series as a pair of radio buttons beside the document number and colours
// the number field by the one chosen. The buttons start hidden, and showing the form reveals them
// only when the setting is on. Clicks and the left and right arrow keys end in the same two
// handlers, while hidden buttons make the arrow keys do nothing and AltSeriesChosen answer false.
TPKO1Form::TPKO1Form(ui::Component* owner) : CashOrderWindow(owner, OrderCurrency::Leva, false) {
    RightRB.SetCaption("");
    LeftRB.SetCaption("");
    // The two series beside the number's row.
    Layout().PlaceFree({{&LeftRB, 2}, {&RightRB, 2}}, 1, 1);
    FitToLayout();
    RightRB.SetVisible(false);
    LeftRB.SetVisible(false);
    RightRB.OnClick = [this](ui::Component&) { RightRBClick(); };
    LeftRB.OnClick = [this](ui::Component&) { LeftRBClick(); };
    Num_Doc.OnKeyDown = [this](ui::Component& sender, int& key, ui::ShiftState shift) {
        Num_DocKeyDown(sender, key, shift);
    };
    OnShow = [this](ui::Component&) { FormShow(); };
}

void TPKO1Form::FormShow() {
    if (!common::ReadBoolSetting(1, 707, 7073, 19))
        return;
    RightRB.SetVisible(true);
    LeftRB.SetVisible(true);
    LeftRB.SetChecked(true);
    // Called directly so that the other button is cleared and the number turns white at each
    // showing, even if red was left from before.
    LeftRBClick();
}

void TPKO1Form::Num_DocKeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (!RightRB.Visible() || !LeftRB.Visible())
        return;
    if (key == ui::VK_LEFT) {
        LeftRB.SetChecked(true);
        LeftRBClick();
    } else if (key == ui::VK_RIGHT) {
        RightRB.SetChecked(true);
        RightRBClick();
    }
}

void TPKO1Form::RightRBClick() {
    LeftRB.SetChecked(false);
    Num_Doc.SetColor(ui::clRed);
}

void TPKO1Form::LeftRBClick() {
    RightRB.SetChecked(false);
    Num_Doc.SetColor(ui::clWhite);
}

bool TPKO1Form::AltSeriesChosen() const {
    return RightRB.Visible() && RightRB.Checked() && !LeftRB.Checked();
}

} // namespace cash
