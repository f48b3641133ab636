// The packagings of the eco-tax (MEKOPAK): for a packaging code, its components by row number,
// each with its waste kind (MEKOTAX), name, eco-tax, quantity in one pack and tax per pack.
#pragma once
#include "catalogs/TFmKartDbl.h"

namespace catalogs {

class TFMekopakN : public TFmKartDbl {
public:
    explicit TFMekopakN(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::Edit edOtpadak{this, "edOtpadak"};
    ui::Label OtpadakL{this, "OtpadakL"};
    ui::Label Label3{this, "Label3"};
    ui::Edit edIme{this, "edIme"};
    ui::Label Label4{this, "Label4"};
    ui::Edit edOEkotax{this, "edOEkotax"};
    ui::Label Label5{this, "Label5"};
    ui::Edit edKol{this, "edKol"};
    ui::Label Label6{this, "Label6"};
    ui::Edit edSt{this, "edSt"};

    // A waste kind that MEKOTAX does not hold is refused.
    void btnOKClick() override;
    void tbKartAfterScroll() override;

private:
    void ShowWasteKind();
};

} // namespace catalogs
