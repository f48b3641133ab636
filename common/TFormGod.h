// The year prompt.
#pragma once
#include "common/PromptForm.h"

namespace common {

// Label "Година" and the combo box GodCB of the years from next year down to six years back,
// showing WorkYear. "ОК" accepts a whole number from 1998 to 2100 (result 1); anything else is
// refused with "Невалидна година!" and the field goes back to WorkYear.
class TFormGod : public PromptForm {
public:
    explicit TFormGod(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::ComboBox GodCB{this, "GodCB"};

    void FormCreate();
    void OkBtnClick();
};

} // namespace common
