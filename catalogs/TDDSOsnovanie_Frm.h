// The VAT grounds: the columns of the sales VAT ledger with their percent and legal ground
// (DDSOsnovanie), or, with the table set to DDSPokupki_Osnovanie before it is shown, those of
// the purchases ledger.
#pragma once
#include "catalogs/TFmKart.h"

namespace catalogs {

class TDDSOsnovanie_Frm : public TFmKart {
public:
    explicit TDDSOsnovanie_Frm(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::Edit edText{this, "edText"};
    ui::Label Label3{this, "Label3"};
    ui::Edit edPrc{this, "edPrc"};
    ui::Label Label4{this, "Label4"};
    ui::Edit edOsnowanie{this, "edOsnowanie"};

    // The table is opened when the window is shown, so that its name may change until then.
    void FormCreate() override;
    void FormShow() override;
    void btnOKClick() override;

private:
    bool opened_ = false;
};

} // namespace catalogs
