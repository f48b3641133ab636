// The payment ways (NachPl): the name, the sales direction of a sale paid that way, the
// direction of its receipt and the kind.
#pragma once
#include "catalogs/TFmKart.h"

namespace catalogs {

class TKart_Payment : public TFmKart {
public:
    explicit TKart_Payment(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::Edit edText{this, "edText"};
    ui::Label Label3{this, "Label3"};
    ui::Edit edNapr{this, "edNapr"};
    ui::Label NaprL{this, "NaprL"};
    ui::Label Label4{this, "Label4"};
    ui::Edit edNaprPrih{this, "edNaprPrih"};
    ui::Label NaprPrihL{this, "NaprPrihL"};
    ui::Label Label5{this, "Label5"};
    ui::Edit edVid{this, "edVid"};

    // A direction that the sales directions (Napr_Prod) do not hold is refused.
    void btnOKClick() override;
    void tbKartAfterScroll() override;

private:
    void ShowDirections();
};

} // namespace catalogs
