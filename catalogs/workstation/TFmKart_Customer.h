// The card file of the contractors (Klienty): name, identification, address and contact.
#pragma once
#include "catalogs/workstation/TFmKart.h"

namespace catalogs {

// Holds the label and edit pairs of the contractor card as plain members owned by the form. They
// are built after the TFmKart base and before the constructor body, which can therefore place and
// bind them at once; each is registered under a name equal to its identifier.
class TFmKart_Customer : public TFmKart {
public:
    explicit TFmKart_Customer(ui::Component* owner);

    ui::Label lbName{this, "lbName"};
    ui::Edit edName{this, "edName"};
    ui::Label lbBulStat{this, "lbBulStat"};
    ui::Edit edBulStat{this, "edBulStat"};
    ui::Label lbDanN{this, "lbDanN"};
    ui::Edit edDanN{this, "edDanN"};
    ui::Label lbStrana{this, "lbStrana"};
    ui::Edit edStrana{this, "edStrana"};
    ui::Label lbSity{this, "lbSity"};
    ui::Edit edSity{this, "edSity"};
    ui::Label lbAddr{this, "lbAddr"};
    ui::Edit edAddr{this, "edAddr"};
    ui::Label lbTelefon{this, "lbTelefon"};
    ui::Edit edTelefon{this, "edTelefon"};
    ui::Label lbMolfakt{this, "lbMolfakt"};
    ui::Edit edMolfakt{this, "edMolfakt"};
    ui::Label lbGrupa{this, "lbGrupa"};
    ui::Edit edGrupa{this, "edGrupa"};
};

} // namespace catalogs
