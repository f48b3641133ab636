// The directions of the advance report: the name, the debit account, the posting variant, the
// variant of the intermediate account, and whether the row pays a supplier's invoice (Ekran).
#pragma once
#include "catalogs/TFmKart.h"

namespace cash {

class TAvansovOtchNapr_Frm : public catalogs::TFmKart {
public:
    explicit TAvansovOtchNapr_Frm(ui::Component* owner);

    ui::Label lbName{this, "lbName"};
    ui::Edit edName{this, "edName"};
    ui::Label lbSmetka{this, "lbSmetka"};
    ui::Edit edSmetka{this, "edSmetka"};
    ui::Label lbVari{this, "lbVari"};
    ui::Edit edVari{this, "edVari"};
    ui::Label lbMSmetka{this, "lbMSmetka"};
    ui::Edit edMSmetka{this, "edMSmetka"};
    ui::CheckBox cbEkran{this, "cbEkran"};
};

} // namespace cash
