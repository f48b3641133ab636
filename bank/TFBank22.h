// The currency correspondent-line dialog: the leva dialog of the cash and bank documents with
// the amount in the currency, the statement's rate and the value computed from the quantity.
#pragma once
#include "cash/TFBank22Lv.h"

namespace bank {

class TFBank22 : public cash::TFBank22Lv {
public:
    explicit TFBank22(ui::Component* owner);

    ui::Label Edit6L{this, "Edit6L"};
    ui::Edit Edit6{this, "Edit6"};
    ui::Label KursL{this, "KursL"};
    ui::Label Kurs{this, "Kurs"};

    void checkFields(ui::Component& sender);
    void KolEditExit();
    void Edit6Exit();
    void Edit1KeyUp(ui::Component& sender, int& key, ui::ShiftState shift);
    void PickOpenItemForLevel(int n);
    void BtnOkClick();

private:
    void Warn(const std::string& text, ui::Control& focus);
};

} // namespace bank
