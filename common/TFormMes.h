// The month prompt.
#pragma once
#include "common/PromptForm.h"

namespace common {

// Label "Месец" and the combo box MesCB with the months 1 to 12, showing WorkMonth. "ОК"
// accepts a whole number from 1 to 12 (result 1); anything else is refused with
// "Невалидeн месец!" and the field goes back to WorkMonth.
class TFormMes : public PromptForm {
public:
    explicit TFormMes(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::ComboBox MesCB{this, "MesCB"};

    void FormCreate();
    void OkBtnClick();
};

} // namespace common
