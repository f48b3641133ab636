// The invoice window of feature 9721.
#include "sales/TFmCust_FaktPlus.h"

#include <cmath>
#include <exception>
#include <initializer_list>
#include <memory>
#include <utility>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/LineKindMenu.h"
#include "common/Settings.h"
#include "common/TFmInfoFirma.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentProcedures.h"
#include "documents/RoundingSpread.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TFmStoki_9721.h"
#include "documents/TFmUslug.h"
#include "documents/TFmtext.h"
#include "features/FeatureRegistry.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "sales/DirectionInvoiceParts.h"
#include "sales/InvoiceCounters.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceLineEntry.h"
#include "sales/InvoiceWindowCommands.h"
#include "sales/SaleSaveSteps.h"
#include "sales/posting/Invoice729And9721Posting.h"
#include "sales/posting/Invoice9721RowViews.h"

namespace sales {

namespace invoice_9721_window {
namespace {

namespace dp = direction_parts;
namespace nr = invoice_9721_rows;

constexpr const char* kCaption = "PELVA '98";
constexpr int kMenuGroup = 972;
// One number serves here as feature, screen document and document type for reversal; kMenuGroup
// goes to the store alone.
constexpr int kFeature = 9721;

} // namespace
} // namespace invoice_9721_window

using namespace invoice_9721_window;

TFmCust_FaktPlus::TFmCust_FaktPlus(ui::Component* owner)
    : KindDirectionWindow(owner, "FmCust_FaktPlus") {
    BuildControls();
    BindKindAndDirection(*this);
    // The fields are handed to quiet_ after BindKindAndDirection has run. OkBtn has no entry
    // check, so OkBtnClick tests for itself that there are lines.
    quiet_.QuietExits({&WidDoc, &Napr, &ENDoc});
    EdBtn.OnClick = [this](ui::Component&) { EdBtnClick(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    // The customer's detail fields are checked on entry as well, so globalenter also runs while
    // the header's first part is being filled in.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &edID,   &edNm,      &edCity,  &edAddr,    &edDanN,  &edPoluEGN,  &edMOL,
             &edBank, &edBankS,   &edpolu,  &edBULStat, &edPhon,  &edpoluPass, &edpoluAddr,
             &ENDoc,  &MaskEditd, &SrokPL,  &edValuta,  &SchDate, &Sdel,       &btnnew,
             &EdBtn,  &NachPl,    &edprice, &WidDoc,    &Napr,    &LVal,       &delBtn})
        c->OnEnter = quiet_.Unless([this](ui::Component& s) { globalenter(&s); });
}

TFmCust_FaktPlus::~TFmCust_FaktPlus() = default;

void TFmCust_FaktPlus::BuildControls() {
    SetBounds(3, 10, 790, 640);
    LayOutKindAndDirection(WidDocCap, WidDoc, VidDL, NaprCap, Napr, NaprL);
    AvansCh.SetCaption("Авансова фактура");
    AvansCh.SetBounds(500, 210, 160, 20);
    // Hidden until FormShow reads the setting that decides whether advance invoices are offered.
    AvansCh.SetVisible(false);
    Panel1.SetBounds(0, 590, 790, 30);
    TopLabel.SetBounds(125, 3, 400, 16);
    SpeedButton3.SetCaption("За доставчика");
    SpeedButton3.SetBounds(4, 2, 120, 25);

    // These ten customer details share one place, after the address (104) and before the date
    // (106), so none of them ranks before another.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&edMOL, &edBank, &edBankS, &edpolu,
                                                              &edBULStat, &edPhon, &edpoluPass,
                                                              &edpoluAddr, &edDanN, &edPoluEGN})
        c->SetTag(105);
    // The tag is the control's place in the entry order used by globalenter. The line buttons
    // share 116, the same number as DirectionFrom there, so change the two together. The four
    // controls with 0 stand outside the numbered chain.
    const std::pair<ui::Control*, int> tags[] = {
        {&edID, 101},   {&edNm, 102},   {&edCity, 103}, {&edAddr, 104},    {&SchDate, 106},
        {&Sdel, 107},   {&WidDoc, 108}, {&ENDoc, 109},  {&MaskEditd, 110}, {&SrokPL, 112},
        {&Napr, 114},   {&btnnew, 116}, {&EdBtn, 116},  {&delBtn, 116},    {&SearchBtn, 116},
        {&edValuta, 0}, {&edprice, 0},  {&NachPl, 0},   {&LVal, 0}};
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
    // Counted from 0 in list order: SchDate gets 0, Napr 10, AvansCh 11 and btnnew 12. A hidden
    // control keeps its place in the count, so showing AvansCh later needs no renumbering.
    int order = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &SchDate, &Sdel, &WidDoc, &ENDoc, &MaskEditd, &SrokPL, &edValuta, &LVal, &NachPl,
             &edprice, &Napr, &AvansCh, &btnnew, &EdBtn, &delBtn})
        c->SetTabOrder(order++);
}

// ---- Creation and life ---------------------------------------------------------------------

void TFmCust_FaktPlus::FormCreate() {
    TFmCust_M::FormCreate();
    SetBounds(3, 10, Width(), Height());
    // Assigned after the base FormCreate, and repeated after the base FormShow, so the base steps
    // cannot leave another number behind.
    NEkrDoc = kFeature;
    TakeFirmHeader();
    Timer1.SetEnabled(true);
}

void TFmCust_FaktPlus::FormShow() {
    TFmCust_M::FormShow();
    NEkrDoc = kFeature;
    LoadLastChoices();
    // Read on each showing, so a changed setting takes effect when the window is next shown. The
    // visibility matters for the save too: OkBtnClick ignores the box while it is hidden.
    AvansCh.SetVisible(common::ReadBoolSetting(4, 972, 1, 1));
}

void TFmCust_FaktPlus::FormClose(ui::CloseAction& action) {
    KindDirectionWindow::FormClose(action);
    // The choices are kept on closing, whether or not an invoice was stored.
    SaveLastChoices();
}

void TFmCust_FaktPlus::Button1Click() {
    TFmCust_M::Button1Click();
}

void TFmCust_FaktPlus::LoadLastChoices() {
    // Loading and saving share this condition, so a window that does not restore the last choices
    // does not overwrite them either.
    if (!Full)
        return;
    WidDoc.SetText(common::ReadRegSetting("VDoc", kRegistryKey));
    Napr.SetText(common::ReadRegSetting("Napr", kRegistryKey));
    // The restored kind is put through the same check as a typed one. The direction is restored as
    // text alone: its posting is not resolved here but by NaprExit or PreparePosting.
    if (Auto)
        WidDocExit();
}

void TFmCust_FaktPlus::SaveLastChoices() {
    // Must stay the same condition as in LoadLastChoices, and the two value names must match the
    // ones read there.
    if (!Full)
        return;
    common::WriteRegSetting("VDoc", common::TrimmedText(WidDoc), kRegistryKey);
    common::WriteRegSetting("Napr", common::TrimmedText(Napr), kRegistryKey);
}

// ---- Entry order ---------------------------------------------------------------------------

void TFmCust_FaktPlus::globalenter(ui::Component* Sender) {
    // Lowered before the checks, so the flag tells about this entry and not an earlier one.
    StopFL = false;
    if (Sender == nullptr)
        return;
    // The payment way is checked with the currency, the direction from the line buttons on.
    const HeaderEntryRules rules{.DealText = "Липсва вид сделка!",
                                 .KindText = "Липсва вид документ!",
                                 .DirectionText = "Липсва  счетоводно направление!",
                                 .PaymentFrom = 114,
                                 .DirectionFrom = 116};
    // A step is demanded from its number on. Entering Napr (114) already asks for the payment way,
    // but the direction is asked for from 116, so the user can reach the empty direction field.
    // The steps lambda refers to the local rules and must not be kept after this call.
    StopAtFirstMissingEntry(
        *this, Sender->Tag(), 104, true,
        [this, &rules] { return HeaderEntrySteps(*this, WidDoc, Napr, rules); },
        [this](ui::Control& c, const std::string& text, bool) { StopEntryAt(c, text); });
}

// ---- Header fields -------------------------------------------------------------------------

void TFmCust_FaktPlus::SdelExit() {
    // The base exit runs before the currency is set, so SetDealCurrency sees the deal type as the
    // base handler left it.
    TFmCust_M::SdelExit();
    SetDealCurrency(*this, false);
}

void TFmCust_FaktPlus::ENDocExit() {
    // An empty number is allowed here: OkBtnClick draws one when the invoice is saved.
    if (common::TrimmedText(ENDoc).empty())
        return;
    // The check gets its way of showing a text and of moving the cursor from this window, so a
    // refusal uses this window's caption and its quiet focus move.
    TakeTypedInvoiceNumber(ENDoc, "Съществуващ номер Фактура за продажба!",
                           {[](const std::string& text) {
                                ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
                            },
                            [this](ui::Control& c) { quiet_.Move(c); }},
                           true);
}

void TFmCust_FaktPlus::WidDocExit() {
    // The result is not needed, because the cursor is not sent on from here. That also lets
    // LoadLastChoices call this exit for a restored kind.
    TakeDocumentKind(*this, WidDoc, VidDL, PlainReply(quiet_));
}

void TFmCust_FaktPlus::NaprExit() {
    // A refused direction leaves the earlier posting in place.
    if (TakeDirection(*this, Napr, NaprL, PlainReply(quiet_)))
        PreparePosting();
}

void TFmCust_FaktPlus::PreparePosting() {
    // Called when a direction is accepted and again once a number has been drawn, so the posting
    // can take in a number that did not exist the first time.
    dp::ResolveDirectionPosting(*this);
}

void TFmCust_FaktPlus::NaprDblClick() {
    // A choice from the menu goes through NaprExit like typed text, so it is checked and its
    // posting resolved.
    if (PickDirection(
            Napr, NaprL,
            {.Group = 999, .Menu = 999, .Feature = 999, .Width = 320, .NoChoiceEmpties = true}))
        NaprExit();
}

void TFmCust_FaktPlus::NaprKeyUp(int& key) {
    if (key == ui::VK_F10)
        NaprDblClick();
}

// ---- Lines ---------------------------------------------------------------------------------

documents::GoodsLine9721Request TFmCust_FaktPlus::GoodsLine(int kind) {
    // The request is built from the fields as they are at the moment of the call. The price mode
    // becomes 1 just for a negative Discount with the flag set: -5 gives 1, while 0 or 5 gives 0.
    documents::GoodsLine9721Request r;
    r.PriceList = common::TrimmedText(edprice);
    r.Currency = common::TrimmedText(edValuta);
    r.Vat = Fl_DDS;
    r.Date = DateOrToday(SchDate);
    // The customer's own discount percent lowers the list price.
    r.PriceMode = DiscountFlg && Discount < 0 ? 1 : 0;
    // The kind's own line kind: a corrected line keeps its kind and its account.
    r.Sign = nr::SignOfGoodsKind(kind);
    // A plain pointer to the window's own table. The window keeps ownership, so the request must
    // be used while TempCDS exists and not be stored.
    r.Lines = TempCDS.get();
    r.Customer = common::TrimmedText(edID);
    r.Kind = kind;
    return r;
}

InvoiceLineKinds TFmCust_FaktPlus::LineKinds() {
    InvoiceLineKinds k;
    k.ByProtocol = false;
    k.AddGoods = [this](int kind) {
        // Each true result opens the dialog for a further line, and false ends the adding. The
        // body is empty because the dialog does the work; GoodsLine runs again each round, so the
        // request is never left over from the previous line.
        while (documents::EditGoodsLine9721(GoodsLine(kind))) {
        }
    };
    k.CorrectGoods = [this](int kind) {
        documents::GoodsLine9721Request r = GoodsLine(kind);
        // The one difference from adding: the request is otherwise the same, but the dialog is
        // told not to append a line.
        r.Append = false;
        return documents::EditGoodsLine9721(r);
    };
    // These signs must be ones that RowKindOfSign recognises, since FillRecords picks the row
    // writer by them.
    k.ServiceSign = nr::kSignService;
    k.TextSign = nr::kSignText;
    // Any other code reopens the menu.
    k.OtherKindCloses = false;
    return k;
}

void TFmCust_FaktPlus::btnnewClick() {
    TFmCust_M::btnnewClick();
    // Without a line table from the base handler there is nothing for the menu to fill.
    if (!TempCDS)
        return;
    // No number is drawn after the menu; that waits until the invoice is saved, so entering lines
    // and closing the window uses none.
    RunLineMenu(*this, LineKinds());
}

void TFmCust_FaktPlus::EdBtnClick() {
    CorrectCurrentLine(*this, LineKinds());
}

// ---- Save ----------------------------------------------------------------------------------

namespace invoice_9721_window {
namespace {

// The account of parameter 40 (the first part of its path) for an advance invoice, else "_".
std::string AdvanceMarker(bool advanceInvoice) {
    if (!advanceInvoice)
        return nr::kNoAdvance;
    std::string account;
    ledger::GetParamAccount(40, false, account);
    account = core::Trim(account);
    // A blank account counts as none. An advance invoice for which parameter 40 gives no account
    // therefore carries the same marker as an ordinary invoice.
    return account.empty() ? std::string(nr::kNoAdvance) : account;
}

using Totals = SaveTotals;

// The rows of the invoice: the header, one row per line, the VAT-ledger row.
void FillRecords(TFmCust_FaktPlus& f, data::MemTable& lines, data::DataSet& records,
                 const Totals& t, const std::string& advance) {
    // The header is row 1, the lines follow and the VAT ledger comes last, so two lines give rows
    // 1 to 4. The number grows when a row is really added; a line of an unknown kind uses none.
    std::int64_t no = 1;
    auto add = [&records, &no](const data::RowWriter& row) {
        records.AppendRecord({data::Value(no), data::Value(row.TipRec()), data::Value(row.Sud())});
        ++no;
    };
    // The first text describes the header, the last one goes to the VAT ledger. Free-text lines
    // count for both.
    std::string first, last;
    lines.First();
    if (!lines.Eof())
        first = dp::LineText(lines, "Text");
    nr::HeaderWriter header;
    dp::FillHeader(f, f.WidDoc.Text(), header);
    // The same totals go to the header as numbers and to the VAT ledger as text, so the two rows
    // agree.
    header.SetSum(t.Sum.ToDouble()).SetDDS(t.DDS.ToDouble()).SetSumDDS(t.SumDDS.ToDouble());
    header.SetDescription("Продажба - " + first);
    header.SetIbanFormat(common::CurrentSession().Nastr_4_802_880_815 ? "1" : "0");
    header.SetAdvance(advance);
    add(header);
    // Taken once, for the goods rows that repeat the customer and the invoice number. The number
    // must already be on the window, which OkBtnClick sees to before calling.
    const std::string client = f.edID.Text(), number = f.ENDoc.Text();
    for (lines.First(); !lines.Eof(); lines.Next()) {
        last = dp::LineText(lines, "Text");
        const int sign = lines.FieldByName("Sign").AsInteger();
        // The line's place within the invoice: the header has taken number 1, so the first line
        // sees no = 2 and gets "1", and a third gets "3". It must be worked out before add moves
        // the counter.
        const std::string ordinal = std::to_string(no - 1);
        // Different signs can fall under one row kind. Goods share a writer, while the sign itself
        // still chooses the account parameter below.
        switch (nr::RowKindOfSign(sign)) {
        case nr::kGoods: {
            nr::GoodsWriter r;
            r.SetSkld(dp::LineText(lines, "Skld")).SetMat_Usl(dp::LineText(lines, "Mat_Usl"));
            r.SetNoPart(dp::LineText(lines, "NoPart")).SetMrka1(dp::LineText(lines, "mrka1"));
            r.SetMrka2(dp::LineText(lines, "mrka2"));
            r.SetKol1Text(dp::LineNumber(lines, "Kol1")).SetKol2Text(dp::LineNumber(lines, "Kol2"));
            r.SetEdCenaText(dp::LineNumber(lines, "EdCena"));
            r.SetSumaText(dp::LineNumber(lines, "Suma")).SetDDSText(dp::LineNumber(lines, "DDS"));
            std::string account;
            // The account comes from the parameter belonging to the line's sign and not from an
            // account stored in the line.
            documents::GetParamAccountLocal(nr::ParamAccountOfSign(sign), account);
            r.SetSmetka(account).SetCustId(client).SetENDoc(number);
            // What the invoice leaves to issue is kept by client, invoice and article: a line
            // the goods dialog wrote carries no third level of its own.
            const std::string an3 = dp::LineText(lines, "An3");
            r.SetAn3(an3.empty() ? dp::LineText(lines, "Mat_Usl") : an3);
            r.SetZero15("0").SetZero16("0");
            r.SetMSmetka(dp::LineText(lines, "MSmetka"));
            r.SetSmetka_PrPath({dp::LineText(lines, "Smetka_Pr"),
                                {dp::LineText(lines, "An1_Pr"), dp::LineText(lines, "An2_Pr"),
                                 dp::LineText(lines, "An3_Pr"), dp::LineText(lines, "An4_Pr"),
                                 dp::LineText(lines, "An5_Pr")}});
            r.SetMSmetka_Pr(dp::LineText(lines, "MSmetka_Pr"));
            r.SetCenaSchText(dp::LineText(lines, "CenaSch")).SetOrdinal(ordinal);
            // The goods rows carry the same advance marker as the header, so the posting of a row
            // does not have to look it up there.
            r.SetAdvance(advance);
            add(r);
            break;
        }
        case nr::kService: {
            nr::ServiceWriter r;
            dp::FillServiceStart(lines, r);
            r.SetOrdinal(ordinal);
            add(r);
            break;
        }
        case nr::kText: {
            add(nr::TextWriter().SetText(dp::LineText(lines, "Text")).SetOrdinal(ordinal));
            break;
        }
        default:
            break; // the window's dialogs write no other kind
        }
    }
    // Comes after the loop because it takes the text of the last line.
    nr::VatLedgerWriter vat;
    dp::FillVatLedger(f, f.WidDoc.Text(), last, core::DotFloatToStr(t.Sum),
                      core::DotFloatToStr(t.DDS), core::DotFloatToStr(t.SumDDS), vat);
    add(vat);
}

} // namespace
} // namespace invoice_9721_window

void TFmCust_FaktPlus::OkBtnClick() {
    // Refused before a number is drawn, so an invoice without lines uses up none.
    if (LineCount() == 0) {
        ui::ShowPlainMessage("Липсват въведени редове!");
        return;
    }
    try {
        // A typed number is kept, and its posting is the one resolved earlier. A drawn number is
        // followed by PreparePosting, before the rows are built from the window. If drawing fails,
        // the save ends here.
        if (common::TrimmedText(ENDoc).empty()) {
            if (!DrawInvoiceNumber())
                return;
            PreparePosting();
        }
        // The rows are built from a copy: a refused save leaves the lines as they were.
        data::MemTable lines;
        lines.CloneFrom(*TempCDS);
        // The totals are taken from the same copy FillRecords walks, so the header's sums and the
        // line rows speak of the same lines.
        const SaveTotals t =
            TotalsForSave(*this, lines, {common::CurrentSession().AmountMask, false, false});
        // A box that is hidden but still checked does not count: the invoice is an advance one
        // just when the user can see the mark.
        const std::string advance = AdvanceMarker(AvansCh.Visible() && AvansCh.Checked());
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return;
        try {
            // An error while building the rows is shown and ends the save here, before anything is
            // sent to be stored.
            FillRecords(*this, lines, *records, t, advance);
        } catch (const std::exception& e) {
            ui::ShowPlainMessage(e.what());
            return;
        }
        // The rows go straight to the store; this window makes no stock shortage check of its own
        // in between.
        StoreInvoice(records, *stream, DateOrToday(SchDate), kMenuGroup);
    } catch (const std::exception& e) {
        // A failing server call: nothing was stored.
        ui::ShowMessageDialog(e.what(), ui::mtError, kCaption, {ui::mbOK});
    }
}

void TFmCust_FaktPlus::btnStornoClick() {
    // Reversal is limited to this window's own document type, 9721.
    ReverseDocumentOfType(kFeature);
}

void RegisterInvoice9721Window() {
    // The text is the registered name by which the feature table reaches this window, so renaming
    // the class alone must not change it.
    RegisterWindowForm<TFmCust_FaktPlus>("TFmCust_FaktPlus");
}

} // namespace sales
