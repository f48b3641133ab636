// The month prompt.
#include "common/TFormMes.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageDialog.h"

namespace common {

TFormMes::TFormMes(ui::Component* owner) : PromptForm(owner, "FormMes") {
    Label1.SetCaption("Месец");
    Label1.SetBounds(16, 18, 60, 16);
    MesCB.SetBounds(90, 14, 120, 21);
    for (int month = 1; month <= 12; ++month)
        MesCB.Items().Add(std::to_string(month));
    OnCreate = ui::Bind(this, &TFormMes::FormCreate);
    OkBtn.OnClick = ui::Bind(this, &TFormMes::OkBtnClick);
}

void TFormMes::FormCreate() {
    MesCB.SetText(std::to_string(CurrentSession().WorkMonth));
}

void TFormMes::OkBtnClick() {
    std::optional<int> month = core::TryStrToInt(MesCB.Text());
    if (month && *month >= 1 && *month <= 12) {
        SetModalResult(ui::mrOk);
        return;
    }
    // The "e" before "н" is a Latin letter in the program's text.
    ui::ShowMessageDialog("Невалид"
                          "e"
                          "н месец!",
                          ui::mtError, "PELVA '98", {ui::mbOK});
    MesCB.SetText(std::to_string(CurrentSession().WorkMonth));
}

} // namespace common
