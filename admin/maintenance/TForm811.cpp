// The initialisation window of the firm's data.
#include "admin/maintenance/TForm811.h"

#include <string>

#include "admin/maintenance/ServiceCodeAsk.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/ShellHooks.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

constexpr const char* kWarning = "ВНИМАНИЕ!   ВНИМАНИЕ!   ВНИМАНИЕ!";

void Say(const std::string& text, ui::MsgDlgType type) {
    ui::ShowMessageDialog(text, type, ui::kProgramCaption, {ui::mbOK});
}

// The typed code against the firm's service code; an administrator of a firm without one sets
// it first, as everywhere the code is asked.
bool CodeAccepted(const std::string& typed) {
    bool isAdmin = false;
    if (!common::ConnectedServer().ServiceCodeState(isAdmin) && isAdmin)
        return AskServiceAccessCode("Инициализация на данните на фирмата");
    return TypedServiceCodeMatches(typed);
}

} // namespace

TForm811::TForm811(ui::Component* owner) : ui::Form(owner, "Form811") {
    SetCaption("PELVA");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    Label1.SetCaption(kWarning);
    Label1.SetAlignment(ui::TextAlignment::Center);
    FName.SetCaption(common::FirmText("f_text"));
    FName.SetAlignment(ui::TextAlignment::Center);
    Label2.SetCaption("Инициализация на масивите ...");
    Label2.SetAlignment(ui::TextAlignment::Center);
    Label3.SetCaption("Инициализация на номерата ...");
    Label3.SetAlignment(ui::TextAlignment::Center);
    Pass.SetPasswordChar(U'*');
    OkBtn.SetCaption("OK");
    OkBtn.SetDefault(true);
    QuitBtn.SetCaption("Изход");
    QuitBtn.SetCancel(true);
    QuitBtn.SetModalResult(ui::mrCancel);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Label1, 50}}, 0);
    rows.PlaceFree({{&FName, 50}}, 1);
    rows.PlaceFree({{&Label2, 50}}, 3);
    rows.PlaceFree({{&Label3, 50}}, 4);
    rows.Place(LPass, "Парола ", Pass, 20, 6);
    rows.PlaceButtons({&OkBtn, &QuitBtn}, 8);
    rows.SizeToFit(*this);
    int order = 0;
    for (ui::Control* c : {static_cast<ui::Control*>(&Pass), static_cast<ui::Control*>(&OkBtn),
                           static_cast<ui::Control*>(&QuitBtn)})
        c->SetTabOrder(order++);
    SetActiveControl(&QuitBtn);
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
}

void TForm811::OkBtnClick() {
    if (!CodeAccepted(Pass.Text())) {
        Say("Невалидна парола!", ui::mtWarning);
        return;
    }
    const int answer = ui::ShowMessageDialog(
        "ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ!\nНаистина ли желаете да изтриете данните?",
        ui::mtError, ui::kProgramCaption, {ui::mbYes, ui::mbNo});
    if (answer != ui::mrYes) {
        SetModalResult(ui::mrCancel);
        return;
    }
    std::string reason;
    const bool erased = common::ConnectedServer().EmptyDataBase(reason);
    SetModalResult(erased ? ui::mrOk : ui::mrAbort);
    if (!erased) {
        Say("Данните не са изтрити: " + reason, ui::mtError);
        return;
    }
    Say("Системата е приведена в експлоатация!", ui::mtInformation);
}

void GetFm811() {
    bool erased = false;
    {
        auto form = ui::MakeForm<TForm811>();
        form->SetCaption("PELVA");
        erased = form->ShowModal() == ui::mrOk;
    }
    // The firm's data are entered anew once the window is closed.
    if (erased)
        common::OpenFeature(4, 802, 803, "803. Информация за фирмата");
}

} // namespace admin
