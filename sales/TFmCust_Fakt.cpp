// The direction-based invoice and proforma window.
#include "sales/TFmCust_Fakt.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/Hooks.h"
#include "common/KartLookup.h"
#include "common/LineKindMenu.h"
#include "common/Settings.h"
#include "common/TFmInfoFirma.h"
#include "common/Tokens.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/RoundingSpread.h"
#include "documents/StornoDocument.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TFSvobText.h"
#include "documents/TFmStoki_DA.h"
#include "documents/TFmUslug.h"
#include "documents/TFmtext.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "sales/DirectionInvoiceParts.h"
#include "sales/DirectionPosting.h"
#include "sales/DirectionRecordSet.h"
#include "sales/DocumentSend.h"
#include "sales/InvoiceCounters.h"
#include "sales/InvoiceDirection.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceLineEntry.h"
#include "sales/InvoiceWindowCommands.h"
#include "sales/SaleSaveSteps.h"
#include "sales/TradeHooks.h"

namespace sales {

// File-local helpers, named apart from the other sources of the unity batch.
namespace direction_invoice_window {
namespace {

constexpr const char* kCaption = "PELVA '98";
constexpr int kInvoice = 727;
constexpr int kProforma = 728;
constexpr int kConsignedGoods = 9712;

void Box(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

} // namespace
} // namespace direction_invoice_window

using namespace direction_invoice_window;

TFmCust_Fakt::TFmCust_Fakt(ui::Component* owner) : documents::TFmCust_M(owner, "FmCust_Fakt") {
    BuildControls();
    Timer1.OnTimer = [this](ui::Component&) { Timer1Timer(); };
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
    BindKindAndDirection(*this);
    EdBtn.OnClick = [this](ui::Component&) { EdBtnClick(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BtnFreeTxt.OnClick = [this](ui::Component&) { BtnFreeTxtClick(); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &ENDoc, &edValuta, &Sdel, &btnnew, &EdBtn, &NachPl, &edprice, &WidDoc, &Napr, &delBtn})
        c->OnEnter = [this](ui::Component& s) { globalenter(&s); };
}

TFmCust_Fakt::~TFmCust_Fakt() = default;

void TFmCust_Fakt::BuildControls() {
    SetBounds(3, 10, 790, 620);
    LayOutKindAndDirection(WidDocCap, WidDoc, VidDL, NaprCap, Napr, NaprL);
    BitBtn1.SetCaption("Извличане");
    BitBtn1.SetBounds(4, 540, 100, 27);
    BtnFreeTxt.SetCaption("Своб. текст");
    BtnFreeTxt.SetBounds(110, 540, 100, 27);
    BtnFreeTxt.SetVisible(false);
    Panel1.SetBounds(0, 574, 790, 24);
    SpeedButton3.SetCaption("За доставчика");
    SpeedButton3.SetBounds(2, 1, 110, 22);
    TopLabel.SetBounds(125, 4, 400, 16);
    SetHeaderEntryOrder(*this, WidDoc, Napr);
}

// ---- Creation and life ---------------------------------------------------------------------

void TFmCust_Fakt::FormCreate() {
    TFmCust_M::FormCreate();
    SetBounds(3, 10, Width(), Height());
    num = "727";
    SvobText.clear();
    NEkrDoc = 727;
    Prot_Fl = false;
    const auto& session = common::CurrentSession();
    Dost_bank = session.FirmText("f_banka");
    Dost_bankA = session.FirmText("f_bkodsm");
    Dost_Mol = session.FirmText("fboss_text");
    TopLabel.SetCaption(session.FirmText("f_text"));
    fl501 = false;
    Timer1.SetInterval(1000);
    Timer1.SetEnabled(true);
}

void TFmCust_Fakt::FormShow() {
    TFmCust_M::FormShow();
    // The feature's Tag is set once the window is built: the proforma's own number and button.
    num = Tag() == kProforma ? "728" : "727";
    NEkrDoc = Tag() == kProforma ? kProforma : kInvoice;
    BtnFreeTxt.SetVisible(Tag() == kProforma);
}

void TFmCust_Fakt::FormClose(ui::CloseAction& action) {
    TFmCust_M::FormClose(action);
    Timer1.SetEnabled(false);
}

void TFmCust_Fakt::Timer1Timer() {
    Timer1.SetInterval(90);
    ScrollTitle(TopLabel, topLeft_, true);
}

void TFmCust_Fakt::SpeedButton3Click() {
    TakeSupplierBankDetails(*this);
}

std::string TFmCust_Fakt::CounterTable() const {
    return Tag() == kProforma ? "NumFakt_Proformi" : "NumFakt_Prod";
}

std::string TFmCust_Fakt::NumberTable() const {
    return Tag() == kProforma ? "F_Proformi" : "F_Prod";
}

int TFmCust_Fakt::MenuGroup() const {
    return Tag() == kConsignedGoods ? 971 : 703;
}

int TFmCust_Fakt::LineDocType() const {
    return Tag() == kProforma ? kProforma : kInvoice;
}

// ---- Entry order ---------------------------------------------------------------------------

void TFmCust_Fakt::globalenter(ui::Component* Sender) {
    StopFL = false;
    if (SilentMode || Sender == nullptr)
        return;
    StopAtFirstMissingEntry(
        *this, Sender->Tag(), 106, true,
        [this] {
            return HeaderEntrySteps(*this, WidDoc, Napr,
                                    {.KindText = "Липсва вид документ!",
                                     .DirectionText = "Липсва  счетоводно направление!"});
        },
        FocusingStop(*this, Box));
}

// ---- Header fields -------------------------------------------------------------------------

void TFmCust_Fakt::SdelExit() {
    TFmCust_M::SdelExit();
    if (!common::TrimmedText(Sdel).empty())
        SetDealCurrency(*this, true);
    if (Tag() == kProforma) {
        edValuta.SetEnabled(true);
        LVal.SetEnabled(true);
    }
}

void TFmCust_Fakt::edIDExit(ui::Component* Sender) {
    TFmCust_M::edIDExit(Sender);
    if (LineCount() == 0)
        Prot_Fl = false;
    else if (Prot_Fl)
        Box("Внимание: Въвели сте редове от фактурата, а променяте клиента ?!?");
}

void TFmCust_Fakt::ENDocExit() {
    const ui::ReentryGuard running(inNumberExit_);
    if (running.Again() || common::TrimmedText(ENDoc).empty())
        return;
    const CheckReply reply{Box, [](ui::Control& c) { c.SetFocus(); }};
    if (Tag() == kProforma)
        NumberIsFree(ENDoc, NumberTable(), "Съществуващ номер проформа-фактура!", reply, true);
    else
        TakeTypedInvoiceNumber(ENDoc, "Съществуващ номер фактура за продажба!", reply, true);
}

// ---- Document kind -------------------------------------------------------------------------

void TFmCust_Fakt::WidDocExit() {
    const ui::ReentryGuard running(inKindExit_);
    if (running.Again() ||
        !TakeDocumentKind(*this, WidDoc, VidDL, {Box, [](ui::Control& c) { c.SetFocus(); }},
                          {.SayUnknown = ui::ShowPlainMessage}))
        return;
    if (Visible())
        ENDoc.SetFocus();
}

void TFmCust_Fakt::WidDocDblClick() {
    PickDocumentKind(
        *this, WidDoc, VidDL, {Box, [](ui::Control& c) { c.SetFocus(); }}, [this] { WidDocExit(); },
        {.OfDeal = false, .Columns = "Означение#70@Наименование#500", .NoChoiceEmpties = true});
}

void TFmCust_Fakt::WidDocKeyUp(int& key) {
    if (TakeF10(key))
        WidDocDblClick();
}

// ---- Direction and posting -----------------------------------------------------------------

void TFmCust_Fakt::NaprExit() {
    const ui::ReentryGuard running(inDirectionExit_);
    if (running.Again())
        return;
    const auto d = ReadTypedDirection(Napr, NaprL, "Липсва  счетоводно направление!",
                                      {Box, [](ui::Control& c) { c.SetFocus(); }});
    if (!d)
        return;
    naprCode_ = common::TrimmedText(Napr);
    naprSmetka_ = core::Trim(d->Account);
    naprVari_ = core::Trim(d->Scheme);
    PreparePosting();
    if (btnnew.Enabled() && Visible())
        btnnew.SetFocus();
}

void TFmCust_Fakt::PreparePosting() {
    TakeDirectionPosting(*this, naprSmetka_, naprVari_);
}

void TFmCust_Fakt::NaprDblClick() {
    if (PickDirection(Napr, NaprL,
                      {.Group = 6,
                       .Menu = 67,
                       .Feature = 673,
                       .Title = "Направления на продажбите",
                       .Width = 320,
                       .NoChoiceEmpties = true}))
        LeaveChosenDirection(btnnew.Enabled() && Visible(), btnnew, [this] { NaprExit(); });
}

void TFmCust_Fakt::NaprKeyUp(int& key) {
    if (TakeF10(key))
        NaprDblClick();
}

// ---- Lines ---------------------------------------------------------------------------------

void TFmCust_Fakt::AddProtocolLines() {
    try {
        const core::DateTime date = DateOrToday(SchDate);
        if (!Prot_Fl) {
            const auto& fill = common::RequireHook(GetTradeHooks().FillConsignedGoodsTable,
                                                   "справката за стоки на консигнация");
            const auto parts = core::DecodeDate(date);
            fill(parts.year, parts.month, common::TrimmedText(edID), "", "");
            Prot_Fl = true;
            // An empty working copy of what this document takes from the protocols.
            std::unique_ptr<data::Table> taken;
            common::CreateTempTable(taken, "TempProt_Del", "ForValProt", false);
            if (taken)
                taken->Close();
        }
        const auto& choose = common::RequireHook(GetTradeHooks().ChooseConsignedGoodsForInvoice,
                                                 "изборът на стоки от протоколи");
        std::optional<core::DateTime> docDate;
        if (!BlankDate(MaskEditd))
            docDate = core::TryStrToDate(common::TrimmedText(MaskEditd));
        if (choose(Tag(), common::TrimmedText(edNm), *TempCDS, true, Fl_DDS,
                   docDate.value_or(date)))
            CalcSum(false);
    } catch (const std::exception& e) {
        Box(e.what());
    }
}

InvoiceLineKinds TFmCust_Fakt::LineKinds(std::string& warehouse) {
    const bool protocol = Tag() == kConsignedGoods;
    InvoiceLineKinds k;
    k.Goods = !protocol;
    k.ByProtocol = protocol;
    k.ProtocolCaption = "По протокол";
    k.AddGoods = [this, &warehouse](int kind) {
        AddSalesGoodsLines(*this, {.Kind = kind, .DocType = LineDocType()}, warehouse);
    };
    k.CorrectGoods = [this](int kind) {
        return CorrectSalesGoodsLine(*this, kind, LineDocType(), 22);
    };
    k.FixedAssetDocType = LineDocType();
    if (protocol)
        k.AddByProtocol = [this] {
            if (common::ReadBoolSetting(1, 971, 9711, 10)) {
                std::string consignee = ConsigneeAnalytic(*this);
                AddSalesGoodsLines(
                    *this, {.Kind = 900, .DocType = 788, .Next = NextWarehouse::Same}, consignee);
            } else {
                AddProtocolLines();
            }
        };
    k.ServicesForCustomer = true;
    return k;
}

void TFmCust_Fakt::btnnewClick() {
    TFmCust_M::btnnewClick();
    if (!TempCDS)
        return;
    const int tag = Tag();
    if (tag != kInvoice && tag != kProforma && tag != kConsignedGoods) {
        Box("Невалиден номер Екранен документ");
        return;
    }
    // The warehouse of the last goods line stays the default for the whole menu.
    std::string warehouse;
    RunLineMenu(*this, LineKinds(warehouse));
}

void TFmCust_Fakt::EdBtnClick() {
    // Lines of the protocol list (900 and the chooser's) are not corrected here.
    std::string warehouse;
    CorrectCurrentLine(*this, LineKinds(warehouse));
}

void TFmCust_Fakt::BtnFreeTxtClick() {
    auto d = ui::MakeForm<documents::TFSvobText>();
    d->Memo1.SetText(SvobText);
    if (d->ShowModal() == ui::mrOk)
        SvobText = d->Memo1.Text();
}

// ---- Save ----------------------------------------------------------------------------------

void TFmCust_Fakt::OkBtnClick() {
    try {
        Save();
    } catch (const std::exception& e) {
        // A failing server call: nothing was stored, the window keeps its data.
        ui::ShowMessageDialog(e.what(), ui::mtError, kCaption, {ui::mbOK});
    }
}

bool TFmCust_Fakt::Save() {
    auto& s = common::CurrentSession();
    if (common::TrimmedText(Napr).empty()) {
        Box("Не е зададено счетоводно направление!");
        Napr.SetFocus();
        return false;
    }
    // A direction typed but never left is read now, so that the posting is the one shown.
    if (common::TrimmedText(Napr) != naprCode_) {
        NaprExit();
        if (common::TrimmedText(Napr) != naprCode_)
            return false;
    }
    if (LineCount() == 0) {
        Box("Няма въведени продажби!");
        if (btnnew.Enabled())
            btnnew.SetFocus();
        return false;
    }
    if (common::TrimmedText(ENDoc).empty()) {
        std::int64_t n = 0;
        const auto number =
            DrawDocumentNumber(CounterTable(), NumberTable(), "", 0, false, "", "", &n);
        if (!number)
            return false;
        ShownNumber.Hold(CounterTable(), n);
        ENDoc.SetText(*number);
        // The posting's level 2 is the number.
        PreparePosting();
    }

    // The rows are built from a copy of the lines, so that a refused save leaves them as they
    // were.
    data::MemTable lines;
    lines.CloneFrom(*TempCDS);
    DirectionRecordInput in;
    const SaveTotals totals = TotalsForSave(*this, lines, {s.AmountMask, false, false});
    in.Sum = totals.Sum;
    in.DDS = totals.DDS;
    in.SumDDS = totals.SumDDS;
    auto& h = in.Header;
    h.SetSchDate(SchDate.Text()).SetSdel(Sdel.Text()).SetWidDoc(WidDoc.Text());
    h.SetENDoc(ENDoc.Text()).SetDocDate(MaskEditd.Text()).SetNachPl(NachPl.Text());
    h.SetValuta(edValuta.Text());
    const double rate = core::ParseAmount(common::TrimmedText(LVal));
    h.SetRate(rate == core::kNotANumber || !std::isfinite(rate) ? 0 : rate);
    h.SetPriceList(edprice.Text());
    h.SetGSmetkaPath({GSmetka, {GAn1, GAn2, GAn3, GAn4, GAn5}}).SetGVari(GVari);
    h.SetCustId(edID.Text()).SetCustName(edNm.Text()).SetCustCity(edCity.Text());
    h.SetCustAddr(edAddr.Text()).SetCustPhone(edPhon.Text()).SetCustBank(edBank.Text());
    h.SetCustBankAccount(edBankS.Text()).SetCustMol(edMOL.Text()).SetCustReceiver(edpolu.Text());
    h.SetCustVatNo(edDanN.Text()).SetCustBulstat(edBULStat.Text());
    h.SetDostBank(Dost_bank).SetDostBankAccount(Dost_bankA).SetDostMol(Dost_Mol);
    h.SetDueDate(SrokPL.Text()).SetPoluAddr(edpoluAddr.Text()).SetPoluPass(edpoluPass.Text());
    h.SetPoluEGN(edPoluEGN.Text()).SetSvobText(SvobText);
    in.Period = std::to_string(Period);
    SetPostingPaths(*this, in);

    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!BuildDocumentRecords(records, stream, [&](data::MemTable& set) {
            return BuildDirectionRecords(in, lines, set);
        }))
        return false;
    std::int64_t sar1 = 0, sar2 = 0;
    const int type = Tag();
    if (!SendDocumentRecords(records, *stream, type, sar1, sar2))
        return false;
    ShownNumber.Stored();
    const core::DateTime date = DateOrToday(SchDate);
    const int group = MenuGroup();
    CloseAfterSave();
    documents::AfterDocumentSaved(true, "", "", date, type, sar1, sar2, "");
    ReopenDocumentWindow(group, type);
    return true;
}

// ---- Commands ------------------------------------------------------------------------------

void TFmCust_Fakt::btnStornoClick() {
    ReverseDocumentOfType(Tag());
}

void TFmCust_Fakt::BitBtn1Click() {
    ExtractDocumentOfType(Tag());
}

void RegisterDirectionInvoiceWindow() {
    RegisterWindowForm<TFmCust_Fakt>("TFmCust_Fakt");
}

} // namespace sales
