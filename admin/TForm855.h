// The accounting year and month and the allowed accounting period of the firm (4/802/855): the
// single rows of SchYearMon and SchPer, and the session's working year, month and period.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace admin {

class TForm855 : public ui::Form {
public:
    explicit TForm855(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::ComboBox YearCB{this, "YearCB"};
    ui::Label Label2{this, "Label2"};
    ui::ComboBox MonCB{this, "MonCB"};
    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Label Label3{this, "Label3", &GroupBox1};
    ui::MaskEdit StartP{this, "StartP", &GroupBox1};
    ui::SpeedButton StartPBtn{this, "StartPBtn", &GroupBox1};
    ui::Label Label4{this, "Label4", &GroupBox1};
    ui::MaskEdit EndP{this, "EndP", &GroupBox1};
    ui::SpeedButton EndPBtn{this, "EndPBtn", &GroupBox1};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button Button1{this, "Button1"};

    // The years from next year down to six years back, newest first.
    void FormCreate();
    // The stored year, month and period into the fields.
    void FormShow();
    // Writes the year and month, then the period; each failure is said and the other write is
    // still made. A year, month or date that cannot be stored keeps the window open unwritten.
    void OkBtnClick();
    void FormKeyPress(char32_t& key);

private:
    bool CheckFields();
};

} // namespace admin
