// The last step of a report chain: "Създаване на справката" with "ОК", "Назад" and "Изход". It
// has no close box; Esc means "Изход" (declared before "Назад").
#pragma once
#include <string>

#include "reporting/StepDialog.h"

namespace reporting {

class TFormSprCr : public StepDialog {
public:
    explicit TFormSprCr(ui::Component* owner);

    ui::Panel Bevel1{this, "Bevel1"};
    ui::Label Label1{this, "Label1", &Bevel1};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};
};

// True when the dialog with Text ended with OK ("Назад" counts as "Изход").
bool AskConfirmation(const std::string& Text);
// The modal result 1, 2 or 4; "Назад" enabled only with AllowBack.
int AskConfirmationStep(const std::string& Text, bool AllowBack);
bool ConfirmReportCreation();
int ConfirmReportCreationStep(bool AllowBack);

} // namespace reporting
