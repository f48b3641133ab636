// The mail settings window.
#include "admin/TMailNastr.h"

#include "admin/users/UserWindowTexts.h"
#include "common/SettingChecks.h"
#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace admin {

namespace {

// The first three numbers of a setting's address; the fourth is 0 for the switch, 1 server, 2 user
// name, 4 port and 5 time-out. The POP3 port, for example, is 500.500.505/4. Number 3 is neither
// read nor written in this window, the passwords being kept elsewhere.
constexpr int kVidRab = 500, kSubRab = 500, kSmtp = 500, kPop3 = 505;
// Shown in a password field whose password is set; never a stored value.
const std::string kStoredPassword(8, '*');

// One mail client's controls and setting numbers, so that loading and saving run the same loop for
// SMTP and POP3. It is filled by position, hence the order of the members matters, and it holds
// references to the form's controls.
struct Client {
    int Nomer;
    ui::CheckBox& Active;
    ui::Edit& Server;
    ui::Edit& User;
    ui::Edit& Password;
    ui::Edit& Port;
    ui::Edit& TimeOut;
    const char* PasswordValue;
};

// Both bounds are included: with 1 and 65535, "25" and " 65535 " pass, "0", "65536" and "2a" do
// not. CheckNumbers tests for an empty text before it asks here.
bool WholeNumber(const std::string& text, int low, int high) {
    const auto n = core::TryStrToInt(core::Trim(text));
    return n && *n >= low && *n <= high;
}

} // namespace

TMailNastr::TMailNastr(ui::Component* owner) : ui::Form(owner, "MailNastr") {
    SetCaption("Настройки на пощата");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    ui::RowLayout rows(*this);
    constexpr int kText = 28, kNumber = 8;
    SmtpActive.SetCaption("SMTP Client Activated");
    rows.PlaceFree({{&SmtpActive, 0}}, 0, 0);
    rows.Place(Label1, "SMTP server ", SmtpSRV, kText, 1, 0);
    rows.Place(Label2, "SMTP UserName", SmtpUser, kText, 2, 0);
    rows.Place(Label3, "SMTP Password", SmtpPASS, kText, 3, 0);
    rows.Place(Label4, "SMTP Port", SmtpPrt, kNumber, 4, 0);
    rows.Place(Label5, "TimeOut", SMTPTimeOut, kNumber, 5, 0);
    Pop3Active.SetCaption("POP3 Client Activated");
    rows.PlaceFree({{&Pop3Active, 0}}, 0, 1);
    rows.Place(Label6, "POP3 server ", Pop3SRV, kText, 1, 1);
    rows.Place(Label7, "UserName", Pop3User, kText, 2, 1);
    rows.Place(Label8, "Password", Pop3PASS, kText, 3, 1);
    rows.Place(Label9, "POP3 Port", POP3Prt, kNumber, 4, 1);
    rows.Place(Label10, "TimeOut", POP3TimeOut, kNumber, 5, 1);
    SaveBtn.SetCaption("Запис");
    FinishUserDialog(*this, rows, QuitBtn, "Отказ / Изход", {&SaveBtn, &QuitBtn}, 6,
                     {&SmtpActive, &SmtpSRV, &SmtpUser, &SmtpPASS, &SmtpPrt, &SMTPTimeOut,
                      &Pop3Active, &Pop3SRV, &Pop3User, &Pop3PASS, &POP3Prt, &POP3TimeOut, &SaveBtn,
                      &QuitBtn});
    // The user names are masked like the passwords, and the same key handler serves all four; each
    // handler keeps the pointer to its own edit.
    for (ui::Edit* e : {&SmtpUser, &SmtpPASS, &Pop3User, &Pop3PASS}) {
        e->SetPasswordChar(U'*');
        e->OnKeyDown = [this, e](ui::Component&, int& key, ui::ShiftState shift) {
            MaskedKeyDown(*e, key, shift);
        };
    }
    // The numbers are positions in typed_ and must match the order of the clients in SaveBtnClick:
    // 0 for SMTP, 1 for POP3.
    WatchPassword(SmtpPASS, 0);
    WatchPassword(Pop3PASS, 1);
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    QuitBtn.OnClick = [this](ui::Component&) { QuitBtnClick(); };
    LoadValues();
}

void TMailNastr::WatchPassword(ui::Edit& edit, int index) {
    edit.OnChange = [this, index](ui::Component&) {
        if (!loading_)
            typed_[static_cast<std::size_t>(index)] = true;
    };
}

void TMailNastr::LoadValues() {
    // While this flag is up, WatchPassword's handlers ignore changes. Without it, a change raised
    // by filling in the placeholder would count as typing, and the next save would store eight
    // asterisks as the password.
    loading_ = true;
    typed_ = {};
    const Client clients[] = {
        {kSmtp, SmtpActive, SmtpSRV, SmtpUser, SmtpPASS, SmtpPrt, SMTPTimeOut, kSmtpPasswordValue},
        {kPop3, Pop3Active, Pop3SRV, Pop3User, Pop3PASS, POP3Prt, POP3TimeOut, kPop3PasswordValue}};
    for (const Client& c : clients) {
        c.Active.SetChecked(common::IsNastrLocalTrue(kVidRab, kSubRab, c.Nomer, 0));
        c.Server.SetText(common::GetNastrLocal(kVidRab, kSubRab, c.Nomer, 1));
        c.User.SetText(common::GetNastrLocal(kVidRab, kSubRab, c.Nomer, 2));
        c.Port.SetText(common::GetNastrLocal(kVidRab, kSubRab, c.Nomer, 4));
        c.TimeOut.SetText(common::GetNastrLocal(kVidRab, kSubRab, c.Nomer, 5));
        // Only whether a password exists is taken from the store. Its text does not reach the
        // field, and the placeholder has eight characters whatever the real length.
        const bool set = !common::ReadRegSetting(c.PasswordValue, kMailSubKey).empty();
        c.Password.SetText(set ? kStoredPassword : std::string());
        c.Password.SetPasswordChar(U'*');
    }
    // Masks the user names again, as the loop did for the passwords, so a text made readable by
    // MaskedKeyDown stays so only until the next load.
    SmtpUser.SetPasswordChar(U'*');
    Pop3User.SetPasswordChar(U'*');
    loading_ = false;
}

bool TMailNastr::CheckNumbers() {
    const auto refuse = [this](const char* text, ui::Edit& field) {
        ui::ShowPlainMessage(text);
        SetActiveControl(&field);
        return false;
    };
    // An empty port or time-out is accepted and saved as empty; only a filled one must be in
    // range.
    for (ui::Edit* port : {&SmtpPrt, &POP3Prt})
        if (!core::Trim(port->Text()).empty() && !WholeNumber(port->Text(), 1, 65535))
            return refuse("Невалиден порт!", *port);
    // Zero is allowed; the upper bound works out at 86,400,000, which still fits an int.
    for (ui::Edit* timeOut : {&SMTPTimeOut, &POP3TimeOut})
        if (!core::Trim(timeOut->Text()).empty() &&
            !WholeNumber(timeOut->Text(), 0, 24 * 60 * 60 * 1000))
            return refuse("Невалидно време за изчакване!", *timeOut);
    return true;
}

bool TMailNastr::SaveBtnClick() {
    // Checked before the first write, so a refusal leaves the stored settings of both clients as
    // they were.
    if (!CheckNumbers())
        return false;
    const Client clients[] = {
        {kSmtp, SmtpActive, SmtpSRV, SmtpUser, SmtpPASS, SmtpPrt, SMTPTimeOut, kSmtpPasswordValue},
        {kPop3, Pop3Active, Pop3SRV, Pop3User, Pop3PASS, POP3Prt, POP3TimeOut, kPop3PasswordValue}};
    for (std::size_t i = 0; i < 2; ++i) {
        const Client& c = clients[i];
        common::SetNastrLocalTable(kVidRab, kSubRab, c.Nomer, 0,
                                   c.Active.Checked() ? "TRUE" : "FALSE");
        common::SetNastrLocalTable(kVidRab, kSubRab, c.Nomer, 1, core::Trim(c.Server.Text()));
        // The user name goes in exactly as typed, like the password below, while server, port and
        // time-out are trimmed.
        common::SetNastrLocalTable(kVidRab, kSubRab, c.Nomer, 2, c.User.Text());
        common::SetNastrLocalTable(kVidRab, kSubRab, c.Nomer, 4, core::Trim(c.Port.Text()));
        common::SetNastrLocalTable(kVidRab, kSubRab, c.Nomer, 5, core::Trim(c.TimeOut.Text()));
        // An untouched password field holds the placeholder, which must not replace the real
        // password. A field the user has emptied does count as typed, so an empty value is written
        // and the next load shows no password set.
        if (typed_[i])
            common::WriteRegSetting(c.PasswordValue, c.Password.Text(), kMailSubKey);
    }
    // Swaps the typed passwords for the placeholder and clears typed_, so a second save without
    // new typing leaves them alone.
    LoadValues();
    return true;
}

void TMailNastr::QuitBtnClick() {
    // Drops unsaved edits, so the same form shown again starts from the stored values.
    LoadValues();
    SetModalResult(ui::mrCancel);
}

void TMailNastr::MaskedKeyDown(ui::Edit& edit, int key, ui::ShiftState shift) {
    if (key != ui::VK_F8 || (shift & ui::ssCtrl) == 0 || (shift & ui::ssAlt) == 0)
        return;
    // A password can be uncovered only after it was typed since the last load; before that the
    // field holds just the placeholder. The user names have no such condition.
    if ((&edit == &SmtpPASS && !typed_[0]) || (&edit == &Pop3PASS && !typed_[1]))
        return;
    edit.SetPasswordChar(0);
}

} // namespace admin
