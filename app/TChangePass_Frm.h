// The new-password dialog: two masked fields checked against the password rule and against
// each other; closes with OK only when both fields agree.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace app {

class TChangePass_Frm : public ui::Form {
public:
    explicit TChangePass_Frm(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Pass1{this, "Pass1"};
    ui::Edit Pass2{this, "Pass2"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Memo Memo1{this, "Memo1"};
    ui::BitBtn OKBtn{this, "OKBtn"};
    ui::BitBtn CancelBtn{this, "CancelBtn"};

    // Enter is consumed and moves the focus on as Tab does.
    void FormKeyPress(char32_t& key);
    // Leaving Pass1 (Tag 100) checks the rule; leaving Pass2 (Tag 200) the match.
    void Pass1Exit(ui::Component& sender);
    void OKBtnClick();
    void SpeedButton1Click();

private:
    void ShowError(const std::string& text);

    bool inExit_ = false;
};

} // namespace app
