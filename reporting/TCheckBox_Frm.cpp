// The check-list dialog.
#include "reporting/TCheckBox_Frm.h"

namespace reporting {

TCheckBox_Frm::TCheckBox_Frm(ui::Component* owner) : StepDialog(owner, "CheckBox_Frm", 330, 114) {
    SetBorderIcons(0);
    Grp.SetBounds(0, 0, 220, 114);
    SetupButton(BitBtn3, "OK", kStepOk, false, true);
    SetupButton(BitBtn4, "Изход", kStepExit, true, false);
    SetupButton(BitBtn5, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn3, &BitBtn4, &BitBtn5}, 4);
}

void TCheckBox_Frm::AddBoxes(const std::vector<std::string>& items) {
    int p = 0;
    for (const std::string& item : items) {
        ++p;
        auto& box = Make<ui::CheckBox>("CheckBox" + std::to_string(p), &Grp);
        box.SetCaption(item);
        box.SetTag(p);
        box.SetBounds(10, 20 * p, Grp.Width() - 12, 17);
        box.SetColor(Grp.GetColor());
        Boxes.push_back(&box);
    }
    SetHeight(20 * static_cast<int>(items.size()) + 60);
    Grp.SetHeight(Height() - 8);
    if (!Boxes.empty())
        SetActiveControl(Boxes.front());
}

std::string TCheckBox_Frm::Ticked() const {
    std::string out;
    for (const ui::CheckBox* box : Boxes) {
        if (!box->Checked())
            continue;
        if (!out.empty())
            out += ",";
        out += std::to_string(box->Tag());
    }
    return out;
}

} // namespace reporting
