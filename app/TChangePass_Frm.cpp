// The new-password dialog: layout, and on "Запис" the rule and the match checks.
#include "app/TChangePass_Frm.h"

#include "app/PasswordRule.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace app {

namespace {
// Builds the dialog that asks for a new password twice and lets it close with mrOk only when the
// text is acceptable. OKBtnClick runs the rule check first and the match check second; either
// failure takes back the button's modal result, shows a message and puts the focus in the field to
// correct. The dialog stores nothing itself: its opener reads Pass1 after mrOk and passes the text
// on. Enter moves between the controls instead of saving.
constexpr const char* kMismatch = "Има разминаване между двете полета!";
}

TChangePass_Frm::TChangePass_Frm(ui::Component* owner) : ui::Form(owner, "ChangePass_Frm") {
    SetCaption("Промяна на парола!");
    SetBorderStyle(ui::BorderStyle::Single);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    SetClientWidth(330);
    SetClientHeight(230);

    Label1.SetCaption("Нова парола:");
    Label1.SetBounds(10, 12, 140, 16);
    Pass1.SetBounds(150, 8, 140, 22);
    Pass1.SetTag(100);
    Pass1.SetPasswordChar(U'*');
    Label2.SetCaption("Повторете паролата");
    Label2.SetBounds(10, 42, 140, 16);
    Pass2.SetBounds(150, 38, 140, 22);
    Pass2.SetTag(200);
    Pass2.SetPasswordChar(U'*');
    SpeedButton1.SetBounds(296, 22, 24, 24);
    SpeedButton1.SetHint("Показва съдържанието на полетата!");
    Memo1.SetBounds(10, 70, 310, 100);
    Memo1.SetReadOnly(true);
    Memo1.SetTabStop(false);
    Memo1.Lines().Add("Паролата трябва да отговаря на следните условия:");
    Memo1.Lines().Add("  1. Да съдържа минимум 5 (пет) символа");
    Memo1.Lines().Add("  2. Да съдържа поне едно число");
    Memo1.Lines().Add("  3. Да съдържа поне една буква или знак");
    OKBtn.SetCaption("Запис");
    OKBtn.SetModalResult(ui::mrOk);
    OKBtn.SetBounds(60, 185, 100, 30);
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetCancel(true);
    CancelBtn.SetModalResult(ui::mrCancel);
    CancelBtn.SetBounds(170, 185, 100, 30);

    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SetActiveControl(&Pass1);
}

void TChangePass_Frm::ShowError(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, {}, {ui::mbOK});
}

void TChangePass_Frm::FormKeyPress(char32_t& key) {
    if (key != U'\r')
        return;
    key = 0;
    SelectNext(true);
}

// Any code besides 0, 100 and 200 gets the digit message, so a new result code of
// CheckPasswordStrength needs its own case here. The null pointer for 0 is what lets OKBtnClick go
// on to the comparison.
const char* PasswordRuleMessage(int strength) {
    switch (strength) {
    case 0:
        return nullptr;
    case 100:
        return "Не отговаря на условието за дължина!";
    case 200:
        return "Паролата трябва да съдържа поне един символ(буква)!";
    default:
        return "Паролата трябва да съдържа поне една цифра!";
    }
}

// Only "Запис" checks: Esc and "Отказ" leave the dialog whatever the fields hold.
void TChangePass_Frm::OKBtnClick() {
    if (const char* text = PasswordRuleMessage(CheckPasswordStrength(Pass1.Text()))) {
        // OKBtn carries mrOk from the constructor, so a refused password has to reset the form's
        // result to mrNone, or the dialog would close with it.
        SetModalResult(ui::mrNone);
        ShowError(text);
        SetActiveControl(&Pass1);
        return;
    }
    if (Pass1.Text() != Pass2.Text()) {
        SetModalResult(ui::mrNone);
        ShowError(kMismatch);
        SetActiveControl(&Pass2);
    }
}

void TChangePass_Frm::SpeedButton1Click() {
    // Both fields follow the state of Pass1, so they are masked or readable together; a character
    // of 0 means no mask.
    const char32_t c = Pass1.PasswordChar() == 0 ? U'*' : char32_t{0};
    Pass1.SetPasswordChar(c);
    Pass2.SetPasswordChar(c);
}

} // namespace app
