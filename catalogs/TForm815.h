// The analytic levels of the accounts (MA): the level's name, how its codes are kept (0 free
// codes, 1 codes of its own, 2 keys of the catalogue named by MA_Mas) and that catalogue.
#pragma once
#include "catalogs/TFmKart.h"

namespace catalogs {

class TForm815 : public TFmKart {
public:
    explicit TForm815(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::Edit edText{this, "edText"};
    ui::Label Label3{this, "Label3"};
    ui::Edit edZip{this, "edZip"};
    ui::Label Label4{this, "Label4"};
    ui::Edit edMas{this, "edMas"};

    void btnOKClick() override;
};

} // namespace catalogs
