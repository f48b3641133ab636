// The order dialog "Поръчка №" of the sales invoice: the order number the invoice follows, the
// delivery date and the warehouse receipt. The caller reads the edits after the modal call.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace documents {

class TPorFrm : public ui::Form {
public:
    explicit TPorFrm(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit PorEd{this, "PorEd"};
    ui::Label Label2{this, "Label2"};
    ui::MaskEdit PorDt{this, "PorDt"};
    ui::Label Label3{this, "Label3"};
    ui::Edit SRNom{this, "SRNom"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button IzhodBtn{this, "IzhodBtn"};
};

} // namespace documents
