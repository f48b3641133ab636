// The useful life and the rate of the straight-line method of an asset put into service: either
// gives the other; OK sets the rate of the asset's accounting plan.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace assets {

class TD_Activ;

class TfmAmorEnter2 : public ui::Form {
public:
    explicit TfmAmorEnter2(ui::Component* owner);

    ui::Label lbSrok{this, "lbSrok"};
    ui::Edit SrokEd{this, "SrokEd"};
    ui::Label lbNorma{this, "lbNorma"};
    ui::Edit NormaEd{this, "NormaEd"};
    ui::Button OKBtn{this, "OKBtn"};

    TD_Activ* Activ = nullptr; // the asset whose plan takes the rate

    void SrokEdExit();
    void NormaEdExit();
    void OKBtnClick();
};

} // namespace assets
