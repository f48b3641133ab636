// The settings of the monthly transfer of production costs (4/330/370): the account prefix of
// the new debit entries, for each of their analytic levels the source level (1 to 5) or
// "Reset", and whether the levels come from the source's debit or credit analytics.
#pragma once
#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace assets {

class TVTransNFrm : public ui::Form {
public:
    explicit TVTransNFrm(ui::Component* owner);

    ui::Label lbSM{this, "lbSM"};
    ui::Edit SM{this, "SM"};
    ui::Label lbAn1{this, "lbAn1"};
    ui::Edit An1{this, "An1"};
    ui::CheckBox RAn1{this, "RAn1"};
    ui::Label lbAn2{this, "lbAn2"};
    ui::Edit An2{this, "An2"};
    ui::CheckBox RAn2{this, "RAn2"};
    ui::Label lbAn3{this, "lbAn3"};
    ui::Edit An3{this, "An3"};
    ui::CheckBox RAn3{this, "RAn3"};
    ui::Label lbAn4{this, "lbAn4"};
    ui::Edit An4{this, "An4"};
    ui::CheckBox RAn4{this, "RAn4"};
    ui::Label lbAn5{this, "lbAn5"};
    ui::Edit An5{this, "An5"};
    ui::CheckBox RAN5{this, "RAN5"};
    ui::Label lbUseAn{this, "lbUseAn"};
    ui::RadioButton DT{this, "DT"};
    ui::RadioButton KT{this, "KT"};
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button BitBtn2{this, "BitBtn2"};

    // Posts the record; false after the message when the server refused it.
    bool BitBtn1Click();
    void RAn1Click(int level);

private:
    ui::Edit* Level(int i);
    ui::CheckBox* Reset(int i);
    catalogs::KartRows table_;
};

} // namespace assets
