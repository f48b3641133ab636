// The second sales invoice window.
#include "sales/TFAFakt.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "common/ClientSession.h"
#include "common/DateTexts.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/LineKindMenu.h"
#include "common/PeriodCheck.h"
#include "common/PostingContext.h"
#include "common/PostingSchemes.h"
#include "common/Settings.h"
#include "common/TFmInfoFirma.h"
#include "common/Tokens.h"
#include "documents/DocumentDateCheck.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/StornoDocument.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TFOtsStokiProto.h"
#include "documents/TFmStoki_DA.h"
#include "documents/TFmUslug.h"
#include "documents/TFmtext.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "sales/DirectionInvoiceParts.h"
#include "sales/InvoiceDirection.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceLineEntry.h"
#include "sales/InvoiceWindowCommands.h"

namespace sales {

TFAFakt::TFAFakt(ui::Component* owner) : documents::TFmCust_M(owner, "FAFakt") {
    BuildControls();
    Timer1.OnTimer = [this](ui::Component&) { Timer1Timer(); };
    zaDost.OnClick = [this](ui::Component&) { zaDostClick(); };
    BindKindAndDirection(*this);
    EdBtn.OnClick = [this](ui::Component&) { EdBtnClick(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    PoProformaBtn.OnClick = [this](ui::Component&) { PoProformaBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    IzvlBitBtn.OnClick = [this](ui::Component&) { IzvlBitBtnClick(); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &ENDoc, &edValuta, &Sdel, &NachPl, &edprice, &WidDoc, &Napr, &btnnew, &EdBtn, &delBtn})
        c->OnEnter = [this](ui::Component& s) { globalenter(&s); };
}

TFAFakt::~TFAFakt() = default;

void TFAFakt::BuildControls() {
    SetBounds(3, 10, 790, 620);
    LayOutKindAndDirection(WidDocCap, WidDoc, VidDL, NaprCap, Napr, NaprL);
    DogovorSB.SetBounds(500, 210, 110, 25);
    NDogovor.SetBounds(616, 214, 80, 16);
    zaDost.SetCaption("За доставчика");
    zaDost.SetBounds(4, 540, 120, 27);
    PoProformaBtn.SetCaption("По проформа №:");
    PoProformaBtn.SetBounds(130, 540, 120, 27);
    IzvlBitBtn.SetCaption("Извличане");
    IzvlBitBtn.SetBounds(256, 540, 100, 27);
    LPoProf.SetCaption("По проформа N:");
    LPoProf.SetBounds(362, 546, 100, 16);
    LPoProfN.SetBounds(466, 546, 80, 16);
    LPoProf.SetVisible(false);
    LPoProfN.SetVisible(false);
    Panel1.SetBounds(0, 574, 790, 22);
    TopLabel.SetBounds(125, 3, 400, 16);
    Timer1.SetInterval(90);

    const std::pair<ui::Control*, int> tags[] = {
        {&edID, 101}, {&edNm, 102}, {&edCity, 103}, {&edAddr, 104}, {&edDanN, 105}};
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
    SetHeaderEntryOrder(*this, WidDoc, Napr);
}

// ---- Creation and life ---------------------------------------------------------------------

void TFAFakt::FormCreate() {
    TFmCust_M::FormCreate();
    SetBounds(3, 10, Width(), Height());
    Prot_Fl = SilentMode = false;
    SLErr.Clear();
    // The firm's record as the login loaded it.
    const auto& session = common::CurrentSession();
    if (session.FirmData.empty()) {
        ui::ShowPlainMessage("Грешка при четене на данните на фирмата!");
        return;
    }
    Dost_bank = session.FirmText("f_banka");
    Dost_bankA = session.FirmText("f_bkodsm");
    Dost_Mol = session.FirmText("fboss_text");
    TopLabel.SetCaption(session.FirmText("f_text"));
    DDSBank = session.FirmText("fddsbank");
    DDSSM = session.FirmText("fddssm");
    fl501 = false;
    ZapisPressed = false;
    Timer1.SetEnabled(true);
}

void TFAFakt::FormClose(ui::CloseAction& action) {
    TFmCust_M::FormClose(action);
    Timer1.SetEnabled(false);
    SLErr.Clear();
}

void TFAFakt::Timer1Timer() {
    Timer1.SetInterval(90);
    ScrollTitle(TopLabel, topLeft_);
    if (!common::CurrentSession().CustomerDisplayFlag || !common::TrimmedText(Edit3).empty() ||
        LoopString.empty())
        return;
    RotateRunningText(LoopString);
    documents::CustomerDisplayText(false, LoopString);
}

void TFAFakt::zaDostClick() {
    TakeSupplierBankDetails(*this);
}

// ---- Entry order ---------------------------------------------------------------------------

void TFAFakt::globalenter(ui::Component* Sender) {
    StopFL = false;
    if (SilentMode || Sender == nullptr)
        return;
    StopAtFirstMissingEntry(
        *this, Sender->Tag(), 106, true,
        [this] { return HeaderEntrySteps(*this, WidDoc, Napr, {.Blank = DateEmpty}); },
        FocusingStop(*this, [this](const std::string& text) { ReportOrCollect(text); }));
}

// ---- Header fields -------------------------------------------------------------------------

void TFAFakt::SchDateExit() {
    if (!SilentMode)
        TakeAccountingPeriod(*this, DateEmpty);
}

void TFAFakt::MaskEditdExit() {
    if (DateEmpty(MaskEditd))
        return;
    const std::string text = core::Trim(MaskEditd.Text());
    const auto doc = core::TryStrToDate(text);
    // CheckValueType answers true for a text that is not a date.
    if (common::CheckValueType(text, 'D', true) || !doc) {
        MaskEditd.Clear();
        MaskEditd.SetFocus();
        return;
    }
    const auto sch =
        DateEmpty(SchDate) ? std::nullopt : core::TryStrToDate(common::TrimmedText(SchDate));
    if (const std::string refusal = documents::CheckDocumentDate(doc, sch); !refusal.empty()) {
        ReportOrCollect(refusal);
        MaskEditd.Clear();
        MaskEditd.SetFocus();
        return;
    }
    std::string due;
    common::FormatDateDMY(core::DateTime(doc->value + 5), due);
    SrokPL.SetText(due);
    SrokPL.SetFocus();
}

void TFAFakt::ENDocExit() {
    TakeTypedNumber();
}

bool TFAFakt::TakeTypedNumber() {
    const ui::ReentryGuard running(inNumberExit_);
    if (running.Again() || common::TrimmedText(ENDoc).empty())
        return true;
    return TakeTypedInvoiceNumber(ENDoc, "Съществуващ номер фактура за продажба!", Reply(), true)
        .has_value();
}

CheckReply TFAFakt::Reply() {
    return {[this](const std::string& text) { ReportOrCollect(text); },
            [](ui::Control& c) { c.SetFocus(); }};
}

// ---- Document kind -------------------------------------------------------------------------

void TFAFakt::WidDocExit() {
    const ui::ReentryGuard running(inKindExit_);
    if (running.Again() || !TakeDocumentKind(*this, WidDoc, VidDL, Reply(),
                                             {.UnknownText = "Не е намерен въведения вид документ!",
                                              .ClearsDeal = true}))
        return;
    const int k = core::StrToInt(common::TrimmedText(WidDoc));
    if (k == 2 || k == 3 || k == 5 || k == 6) {
        if (!common::ReadBoolSetting(1, 703, 789, 3039)) {
            Discount = 0;
            DiscountFlg = false;
        }
        return;
    }
    if (Visible())
        ENDoc.SetFocus();
}

void TFAFakt::WidDocDblClick() {
    PickDocumentKind(*this, WidDoc, VidDL, Reply(), [this] { WidDocExit(); });
}

void TFAFakt::WidDocKeyUp(int& key) {
    if (TakeF10(key))
        WidDocDblClick();
}

// ---- Direction and posting -----------------------------------------------------------------

void TFAFakt::NaprExit() {
    const ui::ReentryGuard running(inDirectionExit_);
    if (running.Again())
        return;
    const auto d =
        ReadTypedDirection(Napr, NaprL, "Не е намерено счетоводно направление!", Reply());
    if (!d)
        return;
    GSmetka = d->Account;
    GVari = d->Scheme;
    ResolveSalesPosting();
    if (!common::TrimmedText(edID).empty() && btnnew.Enabled() && Visible())
        btnnew.SetFocus();
}

void TFAFakt::ResolveSalesPosting() {
    TakeDirectionPosting(*this, GSmetka, GVari);
}

void TFAFakt::NaprDblClick() {
    if (PickDirection(Napr, NaprL, {6, 67, 671, "Направления продажби", 320}))
        LeaveChosenDirection(btnnew.Enabled() && Visible(), btnnew, [this] { NaprExit(); });
}

void TFAFakt::NaprKeyUp(int& key) {
    if (TakeF10(key))
        NaprDblClick();
}

// ---- Lines ---------------------------------------------------------------------------------

InvoiceLineKinds TFAFakt::LineKinds() {
    InvoiceLineKinds k;
    k.AddGoods = [this](int kind) {
        std::string warehouse;
        AddSalesGoodsLines(*this, {.Kind = kind, .DocType = kDocType}, warehouse);
    };
    k.CorrectGoods = [this](int kind) { return CorrectSalesGoodsLine(*this, kind, kDocType, 22); };
    k.FixedAssetDocType = kDocType;
    k.AddByProtocol = [this] {
        if (core::Trim(common::GetNastr(1, 971, 9711, 10)) == "True") {
            std::string consignee = ConsigneeAnalytic(*this);
            AddSalesGoodsLines(
                *this, {.Kind = 900, .DocType = kDocType, .Next = NextWarehouse::Same}, consignee);
        } else {
            while (documents::EditConsignmentProtocolLine(ConsigneeLine(*this, kDocType))) {
            }
        }
    };
    k.ConsignmentDocType = kDocType;
    return k;
}

void TFAFakt::btnnewClick() {
    TFmCust_M::btnnewClick();
    if (!TempCDS)
        return;
    common::CurrentPostingContext().NewDocValue = common::TrimmedText(ENDoc);
    RunLineMenu(*this, LineKinds());
}

void TFAFakt::EdBtnClick() {
    CorrectCurrentLine(*this, LineKinds());
}

void TFAFakt::delBtnClick() {
    DeleteCurrentLine(*this, [this](const std::string& text) { ReportOrCollect(text); });
}

void TFAFakt::Button1Click() {
    Close();
}

bool TFAFakt::ConfirmDrop() {
    return ConfirmInvoiceDrop();
}

// ---- Commands ------------------------------------------------------------------------------

void TFAFakt::btnStornoClick() {
    ReverseDocumentOfType(kDocType);
}

void TFAFakt::IzvlBitBtnClick() {
    ExtractDocumentOfType(kDocType);
}

void RegisterSecondInvoiceWindow() {
    RegisterWindowForm<TFAFakt>("TFAFakt");
}

} // namespace sales
