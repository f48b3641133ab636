// The sales invoice window with typed totals.
#include "sales/TFmCust_FaktNew.h"

#include <cmath>
#include <exception>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/LineKindMenu.h"
#include "common/StockShortage.h"
#include "common/TFmInfoFirma.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/LineEntry.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TAFOtsStoki.h"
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
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "sales/DirectionInvoiceParts.h"
#include "sales/DocumentSend.h"
#include "sales/InvoiceCounters.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceLineEntry.h"
#include "sales/InvoiceWindowCommands.h"
#include "sales/posting/TypedTotalsRowViews.h"

namespace sales {

namespace typed_totals_window {
namespace {

namespace dp = direction_parts;
namespace tr = typed_totals_rows;

constexpr const char* kCaption = "PELVA '98";
constexpr const char* kBadNumber = "Невалиден тип на данните!";
constexpr int kMenuGroup = 703;
// The goods dialogs and the shortage check are told 729, while NEkrDoc, reversal and extraction
// work with kScreenDocument, which is 727. The two numbers are not interchangeable.
constexpr int kFeature = 729;

// Just the texts are set here. The tags from which the payment way and the direction are demanded
// stay at the defaults of HeaderEntryRules.
const HeaderEntryRules kEntryRules{.DealText = "Липсва вид сделка!",
                                   .KindText = "Липсва вид документ!",
                                   .DirectionText = "Липсва  счетоводно направление!"};

// A plain function without window state, so it can also be handed to TakeTypedInvoiceNumber as its
// message callback.
void Box(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// A typed total; false for a text that is no number ("12x" is none, though the tolerant
// reader would give 12).
bool Amount(const std::string& text, double& v) {
    // Zeroed before the read, because the exits below read a total back without looking at the
    // result and then calculate with the value.
    v = 0;
    return documents::line_entry::Number(text, v);
}

} // namespace
} // namespace typed_totals_window

using namespace typed_totals_window;

// The exit handlers of the memos are in place before quiet_.QuietExits receives the fields; keep
// that order when adding a field. OkBtn gets no entry check, so OkBtnClick has to test by itself
// what a save needs.
TFmCust_FaktNew::TFmCust_FaktNew(ui::Component* owner)
    : KindDirectionWindow(owner, "FmCust_FaktNew") {
    BuildControls();
    BindKindAndDirection(*this);
    Memo1.OnExit = [this](ui::Component&) { Memo1Exit(); };
    Memo2.OnExit = [this](ui::Component&) { Memo2Exit(); };
    Memo3.OnExit = [this](ui::Component&) { Memo3Exit(); };
    quiet_.QuietExits({&WidDoc, &Napr, &ENDoc, &Memo1, &Memo2, &Memo3});
    EdBtn.OnClick = [this](ui::Component&) { EdBtnClick(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    IzvlBitBtn.OnClick = [this](ui::Component&) { IzvlBitBtnClick(); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &ENDoc, &edValuta, &Sdel, &NachPl, &edprice, &WidDoc, &Napr, &Memo1, &Memo2, &Memo3,
             &btnnew, &EdBtn, &delBtn})
        c->OnEnter = quiet_.Unless([this](ui::Component& s) { globalenter(&s); });
}

TFmCust_FaktNew::~TFmCust_FaktNew() = default;

// Tags and tab order are two separate settings. The tag ranks a control for the entry check in
// globalenter, the tab order just moves the cursor.
void TFmCust_FaktNew::BuildControls() {
    SetBounds(1, 1, 790, 640);
    LayOutKindAndDirection(WidDocCap, WidDoc, VidDL, NaprCap, Napr, NaprL);
    const struct {
        ui::Label& Cap;
        ui::Memo& Memo;
        const char* Text;
        int Left;
    } totals[] = {{Memo1Cap, Memo1, "Обща стойност", 340},
                  {Memo2Cap, Memo2, "Общо ДДС", 444},
                  {Memo3Cap, Memo3, "Стойност с ДДС", 548}};
    // Captions stand at 480 and their memos 16 lower, in columns 104 apart, which leaves a gap of
    // 4 between fields 100 wide.
    for (const auto& t : totals) {
        t.Cap.SetCaption(t.Text);
        t.Cap.SetBounds(t.Left, 480, 100, 16);
        t.Memo.SetBounds(t.Left, 496, 100, 22);
        t.Memo.SetMaxLength(20);
        t.Memo.SetWordWrap(false);
    }
    for (ui::Memo* m : {&Edit1, &edit2, &Edit3})
        m->SetTabStop(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&edprice, &Label16, &PriceL})
        c->SetVisible(false);
    IzvlBitBtn.SetCaption("Извличане");
    IzvlBitBtn.SetBounds(256, 560, 100, 27);
    IzvlBitBtn.SetTag(330);
    Panel1.SetBounds(0, 590, 790, 105);
    TopLabel.SetBounds(125, 3, 400, 16);
    SpeedButton3.SetCaption("За доставчика");
    SpeedButton3.SetBounds(4, 24, 120, 27);

    // globalenter passes the tag of the entered control on as its place in the entry order, so a
    // tag must agree with the step numbers there. The three line buttons share 120, which puts
    // them all behind the last total.
    const std::pair<ui::Control*, int> tags[] = {
        {&edID, 101},    {&edNm, 102},     {&edCity, 103}, {&edAddr, 104}, {&edDanN, 105},
        {&SchDate, 106}, {&Sdel, 107},     {&WidDoc, 108}, {&ENDoc, 109},  {&MaskEditd, 110},
        {&SrokPL, 112},  {&edValuta, 113}, {&NachPl, 115}, {&Napr, 116},   {&Memo1, 117},
        {&Memo2, 118},   {&Memo3, 119},    {&btnnew, 120}, {&EdBtn, 120},  {&delBtn, 120}};
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
    // The list order is the tab order, counted from 0: SchDate gets 0, Memo1 gets 10 and btnnew
    // 13. Inserting a control shifts those after it without further edits.
    int order = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &SchDate, &Sdel, &WidDoc, &ENDoc, &MaskEditd, &SrokPL, &edValuta, &LVal, &NachPl,
             &Napr, &Memo1, &Memo2, &Memo3, &btnnew, &EdBtn, &delBtn})
        c->SetTabOrder(order++);
}

// The mask does more than display: amounts are compared as texts formatted with it, so its
// decimals set how fine a difference counts. Both sides of a comparison must use the same mask.
std::string TFmCust_FaktNew::TotalsMask() const {
    const std::string& m = common::CurrentSession().AmountMask;
    return m.empty() ? "#,##0.00" : m;
}

// ---- Creation and life ---------------------------------------------------------------------

void TFmCust_FaktNew::FormCreate() {
    TFmCust_M::FormCreate();
    SetBounds(1, 1, Width(), Height());
    // Set after the base FormCreate, and again after the base FormShow, so that this window's
    // number is the one that stands whatever the base steps assign.
    NEkrDoc = kScreenDocument;
    TakeFirmHeader();
    DDSBank.clear();
    DDSSM.clear();
    Timer1.SetEnabled(true);
}

void TFmCust_FaktNew::FormShow() {
    TFmCust_M::FormShow();
    NEkrDoc = kScreenDocument;
    // The focus goes through quiet_, as do the other moves in this window, so that moving the
    // cursor from code is known to the object that also holds the exit and enter handlers.
    quiet_.Move(edID);
}

// ---- Entry order ---------------------------------------------------------------------------

void TFmCust_FaktNew::globalenter(ui::Component* Sender) {
    // Lowered before anything is checked, so that a stop from an earlier entry does not carry over
    // into this one.
    StopFL = false;
    if (Sender == nullptr)
        return;
    StopAtFirstMissingEntry(
        *this, Sender->Tag(), 106, true,
        [this] {
            auto steps = HeaderEntrySteps(*this, WidDoc, Napr, kEntryRules);
            // Each total's step number is one above the tag of its own memo. Memo1 has tag 117 and
            // step 118, so the user can enter the empty Memo1 but is asked for it on entering
            // Memo2 (118) or anything later. With equal numbers an empty field would block the way
            // to itself.
            steps.push_back({118, common::TrimmedText(Memo1).empty(), &Memo1,
                             "Липсва обща стойност на сделката!"});
            steps.push_back({119, common::TrimmedText(Memo2).empty(), &Memo2, "Липсва общо ДДС!"});
            steps.push_back(
                {120, common::TrimmedText(Memo3).empty(), &Memo3, "Липсва обща стойност с ДДС!"});
            return steps;
        },
        [this](ui::Control& c, const std::string& text, bool) { StopEntryAt(c, text); });
}

// ---- Header fields -------------------------------------------------------------------------

void TFmCust_FaktNew::SdelExit() {
    // The base exit goes first, so SetDealCurrency works with the window as the base handler
    // leaves it.
    TFmCust_M::SdelExit();
    SetDealCurrency(*this, true);
}

void TFmCust_FaktNew::ENDocExit() {
    // Leaving the field empty sends the user back to it. DrawNumber still covers a number that is
    // empty because this exit has not run.
    if (common::TrimmedText(ENDoc).empty()) {
        Box("Трябва да въведете номер фактура за продажба!");
        quiet_.Move(ENDoc);
        return;
    }
    TakeTypedInvoiceNumber(ENDoc, "Съществуващ номер Фактура за продажба!",
                           {Box, [this](ui::Control& c) { quiet_.Move(c); }}, false);
}

void TFmCust_FaktNew::WidDocExit() {
    // A refused kind ends the exit here, so the cursor is not sent on to the number.
    if (!TakeDocumentKind(*this, WidDoc, VidDL, PlainReply(quiet_)))
        return;
    // The focus moves just in a visible window, since the handler may also be called from code
    // before the form is shown.
    if (Visible())
        quiet_.Move(ENDoc);
}

void TFmCust_FaktNew::NaprExit() {
    // The posting is resolved for an accepted direction only; after a refusal the levels stay as
    // they were.
    if (!TakeDirection(*this, Napr, NaprL, PlainReply(quiet_)))
        return;
    dp::ResolveDirectionPosting(*this);
    if (Visible())
        quiet_.Move(Memo1);
}

void TFmCust_FaktNew::NaprDblClick() {
    // A picked direction runs through the same exit as a typed one, so it gets the same check and
    // the same posting. Without a choice nothing is resolved.
    if (PickDirection(Napr, NaprL, {6, 67, 673, "Направления на продажбите", 320}))
        NaprExit();
}

void TFmCust_FaktNew::NaprKeyUp(int& key) {
    if (TakeF10(key))
        NaprDblClick();
}

// ---- Typed totals --------------------------------------------------------------------------

void TFmCust_FaktNew::Memo1Exit() {
    // An empty total is let go without a message and leaves the other two untouched; the entry
    // steps ask for it when the user goes on.
    if (common::TrimmedText(Memo1).empty())
        return;
    double v = 0;
    if (!Amount(Memo1.Text(), v)) {
        ui::ShowPlainMessage(kBadNumber);
        Memo1.Clear();
        // VAT and the total with VAT are derived from this field, so they are cleared with it and
        // cannot remain from an earlier sum.
        Memo2.Clear();
        Memo3.Clear();
        quiet_.Move(Memo1);
        return;
    }
    const std::string mask = TotalsMask();
    Memo1.SetText(core::FormatFloat(mask, v));
    double sum = 0, vat = 0;
    // The sum is read back from the formatted text, so the VAT follows the amount the user sees.
    // With two decimals, 100.456 becomes 100.46, its VAT 20.092 shows as 20.09, and the total is
    // 120.55. Each valid exit from this field rewrites both other totals, including a VAT typed by
    // hand.
    Amount(Memo1.Text(), sum);
    Memo2.SetText(core::FormatFloat(mask, sum * 0.2));
    Amount(Memo2.Text(), vat);
    Memo3.SetText(core::FormatFloat(mask, sum + vat));
}

void TFmCust_FaktNew::Memo2Exit() {
    if (common::TrimmedText(Memo2).empty())
        return;
    double vat = 0, sum = 0;
    if (!Amount(Memo2.Text(), vat)) {
        ui::ShowPlainMessage(kBadNumber);
        Memo2.Clear();
        quiet_.Move(Memo2);
        return;
    }
    const std::string mask = TotalsMask();
    // An unreadable sum counts as 0, so the expected VAT is then 0 and the total with VAT equals
    // the VAT alone.
    if (!Amount(Memo1.Text(), sum))
        sum = 0;
    // A rate other than 20% brings a message but is accepted. For a sum of 100.46 the expected
    // text is 20.09: a typed 20.092 passes without a word, while 20.10 is reported, kept, and
    // gives a total of 120.56.
    if (core::FormatFloat(mask, vat) != core::FormatFloat(mask, sum * 0.2))
        ui::ShowPlainMessage("Процент ДДС е различен от 20%!");
    Memo2.SetText(core::FormatFloat(mask, vat));
    // Read back after formatting, so that the total adds the two amounts as shown, not hidden
    // further decimals.
    Amount(Memo2.Text(), vat);
    Memo3.SetText(core::FormatFloat(mask, sum + vat));
}

void TFmCust_FaktNew::Memo3Exit() {
    if (common::TrimmedText(Memo3).empty())
        return;
    double v = 0;
    if (!Amount(Memo3.Text(), v)) {
        ui::ShowPlainMessage(kBadNumber);
        Memo3.Clear();
        quiet_.Move(Memo3);
        return;
    }
    // The field is just formatted, not compared with the sum and the VAT. A difference from the
    // lines' total comes up when the invoice is saved.
    Memo3.SetText(core::FormatFloat(TotalsMask(), v));
    if (Visible())
        quiet_.Move(btnnew);
}

// ---- Lines ---------------------------------------------------------------------------------

InvoiceLineKinds TFmCust_FaktNew::LineKinds() {
    // The callbacks capture the window, so the returned set must not outlive it. Adding and
    // correcting pass the same document type and goods sign, which keeps a corrected line of the
    // kind FillRecords expects.
    InvoiceLineKinds k;
    k.AddGoods = [this](int kind) {
        // A new empty string for each chosen goods kind, so no warehouse is carried over from the
        // previous choice.
        std::string warehouse;
        AddSalesGoodsLines(*this, {.Kind = kind, .DocType = kFeature, .Sign = tr::kGoods},
                           warehouse);
    };
    k.CorrectGoods = [this](int kind) {
        return CorrectSalesGoodsLine(*this, kind, kFeature, tr::kGoods);
    };
    k.ServiceSign = tr::kService;
    k.TextSign = tr::kText;
    // The protocol and any other code reopen the menu.
    k.OtherKindCloses = false;
    return k;
}

// An empty number is drawn from the sales invoices' counter; the direction's levels follow it.
void TFmCust_FaktNew::DrawNumber() {
    // Both btnnewClick and OkBtnClick come through here. A false result means there is nothing to
    // follow up, and the posting stays as it is.
    if (!DrawInvoiceNumber())
        return;
    // The posting was resolved before the number existed, so it is resolved again now. Account and
    // variant are first taken afresh from the direction's row; if the row cannot be read, the
    // values already held are used. With neither an account nor a typed direction there is nothing
    // to resolve.
    if (!GSmetka.empty() || !common::TrimmedText(Napr).empty()) {
        dp::Direction d;
        if (dp::ReadDirection(common::TrimmedText(Napr), d)) {
            GSmetka = d.Account;
            GVari = d.Variant;
        }
        dp::ResolveDirectionPosting(*this);
    }
}

void TFmCust_FaktNew::btnnewClick() {
    TFmCust_M::btnnewClick();
    // The base handler may leave no line table, and the line menu cannot work without one.
    if (!TempCDS)
        return;
    // The number is drawn after the menu closes, not before, so it is not taken while lines are
    // still being entered.
    RunLineMenu(*this, LineKinds());
    try {
        DrawNumber();
    } catch (const std::exception& e) {
        // A failed draw is just reported and the entered lines stay. OkBtnClick tries to draw the
        // number again.
        Box(e.what());
    }
}

void TFmCust_FaktNew::EdBtnClick() {
    CorrectCurrentLine(*this, LineKinds());
}

// ---- Save ----------------------------------------------------------------------------------

namespace typed_totals_window {
namespace {

// The rows of the invoice: the header, one row per line, the VAT-ledger row.
void FillRecords(TFmCust_FaktNew& f, data::MemTable& lines, data::DataSet& records,
                 const std::string& typedSum, const std::string& typedDds,
                 const std::string& typedSumDds) {
    // Rows are numbered from 1 in the order they are added: with three lines the header is 1, the
    // lines are 2 to 4 and the VAT ledger is 5. The counter moves inside add, so a line with an
    // unknown sign adds no row and leaves no gap.
    std::int64_t no = 1;
    auto add = [&records, &no](const data::RowWriter& row) {
        records.AppendRecord({data::Value(no), data::Value(row.TipRec()), data::Value(row.Sud())});
        ++no;
    };
    // The first line's text goes into the header's description, the last line's text into the
    // VAT-ledger row. The last one is noted before the sign is looked at, so a closing free-text
    // line supplies it too. Without lines both stay empty.
    std::string first, last;
    lines.First();
    if (!lines.Eof())
        first = dp::LineText(lines, "Text");
    tr::HeaderWriter header;
    dp::FillHeader(f, f.WidDoc.Text(), header);
    // The header and the VAT ledger carry the totals typed by the user, not the sums of the lines.
    header.SetSumText(typedSum).SetDDSText(typedDds).SetSumDDSText(typedSumDds);
    header.SetDescription("Продажба - " + first);
    const auto& s = common::CurrentSession();
    // A blank contract is written as "0", so the field is never sent empty.
    header.SetContractNom(core::Trim(s.CurrentContract).empty() ? "0" : s.CurrentContract);
    header.SetUnit(s.CurrentUnit);
    add(header);
    for (lines.First(); !lines.Eof(); lines.Next()) {
        last = dp::LineText(lines, "Text");
        const int sign = lines.FieldByName("Sign").AsInteger();
        if (sign == tr::kGoods || sign == tr::kGoodsFromProtocol) {
            // The writer receives the line's own sign, so goods that came from a protocol keep
            // their kind although both kinds are filled alike.
            tr::GoodsWriter r(sign);
            r.SetSkld(dp::LineText(lines, "Skld")).SetMat_Usl(dp::LineText(lines, "Mat_Usl"));
            r.SetNoPart(dp::LineText(lines, "NoPart")).SetMrka1(dp::LineText(lines, "mrka1"));
            r.SetMrka2(dp::LineText(lines, "mrka2"));
            r.SetKol1Text(dp::LineNumber(lines, "Kol1")).SetKol2Text(dp::LineNumber(lines, "Kol2"));
            r.SetEdCenaText(dp::LineNumber(lines, "EdCena"));
            r.SetSumaText(dp::LineNumber(lines, "Suma")).SetDDSText(dp::LineNumber(lines, "DDS"));
            r.SetSmetkaPath(dp::LinePath(lines, "Smetka", "An1", "An2", "An3", "An4", "An5"));
            r.SetMSmetka(dp::LineText(lines, "MSmetka"));
            r.SetSmetka_PrPath(
                dp::LinePath(lines, "Smetka_Pr", "An1_Pr", "An2_Pr", "An3_Pr", "An4_Pr", "An5_Pr"));
            r.SetMSmetka_Pr(dp::LineText(lines, "MSmetka_Pr"));
            r.SetCenaSchText(dp::LineText(lines, "CenaSch"));
            add(r);
        } else if (sign == tr::kService) {
            tr::ServiceWriter r;
            dp::FillServiceStart(lines, r);
            add(r);
        } else if (sign == tr::kText) {
            add(tr::TextWriter().SetText(dp::LineText(lines, "Text")));
        }
    }
    // Written after the loop, because it needs the text of the last line.
    tr::VatLedgerWriter vat;
    dp::FillVatLedger(f, f.WidDoc.Text(), last, typedSum, typedDds, typedSumDds, vat);
    add(vat);
}

} // namespace
} // namespace typed_totals_window

// The order matters: totals first, then the number, the rows, the stock check and the store. A
// refusal over the sum without VAT therefore comes before a number is drawn.
void TFmCust_FaktNew::OkBtnClick() {
    const std::string mask = TotalsMask();
    double typed = 0, typedDds = 0, typedSumDds = 0;
    // Compared as masked text: against lines of 100.00 a typed 100.01 is refused. The separate
    // test for an empty field keeps a blank total from matching lines that add up to 0.
    if (!Amount(Memo1.Text(), typed) || common::TrimmedText(Memo1).empty() ||
        core::FormatFloat(mask, typed) != core::FormatFloat(mask, Sum.ToDouble())) {
        ui::ShowPlainMessage("Разлика в общите стойности! Фактурата не може да бъде записана!");
        return;
    }
    // Unlike the sum, a differing VAT or total with VAT is just reported, and the save goes on
    // with the typed figures.
    if (!Amount(Memo2.Text(), typedDds) ||
        core::FormatFloat(mask, typedDds) != core::FormatFloat(mask, DDS.ToDouble()))
        Box("Разлики в полетата ДДС!");
    if (!Amount(Memo3.Text(), typedSumDds) ||
        core::FormatFloat(mask, typedSumDds) != core::FormatFloat(mask, SumDDS.ToDouble()))
        Box("Разлики в полетата обща стойност с ДДС!");
    try {
        // The number must be there before the rows are built, because the header and the VAT
        // ledger are filled from the window. If the field is still empty afterwards, the save ends
        // without storing.
        DrawNumber();
        if (common::TrimmedText(ENDoc).empty())
            return;
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return;
        // The rows are built from a copy: a refused save leaves the lines as they were.
        data::MemTable lines;
        lines.CloneFrom(*TempCDS);
        // A failure while building the rows is caught separately and ends the save before the
        // stock check and the store are reached.
        try {
            FillRecords(*this, lines, *records, core::DotFloatToStr(typed),
                        core::DotFloatToStr(typedDds), core::DotFloatToStr(typedSumDds));
        } catch (const std::exception& e) {
            ui::ShowPlainMessage(e.what());
            return;
        }
        // Worked out once, so the stock check and the stored document use the same day even when
        // an empty date field falls back to today.
        const core::DateTime date = DateOrToday(SchDate);
        // The check reads the finished rows, so it has to stand after FillRecords and before
        // StoreInvoice. On a shortage the window keeps its lines for correction.
        if (!common::CheckStockShortage(*records, "22,25", "10,11,12,13,14,15,5,999,24,1", kFeature,
                                        date)) {
            Box("Има недостиг на количество. Корегирайте някой от редовете.");
            return;
        }
        StoreInvoice(records, *stream, date, kMenuGroup);
    } catch (const std::exception& e) {
        // A failing server call: nothing was stored.
        ui::ShowMessageDialog(e.what(), ui::mtError, kCaption, {ui::mbOK});
    }
}

void TFmCust_FaktNew::btnStornoClick() {
    // Reversal works on documents of type 727, not on the feature number 729.
    ReverseDocumentOfType(kScreenDocument);
}

void TFmCust_FaktNew::IzvlBitBtnClick() {
    ExtractDocumentOfType(kScreenDocument);
}

void RegisterTypedTotalsInvoiceWindow() {
    // The text is the key under which the window is registered, so it has to stay equal to the
    // name the feature table uses.
    RegisterWindowForm<TFmCust_FaktNew>("TFmCust_FaktNew");
}

} // namespace sales
