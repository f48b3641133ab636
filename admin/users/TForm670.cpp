// The user deletion window.
#include "admin/users/TForm670.h"

#include "admin/UserAccess.h"
#include "admin/users/UserWindowTexts.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"

namespace admin {

TForm670::TForm670(ui::Component* owner) : ui::Form(owner, "Form670") {
    SetUpUserDialog(*this, kPelvaCaption);
    ui::RowLayout rows(*this);
    rows.Place(Label1, "№ потребител", {{&edPotr, 8}, {&NmL, 36}}, 0);
    OkBtn.SetCaption("OK");
    QuitBtn.SetModalResult(ui::mrCancel);
    FinishUserDialog(*this, rows, QuitBtn, "Изход", {&OkBtn, &QuitBtn}, 1,
                     {&edPotr, &OkBtn, &QuitBtn});
    OnShow = [this](ui::Component&) { FormShow(); };
    BindUserField(
        edPotr, [this] { edPotrDblClick(); }, [this] { edPotrExit(); });
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
}

// Captions are set on each showing, not in the constructor, and the focus goes to the number
// field.
void TForm670::FormShow() {
    QuitBtn.SetCaption(CompanyTextOr(100, "Изход"));
    Label1.SetCaption(CompanyTextOr(200, "№ потребител"));
    SetActiveControl(&edPotr);
}

void TForm670::ClearUser() {
    edPotr.Clear();
    NmL.SetCaption({});
}

void TForm670::edPotrDblClick() {
    std::string chosen;
    common::ShowHelpList(edPotr.Text(), "DBPelva", "SPOTR", "sPOtr_Id", "sPOtrNm_Text", "", "", "",
                         6, 60, 670, Caption(), "", 320, chosen);
    if (chosen.empty())
        return;
    edPotr.SetText(chosen);
    // Called directly so that a number picked from the list gets the same check and name as a
    // typed one.
    edPotrExit();
}

// An empty field is left alone, so the user can pass through it. Text that is not a number is
// cleared without a message and the focus returns; an invalid or unknown number is reported and
// cleared. On success the name appears beside it, so the user can be recognised before the
// deletion.
void TForm670::edPotrExit() {
    const std::string typed = core::Trim(edPotr.Text());
    if (typed.empty())
        return;
    const int user = TypedUserId(typed);
    if (!core::TryStrToInt(typed)) {
        ClearUser();
        SetActiveControl(&edPotr);
        return;
    }
    std::string name;
    // The order matters: UserName is asked only for a valid number, and the message below uses
    // user == 0 to tell an invalid number from an unknown one.
    if (user == 0 || !UserName(user, name)) {
        ui::ShowPlainMessage(user == 0 ? "Невалиден номер потребител!"
                                       : "Несъществуващ номер потребител!");
        ClearUser();
        return;
    }
    NmL.SetCaption(name);
}

void TForm670::OkBtnClick() {
    // The number is read again from the field, and 0 stands for none. Deletion needs an explicit
    // Yes; any other answer changes nothing.
    const int user = TypedUserId(edPotr.Text());
    if (user == 0) {
        ui::ShowPlainMessage("Не е избран № потребител ");
        return;
    }
    if (ui::AskYesNo("Сигурни ли сте, че желаете изтриване?") != ui::mrYes)
        return;
    std::string msg;
    // A refusal keeps the number in the field, so the user can try again. Only a success clears it
    // for the next deletion.
    if (!DeleteUserById(user, msg)) {
        ui::ShowPlainMessage(msg);
        return;
    }
    ui::ShowPlainMessage("Потребителят е изтрит!");
    ClearUser();
    SetActiveControl(&edPotr);
}

} // namespace admin
