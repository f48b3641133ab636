// The purchase invoice's line dialog for goods or a service: the progressive check, the amounts
// and VAT, the item and its posting context, the VAT-ledger column and the note; for goods also
// batches, the second measure, the last delivery price, the delivery contract and Intrastat codes.
#include "purchases/PurchaseLineForm.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <vector>

#include "catalogs/StockLookup.h"
#include "catalogs/TAltHLPFrm.h"
#include "catalogs/TFormMatGr.h"
#include "catalogs/TFormPrice.h"
#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/ExtraCodes.h"
#include "common/FreeNumbers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "common/WorkSession.h"
#include "documents/GoodsPrices.h"
#include "documents/LineEntry.h"
#include "documents/PostingVariants.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/ui/Application.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "purchases/PurchaseSettings.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"

namespace purchases {

namespace le = documents::line_entry;
using GoodsField = invoice_rows::GoodsRow::Field;
using ServiceField = invoice_rows::ServiceRow::Field;

namespace {

// Length limit of the item and batch fields. The same number goes to le::FindCardRow whenever a
// material card is read, so widening the fields also changes what that lookup receives.
constexpr int kMaxCode = 40;
constexpr int kMaxNumber = 20;

std::string Fmt(const std::string& mask, double v) {
    return core::FormatFloat(mask, v);
}

// A quantity field: a text that does not read counts as 0.
double EditQuantity(const ui::Control& c) {
    const double v = core::ParseAmount(core::Trim(c.Text()));
    return v == core::kNotANumber ? 0 : v;
}

// Unlike EditQuantity, this hands kNotANumber back, so that a check can tell a mistyped value from
// a real 0 and refuse the field. Callers compare with it before doing arithmetic on the result.
double EditAmount(const ui::Control& c) {
    return core::ParseAmount(core::Trim(c.Text()));
}

// The form in which a number goes back into the row: the display mask's formatting is dropped by
// parsing the text and writing it again, and a text that does not parse is stored as 0 instead of
// being passed on.
std::string PlainNumber(const std::string& text) {
    const double v = core::ParseAmount(core::Trim(text));
    return core::DotFloatToStr(v == core::kNotANumber ? 0 : v);
}

// The comparison is strict: 31 December 2006 gives false and 1 January 2007 gives true. A text
// that is not a date gives false, so callers then fall back to the document-kind rule for VAT.
bool AfterEuroDate(const std::string& date) {
    const auto d = core::TryStrToDate(core::Trim(date));
    return d && *d > core::EncodeDate(2006, 12, 31);
}

// One catalogue lookup per field asked for. The lookup's result is ignored, so an unknown code and
// an empty field look the same to the caller; ControlService does its own lookup where the
// difference matters.
std::string ServiceText(const std::string& code, const char* field) {
    std::string res;
    common::KartNoToName("FBDATA", "Usl", field, code, res, true);
    return core::Trim(res);
}

// What a goods and a service row both carry: the row number, the item, the quantities, the
// value, price and VAT, and the posting context (the account, five analytics and the account the
// line goes through).
template <class Row> void ShowCommonItems(const Row& row, PurchaseLineForm& f) {
    using F = typename Row::Field;
    f.NRL.SetCaption(row.ValueText(F::Nomer));
    f.NMatE.SetText(row.ValueText(F::Mat_Usl));
    f.KSML.SetCaption(row.ValueText(F::KSML));
    // The texts go in as they are stored. The display masks are applied later, by the full check
    // that both Fill methods run at their end.
    const struct {
        ui::Edit& Field;
        data::RowField Item;
    } numbers[] = {{f.KolE, F::Kol1},
                   {f.SecKolE, F::Kol2},
                   {f.StojnE, F::Suma},
                   {f.EdCenaE, F::EdCena},
                   {f.DDSEd, F::DDS}};
    for (const auto& n : numbers)
        n.Field.SetText(row.ValueText(n.Item));
    // The two arrays run in parallel: index 2, for example, puts F::An2 into An2. The loop is
    // bounded by items alone, so an addition has to go into both arrays at the same place.
    std::string* const context[] = {&f.Smetka, &f.An1, &f.An2, &f.An3, &f.An4, &f.An5, &f.MSmetka};
    const data::RowField items[] = {F::Smetka, F::An1, F::An2, F::An3, F::An4, F::An5, F::MSmetka};
    for (std::size_t i = 0; i < std::size(items); ++i)
        *context[i] = row.ValueText(items[i]);
}

// The items of ShowCommonItems written back into a goods or a service row.
template <class Writer> void WriteCommonItems(Writer& w, const PurchaseLineForm& f) {
    w.SetNomer(f.NRL.Caption())
        .SetMat_Usl(core::Trim(f.NMatE.Text()))
        .SetKSML(f.KSML.Caption())
        .SetKol1Text(PlainNumber(f.KolE.Text()))
        .SetKol2Text(PlainNumber(f.SecKolE.Text()))
        .SetSumaText(PlainNumber(f.StojnE.Text()))
        .SetEdCenaText(PlainNumber(f.EdCenaE.Text()))
        .SetDDSText(PlainNumber(f.DDSEd.Text()));
    w.SetSmetka(f.Smetka).SetAn1(f.An1).SetAn2(f.An2).SetAn3(f.An3).SetAn4(f.An4).SetAn5(f.An5);
    w.SetMSmetka(f.MSmetka);
}

// The line-kind filter of a pick list, applied when its setting is on.
std::string KindFilter(const std::string& variOp, bool warehouses) {
    // With variOp "304" the warehouse list is filtered by "(Stock=1)" and the item list by
    // "(FlStok=1)". A kind other than 303 and 304, the empty one included, falls through to the
    // material flags.
    if (variOp == "303")
        return warehouses ? "(Gp=1)" : "(FlGp=1)";
    if (variOp == "304")
        return warehouses ? "(Stock=1)" : "(FlStok=1)";
    return warehouses ? "(Mat=1)" : "(FlMat=1)";
}

// Runs f unless a handler of the same dialog is already running (focus moves fire exits).
template <class F> void Once(bool& busy, F f) {
    // The flag belongs to the dialog and is shared by its guarded handlers. A nested call is
    // dropped, not queued: when a check moves the focus, the enter and exit handlers set off by
    // that move do nothing, so the check is neither restarted nor entered recursively.
    const ui::ReentryGuard reset(busy);
    if (reset.Again())
        return;
    f();
}

} // namespace

// The order of the steps matters. The captions and visibility must be settled before Arrange,
// which measures the captions and looks at IntrPan's visibility. FormCreate comes last and
// concerns goods alone; the settings a service needs are read in FormShow instead.
PurchaseLineForm::PurchaseLineForm(ui::Component* owner, PurchaseLineKind kind)
    : common::PurchaseItemLineDialog(owner,
                                     kind == PurchaseLineKind::Goods ? "StokForm" : "UslugForm"),
      kind_(kind) {
    const bool service = IsService();
    SetCaption(service ? "УСЛУГА" : "Стоки и материали");
    SetBorderStyle(ui::BorderStyle::Dialog);
    if (service)
        SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    SetCaptions();
    SetTagsAndLimits();
    HideUnusedControls();
    // Set from the start, so the first item that is checked derives its posting context. NUslEproc
    // and NMatEproc clear the flag once they have done so, and leaving the item or warehouse field
    // sets it again.
    ChangesFlag = 1;
    Arrange();
    BindEvents();
    if (!service)
        FormCreate();
}

// Where Named gets two texts, the first is for goods and the second for a service. FormShow later
// replaces the form's caption and MatLabel's for goods, according to VariOp.
void PurchaseLineForm::SetCaptions() {
    NRLC.SetCaption("Ред:");
    NSkladC.SetCaption("N склад:");
    MatLabel.SetCaption(Named("N Материал:", "N услуга:"));
    NPartidaC.SetCaption("N партида:");
    NewPart.SetCaption("Нова партида");
    SecKolC.SetCaption("Количество II:");
    KolC.SetCaption("Количество:");
    StojnC.SetCaption("Стойност:");
    EdCenaC.SetCaption("Ед. цена:");
    LastPrcCap.SetCaption("Последна дост. цена");
    DanOsnC.SetCaption(Named("Дан. основа", "Дан.основа"));
    DanDif.SetCaption("");
    DDSprcC.SetCaption(Named("%", "%сума"));
    DDSEdC.SetCaption(Named("ДДС", "ДДС "));
    ObSumC.SetCaption(Named("Обща сума", "Стойност общо"));
    DDSOsnLB.SetCaption(Named("Колона в дневника", "Кол.в дневника"));
    DOsnovC.SetCaption("Основание");
    EZaqwC.SetCaption("№ ред от договор\r\nза доставка:");
    NoteCap.SetCaption(Named("Пояснение", "Пояснителен текст"));
    NaprawlC.SetCaption("Направление:");
    MSmetkaC.SetCaption("През:");
    SaldoC.SetCaption("Салдо към момента");
    SndLb.SetCaption("Страна на изпращане");
    MadeLb.SetCaption("Страна на произход");
    StatLb.SetCaption("Стат. процедура");
    StatStLb.SetCaption("Стат. стойност");
    StatStCur.SetCaption("лв.");
    OKBitBtn.SetCaption("OK");
    BitBtn1.SetCaption("&Изход");
    BitBtn1.SetCancel(true);
    BitBtn1.SetModalResult(2);
}

// The order of the checked fields by the line's kind and the fields' lengths.
void PurchaseLineForm::SetTagsAndLimits() {
    const bool service = IsService();
    // A tag is a stage of the check. ControlGoods and ControlService compare it with thresholds,
    // so a control brings in the checks of the stages before it: entering StojnE on a goods line
    // (60) checks the warehouse (20), the material (40) and the quantities (45, 60), but not the
    // VAT (70). RefreshSB picks its hint by the tag's tens, and IntrastatDblClick knows SndCntr by
    // 5000, so renumbering reaches beyond the tab order.
    const struct {
        ui::Control* control;
        int goods, service;
    } tags[] = {{&NSkladE, 10, 0},   {&NSmetkaE, 20, 0},  {&NMatE, 30, 20},
                {&NPartidaE, 40, 0}, {&SecKolE, 45, 35},  {&KolE, 50, 30},
                {&StojnE, 60, 40},   {&EdCenaE, 65, 35},  {&OKBitBtn, 70, 50},
                {&DanOsn, 70, 45},   {&DDSprc, 80, 0},    {&BitBtn1, 1001, 1001},
                {&IntrPan, 70, 0},   {&SndCntr, 5000, 0}, {&MadeInCntr, 6000, 0}};
    for (const auto& t : tags)
        t.control->SetTag(service ? t.service : t.goods);
    NSkladE.SetMaxLength(20);
    NMatE.SetMaxLength(kMaxCode);
    NPartidaE.SetMaxLength(kMaxCode);
    for (ui::Edit* e : {&KolE, &SecKolE, &StojnE, &EdCenaE, &DanOsn, &DDSprc, &StatSt})
        e->SetMaxLength(kMaxNumber);
    for (ui::Edit* e : {&SndCntr, &MadeInCntr, &StatPrc, &DDSOsn, &EZaqw})
        e->SetMaxLength(20);
    Note.SetMaxLength(60);
    if (service)
        DOsnov.SetMaxLength(60);
    // The VAT and the total are results of the check, which writes them anew on each full pass, so
    // they are not open to typing.
    DDSEd.SetReadOnly(true);
    ObSum.SetReadOnly(true);
}

// What neither kind shows until its data asks for it, what a service never shows, and the
// notes by the session's setting.
void PurchaseLineForm::HideUnusedControls() {
    const bool service = IsService();
    // Visibility also steers the logic. ControlGoods skips the second measure while SecKolE is
    // hidden, CheckLastPrice passes while LastPrice is hidden, and FillGoodsRow writes "0" for the
    // Intrastat codes while IntrPan is hidden. Showing one of these controls therefore switches on
    // its checks or its output too.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &NSmetkaE,   &NPartidaC, &NPartidaE, &NewPart,  &SecKolC, &SecKolE,   &SecMrCap,
             &LastPrcCap, &LastPrice, &DanDif,    &DDSOsnLB, &DDSOsn,  &DDSOsnCap, &DOsnovC,
             &DOsnov,     &EZaqwC,    &EZaqw,     &BarcodeP, &IntrPan, &KSML})
        c->SetVisible(false);
    if (service) {
        SecKolE.SetEnabled(false);
        // A service has no warehouse, batch, price history, contract or balance; its quantity
        // and unit price show only for services counted in a measure.
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &NSkladC, &NSkladE, &NSklL, &EdCenaL1, &SaldoC, &Skol, &SSt, &EdCena, &KolC, &KolE,
                 &MqrkaL, &EdCenaC, &EdCenaE})
            c->SetVisible(false);
    } else {
        Vlb1.SetVisible(false);
        DDSOsnCap.SetVisible(true);
    }
    // The same setting decides in NoteText whether a note is stored and in the Fill methods
    // whether one is read back, so the field and the stored text stay in step.
    const bool notes = common::CurrentSession().Nastr_1_703_789_925;
    Note.SetVisible(notes);
    NoteCap.SetVisible(notes);
}

void PurchaseLineForm::BindEvents() {
    const bool service = IsService();
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    // These controls run the progressive check when they are entered. A service's NMatE is left
    // out because nothing precedes it; it gets a plain hint handler below.
    const std::vector<ui::Control*> checked =
        service ? std::vector<ui::Control*>{&KolE, &SecKolE, &StojnE, &OKBitBtn}
                : std::vector<ui::Control*>{&NMatE,  &NPartidaE, &SecKolE,  &KolE,
                                            &StojnE, &EdCenaE,   &OKBitBtn, &IntrPan};
    for (ui::Control* c : checked)
        c->OnEnter = [this](ui::Component& s) {
            // The check runs on entering a field and covers what lies before it. When it refuses,
            // it moves the focus back while busy_ is still set, so the entry handler of the
            // refused field does not start a second check.
            Once(busy_, [&] { ControlFields(static_cast<ui::Control&>(s)); });
        };
    NMatE.OnDblClick = [this](ui::Component&) { NMatEDblClick(); };
    if (service) {
        NMatE.OnEnter = [this](ui::Component&) { RefreshSB(20); };
        // The service may have changed, so the next check must derive the posting context again.
        // Goods do the same at the start of NMatEExit.
        NMatE.OnExit = [this](ui::Component&) { ChangesFlag = 1; };
        NMatE.OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
            common::F10AsDblClick(s, key, shift);
        };
    } else {
        NMatE.OnExit = [this](ui::Component&) { Once(busy_, [this] { NMatEExit(); }); };
        NMatE.OnChange = [this](ui::Component&) { NMatEChange(); };
        NMatE.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { NMatEKeyUp(key); };
        // With the new-batch button shown, Enter in the material field acts as a click on it. The
        // key is zeroed so that it is not handled again as an ordinary Enter.
        NMatE.OnKeyPress = [this](ui::Component&, char32_t& key) {
            if (key == U'\r' && NewPart.Visible()) {
                key = 0;
                NewPartClick();
            }
        };
    }
    NSkladE.OnEnter = [this](ui::Component&) { RefreshSB(10); };
    NSkladE.OnExit = [this](ui::Component&) { Once(busy_, [this] { NSkladEExit(); }); };
    NSkladE.OnDblClick = [this](ui::Component&) { NSkladEDblClick(); };
    NSkladE.OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(s, key, shift);
    };
    NPartidaE.OnExit = [this](ui::Component&) { Once(busy_, [this] { NPartidaEExit(); }); };
    NPartidaE.OnDblClick = [this](ui::Component&) { NMatEDblClick(); };
    NewPart.OnClick = [this](ui::Component&) { NewPartClick(); };
    // On a service a typed price has no effect of its own, because ControlService derives the
    // price from the value and the quantity. On goods the typed price sets the value.
    EdCenaE.OnExit = [this](ui::Component&) {
        if (!IsService())
            Once(busy_, [this] { EdCenaEExit(); });
    };
    for (ui::Edit* e : {&SndCntr, &MadeInCntr, &StatPrc}) {
        e->OnDblClick = [this, e](ui::Component&) { IntrastatDblClick(*e); };
        e->OnKeyUp = [this, e](ui::Component&, int& key, ui::ShiftState shift) {
            // HLPFL tells IntrastatDblClick whether to open the pick list or just to look up the
            // name. Leaving a field clears it, so a key released in the field has to set it again
            // before F10 is turned into a double click.
            HLPFL = true;
            common::F10AsDblClick(*e, key, shift);
        };
        e->OnExit = [this, e](ui::Component&) { IntrastatExit(*e); };
    }
    EZaqw.OnDblClick = [this](ui::Component&) { EZaqwDblClick(); };
    EZaqw.OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(s, key, shift);
    };
    EZaqw.OnExit = [this](ui::Component&) { EZaqwExit(); };
    DDSOsn.OnDblClick = [this](ui::Component&) { DDSOsnDblClick(); };
    DDSOsn.OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(s, key, shift);
    };
    DDSOsn.OnExit = [this](ui::Component&) { Once(busy_, [this] { DDSOsnExit(); }); };
    DanOsn.OnExit = [this](ui::Component&) { Once(busy_, [this] { DanOsnExit(); }); };
    // Goods handle a changed rate like a changed tax base: both mark the pair as set by hand and
    // run the full check. A service keeps the two apart, since its base has a flag of its own,
    // ChDosnFL.
    DDSprc.OnExit = [this](ui::Component&) {
        Once(busy_, [this] { IsService() ? DDSPrcEdExit() : DanOsnExit(); });
    };
    DanDif.OnClick = [this](ui::Component&) { DanDifClick(); };
    // Moving on to the OK button sets off that button's entry handler, and with it the full check,
    // before the user presses anything.
    Note.OnExit = [this](ui::Component&) { le::TryFocus(OKBitBtn); };
    if (service)
        DOsnov.OnExit = [this](ui::Component&) { le::TryFocus(OKBitBtn); };
    OKBitBtn.OnClick = [this](ui::Component&) { OKBitBtnClick(); };
}

PurchaseLineForm::~PurchaseLineForm() = default;

// The controls by rows: the warehouse, the item, the quantities, the amounts with the VAT-ledger
// column beside them, the posting context, the balance, the scanned barcode and the Intrastat
// codes. Called again on show, when the launcher has moved the parts it shows or hides.
void PurchaseLineForm::Arrange() {
    ui::RowLayout intr(IntrPan, 4);
    const auto inPanel = [&intr](ui::Label& l, std::initializer_list<ui::RowLayout::Cell> cells,
                                 int row,
                                 int column) { intr.Place(l, l.Caption(), cells, row, column); };
    inPanel(SndLb, {{&SndCntr, 6}, {&SndCap, 16}}, 0, 0);
    inPanel(MadeLb, {{&MadeInCntr, 6}, {&MadeCap, 16}}, 0, 1);
    inPanel(StatLb, {{&StatPrc, 6}, {&StatCap, 40}}, 1, 0);
    inPanel(StatStLb, {{&StatSt, 12}, {&StatStCur}}, 2, 0);
    intr.SizeToFit(IntrPan);
    // the scanned barcode fills its panel
    BarcodeL.SetAlign(ui::Align::Client);

    // A service has no rows of the goods' warehouse, batch, second measure, contract, balance,
    // barcode or Intrastat codes: those controls stay hidden, kept beside the buttons (a hidden
    // control amid a row's shown ones would split the row on screen).
    const bool goods = !IsService();
    ui::RowLayout rows(*this);
    const auto put = [&rows](ui::Label& l, std::initializer_list<ui::RowLayout::Cell> cells,
                             int row,
                             int column = 0) { rows.Place(l, l.Caption(), cells, row, column); };
    // The row counter moves on with the last control placed in a row. A call with a plain r shares
    // its row with the next one, which is how the second column (the rate, the VAT-ledger column,
    // the last price) lands beside the amounts.
    int r = 0;
    if (goods)
        put(NSkladC, {{&NSkladE, 10}, {&NSklL, 30}}, r++);
    put(MatLabel, {{&NMatE, 20}, {&NMatL, 40}}, r);
    put(NRLC, {{&NRL, 6}}, r++, 1);
    if (goods) {
        put(NPartidaC, {{&NPartidaE, 20}, {&NewPart}}, r++);
        put(SecKolC, {{&SecKolE, 14}, {&SecMrCap, 8}}, r++);
    }
    put(KolC, {{&KolE, 14}, {&MqrkaL, 8}}, r++);
    put(StojnC, {{&StojnE, 14}, {&ValL, 6}}, r++);
    put(EdCenaC, {{&EdCenaE, 14}, {&EdCenaL1, 6}}, r);
    if (goods)
        put(LastPrcCap, {{&LastPrice, 12}}, r, 1);
    ++r;
    put(DanOsnC, {{&DanOsn, 14}, {&DanDif}}, r);
    put(DDSprcC, {{&DDSprc, 6}}, r++, 1);
    put(DDSEdC, {{&DDSEd, 14}, {&Vlb1, 6}}, r);
    put(DDSOsnLB, {{&DDSOsn, 6}}, r++, 1);
    put(ObSumC, {{&ObSum, 14}, {&ValL1, 6}}, r);
    rows.PlaceFree({{&DDSOsnCap, 30}}, r++, 1);
    put(DOsnovC, {{&DOsnov, 36}}, r++);
    if (goods)
        put(EZaqwC, {{&EZaqw, 12}}, r++);
    put(NoteCap, {{&Note, 50}}, r++);
    put(NaprawlC, {{&NaprawlL, 60}}, r++);
    put(MSmetkaC, {{&MSmetkaL, 60}}, r++);
    if (goods) {
        put(SaldoC, {{&Skol, 12}, {&SSt, 12}, {&EdCena, 12}, {&NSmetkaE, 1}}, r++);
        rows.PlaceFree({{&BarcodeP, 36}, {&KSML, 6}}, r++);
        // The panel keeps its own size, so its height is converted into a number of rows and r
        // skips that many. Otherwise the buttons would be placed over it.
        if (IntrPan.Visible()) {
            const int high = rows.RowsFor(IntrPan.Height());
            rows.PlaceFree({{&IntrPan, ui::RowLayout::kOwnSize}}, r, 0, high);
            r += high;
        }
    } else {
        rows.PlaceFree({{&KSML, 1},
                        {&NSkladE, 1},
                        {&NSmetkaE, 1},
                        {&NPartidaE, 1},
                        {&NewPart, 1},
                        {&SecKolE, 1},
                        {&EZaqw, 1},
                        {&BarcodeP, 1},
                        {&IntrPan, 1}},
                       r, 0);
        for (ui::Label* l : {&NSkladC, &NSklL, &NPartidaC, &SecKolC, &SecMrCap, &LastPrcCap,
                             &LastPrice, &EZaqwC, &SaldoC, &Skol, &SSt, &EdCena})
            rows.PlaceFree({{l, 1}}, r, 0);
    }
    rows.PlaceButtons({&OKBitBtn, &BitBtn1}, r++);
    // the keys' hint on a strip docked along the bottom, under the rows
    ui::RowLayout hint(SBPanel, 2);
    // Cell widths are counted in characters, so the form's width is divided by the width of one
    // character. Four are taken off, which leaves the hint narrower than the strip.
    hint.PlaceFree({{&SBL, rows.Width() / rows.CharWidth() - 4}}, 0);
    hint.SizeToFit(SBPanel);
    SBPanel.SetAlign(ui::Align::Bottom);
    SBPanel.SetWidth(rows.Width());
    rows.SizeToFit(*this);
    // The strip is docked and is not one of the rows, so its height is added after SizeToFit has
    // sized the form to the rows. Since SizeToFit runs first, calling Arrange again on show does
    // not add the strip twice.
    SetHeight(Height() + SBPanel.Height());
}

// Reads a field of the invoice window that owns the dialog, by the control's name. An owner of
// another type or an unknown name gives an empty text, so a control renamed there shows up here as
// an empty value and not as an error.
std::string PurchaseLineForm::Invoice(const char* control) const {
    if (auto* w = dynamic_cast<const common::PurchaseInvoiceWindow*>(Owner()))
        if (const ui::Control* c = w->FindControl(control))
            return core::Trim(c->Text());
    return "";
}

std::string PurchaseLineForm::CurrencyMask() const {
    if (auto* w = dynamic_cast<const common::PurchaseInvoiceWindow*>(Owner()))
        if (!w->MaskaValuta.empty())
            return w->MaskaValuta;
    return le::AmountMask();
}

// After 2006 VAT applies whatever the document. Before that it takes document kind 4, 5 or 6 and a
// deal other than 12: kind 5 with deal 12 gives false on 31 December 2006 and true a day later.
// The invoice's own date goes first, and ZaData stands in when that is empty. ControlService
// applies the same rule to DostVidDoc, DostVidSdelka and FLEuro.
bool PurchaseLineForm::VatApplies() const {
    const std::string date = Invoice("SchDataE").empty() ? ZaData : Invoice("SchDataE");
    if (AfterEuroDate(date))
        return true;
    const std::string kind = Invoice("VidDocE");
    const bool kindWithVat = kind == "4" || kind == "5" || kind == "6";
    const double deal = core::ParseAmount(Invoice("VidSdelkaE"));
    return kindWithVat && deal != 12;
}

// The goods line's settings: an editable unit price, batches, a tax base apart from the value.
void PurchaseLineForm::FormCreate() {
    // While this is false, the rate comes from the material's card and the tax base follows the
    // value. Editing either of them on the form turns it on.
    ChDDsFl = false;
    const bool priceEditable = SettingOn(1, 703, 725, 25);
    EdCenaE.SetReadOnly(!priceEditable);
    EdCenaE.SetColor(priceEditable ? ui::clWindow : ui::clBtnFace);
    // The account that supplier mode works with: ControlGoods builds the path of the supplier's
    // balance on it, and StockLookup passes it on as the kind of stock.
    SmetkaR = documents::GetParamAccLevel(20, 0);
    // The button proposes a batch, while the manual setting means the batch is typed in. With lots
    // on and manual off the button shows. The second setting brings up the batch field whether or
    // not lots are tracked, and then the button depends on manual alone: with both settings on
    // there is a field and no button.
    const bool lots = common::CurrentSession().LotTracking;
    const bool manual = SettingOn(4, 802, 880, 768);
    if (lots && !manual)
        NewPart.SetVisible(true);
    if (SettingOn(4, 802, 880, 769)) {
        NewPart.SetVisible(!manual);
        for (ui::Control* c :
             {static_cast<ui::Control*>(&NPartidaC), static_cast<ui::Control*>(&NPartidaE)}) {
            c->SetVisible(true);
            c->SetEnabled(true);
        }
    }
    // Here the tax base is tied to a check box. The click handler is called once by hand so that
    // the field's enabled state matches the box from the start; without the setting the base stays
    // open for editing.
    if (SettingOn(1, 703, 789, 4015)) {
        DanDif.SetVisible(true);
        DanDifClick();
    }
}

void PurchaseLineForm::FormShow() {
    const std::string cur = core::Trim(VVal);
    std::string shortName;
    if (!cur.empty())
        common::KartNoToName("FBDATA", "Wid_Valuta", "SText", cur, shortName, true);
    if (IsService()) {
        // Partial credit is worked out anew for each showing. Left on, it would keep
        // ControlService from recalculating the tax base and the VAT.
        PartDDSFL = false;
        for (ui::Label* l : {&ValL, &Vlb1, &ValL1})
            l->SetCaption(shortName);
        FLEuro = AfterEuroDate(PassSDT);
        if (common::CurrentSession().Nastr_1_703_789_721)
            StojnE.SetColor(ui::clAqua);
        // A service does not go through FormCreate, so the setting for an editable price is
        // applied here. A locked price is also taken out of the tab order.
        const bool priceEditable = SettingOn(1, 703, 725, 25);
        EdCenaE.SetReadOnly(!priceEditable);
        EdCenaE.SetColor(priceEditable ? StojnE.GetColor() : ui::clBtnFace);
        EdCenaE.SetTabStop(priceEditable);
        Arrange();
        return;
    }
    HLPFL = true;
    if (!cur.empty())
        for (ui::Label* l : {&EdCenaL1, &ValL, &ValL1})
            l->SetCaption(shortName);
    if (APoDogowor) {
        EZaqw.SetVisible(true);
        EZaqwC.SetVisible(true);
    }
    const bool goods = VariOp == "304";
    SetCaption(goods ? "Стока" : "Материал");
    MatLabel.SetCaption(goods ? "N Стока:" : "N Материал:");
    // The currency names, the item's label and the contract field are settled by now, and the
    // launcher has decided about IntrPan. Arranging earlier would size the rows for the wrong
    // captions and visibility.
    Arrange();
    if (IntrPan.Visible()) {
        // The sending country and the procedure are offered from the last goods line confirmed
        // with OK, which OKBitBtnClick keeps in the session, so a run of similar lines need not
        // repeat them.
        const auto& s = common::CurrentSession();
        SndCntr.SetText(s.PurchaseLineSendCountry);
        StatPrc.SetText(s.PurchaseLineStatProc);
        const bool was = HLPFL;
        // With the flag off, the call looks up the names without opening the pick lists. SndCntr
        // has to come first: resolving StatPrc turns the flag on again, and a country after it
        // would open its list.
        HLPFL = false;
        for (ui::Edit* e : {&SndCntr, &StatPrc})
            if (!core::Trim(e->Text()).empty())
                IntrastatDblClick(*e);
        HLPFL = was;
    }
    // TMPSKL takes precedence over the default warehouse. The default is offered when the field is
    // still empty, so the warehouse of a line being edited is kept, and not in supplier mode.
    const std::string warehouse = core::Trim(TMPSKL.empty() ? Warehouse : TMPSKL);
    if (!warehouse.empty() && !SupplierMode() && core::Trim(NSkladE.Text()).empty()) {
        NSkladE.SetText(warehouse);
        // A failure while the warehouse's name is looked up must not stop the dialog from opening.
        // The code stays in the field, and ControlGoods checks it again as soon as a later field
        // is entered.
        try {
            NSkladEExit();
            le::TryFocus(NMatE);
        } catch (const std::exception&) {
        }
    }
}

void PurchaseLineForm::ShowPostingContext() {
    NaprawlL.SetCaption(Smetka + "/" + An1 + "/" + An2 + "/" + An3 + "/" + An4 + "/" + An5);
    MSmetkaL.SetCaption(MSmetka);
}

// Loads the line to be edited from RetSud, the same list that FillRetSud overwrites on OK. The
// caller therefore fills RetSud first.
void PurchaseLineForm::FillFields() {
    if (IsService())
        FillServiceFields();
    else
        FillGoodsFields();
}

// Undoes what NoteText builds. "urgent #Bolt" shows "urgent", cut at the first " #". A text with a
// "#" but no space before it clears the field, and a text with no "#" is just an item name, so the
// field is left alone.
void PurchaseLineForm::ShowNote(const std::string& stored) {
    const auto at = stored.find(" #");
    if (stored.find('#') != std::string::npos)
        Note.SetText(at == std::string::npos ? "" : stored.substr(0, at));
}

// The item's name is stored along with the note: "urgent" on the item Bolt becomes "urgent #Bolt",
// and an empty note leaves "Bolt" alone, without the separator, which is how ShowNote tells the
// two apart.
std::string PurchaseLineForm::NoteText() const {
    if (!common::CurrentSession().Nastr_1_703_789_925)
        return "";
    return core::Trim(Note.Text()).empty() ? NMatL.Caption() : Note.Text() + " #" + NMatL.Caption();
}

void PurchaseLineForm::FillGoodsFields() {
    const invoice_rows::GoodsRow row(11, 0, RetSud.Strings());
    const auto item = [&row](data::RowField f) { return row.ValueText(f); };
    // A stored row may be shorter than the present layout. Each later group of items is read when
    // the count reaches it; otherwise the fields keep the values they had.
    const std::size_t n = RetSud.Count();
    ShowCommonItems(row, *this);
    NSkladE.SetText(item(GoodsField::Skld));
    NPartidaE.SetText(item(GoodsField::NoPart));
    ShowPostingContext();
    NewP = item(GoodsField::NewBatch) == "NEW";
    OLdP = item(GoodsField::ModelMat);
    if (common::CurrentSession().Nastr_1_703_789_925 && n > 25)
        ShowNote(item(GoodsField::Note));
    if (IntrPan.Visible()) {
        SndCntr.SetText(item(GoodsField::IntrSndCntr));
        MadeInCntr.SetText(item(GoodsField::IntrMadeCntr));
        StatPrc.SetText(item(GoodsField::IntrStatPrc));
        StatSt.SetText(item(GoodsField::IntrStatSt));
    }
    if (n > 30)
        DanOsn.SetText(Fmt(le::AmountMask(), core::ParseAmount(item(GoodsField::DanOsnova))));
    if (n > 31) {
        const std::string rate = core::Trim(item(GoodsField::DDSPrc));
        const bool sameBase = common::FloatEquals(core::ParseAmount(item(GoodsField::Suma)),
                                                  core::ParseAmount(item(GoodsField::DanOsnova)));
        // A rate of 20 on a base equal to the value is the ordinary case and leaves ChDDsFl off,
        // so the rate keeps coming from the card. Rate 9, or rate 20 with value 100 and base 80,
        // counts as set by hand and is kept by later checks.
        if (rate != "20" || !sameBase) {
            DDSprc.SetText(rate);
            ChDDsFl = true;
        }
    }
    if (n > 32) {
        DDSOsn.SetText(item(GoodsField::DDSOsnovanie));
        const bool was = SilentFL;
        // Loading must not warn about an empty column, move the focus or start a check halfway
        // through. The column comes after the rate because DDSOsnExit reads the rate to decide
        // whether column 0 needs any work. The old flag is put back afterwards.
        SilentFL = true;
        DDSOsnExit();
        SilentFL = was;
    }
    if (n > 33)
        VVal = item(GoodsField::Valuta);
    // A full check at the end applies the masks, looks up the names and works out the VAT and the
    // total, which the row does not hand over ready to show.
    Once(busy_, [this] { ControlFields(OKBitBtn); });
}

void PurchaseLineForm::FillServiceFields() {
    const invoice_rows::ServiceRow row(12, 0, RetSud.Strings());
    const auto item = [&row](data::RowField f) { return row.ValueText(f); };
    const std::size_t n = RetSud.Count();
    ShowCommonItems(row, *this);
    if (n > 26) {
        DanOsn.SetText(item(ServiceField::DanOsnova));
        // A stored base that differs from the value was entered separately. The flag keeps
        // ControlService from overwriting it with the value.
        ChDosnFL = !common::FloatEquals(EditQuantity(DanOsn), EditQuantity(StojnE));
    }
    if (n > 27) {
        DDSprc.SetText(item(ServiceField::DDSPrc));
        ChDDsFl = core::ParseAmount(item(ServiceField::DDSPrc)) != 20;
    }
    if (n > 28)
        DDSOsn.SetText(item(ServiceField::DDSOsnovanie));
    if (n > 29)
        DOsnov.SetText(item(ServiceField::Osnovanie));
    ShowPostingContext();
    if (common::CurrentSession().Nastr_1_703_789_925 && n > 25)
        ShowNote(item(ServiceField::Note));
    // The flag is held by hand around the check, so the focus moves it makes do not start other
    // handlers while the row is being loaded.
    busy_ = true;
    ControlFields(OKBitBtn);
    busy_ = false;
}

void PurchaseLineForm::Refuse(ui::Control& field) {
    CanZapis = false;
    le::TryFocus(field);
}

// The tax base stays as typed when three things hold: the rate or base was changed by hand, the
// field is not empty, and the separate-base box is either not shown or ticked. Otherwise it takes
// the value. With base 80 and the value raised from 100 to 120, the base stays 80 in the first
// case and becomes 120 in the second.
void PurchaseLineForm::TaxBaseRule() {
    if (ChDDsFl && !core::Trim(DanOsn.Text()).empty() && (!DanDif.Visible() || DanDif.Checked()))
        return;
    DanOsn.SetText(StojnE.Text());
}

void PurchaseLineForm::ControlFields(ui::Control& Sender) {
    const int T = Sender.Tag();
    // Cleared first, so that a refusal anywhere along the way leaves the line unconfirmed. It is
    // set again at the end of a check that went through, and OKBitBtnClick goes by it.
    CanZapis = false;
    RefreshSB(T);
    if (IsService())
        ControlService(T);
    else
        ControlGoods(T);
}

// The service line up to the control with tag T: the service, then on OK the quantity, the value
// and the price between them, the tax base and the VAT.
void PurchaseLineForm::ControlService(int T) {
    if (T >= 30) {
        const std::string code = core::Trim(NMatE.Text());
        std::string name;
        if (!common::KartNoToName("FBDATA", "Usl", "Text_text", code, name, false)) {
            ui::ShowPlainMessage("N услуга " + code + " не фигурира в картотеката.");
            return Refuse(NMatE);
        }
        NUslEproc(2);
    }
    // Before the OK button, with its tag 50, just the service itself is checked. The amounts wait,
    // so a half-entered line is not refused while the user is still moving between fields.
    if (T < 50) {
        CanZapis = true;
        return;
    }
    const double Q = EditAmount(KolE);
    if (Q == core::kNotANumber)
        return Refuse(KolE);
    KolE.SetText(Fmt(le::QuantityMask(), Q));
    const double V = EditAmount(StojnE);
    if (V == core::kNotANumber)
        return Refuse(StojnE);
    const std::string mask = MaskaVal.empty() ? le::AmountMask() : MaskaVal;
    StojnE.SetText(Fmt(mask, V));
    // The base follows the value until it is given separately or a partial credit has fixed it.
    // After a partial credit the value already holds the VAT not credited, so copying it would
    // inflate the base.
    if (!PartDDSFL && !ChDosnFL)
        DanOsn.SetText(StojnE.Text());
    // Value 120 and quantity 4 give a price of 30. With quantity 0 the whole value stands as the
    // price, which suits a service not counted in a measure; ControlGoods shows 0 in that case.
    EdCenaE.SetText(Fmt(le::PriceMask(), Q != 0 ? V / Q : V));
    // After a partial credit the VAT worked out earlier stands; recalculating it here would undo
    // PartialTaxCredit.
    if (!PartDDSFL) {
        const std::string kind = core::Trim(DostVidDoc);
        const bool vat = ((kind == "4" || kind == "5" || kind == "6") &&
                          core::ParseAmount(DostVidSdelka) != 12) ||
                         FLEuro;
        if (vat) {
            // From 2007 on, the rate is the one in the field; before that it is read from the
            // service's card. A rate that does not parse counts as 0. Base 200 at 20 gives a VAT
            // of 40.
            double rate = core::ParseAmount(
                FLEuro ? DDSprc.Text() : ServiceText(core::Trim(NMatE.Text()), "PrDDs"));
            if (rate == core::kNotANumber)
                rate = 0;
            DDSEd.SetText(Fmt(mask, EditQuantity(DanOsn) * rate / 100));
        } else {
            DDSEd.SetText("0.00");
        }
    }
    ObSum.SetText(Fmt(le::AmountMask(), V + EditQuantity(DDSEd)));
    CanZapis = true;
}

// The goods line up to the control with tag T: the warehouse, the material (a scanned barcode
// read), the second measure, the quantity, the value and price, the supplier's stock in supplier
// mode, the VAT, and the last delivery price.
void PurchaseLineForm::ControlGoods(int T) {
    const std::string qMask = le::QuantityMask(), aMask = le::AmountMask(), pMask = le::PriceMask();
    if (T >= 20 && NSkladE.Visible()) {
        std::string name;
        const std::string code = core::Trim(NSkladE.Text());
        if (!common::KartNoToName("FBDATA", "Skld", "Text_text", code, name, false)) {
            ui::ShowPlainMessage("N склад " + code + " не фигурира в картотеката.");
            return Refuse(NSkladE);
        }
        NSklL.SetCaption(name);
    } else if (T >= 20) {
        NSklL.SetCaption("");
    }
    if (T >= 40) {
        const auto& s = common::CurrentSession();
        // Without lot tracking, the field may still hold a scanned barcode. Once read, it is
        // replaced by the material code, so the next pass tries the code itself, and the panel
        // goes away if that does not translate.
        if (s.Nastr_4_802_880_850 && !s.LotTracking) {
            std::string translated;
            const std::string scanned = core::Trim(NMatE.Text());
            if (common::TranslateExtendMatCode(scanned, translated)) {
                BarcodeL.SetCaption("БАРКОД: " + scanned);
                BarcodeP.SetVisible(true);
                NMatE.SetText(translated);
            } else {
                BarcodeP.SetVisible(false);
            }
        }
        const std::string code = core::Trim(NMatE.Text());
        std::string name;
        // A new batch is not in the catalogue yet, so its full code is not looked up. The card of
        // the main code, the part before the last dot, supplies the name, the rate and the
        // measures instead.
        if (!NewP && !common::KartNoToName("FBDATA", "Mat", "Text_text", code, name, false)) {
            ui::ShowPlainMessage("N материал " + code + " не фигурира в картотеката.");
            if (s.LotTracking && NewPart.Visible()) {
                Refuse(NewPart);
            } else {
                NewP = false;
                Refuse(NMatE);
            }
            return;
        }
        if (NewP)
            NMatEproc(3, common::StripAfterLastDot(code));
        else
            NMatEproc(2);
    }
    if (T >= 45 && SecKolE.Visible()) {
        const double q2 = EditAmount(SecKolE);
        if (q2 == core::kNotANumber)
            SecKolE.SetText("0");
        const double second = q2 == core::kNotANumber ? 0 : q2;
        // A material in two measures with no coefficient between them cannot have one quantity
        // derived from the other, so at least one of the two has to be entered.
        if (core::Trim(SecKolE.Text()).empty() && core::Trim(KolE.Text()).empty() && KoefMr2 == 0)
            return Refuse(SecKolE);
        // A second quantity other than 0 decides the first one. KoefMr2 is the number of second
        // units in one first unit: with 2.5, a second quantity of 10 gives a quantity of 4.
        if (second != 0) {
            SecKolE.SetText(Fmt(qMask, second));
            if (KoefMr2 != 0)
                KolE.SetText(Fmt(qMask, second / KoefMr2));
        }
    }
    const double Q = EditQuantity(KolE);
    if (T >= 60) {
        KolE.SetText(Fmt(qMask, Q));
        // The conversion the other way, once the quantity is settled: 4 at a coefficient of 2.5
        // shows 10. This fills the second quantity when the user entered just the first.
        if (SecKolE.Visible() && KoefMr2 != 0)
            SecKolE.SetText(Fmt(qMask, Q * KoefMr2));
    }
    if (T >= 65) {
        double V = EditAmount(StojnE);
        double P = EditQuantity(EdCenaE);
        if (V == core::kNotANumber)
            V = 0;
        // Whichever of the value and the price is lacking is worked out from the other. Quantity 4
        // and value 10 give a price of 2.5; quantity 4 and price 2.5 give a value of 10. The
        // factors are rounded by their masks first, so the result agrees with the numbers on
        // screen.
        if (Q != 0 && V != 0 && P == 0) {
            const double q = common::RoundUpByMask(qMask, Q);
            // A small quantity can round to 0 under the mask although Q itself is not 0, hence
            // this second test before dividing.
            if (q != 0)
                EdCenaE.SetText(Fmt(pMask, common::RoundUpByMask(aMask, V) / q));
        }
        // Read again, since the step above may just have written the price.
        V = EditAmount(StojnE);
        P = EditQuantity(EdCenaE);
        if (Q != 0 && (V == 0 || V == core::kNotANumber) && P != 0) {
            const double price = common::RoundUpByMask(pMask, P);
            EdCenaE.SetText(Fmt(pMask, price));
            StojnE.SetText(Fmt(aMask, price * Q));
            TaxBaseRule();
        }
    }
    if (T >= 70) {
        if (SupplierMode() && !SmetkaR.empty()) {
            if (const auto at = core::TryStrToDate(core::Trim(ZaData))) {
                const std::string path =
                    SmetkaR + "/" + core::Trim(NSkladE.Text()) + "/" + core::Trim(NMatE.Text());
                // The supplier's stock is a balance of the opposite sign, so it is negated to read
                // as a positive quantity. If ZaData is not a date, there is no balance to compare
                // with and the test is skipped.
                const double available = -ledger::GetAccountQtyAtDate(path, false, false, *at);
                // The balance is formatted and read back, so the comparison uses what the user
                // sees. With a three-decimal mask, 9.9996 shows as 10.000, and a quantity of 10
                // passes.
                const double shown = core::ParseAmount(Fmt(qMask, available));
                if (Q > 0 && Q > shown) {
                    le::Warn("Има недостиг на количество. (Наличност: " + Fmt(qMask, available) +
                             ")");
                    return Refuse(KolE);
                }
            }
        }
        const double V = EditAmount(StojnE);
        if (V == core::kNotANumber)
            return Refuse(StojnE);
        const std::string vMask = CurrencyMask();
        StojnE.SetText(Fmt(vMask, V));
        TaxBaseRule();
        // At this stage the value leads and the price follows from it. A typed price survives
        // because EdCenaEExit has already turned it into a value.
        EdCenaE.SetText(Fmt(pMask, Q != 0 ? V / Q : 0));
        if (VatApplies()) {
            double rate = 0;
            // A rate set by hand comes from the field, otherwise from the material's card; with no
            // card or no readable rate it is 0. Value 200 at the card's 20 gives a VAT of 40 and a
            // total of 240. With the base set by hand to 150, the VAT is 30 and the total 230.
            if (ChDDsFl) {
                rate = EditQuantity(DDSprc);
            } else if (MatCDS) {
                if (!le::Number(le::FieldText(*MatCDS, "PrDDs"), rate))
                    rate = 0;
            }
            DDSprc.SetText(Fmt("#0", rate));
            const double base = ChDDsFl ? EditQuantity(DanOsn) : V;
            DDSEd.SetText(Fmt(vMask, rate / 100 * base));
        } else {
            DDSEd.SetText("0");
        }
        ObSum.SetText(Fmt(aMask, V + EditQuantity(DDSEd)));
    }
    // This runs at each stage, not just on OK, so the price's colour is up to date while the user
    // moves about. If the user declines, CanZapis stays false.
    if (!CheckLastPrice())
        return;
    CanZapis = true;
}

// Compares the line's price with the last delivery price, both rounded by the price mask, so a
// difference too small to show does not count. It colours the last price red or green, and asks
// for confirmation when they differ and the setting is on. With no last price shown there is
// nothing to compare and the line passes.
bool PurchaseLineForm::CheckLastPrice() {
    const std::string price = core::Trim(EdCenaE.Text());
    if (!LastPrice.Visible() || price.empty())
        return true;
    const std::string pMask = le::PriceMask();
    const bool differ = !common::FloatEquals(common::RoundUpByMask(pMask, EditQuantity(EdCenaE)),
                                             common::RoundUpByMask(pMask, lastPrice_));
    ui::Font f = LastPrice.GetFont();
    f.FontColor = differ ? ui::clRed : ui::clGreen;
    LastPrice.SetFont(f);
    LastPrcCap.SetFont(f);
    if (!differ || !SettingOn(1, 703, 789, 4055))
        return true;
    const std::string text =
        "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n\r\n"
        "Установено е разминаване м/у текуща и последна доставна цена!!!\r\n\r\n"
        "текуща доставна цена: " +
        price + "\r\nпоследна доставна цена: " + LastPrice.Caption() +
        "\r\n\r\nСигурни ли сте, че желаете да продължите?";
    const int answer = ui::MessageDialogPos(text, "PELVA '98", ui::mtWarning, {ui::mbYes, ui::mbNo},
                                            0, Left(), Top() + 280, "");
    if (answer == ui::mrYes)
        return true;
    // An answer other than Yes sends the user back to the value, since the price is derived from
    // it.
    Refuse(StojnE);
    return false;
}

void PurchaseLineForm::EdCenaEExit() {
    const std::string qMask = le::QuantityMask(), aMask = le::AmountMask(), pMask = le::PriceMask();
    double V = EditAmount(StojnE);
    if (V == core::kNotANumber)
        V = 0;
    const double q = common::RoundUpByMask(qMask, EditQuantity(KolE));
    // With no quantity the price stays 0 and the value stands.
    if (V != 0 && EditQuantity(EdCenaE) == 0 && q != 0)
        EdCenaE.SetText(Fmt(pMask, common::RoundUpByMask(aMask, V) / q));
    const double P = EditQuantity(EdCenaE);
    if (P != 0 && q != 0) {
        const double price = common::RoundUpByMask(pMask, P);
        EdCenaE.SetText(Fmt(pMask, price));
        // The typed price must be carried into the value here, because the full check works the
        // price out of the value again and would discard it. Quantity 3 and price 2.5 give a value
        // of 7.5, from which the check gets 2.5 back.
        StojnE.SetText(Fmt(aMask, price * q));
    } else if (P == 0 && !core::Trim(EdCenaE.Text()).empty()) {
        EdCenaE.SetText(Fmt(pMask, 0));
    }
}

void PurchaseLineForm::OKBitBtnClick() {
    // The check is repeated on the click because the button may have held the focus since an
    // earlier edit or refusal, in which case its entry handler does not run again.
    Once(busy_, [this] { ControlFields(OKBitBtn); });
    if (!CanZapis)
        return;
    if (!IsService()) {
        auto& s = common::CurrentSession();
        s.PurchaseLineSendCountry = core::Trim(SndCntr.Text());
        s.PurchaseLineOriginCountry = core::Trim(MadeInCntr.Text());
        s.PurchaseLineStatProc = core::Trim(StatPrc.Text());
    }
    // The row has to be complete before the modal result is set, since RetSud is what the dialog
    // hands back. On Cancel it keeps what it was given.
    FillRetSud();
    SetModalResult(ui::mrOk);
}

void PurchaseLineForm::FillRetSud() {
    if (IsService())
        FillServiceRow();
    else
        FillGoodsRow();
}

void PurchaseLineForm::FillGoodsRow() {
    invoice_rows::GoodsWriter w;
    WriteCommonItems(w, *this);
    // The contract reference is packed into one item with "*&" after each part: year 2005,
    // supplier K1, contract 17, row 3 and list number 2 give "2005*&K1*&17*&3*&2*&". The model
    // material goes along just for a new batch, to say which card the new one comes from.
    w.SetSkld(core::Trim(NSkladE.Text()))
        .SetNoPart(core::Trim(NPartidaE.Text()))
        .SetMrka(KodMqrka)
        .SetCenaSchText("+")
        .SetSklRazp("+")
        .SetMark21("+")
        .SetContract(std::to_string(ADGod) + "*&" + ADDost + "*&" + ADogNum + "*&" +
                     std::to_string(ADRedNum) + "*&" + std::to_string(ACnt) + "*&")
        .SetOpCode(VariOp)
        .SetNewBatch(NewP ? "NEW" : "OLD")
        .SetModelMat(NewP ? OLdP : "");
    w.SetNote(NoteText());
    // With the panel hidden the four codes are written as "0", whatever the fields still hold, so
    // they do not leak into a line that has no Intrastat data.
    const bool intr = IntrPan.Visible();
    w.SetIntrSndCntr(intr ? SndCntr.Text() : "0")
        .SetIntrMadeCntr(intr ? MadeInCntr.Text() : "0")
        .SetIntrStatPrc(intr ? StatPrc.Text() : "0")
        .SetIntrStatSt(intr ? StatSt.Text() : "0")
        .SetDanOsnovaText(PlainNumber(DanOsn.Text()))
        .SetDDSPrc(PlainNumber(DDSprc.Text()))
        .SetDDSOsnovanie(DDSOsn.Text())
        .SetValuta(VVal)
        .SetKoefText(core::DotFloatToStr(KoefMr2))
        .SetBestBefore(SrokGodnost);
    RetSud.Assign(w.Values());
}

void PurchaseLineForm::FillServiceRow() {
    invoice_rows::ServiceWriter w;
    WriteCommonItems(w, *this);
    // The base and the rate go in as the fields' text, not through PlainNumber as in the goods
    // row; FillServiceFields puts them back into the fields in the same form.
    w.SetNote(NoteText())
        .SetDanOsnovaText(DanOsn.Text())
        .SetDDSPrc(DDSprc.Text())
        .SetDDSOsnovanie(DDSOsn.Text())
        .SetOsnovanie(DOsnov.Text());
    RetSud.Assign(w.Values());
}

// The status line's hint for the control with tag CTag.
void PurchaseLineForm::RefreshSB(int CTag) {
    // A hint is found by the tens of the tag, so neighbouring fields share one: goods tags 60 and
    // 65, the value and the price, both give the value's hint. A tag with no entry, such as 45 on
    // goods, clears the line.
    struct Hint {
        int tens;
        const char* text;
    };
    static constexpr Hint goods[] = {
        {1, "N склад. Tab-следващо поле. F10/Double Click-Избор от списък."},
        {3, "N материал. F10/Double Click-Избор от списък."},
        {5, "Количество. Tab(Shift+Tab)-следващо(предишно) поле."},
        {6, "Стойност. Tab(Shift+Tab)-следващо(предишно) поле."}};
    static constexpr Hint service[] = {
        {2, "N услуга. Tab-следващо поле. F10/Double Click-Избор от списък."},
        {3, "Количество. Tab(Shift+Tab)-следващо(предишно) поле."},
        {4, "Стойност. Tab(Shift+Tab)-следващо(предишно) поле."}};
    const auto pick = [CTag](const auto& hints) -> const char* {
        for (const Hint& h : hints)
            if (h.tens == CTag / 10)
                return h.text;
        return "";
    };
    SBL.SetCaption(IsService() ? pick(service) : pick(goods));
}

void PurchaseLineForm::ChangesExit() {
    ChangesFlag = 1;
}

// On goods the warehouse is the first analytic of the posting context, so a change here must have
// the context derived again. An unknown code is not refused at this point; that waits for
// ControlGoods.
void PurchaseLineForm::NSkladEExit() {
    ChangesExit();
    std::string name;
    common::KartNoToName("FBDATA", "Skld", "Text_text", core::Trim(NSkladE.Text()), name, true);
    NSklL.SetCaption(name);
}

void PurchaseLineForm::NSkladEDblClick() {
    const std::string filter = SettingOn(4, 702, 756, 1) ? KindFilter(VariOp, true) : "";
    std::string res;
    common::ShowHelpList(NSkladE.Text(), "FBDATA", "Skld", "Id", "Text_text,MOL", "", "", filter, 4,
                         702, 756, "756. Картотека - Складове",
                         "Означение#100@Наименование#200@М.О.Л#200", 320, res);
    if (res.empty())
        return;
    NSkladE.SetText(res);
    NSkladEExit();
    le::TryFocus(NMatE);
}

// The pick fills in the item and its name. Moving on to the next field starts that field's entry
// check, which then reads the measures and, for a service, the posting context. A service not
// counted in a measure has no quantity field on screen, so the focus goes to the value.
void PurchaseLineForm::NMatEDblClick() {
    if (IsService())
        NUslEproc(1);
    else
        NMatEproc(1);
    le::TryFocus(KolE.Visible() ? static_cast<ui::Control&>(KolE)
                                : static_cast<ui::Control&>(StojnE));
}

// The service of the line: its name and VAT rate, its quantity fields when it is counted in a
// measure, and (on a change) its posting context.
void PurchaseLineForm::NUslEproc(int Op) {
    // Op 1 comes from a double click and opens the pick list; the check calls with Op 2 and takes
    // the code as typed. An empty result means nothing was picked, and the field is left alone.
    if (Op == 1) {
        std::string res;
        common::ShowHelpList(NMatE.Text(), "FBDATA", "Usl", "Id", "Text_text", "", "", "", 4, 702,
                             766, "766. Картотека - Услуги", "Означение#70@Наименование#500", 320,
                             res);
        if (!res.empty())
            NMatE.SetText(res);
    }
    const std::string code = core::Trim(NMatE.Text());
    NMatL.SetCaption(ServiceText(code, "Text_text"));
    // A rate set by hand must survive this, because the check calls the method on every pass.
    if (!ChDDsFl)
        DDSprc.SetText(ServiceText(code, "PrDDS"));
    const bool withQuantity = common::SettingTextToBool(ServiceText(code, "Kol"));
    const bool wasHidden = !KolC.Visible();
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&KolC, &KolE, &MqrkaL, &EdCenaC, &EdCenaE})
        c->SetVisible(withQuantity);
    if (withQuantity) {
        std::string unit;
        common::KartNoToName("FBDATA", "Mrka", "Text_text", ServiceText(code, "FirstMr"), unit,
                             true);
        MqrkaL.SetCaption(unit);
        // The focus goes to the quantity just when the field has newly appeared on a dialog
        // already on screen. Without that condition the repeated calls from the check would keep
        // pulling the focus back.
        if (wasHidden && Showing())
            le::TryFocus(KolE);
    }
    // Picking from the list leaves the context for the check that follows. The flag is cleared at
    // the end of the method, so later passes over the same service do not resolve the scheme, or
    // ask for a method, again.
    if (Op == 1 || !ChangesFlag)
        return;
    // The context is shared with the posting helpers. It is filled before ResolveScheme or
    // AskMethod runs and read back afterwards, so changes they make to it end up in Smetka and An1
    // to An5. Copying earlier would lose them.
    auto& p = common::CurrentPostingContext();
    MSmetka = ServiceText(code, "MSmetka");
    MSmetkaL.SetCaption(MSmetka);
    p.Acc = ServiceText(code, "Smetka");
    const std::string V = ServiceText(code, "Vari");
    // The scheme decides what the analytics mean. For "10U", or a name containing "_10U", they are
    // UslCust, the service and the current branch; for "304", UslCust alone; otherwise the service
    // alone.
    if (V.find("_10U") != std::string::npos || V == "10U") {
        p.An1 = UslCust;
        p.An2 = code;
        p.An3 = std::to_string(common::CurrentSession().CurrentBranch);
    } else if (V == "304") {
        p.An1 = UslCust;
        p.An2.clear();
        p.An3.clear();
    } else {
        p.An1 = code;
        p.An2.clear();
        p.An3.clear();
    }
    p.An4.clear();
    p.An5.clear();
    std::string C;
    // The variant has to be read from the card's own MSmetka, before the resolved account replaces
    // it below.
    documents::GetPostingVariant(MSmetka, C);
    std::string through;
    documents::ResolvePostingVariant(MSmetka, through);
    MSmetka = through;
    std::string res;
    if (!V.empty())
        le::ResolveScheme(V, res);
    else
        le::AskMethod(res);
    NaprawlL.SetCaption(res);
    // For these two variants the account is resolved a second time from the card's value, now that
    // the scheme has been applied to the context, and this result replaces the first one.
    if (C == "603" || C == "613") {
        documents::ResolvePostingVariant(ServiceText(code, "MSmetka"), through);
        MSmetka = through;
    }
    Smetka = p.Acc;
    An1 = p.An1;
    An2 = p.An2;
    An3 = p.An3;
    An4 = p.An4;
    An5 = p.An5;
    MSmetkaL.SetCaption(MSmetka);
    ChangesFlag = 0;
}

// Reads the material's card and fills what depends on it. Op 1 opens the pick list and leaves the
// measures to the check; Op 2 is the check itself; Op 3 reads the card passed in Code, the main
// material of a new batch; Op 5, on leaving the field, also derives the posting context
// unconditionally and shows the balance.
void PurchaseLineForm::NMatEproc(int Op, const std::string& Code) {
    if (Op == 1) {
        const std::string filter = SettingOn(4, 702, 755, 605) ? KindFilter(VariOp, false) : "";
        std::string res;
        common::ShowHelpList(NMatE.Text(), "FBDATA", "Mat", "Id", "Text_text", "", "", filter, 4,
                             702, 755, "755. Картотека - Материали",
                             "Означение#150@Наименование#500", 320, res);
        if (!res.empty())
            NMatE.SetText(res);
    }
    // For a new batch, NMatE already shows the full batch code, which has no card, so the key
    // comes from the caller.
    const std::string key = Op == 3 ? core::Trim(Code) : core::Trim(NMatE.Text());
    std::unique_ptr<data::MemTable> row;
    if (!le::FindCardRow("Mat", key, kMaxCode, row)) {
        if (Op != 3)
            le::Warn("Липсва в картотеката");
        return;
    }
    // The card is kept after the call: ControlGoods takes the VAT rate from it and NPartidaEExit
    // the main material's code.
    MatCDS = std::move(row);
    data::MemTable& m = *MatCDS;
    // For a stopped material the user may take a substitute. Ekv is a comma-separated list and the
    // first entry is used: "A12,B7" gives A12, and a list of one is taken whole. On No the field
    // is emptied. The card is dropped so nothing is calculated from it, and the focus returns to
    // the field, so the new code is checked in its turn.
    if (le::FieldBool(m, "FLStop")) {
        const std::string ekv = le::FieldText(m, "Ekv");
        const std::string q = "Този код: " + le::FieldText(m, "Id") +
                              " е блокиран или забранен (спрян от употреба)!\r\n"
                              "Негови замесители са:\r\n" +
                              ekv + "\r\r\nЖелаете ли да ползвате еквивалента?";
        const int answer =
            ui::ShowMessageDialog(q, ui::mtConfirmation, "PELVA '98", {ui::mbYes, ui::mbNo});
        NMatE.SetText(answer == ui::mrYes ? core::Trim(ekv.substr(0, ekv.find(','))) : "");
        MatCDS.reset();
        le::TryFocus(NMatE);
        return;
    }
    if (Op != 3 || NewP)
        NMatL.SetCaption(le::FieldText(m, "Text_Text"));
    if (!ChDDsFl)
        DDSprc.SetText(le::FieldText(m, "PrDDS"));
    if (Op != 1) {
        KodMqrka = le::FieldText(m, "FirstMr");
        MqrkaL.SetCaption(le::UnitName(KodMqrka));
        // A second measure needs both a unit and the card's flag. Without them KoefMr2 becomes 0,
        // which is how ControlGoods knows not to convert between the quantities.
        const bool second = !le::FieldText(m, "SecondMr").empty() && le::FieldBool(m, "KolMr2");
        for (ui::Control* c :
             {static_cast<ui::Control*>(&SecKolE), static_cast<ui::Control*>(&SecKolC),
              static_cast<ui::Control*>(&SecMrCap)})
            c->SetVisible(second);
        SecMrCap.SetCaption(second ? le::UnitName(le::FieldText(m, "SecondMr")) : "");
        KoefMr2 = second ? le::FieldNumber(m, "Koef") : 0;
    }
    if (ChangesFlag || Op == 5) {
        auto& p = common::CurrentPostingContext();
        // The card has a set of posting fields per line kind, and VariOp completes the field's
        // name: "304" reads MSmetka304, Smetka304 and Vari304.
        MSmetka = le::FieldText(m, "MSmetka" + VariOp);
        MSmetkaL.SetCaption(MSmetka);
        p.Acc = le::FieldText(m, "Smetka" + VariOp);
        p.An1 = core::Trim(NSkladE.Text());
        p.An2 = core::Trim(NMatE.Text());
        // The analytics for goods are the warehouse, the material and the document's number, where
        // NDOC goes before DocumentNumber. As with a service, they are read back after the scheme
        // has been resolved.
        p.An3 = NDOC.empty() ? DocumentNumber : NDOC;
        p.An4.clear();
        p.An5.clear();
        std::string through;
        documents::ResolvePostingVariant(MSmetka, through);
        MSmetka = through;
        const std::string vari = le::FieldText(m, "Vari" + VariOp);
        std::string res;
        if (!vari.empty())
            le::ResolveScheme(vari, res);
        else
            le::AskMethod(res);
        Smetka = p.Acc;
        An1 = p.An1;
        An2 = p.An2;
        An3 = p.An3;
        An4 = p.An4;
        An5 = p.An5;
        NaprawlL.SetCaption(res);
        MSmetkaL.SetCaption(MSmetka);
    }
    if (Op == 5) {
        std::string path = Smetka;
        for (const std::string* a : {&An1, &An2, &An3, &An4, &An5})
            path += "/" + (a->empty() ? std::string("*") : *a);
        double q = 0, v = 0, avg = 0;
        if (const auto at = core::TryStrToDate(core::Trim(ZaData)))
            ledger::GetAccountQtyValuePrice(path, q, v, *at, avg, false, false);
        Skol.SetCaption(Fmt(le::QuantityMask(), q));
        SSt.SetCaption(Fmt(le::AmountMask(), v));
        EdCena.SetCaption(Fmt(le::PriceMask(), avg));
        ChangesFlag = 0;
    }
}

void PurchaseLineForm::NMatEExit() {
    // Leaving the field drops the new-batch mark, except while KorFL is set, where the mark loaded
    // with the row must last.
    if (!KorFL)
        NewP = false;
    ChangesFlag = 1;
    const auto& s = common::CurrentSession();
    std::string code = core::Trim(NMatE.Text());
    const bool barcode = s.Nastr_4_802_880_850;
    // Replaces code by the material read from a barcode and shows the scanned text in its panel,
    // or hides the panel when it is not a barcode. With strip, the batch part after the last dot
    // is removed.
    auto translate = [&](bool strip) {
        std::string translated;
        if (common::TranslateExtendMatCode(code, translated)) {
            BarcodeL.SetCaption("БАРКОД: " + code);
            BarcodeP.SetVisible(true);
            code = strip ? common::StripAfterLastDot(translated) : translated;
            return true;
        }
        BarcodeP.SetVisible(false);
        return false;
    };
    // Under lot tracking, a code other than goods of kind 304 is given a closing dot unless it was
    // read from a barcode: "A7" becomes "A7.". A code already ending in a dot is left alone, so
    // passing through the field twice does not add another.
    if (s.LotTracking && VariOp != "304") {
        if (!code.empty() && code.back() != '.') {
            if (!barcode || !translate(true))
                code += ".";
        }
    } else if (barcode && !code.empty()) {
        translate(false);
    }
    NMatE.SetText(code);
    // Under lot tracking the card is not read here; ControlGoods does that when a later field is
    // entered.
    if (!code.empty() && !s.LotTracking) {
        if (KorFL && NewP)
            NMatEproc(3, common::StripAfterLastDot(code));
        else
            NMatEproc(5);
    }
    LastDeliveryPrice();
    if (NPartidaE.Visible() && NPartidaE.Enabled())
        le::TryFocus(NPartidaE);
}

// Shows the last delivery price from the price list named in the settings. It needs both settings
// on, a list and a readable date; otherwise nothing is shown, and CheckLastPrice has nothing to
// compare.
void PurchaseLineForm::LastDeliveryPrice() {
    const auto& s = common::CurrentSession();
    const std::string list = core::Trim(common::GetNastr(1, 703, 789, 4003));
    if (!s.Nastr_1_703_789_4004 || !SettingOn(1, 703, 789, 4027) || list.empty())
        return;
    const auto at = core::TryStrToDate(core::Trim(ZaData));
    if (!at)
        return;
    std::string code = core::Trim(NMatE.Text());
    // While new batches can be made, the price is looked up by the main code, without the part
    // after the last dot.
    if (NewPart.Visible())
        code = common::StripAfterLastDot(code);
    try {
        const documents::GoodsPrice p = documents::GetGoodsListPrice(*at, code, list, VVal);
        if (p.Price > 0) {
            lastPrice_ = p.Price;
            LastPrice.SetCaption(Fmt(le::PriceMask(), p.Price));
            LastPrice.SetVisible(true);
            LastPrcCap.SetVisible(true);
        }
    } catch (const std::exception&) {
        // No price is shown when the server gives none.
    }
}

// A contract line belongs to one material, so changing the material drops the whole reference, not
// just the number shown. Otherwise FillGoodsRow would store the old contract with the new item.
void PurchaseLineForm::NMatEChange() {
    if (core::Trim(EZaqw.Text()).empty())
        return;
    EZaqw.SetText("");
    ADGod = ADRedNum = ACnt = 0;
    ADDost.clear();
    ADogNum.clear();
}

void PurchaseLineForm::NMatEKeyUp(int& Key) {
    if (Key == ui::VK_F10) {
        NMatEDblClick();
    } else if (Key == ui::VK_F7) {
        if (SettingOn(4, 702, 1, 2))
            ui::CreateForm<catalogs::TFormMatGr>(ui::App()).Show();
        else
            ui::CreateForm<catalogs::TFormPrice>(ui::App()).Show();
    } else if (Key == ui::VK_F9) {
        StockLookup();
    } else if (Key == ui::VK_F11) {
        auto alt = ui::MakeForm<catalogs::TAltHLPFrm>();
        alt->SetCaption("Търсене по алтернативен код");
        if (alt->ShowModal() == ui::mrOk && alt->MatTB.Active() && !alt->MatTB.IsEmpty())
            NMatE.SetText(le::FieldText(alt->MatTB, "ID"));
    }
}

void PurchaseLineForm::StockLookup() {
    const auto at = core::TryStrToDate(core::Trim(ZaData));
    if (!at)
        return;
    const auto d = core::DecodeDate(*at);
    catalogs::StockAvailabilityRequest r;
    r.Year = d.year;
    r.Month = d.month;
    r.Warehouse = core::Trim(NSkladE.Text());
    r.PoPartidi = common::CurrentSession().LotTracking;
    // The supplier's stock lies on the account SmetkaR with the opposite sign, hence -1, in line
    // with the negated balance in ControlGoods.
    if (SupplierMode()) {
        r.Kind = SmetkaR;
        r.Znak = -1;
    } else {
        r.Kind = VariOp == "304" ? "S" : VariOp.empty() ? "M" : "";
        r.Znak = 1;
    }
    std::string name;
    const std::string code = catalogs::ShowStockLookup(r, core::Trim(NMatE.Text()), name);
    // The lookup reports "nothing found" with the text "_EMPTY_", which must not reach the
    // material field.
    if (code.empty() || code == "_EMPTY_") {
        le::Warn("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
        return;
    }
    NMatE.SetText(code);
    NMatL.SetCaption(name);
    le::TryFocus(KolE);
}

void PurchaseLineForm::EZaqwDblClick() {
    const std::string material = core::Trim(NMatE.Text());
    if (material.empty())
        return;
    std::unique_ptr<data::MemTable> lines;
    if (!common::ServerSqlTable(
            "SELECT godina, Dost, Num, RedNum, Zaqw, Kol, StokaNum, StokaIme FROM DBSys.EmDogowori"
            " WHERE StokaNum = :material ORDER BY godina, Dost, Num, RedNum",
            {{"material", data::Value(material)}}, 1, lines) ||
        !lines)
        return;
    // The lines are copied from the server into a local work table, because the pick list reads
    // from a table. It is rebuilt on each call, so a number typed into EZaqw refers to the latest
    // list made here.
    auto& session = common::WorkSession();
    auto& db = session.Db();
    const std::string table = session.QualifiedName("Temp", "EmDogowori");
    db.Execute("DROP TABLE IF EXISTS " + table);
    db.Execute("CREATE TABLE " + table +
               " (Cnt INTEGER PRIMARY KEY, Godina INTEGER, Dost TEXT, Num TEXT, RedNum INTEGER,"
               " Zaqw TEXT, Kol REAL, StokaNum TEXT, StokaIme TEXT)");
    // Numbering starts at 1 and follows the query's order, which leaves 0 free to mean that no
    // contract line is chosen.
    int cnt = 0;
    for (lines->First(); !lines->Eof(); lines->Next())
        db.Execute("INSERT INTO " + table + " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {data::Value(static_cast<std::int64_t>(++cnt)),
                    data::Value(static_cast<std::int64_t>(le::FieldNumber(*lines, "godina"))),
                    data::Value(le::FieldText(*lines, "Dost")),
                    data::Value(le::FieldText(*lines, "Num")),
                    data::Value(static_cast<std::int64_t>(le::FieldNumber(*lines, "RedNum"))),
                    data::Value(le::FieldText(*lines, "Zaqw")),
                    data::Value(le::FieldNumber(*lines, "Kol")),
                    data::Value(le::FieldText(*lines, "StokaNum")),
                    data::Value(le::FieldText(*lines, "StokaIme"))});
    std::string extra, res;
    common::ShowHelpListEx(
        EZaqw.Text(), "Temp", "EmDogowori", "cnt", "num,zaqw,kol,stokanum,stokaime", "", "", extra,
        0, 0, 0, "По договор за доставка:", 350, 450, -1, -1, true,
        "№ ред@№ договор@№ заявка@количество@стока", "", "", "", false, "", "", nullptr, res);
    // The earlier reference is cleared before the result is looked at, so closing the list without
    // a choice leaves the line with no contract.
    ADGod = 0;
    ADDost.clear();
    ADogNum.clear();
    ADRedNum = 0;
    ACnt =
        static_cast<int>(core::ParseAmount(res) == core::kNotANumber ? 0 : core::ParseAmount(res));
    EZaqw.SetText(res);
    if (ACnt > 0)
        TakeContractLine(ACnt);
}

// Fills the contract reference from the work table's row cnt. The fields change after the row is
// found, so a false result leaves them as they were. The table may not exist yet when a number is
// typed before the list was opened.
bool PurchaseLineForm::TakeContractLine(int cnt) {
    auto& session = common::WorkSession();
    if (!session.TableExists("Temp", "EmDogowori"))
        return false;
    const std::string table = session.QualifiedName("Temp", "EmDogowori");
    auto& db = session.Db();
    const data::Value found = db.QueryValue("SELECT Cnt FROM " + table + " WHERE Cnt = ?",
                                            {data::Value(static_cast<std::int64_t>(cnt))});
    if (found.IsNull())
        return false;
    // The column's name becomes part of the SQL text, so it has to be one of the fixed names used
    // below; the row number is bound as a parameter.
    auto value = [&](const char* field) {
        return db.QueryValue(std::string("SELECT ") + field + " FROM " + table + " WHERE Cnt = ?",
                             {data::Value(static_cast<std::int64_t>(cnt))});
    };
    ADGod = static_cast<int>(value("Godina").AsInteger());
    ADDost = value("Dost").AsString();
    ADogNum = value("Num").AsString();
    ADRedNum = static_cast<int>(value("RedNum").AsInteger());
    ACnt = cnt;
    return true;
}

void PurchaseLineForm::EZaqwExit() {
    const std::string text = core::Trim(EZaqw.Text());
    if (text.empty())
        return;
    const double cnt = core::ParseAmount(text);
    if (cnt == core::kNotANumber || cnt < 1 || cnt > 1e9 ||
        !TakeContractLine(static_cast<int>(cnt))) {
        EZaqw.SetText("");
        ACnt = 0;
    }
}

void PurchaseLineForm::NewPartClick() {
    const std::string code = core::Trim(NMatE.Text());
    if (code.empty())
        return;
    NewP = true;
    const std::string base = common::StripAfterLastDot(code);
    std::string lot = code;
    // Proposes a free batch code for the main material; the setting below may replace it with one
    // built from the date.
    common::GetFirstFreeLot("FBDATA", "Mat", base, lot);
    if (SettingOn(955, 0, 0, 2)) {
        if (const auto at = core::TryStrToDate(core::Trim(ZaData))) {
            const bool two = SettingOn(955, 0, 0, 23);
            const std::string date = core::FormatDateTime("yyyymmdd", *at);
            // For 31 January 2006 the date text is "20060131": the longer form takes "060131" and
            // the shorter one "60131", with a single digit for the year.
            const std::string part = two ? date.substr(2, 6) : date.substr(3, 5);
            const std::string sep = common::CurrentSession().Nastr_1_703_789_1000.empty()
                                        ? "."
                                        : common::CurrentSession().Nastr_1_703_789_1000;
            const auto at_sep = lot.find(sep);
            const std::string proposed =
                at_sep == std::string::npos ? "" : lot.substr(at_sep + sep.size(), part.size());
            // A proposal that already starts with this date is kept. Otherwise the day's first
            // code is built, for example "A7.0601311" in the longer form and "A7.601310" in the
            // shorter one, with "." as the separator.
            if (proposed != part)
                lot = base + sep + part + (two ? "1" : "0");
        }
    }
    std::unique_ptr<data::MemTable> row;
    if (!le::FindCardRow("Mat", base, kMaxCode, row)) {
        le::Warn("Основен код: " + base + "\r\nЛипсва в картотеката!");
        le::TryFocus(NMatE);
        return;
    }
    // The main material's code is remembered as the model and stored with the row. NMatEproc then
    // reads the name, rate and measures from that card, as the new code has none.
    OLdP = le::FieldText(*row, "ID");
    NMatL.SetCaption(le::FieldText(*row, "Text_Text"));
    NMatE.SetText(lot);
    NMatEproc(3, OLdP);
    le::TryFocus(KolE);
}

void PurchaseLineForm::NPartidaEExit() {
    const std::string text = core::Trim(NPartidaE.Text());
    const std::string code = core::Trim(NMatE.Text());
    // This applies when batches are typed in by hand. A code that already contains a dot has its
    // batch, so coming back to the field does not add a second one.
    if (text.empty() || !SettingOn(4, 802, 880, 768) || code.find('.') != std::string::npos)
        return;
    OLdP = MatCDS ? le::FieldText(*MatCDS, "ID") : code;
    // The expected text is a batch of exactly 6 characters, a slash and the best-before date.
    // "AB1234/" followed by a date, on material A7, gives the code "A7.AB1234". Without a slash
    // the batch counts as empty and is refused.
    const auto slash = text.find('/');
    const std::string lot = slash == std::string::npos ? "" : core::Trim(text.substr(0, slash));
    auto refuse = [this](const char* message) {
        ui::ShowPlainMessage(message);
        NPartidaE.SelectAll();
        SrokGodnost.clear();
        le::TryFocus(NPartidaE);
    };
    if (core::Length(lot) != 6)
        return refuse("Невалиден формат на партидата!");
    SrokGodnost = core::Trim(text.substr(slash + 1));
    if (!core::TryStrToDate(SrokGodnost))
        return refuse("Невалиден формат за годност!");
    NPartidaE.SetText(lot);
    NMatE.SetText(code + "." + lot);
    std::string id;
    // A batch already in the catalogue is treated as an ordinary material. KorFL is put to 0 for
    // the call so that NMatEExit reads the batch's own card with its balance, and is restored
    // afterwards. An unknown batch becomes a new one modelled on OLdP.
    if (common::KartNoToName("FBDATA", "Mat", "ID", code + "." + lot, id, true)) {
        NewP = false;
        const int kor = KorFL;
        KorFL = 0;
        NMatEExit();
        KorFL = kor;
    } else {
        NewP = true;
        NMatEproc(3, OLdP);
    }
    le::TryFocus(KolE);
}

void PurchaseLineForm::IntrastatDblClick(ui::Edit& field) {
    const bool procedure = &field == &StatPrc;
    if (HLPFL) {
        std::string res;
        if (procedure)
            common::ShowHelpList(field.Text(), "DBKart", "StatProc", "Id", "Text_text", "", "", "",
                                 4, 703, 730, "730. Картотека - Държави", "", 320, res);
        else
            common::ShowHelpList(field.Text(), "FBDATA", "Strana", "Id", "Text_text,Opisanie", "",
                                 "", "", 4, 703, 730, "730. Картотека - Държави",
                                 "Означение#80@Наименование#300", 320, res);
        if (!res.empty())
            field.SetText(res);
    }
    const std::string code = core::Trim(field.Text());
    std::string name;
    common::KartNoToName(procedure ? "DBKart" : "FBDATA", procedure ? "StatProc" : "Strana",
                         "Text_text", code, name, true);
    if (procedure) {
        StatCap.SetCaption(name);
        HLPFL = true;
        return;
    }
    (field.Tag() == 5000 ? SndCap : MadeCap).SetCaption(name);
    // An unknown country keeps the user in the field. The procedure has returned above, so it is
    // not tested this way.
    if (!code.empty() && name.empty()) {
        le::Warn("Липсва в картотеката!");
        le::TryFocus(field);
    }
}

void PurchaseLineForm::IntrastatExit(ui::Edit& field) {
    HLPFL = false;
    IntrastatDblClick(field);
}

void PurchaseLineForm::DDSOsnDblClick() {
    std::string res;
    common::ShowHelpList(DDSOsn.Text(), "DBKart", "DDSPokupki_Osnovanie", "Id", "text_text", "", "",
                         "", 4, 801, 878, "878. Картотека - Основания ", "Код @Наименование", 320,
                         res);
    if (!res.empty())
        DDSOsn.SetText(res);
    DDSOsnExit();
}

// The VAT-ledger column: its name, the rate it implies (a partial tax credit on column 2 when
// the setting asks for it) and the basis field.
void PurchaseLineForm::DDSOsnExit() {
    const std::string column = core::Trim(DDSOsn.Text());
    auto missing = [this] {
        if (!SilentFL)
            le::Warn("Попълнете полето!");
        le::TryFocus(DDSOsn);
    };
    if (column.empty())
        return missing();
    std::string name;
    if (!common::KartNoToName("DBKart", "DDSPokupki_Osnovanie", "Text_Text", column, name, true)) {
        if (!IsService())
            DDSOsnCap.SetCaption("");
        return missing();
    }
    DDSOsnCap.SetCaption(name);
    DDSOsnCap.SetVisible(true);
    const std::string rate = core::Trim(DDSprc.Text());
    // Column 0 with the usual rate, or none yet, changes nothing. Returning here keeps DanOsnExit
    // from marking the rate as set by hand.
    if (!IsService() && column == "0" && (rate.empty() || rate == "20"))
        return;
    // A service takes the partial credit once, and after a service has been chosen; PartDDSFL
    // stops a second pass from adding the uncredited VAT to the value again.
    const bool partial = column == "2" && SettingOn(4, 802, 880, 507) &&
                         (!IsService() || (!PartDDSFL && !core::Trim(NMatE.Text()).empty()));
    if (partial) {
        PartialTaxCredit();
    } else {
        std::string prc;
        common::KartNoToName("DBKart", "DDSPokupki_Osnovanie", "Prc", column, prc, true);
        const double value = core::ParseAmount(core::Trim(prc));
        if (!IsService()) {
            DDSprc.SetText(core::Trim(prc));
            // Runs the check with the column's rate and marks it as set by hand. A service, below,
            // takes the rate just when it parses and is above -1; otherwise its present rate
            // stays.
            DanOsnExit();
        } else if (value != core::kNotANumber && value > -1 && !core::Trim(prc).empty()) {
            DDSprc.SetText(core::Trim(prc));
            DDSPrcEdExit();
        }
    }
    // A service shows its basis only for a column above 0.
    const double number = core::ParseAmount(column);
    if (IsService() && (number == core::kNotANumber || number <= 0))
        return;
    DOsnovC.SetVisible(true);
    DOsnov.SetVisible(true);
    if (!SilentFL && (IsService() || !core::Trim(NMatE.Text()).empty()))
        le::TryFocus(DOsnov);
}

// Column 2 with the partial-credit setting: the rate is 20 times its coefficient and the value
// is the tax base with the VAT not credited.
void PurchaseLineForm::PartialTaxCredit() {
    // With k at 0.6 and a base of 100, the rate becomes 12 and the value 100 + (20 - 12) = 108. At
    // 1 the value equals the base, and at 0 it holds the whole VAT, 120.
    double k = core::ParseAmount(common::GetNastr(4, 802, 881, 800));
    if (k == core::kNotANumber)
        k = 0;
    DDSprc.SetText(core::DotFloatToStr(20 * k));
    // The check has to run while the value is still the old one, so that the base is settled
    // before it is read below. PartDDSFL is set last for the same reason: from then on
    // ControlService leaves the base and the VAT alone.
    if (IsService())
        DDSPrcEdExit();
    else
        DanOsnExit();
    const double d = EditQuantity(DanOsn);
    const std::string mask = IsService() && !MaskaVal.empty() ? MaskaVal : le::AmountMask();
    StojnE.SetText(Fmt(mask, d + (d * 0.2 - d * 0.2 * k)));
    if (IsService())
        PartDDSFL = true;
}

void PurchaseLineForm::DanOsnExit() {
    if (IsService()) {
        DanOsn.SetText(Fmt(le::AmountMask(), EditQuantity(DanOsn)));
        // A base equal to the value does not count as separate, so it goes on following the value
        // when that changes.
        ChDosnFL = !common::FloatEquals(EditQuantity(DanOsn), EditQuantity(StojnE));
        le::TryFocus(OKBitBtn);
        return;
    }
    // From here on the check uses the rate and base in the fields. The mark is set even while a
    // row is being loaded; just the recalculation is skipped then.
    ChDDsFl = true;
    if (SilentFL)
        return;
    // A tax base passed over empty stays empty, so the check gives it the value: written as
    // 0.00 it would take the line's VAT to nothing.
    if (!core::Trim(DanOsn.Text()).empty())
        DanOsn.SetText(Fmt(le::AmountMask(), EditQuantity(DanOsn)));
    // On goods this field has the same tag as the OK button, 70, so the whole line is checked and
    // the VAT and total are brought up to date at once.
    ControlFields(DanOsn);
}

// The mark keeps NUslEproc from putting the card's rate back into the field during the check that
// follows.
void PurchaseLineForm::DDSPrcEdExit() {
    ChDDsFl = true;
    if (SilentFL)
        return;
    try {
        ControlFields(OKBitBtn);
        le::TryFocus(OKBitBtn);
    } catch (const std::exception&) {
    }
}

// Unticking the box locks the field but leaves its number; TaxBaseRule puts the value there at the
// next full check.
void PurchaseLineForm::DanDifClick() {
    const bool on = DanDif.Checked();
    DanOsn.SetEnabled(on);
    DanOsn.SetReadOnly(!on);
    DanOsn.SetColor(on ? ui::clWindow : ui::clBtnFace);
    if (on)
        le::TryFocus(DanOsn);
}

} // namespace purchases
