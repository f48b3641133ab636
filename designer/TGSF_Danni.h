// "Данни за справката": a report's number, name and kind. Leaving the number shows the name and
// kind stored under it ("Нова" and no question when none); F10 or a double click picks a report.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace designer {

class TGSF_Danni : public ui::Form {
public:
    explicit TGSF_Danni(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"};
    ui::RadioGroup RadioGroup1{this, "RadioGroup1"};
    ui::Button Button1{this, "Button1"};
    ui::Button Button2{this, "Button2"};

    // A number that is not a whole number 0..999999 is refused and keeps the focus.
    void Edit1Exit();
    void EditDblClick();
    void Button1Click();
};

} // namespace designer
