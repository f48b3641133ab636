// The settings of the tape articles (4/540/541): the glue article, the glue coefficient, the
// packing tape's article and the coefficient G, kept under (4, 540, 541, 1 to 4).
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace custom {

class TYulmoNastr_frm : public ui::Form {
public:
    explicit TYulmoNastr_frm(ui::Component* owner);

    ui::Label lbLNum{this, "lbLNum"};
    ui::Edit LNum{this, "LNum"};
    ui::Label NmCap{this, "NmCap"};
    ui::Label lbKoef_Glue{this, "lbKoef_Glue"};
    ui::Edit Koef_Glue{this, "Koef_Glue"};
    ui::Label lbKoef_b{this, "lbKoef_b"};
    ui::Edit Koef_b{this, "Koef_b"};
    ui::Label lbKoef_g{this, "lbKoef_g"};
    ui::Edit Koef_g{this, "Koef_g"};
    ui::Button SaveBtn{this, "SaveBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    // The four settings into their edits and the glue's name.
    void FormShow();
    void LNumDblClick();
    // The glue's name, or "Липсва " for a code the materials lack.
    void LNumExit();
    // The four texts written as they stand; the coefficients must be numbers.
    void SaveBtnClick();
};

} // namespace custom
