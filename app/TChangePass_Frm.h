// The new-password dialog: two masked fields; "Запис" checks the first against the password rule
// and the two against each other, Esc and "Отказ" leave without a check.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace app {

// The message of a password-rule result (CheckPasswordStrength), none for an acceptable one.
const char* PasswordRuleMessage(int strength);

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
    void OKBtnClick();
    void SpeedButton1Click();

private:
    void ShowError(const std::string& text);
};

} // namespace app
