// The transfer's lines: the entry loop behind "Въвеждане", the line-dialog step, correction
// and deletion with the document limits, and the totals under the grid.
#include <exception>

#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ShellHooks.h"
#include "documents/DocumentServices.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/transfers/TPremFormRed.h"
#include "warehouse/transfers/TPrem_form.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

bool Filled(const ui::Edit& e) {
    return !core::Trim(e.Text()).empty();
}

} // namespace

// The warehouse comes from the header while article and kind come from the grid's current line. A
// release and its matching add-back therefore hit the same limit only if FromSKL and the current
// line are the same at both calls.
LimitKey TPrem_form::CurrentLineKey() const {
    return {core::Trim(FromSKL.Text()), core::Trim(TempCDS->FieldByName("MatNo").AsString()),
            TempCDS->FieldByName("MatORstok").AsInteger()};
}

// Takes the figures from the current line itself, so it must run before the line is changed or
// deleted. Without a limit table, or with an empty grid, it does nothing.
void TPrem_form::ReleaseCurrentLine() {
    if (!LimitTB || !TempCDS || TempCDS->IsEmpty())
        return;
    ChangeLimits(
        *LimitTB, CurrentLineKey(),
        {TempCDS->FieldByName("Amount").AsFloat(), TempCDS->FieldByName("Value").AsFloat()},
        LimitChange::Release);
}

// The counterpart of ReleaseCurrentLine, but the caller passes the figures it noted before the
// release. The parameters come as value, quantity, while ChangeLimits takes quantity first.
void TPrem_form::AddBackCurrentLine(double value, double quantity) {
    if (!LimitTB || !TempCDS || TempCDS->IsEmpty())
        return;
    ChangeLimits(*LimitTB, CurrentLineKey(), {quantity, value}, LimitChange::AddBack);
}

namespace {

// The header fields every opening of the dialog gets.
void HandHeader(TPrem_form& f, TPremFormRed& d) {
    // The dialog gets plain pointers to this window and its tables; the window keeps ownership, so
    // the dialog must not outlive it. Callers that need another kind or F9KolOnly set it after
    // this call, because the values here overwrite it.
    d.MyForm = &f;
    d.TSKL = core::Trim(f.ToSKL.Text());
    d.ConvToMatFL = f.MoveToMatFL;
    d.SchDataNaDoc = core::Trim(f.DataSch.Text());
    d.MoveFromSkl = core::Trim(f.FromSKL.Text());
    d.MoveFromMOL = core::Trim(f.FromSKLMOL.Text());
    d.MoveToSkl = core::Trim(f.ToSKL.Text());
    d.MoveToMOL = core::Trim(f.ToSKLMOL.Text());
    d.MOSItemIndex = f.matOrStok.ItemIndex();
    d.DocNumber = core::Trim(f.NomDoc.Text());
    d.OtsFL = f.Edit5.Tag() == 100;
    d.OtsPrc = f.CustOTS;
    d.TmpTB1 = f.TempCDS.get();
    d.TmpLimTB = f.LimitTB.get();
    d.TMPTb = f.TempCDS.get();
    d.F9KolOnly = f.F9KolFl;
    d.PlanPrcLst = f.PlanPrcL;
    if (f.SIntraFl.Checked())
        d.IntrPan.Show();
    // Needs both the switch and the warehouse in the list: with the switch on and the list "1, 3",
    // warehouse "3" sets NoKolCtrl and warehouse "2" does not.
    d.NoKolCtrl =
        Flag(1, 705, 301, 304) && InCommaList(d.MoveFromSkl, SettingText(1, 705, 301, 305));
    // The sum fields are touched only while this setting is on; a listed warehouse then hides
    // Label8 and Suma, another one shows them. With the setting off their visibility stays as the
    // dialog was built.
    const bool sumCtrl = Flag(1, 705, 301, 306);
    d.NoSumCtrl = sumCtrl && InCommaList(d.MoveFromSkl, SettingText(1, 705, 301, 307));
    if (sumCtrl) {
        d.Label8.SetVisible(!d.NoSumCtrl);
        d.Suma.SetVisible(!d.NoSumCtrl);
    }
    // The index is checked first because the selector may have nothing chosen; the caption is then
    // empty. The "&" that marks the accelerator letter is taken out, so "&Стоки" shows as "Стоки".
    const std::string kind =
        core::StringReplace(d.MOSItemIndex >= 0 && d.MOSItemIndex < f.matOrStok.Items().Count()
                                ? f.matOrStok.Items()[d.MOSItemIndex]
                                : std::string(),
                            "&", "");
    d.Label1.SetCaption(kind);
    d.SetCaption(kind);
}

} // namespace

// Opens the dialog for one new line. priceText, code and quantity work both ways: non-empty values
// prefill the dialog, and what the user left there is handed back even when the dialog was
// cancelled. Returns mrCancel without opening anything when a table is missing, and then leaves
// them unchanged.
int TPrem_form::RunLineDialog(const std::string& preselect, std::string& priceText, bool kolOnly,
                              std::string& code, double& quantity, bool scale) {
    if (!TempCDS || !LimitTB)
        return ui::mrCancel;
    auto d = ui::MakeForm<TPremFormRed>();
    d->Kantar_Pan.SetVisible(scale);
    if (!priceText.empty())
        d->edPrice.SetText(priceText);
    d->DopNal = Flag(1, 705, 301, 309);
    // The new row is opened before the dialog gets the table, so the dialog works on a row already
    // in insert state.
    TempCDS->Append();
    HandHeader(*this, *d);
    // Must follow HandHeader, which has just set it from the window's own F9KolFl.
    d->F9KolOnly = kolOnly;
    // Cleared before the prefill below; the other way round the code and quantity from the caller
    // would be lost.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&d->MatID, &d->Label2, &d->Label4,
                                                              &d->Label6, &d->Kol1, &d->Suma})
        c->SetText("");
    if (!preselect.empty())
        d->TmpMatCode = preselect;
    if (!code.empty())
        d->MatID.SetText(code);
    if (!common::IsZeroFloat(quantity))
        d->Kol1.SetText(Fmt(common::CurrentSession().QuantityMask, quantity));
    const int result = d->ShowModal();
    // Only a row still being inserted is dropped. If the row has already been posted while the
    // dialog was open, it stays in the grid whatever the result.
    if (result != ui::mrOk && TempCDS->State() == data::DataSetState::Insert)
        TempCDS->Cancel();
    code = d->MatID.Text();
    // The caller's price survives when the price panel is hidden or its field is blank.
    if (d->PanelCena.Visible() && !core::Trim(d->edPrice.Text()).empty())
        priceText = d->edPrice.Text();
    // Text that is no number gives quantity 0; a readable one is brought to the precision of the
    // session's quantity mask.
    const double q = core::ParseAmount(core::Trim(d->Kol1.Text()));
    quantity = q == core::kNotANumber
                   ? 0
                   : common::RoundUpByMask(common::CurrentSession().QuantityMask, q);
    // 2 stands for a cancelled dialog and 1 for any other result.
    ExDlg = result == ui::mrCancel ? 2 : 1;
    Label7.SetCaption(d->OscheNaprText);
    d->TmpTB1 = nullptr;
    d->TmpLimTB = nullptr;
    return result;
}

// The kind is read once before the loop, so all lines entered in one run have the same kind. Each
// pass enters one line, and the loop runs until a dialog ends with something other than OK. A
// free-text line is the exception: it is asked for once and the method returns.
void TPrem_form::BitBtn3Click() {
    const int kind = matOrStok.ItemIndex();
    if (kind < 0 || kind > 5) {
        ui::ShowPlainMessage("Изберете вид материален ресурс!");
        matOrStok.SetItemIndex(0);
        SetActiveControl(&matOrStok);
        return;
    }
    if (!TempCDS || !LimitTB)
        return;
    auto& session = common::CurrentSession();
    const bool display = Flag(1, 703, 800, 14);
    for (;;) {
        common::ResetSessionClock();
        // Asked again before each line as long as the caption is still "0"; entry goes on even if
        // nothing was chosen.
        if (session.Nastr_4_802_880_800 && core::Trim(NDogovor.Caption()) == "0" &&
            DogovorSB.Enabled())
            DogovorSBClick();
        // Handled before the warehouse check, so a free-text line can be entered with FromSKL
        // still empty.
        if (kind == 4) {
            std::string text;
            if (common::AskFreeText(text)) {
                TempCDS->Append();
                TempCDS->FieldByName("MatDesc").SetAsString(text);
                // Both marks of a text line are set: BitBtn2Click recognises it by the batch
                // alone, IsFreeTextLine by either. The number fields are posted as 0 instead of
                // being left null.
                TempCDS->FieldByName("Part").SetAsString("999999");
                TempCDS->FieldByName("MatORstok").SetAsInteger(4);
                for (const char* f : {"Price", "Amount", "Value", "Price2", "OtsSum"})
                    TempCDS->FieldByName(f).SetAsFloat(0);
                TempCDS->Post();
            }
            return;
        }
        if (!Filled(FromSKL)) {
            ui::ShowPlainMessage("Не е въведен склад!");
            SetActiveControl(&FromSKL);
            return;
        }
        if (kind == 5 && core::Trim(SettingText(4, 704, 705, 1)).empty()) {
            ui::ShowPlainMessage("Липсва сметка  за малоценки");
            return;
        }
        // Declared inside the loop so that each line starts blank; the values RunLineDialog hands
        // back are not carried into the next one.
        std::string price, code;
        double quantity = 0;
        const int result = RunLineDialog("", price, F9KolFl, code, quantity, KantarFL);
        // The current row is the line just entered. With two-decimal masks, amount 2 at 1.50 shows
        // as "2x1.50=3.00лв.". A display that fails is ignored, so it cannot interrupt the entry
        // of lines.
        if (display && result == ui::mrOk && !TempCDS->IsEmpty()) {
            try {
                documents::CustomerDisplayText(true, TempCDS->FieldByName("MatDesc").AsString());
                documents::CustomerDisplayText(
                    false,
                    TempCDS->FieldByName("Amount").AsString() + "x" +
                        Fmt(session.AmountMask, TempCDS->FieldByName("Price2").AsFloat()) + "=" +
                        Fmt(session.AmountMask, TempCDS->FieldByName("ProdSum").AsFloat()) + "лв.");
            } catch (const std::exception&) {
            }
        }
        // The end of the run: the display changes from the last line to the total, taken from the
        // caption that TempCDSAfterPost fills, and then to the date and time.
        if (result != ui::mrOk) {
            if (display) {
                try {
                    documents::CustomerDisplayText(true,
                                                   "Обща сума: " + PrSumaLb.Caption() + "лв.");
                    documents::CustomerDisplayDateTime();
                } catch (const std::exception&) {
                }
            }
            return;
        }
    }
}

// Moving the focus to the button starts the entry by itself, but only when both warehouses and
// both MOLs are filled and the setting allows it. SilentFL suppresses this.
void TPrem_form::BitBtn3Enter() {
    if (SilentFL)
        return;
    if (Filled(FromSKL) && Filled(FromSKLMOL) && Filled(ToSKL) && Filled(ToSKLMOL) &&
        Flag(1, 705, 301, 303))
        BitBtn3Click();
}

void TPrem_form::BitBtn2Click() {
    if (!TempCDS || TempCDS->IsEmpty())
        return;
    // A text line holds no quantity, so only its text is edited and the limits are not touched.
    if (core::Trim(TempCDS->FieldByName("Part").AsString()) == "999999") {
        std::string text = TempCDS->FieldByName("MatDesc").AsString();
        if (common::AskFreeText(text)) {
            TempCDS->Edit();
            TempCDS->FieldByName("MatDesc").SetAsString(text);
            TempCDS->Post();
        }
        return;
    }
    if (!Filled(FromSKL)) {
        ui::ShowPlainMessage("Не е въведен склад!");
        SetActiveControl(&FromSKL);
        return;
    }
    // Noted before the dialog opens, because the dialog may change the row and a cancelled
    // correction needs the old figures.
    const double value = TempCDS->FieldByName("Value").AsFloat();
    const double amount = TempCDS->FieldByName("Amount").AsFloat();
    // The old figures are released before the dialog gets the limit table. If a line of 5 is
    // corrected and the dialog is left without OK, the same 5 are added back below.
    ReleaseCurrentLine();
    auto d = ui::MakeForm<TPremFormRed>();
    HandHeader(*this, *d);
    auto& session = common::CurrentSession();
    // The line's own kind replaces the one HandHeader took from the selector, which may by now
    // stand on another kind.
    d->MOSItemIndex = TempCDS->FieldByName("MatORstok").AsInteger();
    d->MatID.SetText(TempCDS->FieldByName("MatNo").AsString());
    d->Label2.SetCaption(TempCDS->FieldByName("MatDesc").AsString());
    d->Label4.SetCaption(TempCDS->FieldByName("Mesure").AsString());
    d->Label6.SetCaption(Fmt(session.PriceMask, TempCDS->FieldByName("Price").AsFloat()));
    d->Kol1.SetText(Fmt(session.QuantityMask, amount));
    d->Suma.SetText(Fmt(session.AmountMask, value));
    d->edPrice.SetText(TempCDS->FieldByName("VidPrice2").AsString());
    d->Label17.SetCaption(Fmt(session.PriceMask, TempCDS->FieldByName("Price2").AsFloat()));
    if (TempCDS->FieldByName("IsPrice2").AsBoolean())
        d->PanelCena.Show();
    MrRes = d->ShowModal();
    // Cancel comes first: it restores the row's article and kind, from which AddBackCurrentLine
    // builds the limit key.
    if (MrRes != ui::mrOk) {
        if (TempCDS->State() != data::DataSetState::Browse)
            TempCDS->Cancel();
        AddBackCurrentLine(value, amount);
    }
}

void TPrem_form::BitBtn4Click() {
    if (!TempCDS || TempCDS->IsEmpty())
        return;
    // The question is asked only while the entry button is disabled; with the button enabled the
    // line goes at once.
    if (!BitBtn3.Enabled() &&
        ui::ShowMessageDialog("Желаетели да изтриете избраният ред?", ui::mtConfirmation,
                              "PELVA '98", {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    // Before the delete, since afterwards the current row would be a neighbouring line or none.
    ReleaseCurrentLine();
    TempCDS->Delete();
}

// The captions are more than display: HeaderRow stores their text in the saved header, so they
// must be current when the transfer is saved.
void TPrem_form::TempCDSAfterPost() {
    auto& session = common::CurrentSession();
    // An empty grid shows zero totals.
    KolSumaLb.SetCaption(Fmt(session.QuantityMask, Aggregate(0)));
    SumSumaLb.SetCaption(Fmt(session.AmountMask, Aggregate(1)));
    PrSumaLb.SetCaption(Fmt(session.AmountMask, Aggregate(2)));
}

} // namespace warehouse
