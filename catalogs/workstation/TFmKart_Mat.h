// The card file of materials and goods (Mat): name, units, groups, codes, VAT and price.
#pragma once
#include "catalogs/workstation/TFmKart.h"

namespace catalogs {

class TFmKart_Mat : public TFmKart {
public:
    explicit TFmKart_Mat(ui::Component* owner);

    ui::Label lbName{this, "lbName"};
    ui::Edit edName{this, "edName"};
    ui::Label lbFirstMr{this, "lbFirstMr"};
    ui::Edit edFirstMr{this, "edFirstMr"};
    ui::Label lbSecondMr{this, "lbSecondMr"};
    ui::Edit edSecondMr{this, "edSecondMr"};
    ui::Label lbGr{this, "lbGr"};
    ui::Edit edGr{this, "edGr"};
    ui::Label lbGrCh{this, "lbGrCh"};
    ui::Edit edGrCh{this, "edGrCh"};
    ui::Label lbAltNum{this, "lbAltNum"};
    ui::Edit edAltNum{this, "edAltNum"};
    ui::Label lbPrDDS{this, "lbPrDDS"};
    ui::Edit edPrDDS{this, "edPrDDS"};
    ui::Label lbCena{this, "lbCena"};
    ui::Edit edCena{this, "edCena"};
    ui::CheckBox cbFlStop{this, "cbFlStop"};
};

} // namespace catalogs
