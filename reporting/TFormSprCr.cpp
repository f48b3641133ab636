// The confirmation that ends a chain of report steps.
#include "reporting/TFormSprCr.h"

namespace reporting {

namespace {
constexpr const char* kCreateReport = "Създаване на справката";
}

TFormSprCr::TFormSprCr(ui::Component* owner) : StepDialog(owner, "FormSprCr", 330, 125) {
    SetBorderIcons(0);
    Label1.SetCaption(kCreateReport);
    Bevel1.SetBounds(4, 4, 216, 85);
    Label1.SetBounds(8, 34, 200, 16);
    SetupButton(BitBtn1, "ОК", kStepOk, false, false);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    // Shown top to bottom: ОК, Назад, Изход.
    StackButtons({&BitBtn1, &BackBtn, &BitBtn2}, 4);
}

int AskConfirmationStep(const std::string& Text, bool AllowBack) {
    auto f = ui::MakeForm<TFormSprCr>();
    f->Label1.SetCaption(Text);
    f->BackBtn.SetEnabled(AllowBack);
    return f->ShowModal();
}

bool AskConfirmation(const std::string& Text) {
    return AskConfirmationStep(Text, true) == kStepOk;
}

bool ConfirmReportCreation() {
    return AskConfirmation(kCreateReport);
}

int ConfirmReportCreationStep(bool AllowBack) {
    return AskConfirmationStep(kCreateReport, AllowBack);
}

} // namespace reporting
