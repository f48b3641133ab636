// The generic code dialog.
#include "reporting/TUniBoxForm.h"

#include "common/HelpList.h"
#include "common/KartLookup.h"

namespace reporting {

TUniBoxForm::TUniBoxForm(ui::Component* owner) : StepDialog(owner, "UniBoxForm", 330, 114) {
    KindL.SetCaption("Материал : ");
    KindL.SetBounds(8, 12, 90, 16);
    Edit1.SetBounds(100, 8, 110, 21);
    Label2.SetBounds(8, 40, 210, 32);
    Label2.SetWordWrap(true);
    Label1.SetBounds(8, 74, 10, 14);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    Edit1.OnDblClick = ui::Bind(this, &TUniBoxForm::Edit1DblClick);
    Edit1.OnKeyDown = ui::Bind(this, &TUniBoxForm::Edit1KeyDown);
    Edit1.OnExit = ui::Bind(this, &TUniBoxForm::Edit1Exit);
    SetActiveControl(&Edit1);
}

// Passes the typed code and the caller's catalogue settings to the pick list, then puts the chosen
// key in the edit and its name both beside it and in Res.
void TUniBoxForm::Edit1DblClick() {
    // The default HWD of 0, like a negative one, gives a list 320 wide.
    const int width = HWD <= 0 ? 320 : HWD;
    std::string key, name;
    // With HelpCDS set, the list gets the alias "LocalCDS" and that data set instead of the
    // caller's AliasName.
    common::ShowHelpListEx(Edit1.Text(), HelpCDS ? "LocalCDS" : AliasName, TableName, IdField,
                           TextField, Usl, TextField, name, L1, L2, L3, "", width, 350, -1, -1,
                           !ATitles.empty(), ATitles, "", "", "", false, "", "", HelpCDS, key);
    Edit1.SetText(key);
    Label2.SetCaption(name);
    Res = name;
}

void TUniBoxForm::Edit1KeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    Edit1DblClick();
}

// The name of a typed code; an unknown code is accepted with no name.
void TUniBoxForm::Edit1Exit() {
    // TextField may name several fields for the pick list, but the lookup takes the first alone:
    // "Text_Text,SText" is cut to "Text_Text".
    std::string field = TextField;
    if (const auto comma = field.find(','); comma != std::string::npos)
        field.resize(comma);
    // Starts empty, so a code without a name clears the label. Res is left alone here.
    std::string name;
    common::KartNoToName(AliasName, TableName, field, Edit1.Text(), name, true);
    Label2.SetCaption(name);
}

} // namespace reporting
