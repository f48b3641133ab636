// The one-account dialog and the analytic level dialog.
#include "reporting/TFormAcc.h"

#include "common/AccountPickers.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace reporting {

TFormAcc::TFormAcc(ui::Component* owner) : StepDialog(owner, "FormAcc", 330, 114) {
    SmetkaL.SetBounds(8, 4, 210, 16);
    Label11.SetCaption("Сметка");
    Label11.SetBounds(8, 28, 50, 16);
    Acc.SetBounds(60, 24, 90, 21);
    AccL.SetBounds(8, 52, 210, 30);
    AccL.SetWordWrap(true);
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    Acc.OnExit = [this](ui::Component&) { AccExit(); };
    Acc.OnDblClick = [this](ui::Component&) { AccDblClick(); };
    Acc.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key != ui::VK_F10)
            return;
        key = 0;
        AccDblClick();
    };
    SetActiveControl(&Acc);
}

void TFormAcc::AccExit() {
    const std::string account = core::Trim(Acc.Text());
    if (account.empty())
        return;
    std::string name;
    const common::ClientSession* s = common::InstalledSession();
    if (common::KartNoToName("FBDATA", "MS", "MS" + (s ? s->LanguageSuffix : "_Text"), account,
                             name, true)) {
        AccL.SetCaption(name);
        return;
    }
    ui::ShowPlainMessage("Липсва такава сметка!");
    Acc.Clear();
    AccL.SetCaption("");
    Acc.SetFocus();
}

void TFormAcc::AccDblClick() {
    common::PickAccountToEdit(Acc, &AccL);
    if (!Acc.Text().empty())
        AccExit();
}

TFormNivo::TFormNivo(ui::Component* owner) : StepDialog(owner, "FormNivo", 330, 114) {
    SetBorderIcons(0);
    LANL.SetCaption("Аналитично ниво");
    LANL.SetBounds(8, 12, 110, 16);
    LANCB.SetBounds(120, 8, 50, 21);
    for (const char* item : {"1", "2", "3", "4", "5"})
        LANCB.Items().Add(item);
    LANCB.SetText("1");
    SetupButton(BitBtn1, "ОК", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 4);
    SetActiveControl(&LANCB);
}

} // namespace reporting
