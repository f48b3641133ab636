// The receipt order's currency row: the paid currency required, the direction of receipt
// written into the order, the rate from the value and the paid quantity.
#include "cash/TPKOValInput_Frm.h"

#include "cash/CashOrderWindow.h"
#include "cash/OrderFieldReads.h"
#include "cash/SessionMasks.h"
#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/PostingContext.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"

namespace cash {

// Extends the account dialog with the currency actually paid in and the direction of receipt.
// Leaving the direction field looks its row up and copies the account data to the order window,
// the current posting context and the dialog's own fields, so that the three agree. Leaving the
// paid currency field insists on a known code, and leaving the value can derive the rate. The
// double-click lists set the text and then call the same exit handlers, so picked and typed codes
// pass the same checks.
TPKOValInput_Frm::TPKOValInput_Frm(ui::Component* owner, CashOrderWindow& order)
    : TFBank22Lv(owner), order_(order) {
    SetName("PKOValInput_Frm");
    SetCaption("Попълване на ордер");
    // The paid-in panel and the direction above the account.
    SetBounds(0, 0, 560, 450);
    // The inherited controls move down by 90 to make room for the paid-in box and the direction
    // row, whose edit ends at 62 + 21 = 83.
    const std::vector<ui::Control*> inherited = Controls();
    for (ui::Control* c : inherited)
        if (c != &PaidBox && c != &Label3 && c != &NaprE && c != &NaprL)
            c->SetTop(c->Top() + 90);
    PaidBox.SetCaption(" Платено във ... ");
    PaidBox.SetBounds(8, 4, 540, 52);
    Label1.SetCaption("Вид валута ");
    Label1.SetBounds(8, 22, 80, 16);
    PLVal.SetBounds(90, 18, 50, 21);
    SVal.SetBounds(146, 22, 40, 16);
    PlValCap.SetBounds(190, 22, 150, 16);
    Label2.SetCaption("Количество");
    Label2.SetBounds(350, 22, 80, 16);
    PlKol.SetBounds(432, 18, 100, 21);
    Label3.SetCaption("Направление на прихода");
    Label3.SetBounds(8, 66, 160, 16);
    NaprE.SetBounds(172, 62, 60, 21);
    NaprL.SetBounds(240, 66, 300, 16);
    int tab = 0;
    // The order of this list is the tab order, so a control added to the dialog needs its place
    // here. The paid currency comes first, in step with the initial focus set below.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &PLVal, &PlKol, &NaprE, &Accnt, &Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &KolEdit,
             &VKurs, &VEdit, &EditT, &BtnOk, &BtnCancel})
        c->SetTabOrder(tab++);
    auto f10 = [](ui::Component& sender, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(sender, key, shift);
    };
    NaprE.OnDblClick = [this](ui::Component&) { NaprEDblClick(); };
    NaprE.OnExit = [this](ui::Component&) { NaprEExit(); };
    NaprE.OnKeyUp = f10;
    PLVal.OnDblClick = [this](ui::Component&) { PLValDblClick(); };
    PLVal.OnExit = [this](ui::Component&) { PLValExit(); };
    PLVal.OnKeyUp = f10;
    // ValueExit calls VEditExit itself, since assigning here displaces any handler set on the
    // field before.
    VEdit.OnExit = [this](ui::Component&) { ValueExit(); };
    SetActiveControl(&PLVal);
}

void TPKOValInput_Frm::NaprEDblClick() {
    std::string res;
    common::ShowHelpList(NaprE.Text(), "DBKart", "NPrVPKO", "Id", "Text_text", "", "", "", 6, 67,
                         696, "696. Приходен касов ордер за валута", "", 320, res);
    if (res.empty())
        return;
    NaprE.SetText(res);
    NaprEExit();
}

void TPKOValInput_Frm::NaprEExit() {
    const std::string code = core::Trim(NaprE.Text());
    // An empty direction is refused silently by putting the focus back; a code that finds no row
    // is also wiped and gets a warning.
    if (code.empty()) {
        NaprL.SetCaption("");
        SetActiveControl(&NaprE);
        return;
    }
    auto row = OneRow("SELECT Text_Text, MSmetka, Smetka, Vari FROM DBKart.NprVPKO WHERE Id = :id",
                      {{"id", code}});
    if (!row) {
        NaprE.SetText("");
        NaprL.SetCaption("");
        order_.KtL.SetCaption("");
        ui::ShowMessageDialog("Некоректно въведено направление на приход!", ui::mtWarning,
                              "PELVA '98", {ui::mbOK});
        SetActiveControl(&NaprE);
        return;
    }
    NaprL.SetCaption(row->FieldByName("Text_Text").AsString());
    order_.MSmetkaKt = core::Trim(row->FieldByName("MSmetka").AsString());
    // TakeDialogRow builds the account path from this member of the order, so the direction has to
    // be resolved before the row is taken.
    order_.AVSmetka = core::Trim(row->FieldByName("Smetka").AsString());
    order_.AVari = core::Trim(row->FieldByName("Vari").AsString());
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.LinePath = order_.MSmetkaKt;
    ctx.Acc = order_.AVSmetka;
    Vari = order_.AVari;
    STL.SetCaption("");
    Accnt.SetText(order_.AVSmetka);
    // The account has just changed, so what Niva held for the former one is dropped.
    Niva = {};
    ValFl = true;
}

void TPKOValInput_Frm::PLValDblClick() {
    std::string res;
    const common::ClientSession* s = common::InstalledSession();
    // Without a session, or with another language suffix, the list shows the Text_Text column.
    const bool english = s != nullptr && s->LanguageSuffix == "_TextGB";
    common::ShowHelpList(PLVal.Text(), "DBKart", "Wid_Valuta", "id",
                         english ? "Text_TextGB" : "Text_Text", "", "", "", 4, 701, 711,
                         "711. Вид валута", "", 320, res);
    if (res.empty()) {
        PlValCap.SetCaption("");
        return;
    }
    PLVal.SetText(res);
    PLValExit();
}

void TPKOValInput_Frm::PLValExit() {
    const auto id = core::TryStrToInt64(core::Trim(PLVal.Text()));
    std::unique_ptr<data::MemTable> row;
    // Text that is no whole number is not queried; row stays null and is answered like an unknown
    // id.
    if (id)
        row = OneRow("SELECT Text_Text, SText FROM DBKart.Wid_Valuta WHERE Id = :id",
                     {{"id", data::Value(*id)}});
    if (!row) {
        // The paid currency is required.
        ui::ShowPlainMessage("Липсва вид валута!");
        PLVal.SetText("");
        PlValCap.SetCaption("");
        SVal.SetCaption("");
        SetActiveControl(&PLVal);
        return;
    }
    PlValCap.SetCaption(row->FieldByName("Text_Text").AsString());
    SVal.SetCaption(row->FieldByName("SText").AsString());
}

void TPKOValInput_Frm::ValueExit() {
    VEditExit();
    const double value = core::ParseAmountDef(VEdit.Text(), 0);
    const double paid = core::ParseAmountDef(PlKol.Text(), 0);
    // Only an empty or zero rate is filled, so a typed one is kept. Value 195 and paid quantity
    // 100 give 1.95, then formatted by the rate mask; a zero paid quantity is excluded because it
    // is the divisor.
    if (value != 0 && paid != 0 && core::ParseAmountDef(VKurs.Text(), 0) == 0)
        VKurs.SetText(core::FormatFloat(SessionRateMask(), value / paid));
}

} // namespace cash
