// The expense-kind accounts card and its launcher.
#include "production/costs/TFmKart_Uk60MSM.h"

#include "catalogs/KartFields.h"
#include "common/AccountPickers.h"
#include "common/CatalogLabels.h"
#include "common/EditHelpers.h"
#include "common/FreeNumbers.h"
#include "common/KartLookup.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "production/ProductionSettings.h"

namespace production {

// Puts a card over the table named at construction, where each of two code edits has a read-only
// text edit that its handlers refresh after a pick or on leaving the field. Leaving the number
// field swaps a code already in use for a free one. The launcher finds the first analytic level of
// the production account and stores it in MSL1 before the window is shown, because the
// expense-kind handlers pass it to the picker.
TFmKart_Uk60MSM::TFmKart_Uk60MSM(ui::Component* owner, const std::string& table)
    : catalogs::TFmKart(owner, "FmKart_Uk60MSM") {
    SetCaption("Сметки по видове разходи");
    tbKart.DatabaseName = "DBProd";
    tbKart.TableName = table;
    KartAlias = "DBProd";
    KartTableName = table;
    catalogs::PlaceKartField(*this, lbVidRazhod, "Вид разход:", VidRazhod, "VidRazhod", 0);
    catalogs::PlaceKartField(*this, lbRazhodText, "", RazhodText, "RazhodText", 1);
    catalogs::PlaceKartField(*this, lbMSmetka, "Междинна сметка от група 60:", MSmetka, "MSmetka",
                             2);
    catalogs::PlaceKartField(*this, lbSmetkaText, "", SmetkaText, "SmetkaText", 3);
    RazhodText.SetReadOnly(true);
    RazhodText.SetTabStop(false);
    SmetkaText.SetReadOnly(true);
    SmetkaText.SetTabStop(false);
    VidRazhod.OnDblClick = [this](ui::Component&) { VidRazhodDblClick(); };
    VidRazhod.OnKeyDown = &common::F10AsDblClick;
    VidRazhod.OnExit = [this](ui::Component&) { VidRazhodExit(); };
    MSmetka.OnDblClick = [this](ui::Component&) { MSmetkaDblClick(); };
    MSmetka.OnKeyDown = &common::F10AsDblClick;
    MSmetka.OnExit = [this](ui::Component&) { MSmetkaExit(); };
}

void TFmKart_Uk60MSM::NumExit() {
    if (Num.ReadOnly() || !HasRows() || KartState == 0)
        return;
    // Only a row being edited with a writable number gets this far; an empty or unused code passes
    // without a message.
    const std::string code = core::Trim(Num.Text());
    if (code.empty() || !CodeExists(code))
        return;
    ui::ShowPlainMessage("Съществуващ код");
    common::GetFirstFreeNumber(ServerAlias(), KartTableName, razriad, Prefix, MinID, MaxID, FFree);
    // The value "-1" stands for no free number, and the duplicate code then stays in the edit. The
    // focus returns to the field in both cases.
    if (FFree != "-1")
        Num.SetText(FFree);
    if (Num.CanFocus())
        Num.SetFocus();
}

void TFmKart_Uk60MSM::VidRazhodDblClick() {
    if (VidRazhod.ReadOnly())
        return;
    common::PickAnalyticCode(MSL1, VidRazhod, &RazhodText, true);
}

void TFmKart_Uk60MSM::VidRazhodExit() {
    if (VidRazhod.ReadOnly())
        return;
    // This differs from the double click only in the last argument, false here and true there.
    common::PickAnalyticCode(MSL1, VidRazhod, &RazhodText, false);
}

void TFmKart_Uk60MSM::MSmetkaDblClick() {
    if (MSmetka.ReadOnly())
        return;
    // The picker writes the name to a label while the card shows it in an edit, so a label without
    // an owner carries it across.
    ui::Label name(nullptr, "name");
    common::PickAccountToEdit(MSmetka, &name);
    SmetkaText.SetText(name.Caption());
}

void TFmKart_Uk60MSM::MSmetkaExit() {
    if (MSmetka.ReadOnly())
        return;
    // The name starts empty and the lookup's result is not tested, so if the lookup sets no name,
    // the text of the previous account is cleared.
    std::string name;
    common::KartNoToName("FBDATA", "MS", "MS_Text", core::Trim(MSmetka.Text()), name, true);
    SmetkaText.SetText(name);
}

void OpenExpenseKindAccountsCard(const std::string& caption, const std::string& table) {
    if (table != "Ukaz60MSM" && table != "Ukaz60MSMSP")
        return;
    const std::string account = core::Trim(ReadProductionSetting(kProductionAccount));
    std::string level;
    // The empty account is tested first, which spares the lookup; both cases end in the same
    // message.
    if (account.empty() || !common::KartNoToName("FBDATA", "MS", "MS_L1", account, level, true)) {
        ui::ShowPlainMessage("Липсва сметка " + account);
        return;
    }
    auto card = ui::MakeForm<TFmKart_Uk60MSM>(table);
    if (!caption.empty())
        card->SetCaption(caption);
    card->MSL1 = core::Trim(level);
    card->ShowModal();
}

} // namespace production
