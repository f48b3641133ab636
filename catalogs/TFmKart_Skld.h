// The card file of the warehouses (Skld): name, materially responsible person, e-mail, colour
// and what the warehouse may hold.
#pragma once
#include "catalogs/TFmKart.h"

namespace catalogs {

class TFmKart_Skld : public TFmKart {
public:
    explicit TFmKart_Skld(ui::Component* owner);

    ui::Label lbName{this, "lbName"};
    ui::Edit edName{this, "edName"};
    ui::Label lbIdMol{this, "lbIdMol"};
    ui::Edit edIdMol{this, "edIdMol"};
    ui::Label lbMOL{this, "lbMOL"};
    ui::Edit edMOL{this, "edMOL"};
    ui::Label lbMail{this, "lbMail"};
    ui::Edit edMail{this, "edMail"};
    ui::Label lbColor{this, "lbColor"};
    ui::Edit edColor{this, "edColor"};
    ui::CheckBox cbLock{this, "cbLock"};
    ui::CheckBox cbMat{this, "cbMat"};
    ui::CheckBox cbStock{this, "cbStock"};
    ui::CheckBox cbGP{this, "cbGP"};
    ui::CheckBox cbMPS{this, "cbMPS"};
};

} // namespace catalogs
