// The over-limit dialog of the sales documents: the customer's debt, the document's value and
// the credit limit; "Продължи" keeps the line, "Изтриване на реда" deletes it.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace documents {

class TOverLimitFrm : public ui::Form {
public:
    explicit TOverLimitFrm(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"};
    ui::Label Label4{this, "Label4"};
    ui::Label Zad{this, "Zad"};
    ui::Label Fkt{this, "Fkt"};
    ui::Label Lmt{this, "Lmt"};
    ui::Button GoOnBtn{this, "GoOnBtn"};
    ui::Button DelBtn{this, "DelBtn"};
};

} // namespace documents
