// The transfer with import: its opening on the duty-free warehouse, its lines and totals, the
// lines' destination accounts and its save.
#include "warehouse/transfers/TVnosPrem_Form.h"

#include <exception>
#include <initializer_list>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/LineEntry.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "features/FeatureRegistry.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Timer.h"
#include "warehouse/DocumentReopen.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/posting/TransferRowViews.h"
#include "warehouse/transfers/OpenTransfer.h"
#include "warehouse/transfers/TPremFormRed.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace tr = transfer_rows;

// Runs the window of a transfer out of the duty-free warehouse, on top of the transfer window it
// derives from. The constructor routes the events to this class's handlers, FormShow fixes the
// source warehouse from the session setting, and the line buttons change TempCDS and then refresh
// the two totals. The save checks the header, settles the number, rewrites the accounts of the
// lines and only then builds the records sent to the server. TempCDS and the header fields are the
// state these steps share, so their order matters: the records read what the earlier steps wrote
// there.
constexpr const char* kFreeText = "999999";

// The warehouse part of the duty-free setting ("account/warehouse").
std::string DutyFreeWarehouse(const std::string& setting) {
    const auto slash = setting.find('/');
    // A setting without a slash has no warehouse part; the empty result makes FormShow refuse the
    // window.
    if (slash == std::string::npos)
        return {};
    // Takes what stands between the first slash and the second, or the end: both "304/12/5" and
    // "304/12" give "12", because substr with npos as its length keeps the whole rest.
    const std::string rest = setting.substr(slash + 1);
    return core::Trim(rest.substr(0, rest.find('/')));
}

} // namespace

TVnosPrem_Form::TVnosPrem_Form(ui::Component* owner) : TPrem_form(owner) {
    // The timer stays idle unless FormShow refuses the window and arms it.
    CloseTimer.SetEnabled(false);
    SetName("VnosPrem_Form");
    SetTag(kDutyFreeTransferDoc);
    DBEdit2.SetBounds(430, 336, 100, 20);
    DBEdit1.SetBounds(535, 336, 100, 20);
    // The two totals are display only: RefreshTotals writes them, and the Tab key passes over
    // them.
    for (ui::Edit* e : {&DBEdit2, &DBEdit1}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&KolSumaLb, &SumSumaLb, &PrSumaLb})
        c->Hide();
    // The base constructor has already run, so these assignments are the ones that stay in force.
    // An event left out here keeps whatever handler the base gave it.
    OnShow = [this](ui::Component&) { FormShow(); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    NomDoc.OnExit = [this](ui::Component&) { NomDocExit(); };
    // F2 and F12 save through this document's save; the other keys as in the transfer.
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        // F2 is taken even without lines, and BitBtn1Click then reports what is missing. F12 is
        // taken only when there are lines; otherwise it falls through to FormKeyDown with its code
        // unchanged.
        if (key == ui::VK_F2 || (key == ui::VK_F12 && TempCDS && !TempCDS->IsEmpty())) {
            key = 0;
            BitBtn1Click();
            return;
        }
        FormKeyDown(key);
    };
}

// Refuses or accepts the setting before the base's FormShow runs, then adjusts what the base has
// set up. A refused window stays up until the timer fires without that setup having run, so the
// handlers must cope with a null TempCDS.
void TVnosPrem_Form::FormShow() {
    // The duty-free warehouse first: without it the window neither opens its datasets nor stays.
    const std::string warehouse = DutyFreeWarehouse(common::CurrentSession().Nastr_1_704_736_1);
    std::string name, mol;
    // An empty code is refused without a lookup, and a code that the register does not know is
    // refused as well. On success the lookup leaves the warehouse's name for the caption below.
    if (warehouse.empty() ||
        !common::KartNoToName("DBKart", "Skld", "Text_text", warehouse, name, true)) {
        // Told and closed once the showing is over: the front end may still be showing the
        // window when the messages queued by the showing run, and it is not taken down then.
        CloseTimer.SetInterval(kRefusedCloseDelayMs);
        CloseTimer.OnTimer = [this](ui::Component&) {
            // Stopped before the warning, so that the timer cannot tick again while the message is
            // up and start a second warning.
            CloseTimer.SetEnabled(false);
            Warn("Некоректно посочени безмитни склад/сметка!");
            Close();
        };
        CloseTimer.SetEnabled(true);
        return;
    }
    common::KartNoToName("DBKart", "Skld", "MOL", warehouse, mol, true);
    // The base's showing has to come before the changes below, which hide, clear and disable
    // fields for this kind of document; run later, it could overwrite them.
    TPrem_form::FormShow();
    // The number of this document is not a transfer's the transfer's print could offer.
    ForgetOpenTransfer(this);
    DogovorSB.Hide();
    NDogovor.Hide();
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FromSKL, &Label15, &FromSKLMOL, &Label18, &ToSKL, &Label17, &ToSKLMOL, &Label16,
             &Edit5, &Label9, &Label7, &NomDoc, &DataSch, &DataDoc})
        c->SetText("");
    SetActiveControl(&DataSch);
    RefreshTotals();
    // Written after the clearing loop, because that loop blanks FromSKL, Label15 and Label18 too.
    FromSKL.SetText(warehouse);
    Label15.SetCaption(name);
    Label18.SetCaption(core::Trim(mol));
    // The source cannot be changed by the user. FromSKLMOL stays empty and only Label18 shows the
    // responsible person, which is why the save stores an empty code together with that caption.
    FromSKL.SetEnabled(false);
    FromSKLMOL.SetEnabled(false);
}

// Aggregate(0) is the sum of Amount and Aggregate(1) the sum of Value, the same two sums that the
// save puts in the header record. The edits hold plain text, so a handler that changes lines has
// to call this afterwards.
void TVnosPrem_Form::RefreshTotals() {
    const auto& s = common::CurrentSession();
    DBEdit2.SetText(Fmt(s.QuantityMask, Aggregate(0)));
    DBEdit1.SetText(Fmt(s.AmountMask, Aggregate(1)));
}

// ---- Lines ----

void TVnosPrem_Form::BitBtn3Click() {
    if (!TempCDS || !LimitTB)
        return;
    const int kind = matOrStok.ItemIndex();
    // Free text takes nothing from stock, so it is handled before the source warehouse is asked
    // for. The row is recognised later by its Part value, which both the account step and the save
    // test.
    if (kind == 4) {
        std::string text;
        if (common::AskFreeText(text)) {
            TempCDS->Append();
            TempCDS->FieldByName("MatDesc").SetAsString(text);
            TempCDS->FieldByName("Part").SetAsString(kFreeText);
            TempCDS->FieldByName("MatORstok").SetAsInteger(4);
            TempCDS->Post();
        }
        RefreshTotals();
        return;
    }
    if (core::Trim(FromSKL.Text()).empty()) {
        ui::ShowPlainMessage("Не е попълнено поле \"Склад\" !");
        SetActiveControl(&FromSKL);
        return;
    }
    auto d = ui::MakeForm<TPremFormRed>();
    // The row is appended before the dialog opens, so the dialog works on a table that is already
    // in the insert state.
    TempCDS->Append();
    d->MyForm = this;
    d->TSKL = d->MoveToSkl = core::Trim(ToSKL.Text());
    d->SchDataNaDoc = core::Trim(DataSch.Text());
    d->MoveFromSkl = core::Trim(FromSKL.Text());
    d->MoveFromMOL = core::Trim(FromSKLMOL.Text());
    d->MoveToMOL = core::Trim(ToSKLMOL.Text());
    d->MOSItemIndex = kind;
    d->DocNumber = core::Trim(NomDoc.Text());
    // The dialog only borrows these tables; the form keeps ownership, and the pointers are cleared
    // again once the dialog has closed.
    d->TMPTb = d->TmpTB1 = TempCDS.get();
    d->TmpLimTB = LimitTB.get();
    // The range test covers an index of -1, when nothing is chosen, and gives an empty caption
    // then. Removing the accelerator mark turns "&Goods" into "Goods".
    const std::string caption = kind >= 0 && kind < matOrStok.Items().Count()
                                    ? core::StringReplace(matOrStok.Items()[kind], "&", "")
                                    : std::string();
    d->Label1.SetCaption(caption);
    d->SetCaption(caption);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&d->MatID, &d->Label2, &d->Label4,
                                                              &d->Label6, &d->Kol1, &d->Suma})
        c->SetText("");
    // A dialog left without OK drops the pending row. The state is tested because a row that has
    // already been posted is no longer in insert and must not be cancelled.
    if (d->ShowModal() != ui::mrOk && TempCDS->State() == data::DataSetState::Insert)
        TempCDS->Cancel();
    Label7.SetCaption(d->OscheNaprText);
    d->TmpTB1 = d->TMPTb = d->TmpLimTB = nullptr;
    RefreshTotals();
}

void TVnosPrem_Form::BitBtn2Click() {
    // The qualified call runs the inherited handler; the totals are read only after it returns,
    // when the lines have their final state.
    TPrem_form::BitBtn2Click();
    RefreshTotals();
}

void TVnosPrem_Form::BitBtn4Click() {
    TPrem_form::BitBtn4Click();
    RefreshTotals();
}

void TVnosPrem_Form::SpeedButton4Click() {
    documents::StornoDocument(kDutyFreeTransferDoc, false, 0, 0, 0, 0, core::DateTime());
}

// ---- Save ----

void TVnosPrem_Form::NomDocExit() {
    const std::string number = core::Trim(NomDoc.Text());
    // An empty number passes without a message, because TakeNumber draws one at save.
    if (!number.empty() && common::DocNumberExists("MPreVnos", number, "DBSys")) {
        ui::ShowMessageDialog("Съществува документ с номер " + number, ui::mtError, kCaption,
                              {ui::mbOK});
        NomDoc.SetText("");
        SetActiveControl(&NomDoc);
    }
}

// Leaves the number to be saved in NomDoc, or returns false. A number drawn here stays in the
// field when a later step of the save fails, so the next attempt treats it like a typed one and
// checks it against MPreVnos.
bool TVnosPrem_Form::TakeNumber() {
    const std::string typed = core::Trim(NomDoc.Text());
    if (!typed.empty()) {
        // A typed number is checked again in the register this document is numbered in.
        if (!common::DocNumberExists("MPreVnos", typed, "DBSys"))
            return true;
        ui::ShowMessageDialog("Съществува документ с номер " + typed, ui::mtError, kCaption,
                              {ui::mbOK});
        NomDoc.SetText("");
        SetActiveControl(&NomDoc);
        return false;
    }
    const auto number =
        common::DrawDocumentNumber("MPreVnosCount", "MPreVnos", "", 0, false, "", "");
    // No number was drawn: the save stops here and NomDoc stays empty.
    if (!number)
        return false;
    NomDoc.SetText(*number);
    return true;
}

// Goes through the lines and replaces their accounts with those of the destination. It stops at
// the first line whose article lacks an account or a variant; the lines before it have already
// been posted with their new accounts.
bool TVnosPrem_Form::UpdateSmetka_Sklad() {
    const std::string destination = core::Trim(ToSKL.Text());
    auto& p = common::CurrentPostingContext();
    for (TempCDS->First(); !TempCDS->Eof(); TempCDS->Next()) {
        const auto text = [this](const char* f) {
            return core::Trim(TempCDS->FieldByName(f).AsString());
        };
        // Each line takes the accounts of its own kind.
        const auto kind = TempCDS->FieldByName("MatORstok").AsInteger();
        // Only the kinds 0 to 2 get new accounts. Free text and the other kinds keep what they
        // hold and cannot stop the save.
        if (text("Part") == kFreeText || kind < 0 || kind > 2)
            continue;
        const std::string code = text("AN2");
        // Declared inside the loop so that both start empty for each line; an account found for
        // the previous article can never pass for this one's.
        std::string account, variant;
        common::KartNoToName("DBKart", "Mat", KindAccountField(kind), code, account, true);
        common::KartNoToName("DBKart", "Mat", KindVariantField(kind), code, variant, true);
        if (core::Trim(account).empty()) {
            Warn("Липсва сметка - при заприхождаване или сметка - при продажба!");
            return false;
        }
        if (core::Trim(variant).empty()) {
            Warn("Несъществуващ вариант за осчетоводяване!");
            return false;
        }
        // p refers to the session-wide posting context, not to a copy. All six values are set on
        // every pass, so nothing of the previous line is left in it when the scheme is resolved.
        p.Acc = core::Trim(account);
        p.An1 = destination;
        p.An2 = code;
        p.An3 = text("AN3");
        p.An4 = text("AN4");
        p.An5 = text("AN5");
        std::string res;
        documents::line_entry::ResolveScheme(core::Trim(variant), res);
        TempCDS->Edit();
        // Built after ResolveScheme and pointing into the context, so the row receives what the
        // context holds after that call and not necessarily the values assigned above.
        const std::pair<const char*, const std::string*> fields[] = {
            {"Smetka", &p.Acc}, {"AN1", &p.An1}, {"AN2", &p.An2},
            {"AN3", &p.An3},    {"AN4", &p.An4}, {"AN5", &p.An5}};
        for (const auto& [name, value] : fields)
            TempCDS->FieldByName(name).SetAsString(*value);
        TempCDS->Post();
    }
    return true;
}

// The checks that need only the window come before TakeNumber, so a document with an empty header
// field, no lines or a missing date does not draw a number.
bool TVnosPrem_Form::BitBtn1Click() {
    // FromSKLMOL is not among the required fields, since FormShow leaves it blank and disabled.
    for (ui::Edit* e : {&FromSKL, &ToSKL, &ToSKLMOL})
        if (core::Trim(e->Text()).empty()) {
            ui::ShowPlainMessage("Има непопълнени полета!");
            SetActiveControl(e);
            return false;
        }
    if (!TempCDS || TempCDS->IsEmpty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        SetActiveControl(&BitBtn3);
        return false;
    }
    // The dates are checked again; a refused or empty date stops the save.
    DataSchExit();
    if (DateFieldBlank(DataSch.Text()))
        return false;
    DataDocExit();
    if (DateFieldBlank(DataDoc.Text()))
        return false;
    BitBtn1.SetEnabled(false);
    // Enables the button again on every way out: the early returns, the success and an exception,
    // where it acts after the message of the catch block. It touches BitBtn1 after Close(), so the
    // form must still exist when this method ends.
    struct Enable {
        ui::BitBtn& B;
        ~Enable() { B.SetEnabled(true); }
    } enable{BitBtn1};
    try {
        // The short circuit keeps the order: when no number could be settled, the accounts of the
        // lines are left untouched.
        if (!TakeNumber() || !UpdateSmetka_Sklad())
            return false;
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return false;
        const auto& s = common::CurrentSession();
        tr::ImportHeaderWriter h;
        h.SetDataSch(core::Trim(DataSch.Text()))
            .SetNomDoc(core::Trim(NomDoc.Text()))
            .SetDataDoc(core::Trim(DataDoc.Text()));
        h.SetFromSKL(core::Trim(FromSKL.Text())).SetFromSKLName(Label15.Caption());
        h.SetToSKL(core::Trim(ToSKL.Text())).SetToSKLName(Label17.Caption());
        h.SetFromSKLMOL("").SetFromSKLMOLName(Label18.Caption());
        h.SetToSKLMOL(core::Trim(ToSKLMOL.Text())).SetToSKLMOLName(Label16.Caption());
        h.SetPrevoz(Edit5.Text()).SetPrevozName(Label9.Caption());
        h.SetSumValue(Aggregate(1)).SetSumAmount(Aggregate(0));
        std::int64_t no = 1;
        records->AppendRecord({no++, h.TipRec(), h.Sud()});
        // Read once for the whole document: with "1" every goods line is written as the red record
        // kind, while text lines have one kind in either case.
        const bool red = core::Trim(SettingText(4, 702, 800, 3)) == "1";
        const auto text = [this](const char* f) { return TempCDS->FieldByName(f).AsString(); };
        for (TempCDS->First(); !TempCDS->Eof(); TempCDS->Next()) {
            if (core::Trim(text("Part")) == kFreeText) {
                tr::ImportTextWriter t;
                t.SetMatDesc(text("MatDesc"));
                records->AppendRecord({no++, t.TipRec(), t.Sud()});
                continue;
            }
            tr::ImportLineWriter l(red ? tr::kRedImportLine : tr::kImportLine);
            l.SetMatNo(text("MatNo")).SetMatDesc(text("MatDesc")).SetMesure(text("Mesure"));
            l.SetPriceText(text("Price")).SetAmountText(text("Amount"));
            l.SetStoinostText(text("Value"));
            l.SetSmetkaPath({text("Smetka"),
                             {text("AN1"), text("AN2"), text("AN3"), text("AN4"), text("AN5")}});
            l.SetToSKL(core::Trim(ToSKL.Text()))
                .SetIsPrice2(TempCDS->FieldByName("IsPrice2").AsBoolean());
            l.SetVidPrice2(text("VidPrice2")).SetPrice2Text(text("Price2"));
            // The line stores the whole "account/warehouse" setting, not just the warehouse part
            // shown in FromSKL.
            l.SetDutyFree(s.Nastr_1_704_736_1);
            records->AppendRecord({no++, l.TipRec(), l.Sud()});
        }
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        std::int64_t sar1 = 0, sar2 = 0;
        auto& session = common::CurrentSession();
        if (!documents::SaveDocumentViaServer(*stream, session.CurrentUserNo, kDutyFreeTransferDoc,
                                              size, sar1, sar2, 0, core::DateTime(), 0, 0, nullptr,
                                              0, false, 0, core::DateTime()))
            return false;
        // The two values returned by the server reach the session only after a successful save; a
        // refused one leaves the session as it was.
        session.Sar1 = sar1;
        session.Sar2 = sar2;
        // The dereference relies on the date check made before the try block. The date is taken
        // before the window closes because the follow-up step below needs it.
        const core::DateTime date = *core::TryStrToDate(core::Trim(DataSch.Text()));
        ForgetTypedWork();
        Close();
        documents::AfterDocumentSaved(true, "", "", date, kDutyFreeTransferDoc, sar1, sar2, "");
        ReopenDocumentWindow(kDutyFreeTransferDoc);
        return true;
    } catch (const std::exception& e) {
        // A failing server call: nothing was stored.
        ui::ShowMessageDialog(e.what(), ui::mtError, kCaption, {ui::mbOK});
        return false;
    }
}

void RegisterDutyFreeTransferWindow() {
    features::RegisterFeatureForm("TVnosPrem_Form",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the smart pointer gives the form up and
                                      // nothing here frees it any more. With an owner the form is
                                      // created under it and becomes an MDI child.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TVnosPrem_Form>().release();
                                      auto& f = ui::CreateForm<TVnosPrem_Form>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace warehouse
