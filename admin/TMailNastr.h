// The workstation's mail settings (6/999/9992): the SMTP and POP3 clients' switches, servers,
// user names, ports and time-outs as settings 500.500.500/0-5 and 500.500.505/0-5; the two
// passwords in the user's own settings store (Pelva\Mail), never in the firm's settings, which
// every user reads.
#pragma once
#include <array>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace admin {

// The per-user store's key and values of the two mail passwords.
inline constexpr const char* kMailSubKey = "Mail";
inline constexpr const char* kSmtpPasswordValue = "SmtpPassword";
inline constexpr const char* kPop3PasswordValue = "Pop3Password";

class TMailNastr : public ui::Form {
public:
    explicit TMailNastr(ui::Component* owner);

    ui::CheckBox SmtpActive{this, "SmtpActive"};
    ui::Label Label1{this, "Label1"};
    ui::Edit SmtpSRV{this, "SmtpSRV"};
    ui::Label Label2{this, "Label2"};
    ui::Edit SmtpUser{this, "SmtpUser"};
    ui::Label Label3{this, "Label3"};
    ui::Edit SmtpPASS{this, "SmtpPASS"};
    ui::Label Label4{this, "Label4"};
    ui::Edit SmtpPrt{this, "SmtpPrt"};
    ui::Label Label5{this, "Label5"};
    ui::Edit SMTPTimeOut{this, "SMTPTimeOut"};
    ui::CheckBox Pop3Active{this, "Pop3Active"};
    ui::Label Label6{this, "Label6"};
    ui::Edit Pop3SRV{this, "Pop3SRV"};
    ui::Label Label7{this, "Label7"};
    ui::Edit Pop3User{this, "Pop3User"};
    ui::Label Label8{this, "Label8"};
    ui::Edit Pop3PASS{this, "Pop3PASS"};
    ui::Label Label9{this, "Label9"};
    ui::Edit POP3Prt{this, "POP3Prt"};
    ui::Label Label10{this, "Label10"};
    ui::Edit POP3TimeOut{this, "POP3TimeOut"};
    ui::Button SaveBtn{this, "SaveBtn"};
    ui::Button QuitBtn{this, "QuitBtn"};

    // The stored values into the fields; a password set shows a placeholder.
    void LoadValues();
    // Writes the twelve values; false (with the message, the field focused) for a port that is
    // not a whole number from 1 to 65535 or a time-out that is not a whole number.
    bool SaveBtnClick();
    void QuitBtnClick();
    // Ctrl+Alt+F8 in a masked edit: its text readable; a password only when typed in this
    // opening.
    void MaskedKeyDown(ui::Edit& edit, int key, ui::ShiftState shift);

private:
    bool CheckNumbers();
    void WatchPassword(ui::Edit& edit, int index);

    bool loading_ = false;
    std::array<bool, 2> typed_{}; // the SMTP and POP3 password typed in this opening
};

} // namespace admin
