// The eco-tax waste and material kinds (MEKOTAX): the name, the unit, the tax per unit and the
// packaging category and subcategory. The window shows itself once created.
#pragma once
#include "catalogs/TFmKart.h"

namespace catalogs {

class TMekotax : public TFmKart {
public:
    explicit TMekotax(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::Edit edText{this, "edText"};
    ui::Label Label3{this, "Label3"};
    ui::Edit edMjarka{this, "edMjarka"};
    ui::Label Label4{this, "Label4"};
    ui::Edit edEkTak1{this, "edEkTak1"};
    ui::Label Label5{this, "Label5"};
    ui::Edit edGrOtp{this, "edGrOtp"};
    ui::Label Label6{this, "Label6"};
    ui::Edit edAbrw{this, "edAbrw"};

    void FormCreate() override;
    void btnOKClick() override;
};

} // namespace catalogs
