// The insurances window (1/566/5661): a main panel with its labels and one edit over a bottom
// panel; it keeps no data and has no actions of its own.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace contracts {

class TZastrahovki_Frm : public ui::Form {
public:
    explicit TZastrahovki_Frm(ui::Component* owner);

    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label1{this, "Label1", &Panel1}, Label2{this, "Label2", &Panel1},
        Label3{this, "Label3", &Panel1};
    ui::Edit Edit1{this, "Edit1", &Panel1};
    ui::Panel Panel2{this, "Panel2"};
};

} // namespace contracts
