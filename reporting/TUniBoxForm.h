// The generic code dialog: one code of a catalogue the caller names, with that catalogue's pick
// list (double click or F10) and the code's name beside it. Any code is accepted.
#pragma once
#include <string>

#include "reporting/StepDialog.h"

namespace data {
class DataSet;
}

namespace reporting {

class TUniBoxForm : public StepDialog {
public:
    explicit TUniBoxForm(ui::Component* owner);

    ui::Label KindL{this, "KindL"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label1{this, "Label1"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};

    // Set by the caller before showing.
    std::string AliasName, TableName, IdField, TextField, ATitles, Usl;
    int L1 = 999, L2 = 999, L3 = 999;
    int HWD = 0;
    data::DataSet* HelpCDS = nullptr;
    // The name of the row last chosen in the pick list; empty until it is used.
    std::string Res;

    void Edit1DblClick();
    void Edit1KeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void Edit1Exit();
};

} // namespace reporting
