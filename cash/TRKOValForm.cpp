// The currency cash payment order: direction, debit side and the rows' adding loop.
#include "cash/TRKOValForm.h"

#include "cash/OrderFieldReads.h"
#include "cash/TRKOEnterVal.h"
#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/PostingContext.h"
#include "common/PostingSchemes.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace cash {

// Drives the header and the adding of rows for a cash payment in foreign currency. Leaving the
// direction field looks the code up, puts its account into the shared posting context and lets
// SetExpenseAccount settle the debit side, which is copied into Kept and handed to the entry by
// FillPaymentEntry. ShowCashAccountLabel rebuilds the cash path in the GAn fields, with "vidval"
// marking the currency level, and BtnAddClick passes that path to the row dialog before each row.
TRKOValForm::TRKOValForm(ui::Component* owner)
    : CashOrderWindow(owner, OrderCurrency::Foreign, true) {}

void TRKOValForm::ShowCashAccountLabel() {
    CashOrderWindow::ShowCashAccountLabel();
    GAn1_Dt = GAn2_Dt = GAn3_Dt = GAn4_Dt = GAn5_Dt = "";
    // Option 1 puts the currency at level one. Otherwise the cashier's code comes first and the
    // currency second, and option 3 adds the branch as the third level.
    if (ValKasaOpt == 1) {
        GAn1_Dt = "vidval";
        return;
    }
    GAn1_Dt = core::Trim(MOLE.Text());
    GAn2_Dt = "vidval";
    if (ValKasaOpt == 3)
        GAn3_Dt = BranchText();
}

void TRKOValForm::NaprEDblClick() {
    std::string res;
    common::ShowHelpList(NaprE.Text(), "DBKart", "NPrVRKO", "Id", "Text_text", "", "", "", 6, 67,
                         697, "697. Разходен касов ордер за валута", "", 320, res);
    if (res.empty())
        return;
    NaprE.SetText(res);
    NaprEExit();
}

void TRKOValForm::NaprEExit() {
    const std::string code = core::Trim(NaprE.Text());
    if (code.empty()) {
        NaprL.SetCaption("");
        return;
    }
    auto row = OneRow("SELECT Text_Text, MSmetka, Smetka, Vari FROM DBKart.NprVRKO WHERE Id = :id",
                      {{"id", code}});
    if (!row) {
        NaprE.SetText("");
        NaprL.SetCaption("");
        DtL.SetCaption("");
        WarnAt("Некоректно въведено направление на приход!", NaprE);
        return;
    }
    NaprL.SetCaption(row->FieldByName("Text_Text").AsString());
    MSmetkaKt = core::Trim(row->FieldByName("MSmetka").AsString());
    AVSmetka = core::Trim(row->FieldByName("Smetka").AsString());
    AVari = core::Trim(row->FieldByName("Vari").AsString());
    // The context must be filled before SetExpenseAccount runs, because KeepPostingContext takes
    // the account from it and not from AVSmetka.
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.LinePath = MSmetkaKt;
    ctx.Acc = AVSmetka;
    SetExpenseAccount();
}

void TRKOValForm::KeepPostingContext() {
    const common::PostingContext& ctx = common::CurrentPostingContext();
    Kept.Account = ctx.Acc;
    Kept.Vari = AVari;
    Kept.An = {ctx.An1, ctx.An2, ctx.An3, ctx.An4, ctx.An5};
}

void TRKOValForm::SetExpenseAccount() {
    // Kept and the context's levels are emptied first, so that nothing of the previous direction
    // survives in the new debit side.
    Kept = ExpenseSide{};
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.An1 = ctx.An2 = ctx.An3 = ctx.An4 = ctx.An5 = "";
    std::string path;
    if (AVari != "42201" && AVari != "42202") {
        common::AskPostingMethod(false, path);
        KeepPostingContext();
        DtL.SetCaption(path);
        return;
    }
    // These two variants need no question: the markers "1" and "2" go in before the scheme is
    // resolved. With account 422, "15" in NIzpE and the markers unchanged, the label reads
    // "422/15/вид валута///".
    ctx.An1 = "1";
    ctx.An2 = "2";
    common::ResolvePostingScheme(AVari, path);
    KeepPostingContext();
    // The label names the markers as the user knows them.
    auto shown = [this](const std::string& level) {
        if (level == "1")
            return core::Trim(NIzpE.Text());
        if (level == "2")
            return std::string("вид валута");
        return level;
    };
    DtL.SetCaption(Kept.Account + "/" + shown(Kept.An[0]) + "/" + shown(Kept.An[1]) + "/" +
                   Kept.An[2] + "/" + Kept.An[3] + "/" + Kept.An[4]);
}

void TRKOValForm::FillPaymentEntry(CurrencyOrderEntry& o) const {
    o.Napr = core::Trim(NaprE.Text());
    o.Expense = Kept;
}

void TRKOValForm::BtnAddClick() {
    auto d = ui::MakeForm<TRKOEnterVal>();
    d->WorkTB = reds_.get();
    d->tdt = ledger::ParseDocumentDate(core::Trim(SchDataE.Text())).value_or(core::DateTime());
    // One dialog serves all the rows. Both copies of the path are set again on each pass, so a
    // level changed for one row does not reach the next; a result other than OK ends the loop.
    for (;;) {
        d->NPS = d->ANPS = GSmetka_Dt;
        d->NP1 = d->ANP1 = GAn1_Dt;
        d->NP2 = d->ANP2 = GAn2_Dt;
        d->NP3 = d->ANP3 = GAn3_Dt;
        d->NP4 = d->ANP4 = GAn4_Dt;
        d->NP5 = d->ANP5 = GAn5_Dt;
        d->ClearForNextRow();
        if (d->ShowModal() != ui::mrOk)
            return;
    }
}

} // namespace cash
