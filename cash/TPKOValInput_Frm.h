// The row dialog of the currency cash receipt order: the correspondent-account dialog with the
// currency and quantity actually paid in and the direction of receipt, which it writes into the
// order that opened it.
#pragma once
#include "cash/TFBank22Lv.h"

namespace cash {

class CashOrderWindow;

class TPKOValInput_Frm : public TFBank22Lv {
public:
    TPKOValInput_Frm(ui::Component* owner, CashOrderWindow& order);

    ui::GroupBox PaidBox{this, "PaidBox"};
    ui::Label Label1{this, "Label1", &PaidBox};
    ui::Edit PLVal{this, "PLVal", &PaidBox};
    ui::Label PlValCap{this, "PlValCap", &PaidBox};
    ui::Label SVal{this, "SVal", &PaidBox};
    ui::Label Label2{this, "Label2", &PaidBox};
    ui::Edit PlKol{this, "PlKol", &PaidBox};
    ui::Label Label3{this, "Label3"};
    ui::Edit NaprE{this, "NaprE"};
    ui::Label NaprL{this, "NaprL"};

    void NaprEDblClick();
    void NaprEExit();
    void PLValDblClick();
    void PLValExit();
    // The value re-formatted; an empty rate filled with value ÷ paid quantity.
    void ValueExit();

private:
    CashOrderWindow& order_;
};

} // namespace cash
