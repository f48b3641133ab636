// The purchase invoice's goods line dialog: the progressive check, the amounts and VAT, the
// material and its posting context, batches, Intrastat codes and the VAT-ledger column.
#include "purchases/TStokForm.h"

#include <exception>

#include "catalogs/workstation/StockLookup.h"
#include "catalogs/workstation/TAltHLPFrm.h"
#include "catalogs/workstation/TFormMatGr.h"
#include "catalogs/workstation/TFormPrice.h"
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
#include "ledger/workstation/BalancesAtDate.h"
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
#include "purchases/PurchaseSettings.h"
#include "purchases/TUslugForm.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"

namespace purchases {

namespace le = documents::line_entry;
using GoodsField = invoice_rows::GoodsRow::Field;

namespace {

// The same limit goes into the material card lookups, so the code fields and those lookups agree
// on the longest code.
constexpr int kMaxCode = 40;
constexpr int kMaxNumber = 20;

std::string Fmt(const std::string& mask, double v) {
    return core::FormatFloat(mask, v);
}

// A quantity field: a text that does not read counts as 0.
double QuantityOf(const ui::Control& c) {
    const double v = core::ParseAmount(core::Trim(c.Text()));
    return v == core::kNotANumber ? 0 : v;
}

// Unlike QuantityOf, this hands kNotANumber back, so a caller can tell unreadable text from a real
// 0. Test the result before calculating with it.
double AmountOf(const ui::Control& c) {
    return core::ParseAmount(core::Trim(c.Text()));
}

// Turns displayed text into the form kept in the row: the mask's formatting is dropped, the
// decimal sign is a dot, and text that does not read becomes 0.
std::string PlainNumber(const std::string& text) {
    const double v = core::ParseAmount(core::Trim(text));
    return core::DotFloatToStr(v == core::kNotANumber ? 0 : v);
}

// The comparison is strict, so 1 January 2007 is the first date that passes. An empty or
// unreadable date counts as not after.
bool AfterEuroDate(const std::string& date) {
    const auto d = core::TryStrToDate(core::Trim(date));
    return d && *d > core::EncodeDate(2006, 12, 31);
}

// The line-kind filter of a pick list, applied when its setting is on.
std::string KindFilter(const std::string& variOp, bool warehouses) {
    // Warehouse cards and material cards use differently named flags, hence the second argument:
    // "304" gives (Stock=1) for warehouses and (FlStok=1) for materials. Every kind other than 303
    // and 304, the empty one included, falls through to the material flags.
    if (variOp == "303")
        return warehouses ? "(Gp=1)" : "(FlGp=1)";
    if (variOp == "304")
        return warehouses ? "(Stock=1)" : "(FlStok=1)";
    return warehouses ? "(Mat=1)" : "(FlMat=1)";
}

// Runs f unless a handler of the same dialog is already running (focus moves fire exits).
template <class F> void Once(bool& busy, F f) {
    // A nested call is dropped, not queued, so a handler that must run from inside another one has
    // to be called directly.
    if (busy)
        return;
    busy = true;
    // The flag is lowered by a destructor so that an exception in f also lowers it. Left raised,
    // it would make the dialog ignore all its later guarded handlers.
    struct Reset {
        bool& b;
        ~Reset() { b = false; }
    } reset{busy};
    f();
}

} // namespace

// Builds the dialog in three passes: captions and positions, then tags and length limits, then the
// event handlers. The settings are applied last, through FormCreate, because that touches controls
// laid out here.
TStokForm::TStokForm(ui::Component* owner) : common::PurchaseGoodsLineDialog(owner, "StokForm") {
    SetCaption("Стоки и материали");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(0, 0, 640, 600);
    SetKeyPreview(true);
    // Puts a caption at x and its field 125 to the right, so the warehouse field placed at x 10
    // starts at 135. The caption sits 2 lower than the field's top.
    auto place = [](ui::Label& l, const char* caption, ui::Edit& e, int x, int y, int w) {
        l.SetCaption(caption);
        l.SetBounds(x, y + 2, 120, 18);
        e.SetBounds(x + 125, y, w, 22);
    };
    NRLC.SetCaption("Ред:");
    NRLC.SetBounds(500, 10, 40, 18);
    NRL.SetBounds(545, 10, 60, 18);
    place(NSkladC, "N склад:", NSkladE, 10, 10, 90);
    NSklL.SetBounds(230, 12, 260, 18);
    NSmetkaE.SetVisible(false);
    place(MatLabel, "N Материал:", NMatE, 10, 38, 160);
    NMatL.SetBounds(300, 40, 320, 18);
    place(NPartidaC, "N партида:", NPartidaE, 10, 66, 160);
    NewPart.SetCaption("Нова партида");
    NewPart.SetBounds(300, 64, 120, 24);
    place(SecKolC, "Количество II:", SecKolE, 10, 94, 110);
    SecMrCap.SetBounds(250, 96, 60, 18);
    place(KolC, "Количество:", KolE, 10, 122, 110);
    MqrkaL.SetBounds(250, 124, 60, 18);
    place(StojnC, "Стойност:", StojnE, 10, 150, 110);
    ValL.SetBounds(250, 152, 50, 18);
    place(EdCenaC, "Ед. цена:", EdCenaE, 10, 178, 110);
    EdCenaL1.SetBounds(250, 180, 50, 18);
    LastPrcCap.SetCaption("Последна дост. цена");
    LastPrcCap.SetBounds(320, 180, 150, 18);
    LastPrice.SetBounds(475, 180, 100, 18);
    place(DanOsnC, "Дан. основа", DanOsn, 10, 206, 110);
    DanDif.SetCaption("");
    DanDif.SetBounds(250, 208, 20, 18);
    place(DDSprcC, "%", DDSprc, 290, 206, 50);
    place(DDSEdC, "ДДС", DDSEd, 10, 234, 110);
    place(ObSumC, "Обща сума", ObSum, 10, 262, 110);
    ValL1.SetBounds(250, 264, 50, 18);
    place(DDSOsnLB, "Колона в дневника", DDSOsn, 300, 234, 50);
    // The column's name beside its code.
    DDSOsnCap.SetBounds(480, 236, 150, 18);
    place(DOsnovC, "Основание", DOsnov, 300, 282, 150);
    place(EZaqwC, "№ ред от договор\r\nза доставка:", EZaqw, 10, 290, 100);
    NaprawlC.SetCaption("Направление:");
    NaprawlC.SetBounds(10, 320, 110, 18);
    NaprawlL.SetBounds(125, 320, 490, 18);
    MSmetkaC.SetCaption("През:");
    MSmetkaC.SetBounds(10, 342, 110, 18);
    MSmetkaL.SetBounds(125, 342, 490, 18);
    SaldoC.SetCaption("Салдо към момента");
    SaldoC.SetBounds(10, 366, 150, 18);
    Skol.SetBounds(165, 366, 120, 18);
    SSt.SetBounds(290, 366, 120, 18);
    EdCena.SetBounds(415, 366, 120, 18);
    BarcodeP.SetBounds(10, 388, 300, 22);
    BarcodeL.SetBounds(5, 2, 290, 18);
    IntrPan.SetBounds(10, 412, 620, 84);
    // The panel has the OK button's tag, so stepping into the Intrastat fields already runs the
    // check through to the VAT and the total.
    IntrPan.SetTag(70);
    IntrPan.SetVisible(false); // shown when the invoice asks for Intrastat data
    place(SndLb, "Страна на изпращане", SndCntr, 5, 4, 50);
    SndCap.SetBounds(185, 6, 120, 18);
    place(MadeLb, "Страна на произход", MadeInCntr, 310, 4, 50);
    MadeCap.SetBounds(490, 6, 125, 18);
    place(StatLb, "Стат. процедура", StatPrc, 5, 30, 50);
    StatCap.SetBounds(185, 32, 430, 18);
    place(StatStLb, "Стат. стойност", StatSt, 5, 56, 100);
    StatStCur.SetCaption("лв.");
    StatStCur.SetBounds(235, 58, 40, 18);
    // These two tags are not check steps. IntrastatDblClick compares with 5000 to decide which of
    // the two country captions receives the name.
    SndCntr.SetTag(5000);
    MadeInCntr.SetTag(6000);
    place(NoteCap, "Пояснение", Note, 10, 500, 480);
    OKBitBtn.SetCaption("OK");
    OKBitBtn.SetBounds(400, 528, 100, 28);
    BitBtn1.SetCaption("&Изход");
    BitBtn1.SetBounds(510, 528, 100, 28);
    BitBtn1.SetCancel(true);
    BitBtn1.SetModalResult(2);
    SBPanel.SetBounds(0, 565, 640, 24);
    SBL.SetBounds(5, 3, 630, 18);

    // The tags are the order of the check: ControlFields runs every step whose threshold the
    // entered field's tag reaches. Entering the value field (60) checks warehouse, material and
    // quantities; the price (65) adds the value and price step, and OK (70) adds VAT and total. A
    // new field needs a tag that fits this order.
    NSkladE.SetTag(10);
    NSmetkaE.SetTag(20);
    NMatE.SetTag(30);
    NPartidaE.SetTag(40);
    SecKolE.SetTag(45);
    KolE.SetTag(50);
    StojnE.SetTag(60);
    EdCenaE.SetTag(65);
    OKBitBtn.SetTag(70);
    DanOsn.SetTag(70);
    DDSprc.SetTag(80);
    BitBtn1.SetTag(1001);
    NSkladE.SetMaxLength(20);
    NMatE.SetMaxLength(kMaxCode);
    NPartidaE.SetMaxLength(kMaxCode);
    for (ui::Edit* e : {&KolE, &SecKolE, &StojnE, &EdCenaE, &DanOsn, &DDSprc, &StatSt})
        e->SetMaxLength(kMaxNumber);
    for (ui::Edit* e : {&SndCntr, &MadeInCntr, &StatPrc, &DDSOsn, &EZaqw})
        e->SetMaxLength(20);
    Note.SetMaxLength(60);
    // VAT and total are results that ControlFields writes, so they are not open to typing.
    DDSEd.SetReadOnly(true);
    ObSum.SetReadOnly(true);
    // Optional controls start hidden and are revealed by settings, by the material's card or by a
    // price that is found. Visibility is also read as state: ControlFields skips the second
    // quantity while SecKolE is hidden, and CheckLastPrice does nothing while LastPrice is.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &NPartidaC, &NPartidaE, &NewPart, &SecKolC, &SecKolE, &SecMrCap, &LastPrcCap,
             &LastPrice, &DanDif, &DDSOsnLB, &DDSOsn, &DOsnovC, &DOsnov, &EZaqwC, &EZaqw, &BarcodeP,
             &KSML, &NoteCap, &Note})
        c->SetVisible(false);

    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    // Entering a field checks the ones before it. The tax base and the rate are left out of this
    // list because they recalculate when the focus leaves them.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &NMatE, &NPartidaE, &SecKolE, &KolE, &StojnE, &EdCenaE, &OKBitBtn, &IntrPan})
        c->OnEnter = [this](ui::Component& s) {
            Once(busy_, [&] { ControlFields(static_cast<ui::Control&>(s)); });
        };
    NSkladE.OnEnter = [this](ui::Component&) { RefreshSB(10); };
    NSkladE.OnExit = [this](ui::Component&) { Once(busy_, [this] { NSkladEExit(); }); };
    NSkladE.OnDblClick = [this](ui::Component&) { NSkladEDblClick(); };
    NMatE.OnExit = [this](ui::Component&) { Once(busy_, [this] { NMatEExit(); }); };
    NMatE.OnDblClick = [this](ui::Component&) { NMatEDblClick(); };
    NMatE.OnChange = [this](ui::Component&) { NMatEChange(); };
    NMatE.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { NMatEKeyUp(key); };
    // While the new-batch button is visible, Enter in the material field starts a new batch. The
    // key is zeroed so that it is used up here.
    NMatE.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key == U'\r' && NewPart.Visible()) {
            key = 0;
            NewPartClick();
        }
    };
    NSkladE.OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(s, key, shift);
    };
    NPartidaE.OnExit = [this](ui::Component&) { Once(busy_, [this] { NPartidaEExit(); }); };
    // The batch field opens the material list too, and the choice goes into the material field,
    // because a batch is part of the material code.
    NPartidaE.OnDblClick = [this](ui::Component&) { NMatEDblClick(); };
    NewPart.OnClick = [this](ui::Component&) { NewPartClick(); };
    EdCenaE.OnExit = [this](ui::Component&) { Once(busy_, [this] { EdCenaEExit(); }); };
    for (ui::Edit* e : {&SndCntr, &MadeInCntr, &StatPrc}) {
        // The pointer is captured by value because the loop variable is gone by the time the
        // handler runs. The field it points to is a member and lives as long as the form.
        e->OnDblClick = [this, e](ui::Component&) { IntrastatDblClick(*e); };
        e->OnKeyUp = [this, e](ui::Component&, int& key, ui::ShiftState shift) {
            // Leaving one of these fields lowers HLPFL. It is raised again on a key release so
            // that F10 opens the list instead of just looking up the name.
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
    // Base and rate share one handler: leaving either of them marks the line's VAT as set by hand.
    DanOsn.OnExit = [this](ui::Component&) { Once(busy_, [this] { DanOsnExit(); }); };
    DDSprc.OnExit = [this](ui::Component&) { Once(busy_, [this] { DanOsnExit(); }); };
    DanDif.OnClick = [this](ui::Component&) { DanDifClick(); };
    // Focus on the OK button fires its enter handler, so leaving the note runs the full check.
    Note.OnExit = [this](ui::Component&) { le::TryFocus(OKBitBtn); };
    OKBitBtn.OnClick = [this](ui::Component&) { OKBitBtnClick(); };
    FormCreate();
}

TStokForm::~TStokForm() = default;

// Reads a field of the invoice window that owns this dialog. With another owner, or with no
// control of that name, the result is an empty string, and callers have to cope with it.
std::string TStokForm::Invoice(const char* control) const {
    if (auto* w = dynamic_cast<const common::PurchaseInvoiceWindow*>(Owner()))
        if (const ui::Control* c = w->FindControl(control))
            return core::Trim(c->Text());
    return "";
}

// Amounts follow the invoice's currency mask when the owning window has one; otherwise the general
// amount mask is used.
std::string TStokForm::CurrencyMask() const {
    if (auto* w = dynamic_cast<const common::PurchaseInvoiceWindow*>(Owner()))
        if (!w->MaskaValuta.empty())
            return w->MaskaValuta;
    return le::AmountMask();
}

// Decides by date first, taking the invoice's own date or, if that is empty, ZaData. From 1
// January 2007 VAT applies whatever the document kind. Before that it needs kind 4, 5 or 6 and a
// deal type other than 12, so a March 2006 document of kind 5 has VAT and one of kind 1 has none.
bool TStokForm::VatApplies() const {
    const std::string date = Invoice("SchDataE").empty() ? ZaData : Invoice("SchDataE");
    if (AfterEuroDate(date))
        return true;
    const std::string kind = Invoice("VidDocE");
    const bool kindWithVat = kind == "4" || kind == "5" || kind == "6";
    const double deal = core::ParseAmount(Invoice("VidSdelkaE"));
    return kindWithVat && deal != 12;
}

// Applies the settings that decide which optional fields the line has. It runs once, at the end of
// construction, before the caller has filled the dialog's data, so it must not depend on the line.
void TStokForm::FormCreate() {
    ChDDsFl = false;
    const bool priceEditable = SettingOn(1, 703, 725, 25);
    // With the price locked, ControlFields still works it out from value and quantity.
    EdCenaE.SetReadOnly(!priceEditable);
    EdCenaE.SetColor(priceEditable ? ui::clWindow : ui::clBtnFace);
    // Marks the posting context as not yet resolved, so the next material card that is read
    // resolves it.
    ChangesFlag = 1;
    SmetkaR = documents::GetParamAccLevel(20, 0);
    const bool notes = common::CurrentSession().Nastr_1_703_789_925;
    Note.SetVisible(notes);
    NoteCap.SetVisible(notes);
    const bool lots = common::CurrentSession().LotTracking;
    // Manual means that the user types the batch into the batch field, which NPartidaEExit then
    // takes apart. The new-batch button is offered just when this is off.
    const bool manual = SettingOn(4, 802, 880, 768);
    if (lots && !manual)
        NewPart.SetVisible(true);
    // This setting shows the batch fields even without lot tracking and overrides the button's
    // state from above.
    if (SettingOn(4, 802, 880, 769)) {
        NewPart.SetVisible(!manual);
        for (ui::Control* c :
             {static_cast<ui::Control*>(&NPartidaC), static_cast<ui::Control*>(&NPartidaE)}) {
            c->SetVisible(true);
            c->SetEnabled(true);
        }
    }
    // Calling the click handler once brings the tax base field in line with the box's starting
    // state; without it the field would stay editable beside an unticked box.
    if (SettingOn(1, 703, 789, 4015)) {
        DanDif.SetVisible(true);
        DanDifClick();
    }
}

// Completes the dialog from data the caller has set after construction: currency, contract mode,
// operation kind and default warehouse.
void TStokForm::FormShow() {
    HLPFL = true;
    const std::string cur = core::Trim(VVal);
    if (!cur.empty()) {
        std::string shortName;
        common::KartNoToName("FBDATA", "Wid_Valuta", "SText", cur, shortName, true);
        for (ui::Label* l : {&EdCenaL1, &ValL, &ValL1})
            l->SetCaption(shortName);
    }
    if (APoDogowor) {
        EZaqw.SetVisible(true);
        EZaqwC.SetVisible(true);
    }
    const bool goods = VariOp == "304";
    SetCaption(goods ? "Стока" : "Материал");
    MatLabel.SetCaption(goods ? "N Стока:" : "N Материал:");
    if (IntrPan.Visible()) {
        // The country of dispatch and the procedure come from the last line accepted in this
        // session, where OKBitBtnClick left them.
        const auto& s = common::CurrentSession();
        SndCntr.SetText(s.PurchaseLineSendCountry);
        StatPrc.SetText(s.PurchaseLineStatProc);
        const bool was = HLPFL;
        // With HLPFL down, IntrastatDblClick just fetches the name for the code. Left up, it would
        // open a pick list for each filled field as the dialog appears. The old value is put back
        // afterwards because the procedure branch raises the flag itself.
        HLPFL = false;
        for (ui::Edit* e : {&SndCntr, &StatPrc})
            if (!core::Trim(e->Text()).empty())
                IntrastatDblClick(*e);
        HLPFL = was;
    }
    // TMPSKL takes precedence over Warehouse. The default goes in only when the field is still
    // empty, so a line loaded for editing keeps its own warehouse, and supplier mode gets no
    // default.
    const std::string warehouse = core::Trim(TMPSKL.empty() ? Warehouse : TMPSKL);
    if (!warehouse.empty() && !SupplierMode() && core::Trim(NSkladE.Text()).empty()) {
        NSkladE.SetText(warehouse);
        // An exception from the lookup or the focus change is dropped, so the dialog still opens
        // with the code filled in.
        try {
            NSkladEExit();
            le::TryFocus(NMatE);
        } catch (const std::exception&) {
        }
    }
}

// Empty levels keep their slashes: account 302 with just the first level set to 5 is shown as
// 302/5////.
void TStokForm::ShowPostingContext() {
    NaprawlL.SetCaption(Smetka + "/" + An1 + "/" + An2 + "/" + An3 + "/" + An4 + "/" + An5);
    MSmetkaL.SetCaption(MSmetka);
}

// Loads a stored line from RetSud, the reverse of FillRetSud. RetSud must be filled and the
// Intrastat panel's visibility set before the call, since the Intrastat values are read just when
// the panel is visible.
void TStokForm::FillFields() {
    const invoice_rows::GoodsRow row(11, 0, RetSud.Strings());
    const auto item = [&row](data::RowField f) { return row.ValueText(f); };
    // A row may be shorter than the full set of fields, so the later ones are read only when the
    // count reaches them.
    const std::size_t n = RetSud.Count();
    NRL.SetCaption(item(GoodsField::Nomer));
    NSkladE.SetText(item(GoodsField::Skld));
    NMatE.SetText(item(GoodsField::Mat_Usl));
    NPartidaE.SetText(item(GoodsField::NoPart));
    KSML.SetCaption(item(GoodsField::KSML));
    KolE.SetText(item(GoodsField::Kol1));
    SecKolE.SetText(item(GoodsField::Kol2));
    StojnE.SetText(item(GoodsField::Suma));
    EdCenaE.SetText(item(GoodsField::EdCena));
    DDSEd.SetText(item(GoodsField::DDS));
    Smetka = item(GoodsField::Smetka);
    An1 = item(GoodsField::An1);
    An2 = item(GoodsField::An2);
    An3 = item(GoodsField::An3);
    An4 = item(GoodsField::An4);
    An5 = item(GoodsField::An5);
    MSmetka = item(GoodsField::MSmetka);
    ShowPostingContext();
    // A line saved as a new batch comes back as one, which keeps ControlFields from looking for a
    // card under the batch code.
    NewP = item(GoodsField::NewBatch) == "NEW";
    OLdP = item(GoodsField::ModelMat);
    if (common::CurrentSession().Nastr_1_703_789_925 && n > 25) {
        const std::string note = item(GoodsField::Note);
        // FillRetSud stores the user's text, then " #", then the material name. "urgent #Bolt"
        // therefore gives back "urgent", while a text with # but no space before it gives an empty
        // note.
        const auto at = note.find(" #");
        if (note.find('#') != std::string::npos)
            Note.SetText(at == std::string::npos ? "" : note.substr(0, at));
    }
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
        // A 20% line whose base equals its value stays automatic and keeps following the card. Any
        // other rate or base, such as value 100 with base 80, counts as entered by hand and must
        // survive the check that follows.
        const bool sameBase = common::FloatEquals(core::ParseAmount(item(GoodsField::Suma)),
                                                  core::ParseAmount(item(GoodsField::DanOsnova)));
        if (rate != "20" || !sameBase) {
            DDSprc.SetText(rate);
            ChDDsFl = true;
        }
    }
    if (n > 32) {
        DDSOsn.SetText(item(GoodsField::DDSOsnovanie));
        // Silent mode lets DDSOsnExit look up the column without a warning and without
        // recalculating a line that is still being loaded.
        const bool was = SilentFL;
        SilentFL = true;
        DDSOsnExit();
        SilentFL = was;
    }
    if (n > 33)
        VVal = item(GoodsField::Valuta);
    // Runs the check as if the focus had reached the OK button, which reads the material card and
    // works out VAT and total for the loaded line.
    Once(busy_, [this] { ControlFields(OKBitBtn); });
}

// Callers return straight after this, so later steps do not work with the refused value.
void TStokForm::Refuse(ui::Control& field) {
    CanZapis = false;
    le::TryFocus(field);
}

// The tax base follows the line's value unless one was entered by hand. With value 120 and a typed
// base of 100, the base stays 100 once ChDDsFl is set; if the DanDif box is visible and unticked,
// it goes back to 120.
void TStokForm::TaxBaseRule() {
    if (ChDDsFl && !core::Trim(DanOsn.Text()).empty() && (!DanDif.Visible() || DanDif.Checked()))
        return;
    DanOsn.SetText(StojnE.Text());
}

// The progressive check behind the whole dialog. Steps run in tag order up to the sender's tag,
// and each uses what the earlier ones left in the fields and members, such as KoefMr2 from the
// material step. A failed step moves the focus to its field and returns with CanZapis down. Fields
// are rewritten in their display format on the way, so later steps calculate with the rounded
// figures the user sees.
void TStokForm::ControlFields(ui::Control& Sender) {
    const int T = Sender.Tag();
    CanZapis = false;
    RefreshSB(T);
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
        // With lot tracking on, barcodes are translated in NMatEExit instead, where the batch part
        // of the code is handled too.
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
        // A new batch has no card of its own yet, so its existence is not checked; the card of its
        // base code is read further down.
        if (!NewP && !common::KartNoToName("FBDATA", "Mat", "Text_text", code, name, false)) {
            ui::ShowPlainMessage("N материал " + code + " не фигурира в картотеката.");
            // An unknown code under lot tracking may be a batch still to be created, so the focus
            // goes to the new-batch button and NewP is left alone.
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
        const double q2 = AmountOf(SecKolE);
        if (q2 == core::kNotANumber)
            SecKolE.SetText("0");
        const double second = q2 == core::kNotANumber ? 0 : q2;
        if (core::Trim(SecKolE.Text()).empty() && core::Trim(KolE.Text()).empty() && KoefMr2 == 0)
            return Refuse(SecKolE);
        if (second != 0) {
            SecKolE.SetText(Fmt(qMask, second));
            // KoefMr2 is the number of second units in one main unit: at 2.5, a second quantity of
            // 10 gives a main quantity of 4. A coefficient of 0 means no conversion, and a second
            // quantity of 0 leaves the main one as typed.
            if (KoefMr2 != 0)
                KolE.SetText(Fmt(qMask, second / KoefMr2));
        }
    }
    // Read after the conversion above, so the steps below see the main quantity it produced.
    const double Q = QuantityOf(KolE);
    // Converts back the other way. If the second quantity was 0, it is now filled from the main
    // one: 6 at 2.5 gives 15.
    if (T >= 60) {
        KolE.SetText(Fmt(qMask, Q));
        if (SecKolE.Visible() && KoefMr2 != 0)
            SecKolE.SetText(Fmt(qMask, Q * KoefMr2));
    }
    if (T >= 65) {
        double V = AmountOf(StojnE);
        double P = QuantityOf(EdCenaE);
        if (V == core::kNotANumber)
            V = 0;
        // A value without a price yields the price: value 100 over quantity 8 gives 12.50. Both
        // figures are first rounded by their masks, and the rounded quantity is tested again
        // before the division.
        if (Q != 0 && V != 0 && P == 0) {
            const double q = common::RoundUpByMask(qMask, Q);
            if (q != 0)
                EdCenaE.SetText(Fmt(pMask, common::RoundUpByMask(aMask, V) / q));
        }
        // Both fields are read again because the step above may just have written the price.
        V = AmountOf(StojnE);
        P = QuantityOf(EdCenaE);
        // The opposite case, a price without a value: 2.50 times 4 gives 10.00. The tax base is
        // refreshed at once so that it does not keep the old value. When both figures are present,
        // neither is changed here.
        if (Q != 0 && (V == 0 || V == core::kNotANumber) && P != 0) {
            const double price = common::RoundUpByMask(pMask, P);
            EdCenaE.SetText(Fmt(pMask, price));
            StojnE.SetText(Fmt(aMask, price * Q));
            TaxBaseRule();
        }
    }
    if (T >= 70) {
        if (SupplierMode() && !SmetkaR.empty()) {
            // Without a readable date there is no balance to compare with, and the stock check is
            // skipped.
            if (const auto at = core::TryStrToDate(core::Trim(ZaData))) {
                const std::string path =
                    SmetkaR + "/" + core::Trim(NSkladE.Text()) + "/" + core::Trim(NMatE.Text());
                // In supplier mode the goods stand on the account with a minus sign, so a balance
                // of -12 means 12 available, and a quantity of 15 is refused.
                const double available = -ledger::GetAccountQtyAtDate(path, false, false, *at);
                // The comparison uses the quantity as it is displayed, so the user can enter
                // exactly the amount shown as available.
                const double shown = core::ParseAmount(Fmt(qMask, available));
                if (Q > 0 && Q > shown) {
                    le::Warn("Има недостиг на количество. (Наличност: " + Fmt(qMask, available) +
                             ")");
                    return Refuse(KolE);
                }
            }
        }
        const double V = AmountOf(StojnE);
        if (V == core::kNotANumber)
            return Refuse(StojnE);
        const std::string vMask = CurrencyMask();
        StojnE.SetText(Fmt(vMask, V));
        TaxBaseRule();
        // At this stage the value leads, and the price is recalculated even if it was typed, so
        // that the stored price belongs to the stored value. A quantity of 0 gives a price of 0
        // instead of a division by zero.
        EdCenaE.SetText(Fmt(pMask, Q != 0 ? V / Q : 0));
        if (VatApplies()) {
            // The rate comes from the rate field once VAT has been set by hand, otherwise from the
            // material's card; with no card or an unreadable rate it is 0.
            double rate = 0;
            if (ChDDsFl) {
                rate = QuantityOf(DDSprc);
            } else if (MatCDS) {
                if (!le::Number(le::FieldText(*MatCDS, "PrDDs"), rate))
                    rate = 0;
            }
            DDSprc.SetText(Fmt("#0", rate));
            // With a value of 100, a hand-set base of 80 and a rate of 20, VAT is 16 and the total
            // 116. Without a hand-set base, VAT is taken on the value itself.
            const double base = ChDDsFl ? QuantityOf(DanOsn) : V;
            DDSEd.SetText(Fmt(vMask, rate / 100 * base));
        } else {
            DDSEd.SetText("0");
        }
        // Adds the VAT as displayed, not the unrounded product, so the total agrees with the
        // figures on screen.
        ObSum.SetText(Fmt(aMask, V + QuantityOf(DDSEd)));
    }
    if (!CheckLastPrice())
        return;
    // Set for any tag that gets this far, so it means that the steps asked for have passed.
    // OKBitBtnClick therefore asks for the full check before it relies on it.
    CanZapis = true;
}

// Compares the line's price with the last delivery price and returns false when the user declines
// to go on. It passes at once if no last price is displayed or the price field is empty.
bool TStokForm::CheckLastPrice() {
    const std::string price = core::Trim(EdCenaE.Text());
    if (!LastPrice.Visible() || price.empty())
        return true;
    const std::string pMask = le::PriceMask();
    // Both prices are rounded by the same mask first, so a difference too small to be displayed
    // does not raise the question.
    const bool differ = !common::FloatEquals(common::RoundUpByMask(pMask, QuantityOf(EdCenaE)),
                                             common::RoundUpByMask(pMask, lastPrice_));
    ui::Font f = LastPrice.GetFont();
    f.FontColor = differ ? ui::clRed : ui::clGreen;
    LastPrice.SetFont(f);
    LastPrcCap.SetFont(f);
    // With this setting off, a difference is shown by the red colour alone and does not hold up
    // the line.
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
    // The focus goes to the value, not the price, because the check derives the price from the
    // value.
    Refuse(StojnE);
    return false;
}

// Leaving the price field makes the price lead: with value 100, quantity 8 and a price changed to
// 10, the value becomes 80. ControlFields by itself would keep the 100 and recalculate the price,
// so this handler has to run before the final check.
void TStokForm::EdCenaEExit() {
    const std::string qMask = le::QuantityMask(), aMask = le::AmountMask(), pMask = le::PriceMask();
    double V = AmountOf(StojnE);
    if (V == core::kNotANumber)
        V = 0;
    const double q = common::RoundUpByMask(qMask, QuantityOf(KolE));
    // With no quantity the price stays 0 and the value stands.
    if (V != 0 && QuantityOf(EdCenaE) == 0 && q != 0)
        EdCenaE.SetText(Fmt(pMask, common::RoundUpByMask(aMask, V) / q));
    const double P = QuantityOf(EdCenaE);
    if (P != 0 && q != 0) {
        // The price is rounded before it is multiplied, so the value equals the displayed price
        // times the rounded quantity.
        const double price = common::RoundUpByMask(pMask, P);
        EdCenaE.SetText(Fmt(pMask, price));
        StojnE.SetText(Fmt(aMask, price * q));
    } else if (P == 0 && !core::Trim(EdCenaE.Text()).empty()) {
        EdCenaE.SetText(Fmt(pMask, 0));
    }
}

// Repeats the whole check, because fields may have changed since the button got the focus. When it
// fails the dialog stays open, and RetSud and the session defaults are left untouched.
void TStokForm::OKBitBtnClick() {
    Once(busy_, [this] { ControlFields(OKBitBtn); });
    if (!CanZapis)
        return;
    // Remembered for the session; FormShow offers the country of dispatch and the procedure again
    // on the next line.
    auto& s = common::CurrentSession();
    s.PurchaseLineSendCountry = core::Trim(SndCntr.Text());
    s.PurchaseLineOriginCountry = core::Trim(MadeInCntr.Text());
    s.PurchaseLineStatProc = core::Trim(StatPrc.Text());
    // The result row is filled before the modal result is set, so the caller finds it complete
    // when the dialog closes.
    FillRetSud();
    SetModalResult(ui::mrOk);
}

// Writes the line into RetSud in the layout that FillFields reads. The two must change together.
void TStokForm::FillRetSud() {
    invoice_rows::GoodsWriter w;
    // SetContract packs five values with "*&" after each one, for example 2007*&15*&3*&2*&7*&.
    // With no contract line chosen the numbers are 0 and the texts empty: 0*&*&*&0*&0*&. The model
    // code is written just for a new batch, which has no card of its own to refer to.
    w.SetNomer(NRL.Caption())
        .SetSkld(core::Trim(NSkladE.Text()))
        .SetMat_Usl(core::Trim(NMatE.Text()))
        .SetNoPart(core::Trim(NPartidaE.Text()))
        .SetMrka(KodMqrka)
        .SetKSML(KSML.Caption())
        .SetKol1Text(PlainNumber(KolE.Text()))
        .SetKol2Text(PlainNumber(SecKolE.Text()))
        .SetSumaText(PlainNumber(StojnE.Text()))
        .SetEdCenaText(PlainNumber(EdCenaE.Text()))
        .SetDDSText(PlainNumber(DDSEd.Text()))
        .SetSmetka(Smetka)
        .SetAn1(An1)
        .SetAn2(An2)
        .SetAn3(An3)
        .SetAn4(An4)
        .SetAn5(An5)
        .SetMSmetka(MSmetka)
        .SetCenaSchText("+")
        .SetSklRazp("+")
        .SetMark21("+")
        .SetContract(std::to_string(ADGod) + "*&" + ADDost + "*&" + ADogNum + "*&" +
                     std::to_string(ADRedNum) + "*&" + std::to_string(ACnt) + "*&")
        .SetOpCode(VariOp)
        .SetNewBatch(NewP ? "NEW" : "OLD")
        .SetModelMat(NewP ? OLdP : "");
    // The material name follows the user's text after " #", which is where FillFields cuts. With
    // no text of the user's, the name stands alone.
    std::string note;
    if (common::CurrentSession().Nastr_1_703_789_925)
        note = core::Trim(Note.Text()).empty() ? NMatL.Caption()
                                               : Note.Text() + " #" + NMatL.Caption();
    w.SetNote(note);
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
    // Replaces the whole row, so nothing of a previously loaded line remains.
    RetSud.Assign(w.Values());
}

// The tag divided by 10 selects the hint, so the value (60) and the price (65) share one, while 45
// falls through to the default and clears the bar.
void TStokForm::RefreshSB(int CTag) {
    switch (CTag / 10) {
    case 1:
        SBL.SetCaption("N склад. Tab-следващо поле. F10/Double Click-Избор от списък.");
        break;
    case 3:
        SBL.SetCaption("N материал. F10/Double Click-Избор от списък.");
        break;
    case 5:
        SBL.SetCaption("Количество. Tab(Shift+Tab)-следващо(предишно) поле.");
        break;
    case 6:
        SBL.SetCaption("Стойност. Tab(Shift+Tab)-следващо(предишно) поле.");
        break;
    default:
        SBL.SetCaption("");
    }
}

// Raising the flag makes the next NMatEproc resolve the posting context again.
void TStokForm::ChangesExit() {
    ChangesFlag = 1;
}

// The warehouse is the first analytic level of the posting context, so leaving the field marks
// that context as out of date. An unknown code is not refused here; ControlFields does that as
// soon as a later field is entered.
void TStokForm::NSkladEExit() {
    ChangesExit();
    std::string name;
    common::KartNoToName("FBDATA", "Skld", "Text_text", core::Trim(NSkladE.Text()), name, true);
    NSklL.SetCaption(name);
}

void TStokForm::NSkladEDblClick() {
    const std::string filter = SettingOn(4, 702, 756, 1) ? KindFilter(VariOp, true) : "";
    std::string res;
    common::ShowHelpList(NSkladE.Text(), "FBDATA", "Skld", "Id", "Text_text,MOL", "", "", filter, 4,
                         702, 756, "756. Картотека - Складове",
                         "Означение#100@Наименование#200@М.О.Л#200", 320, res);
    // An empty result means that nothing was picked, and the current warehouse stays.
    if (res.empty())
        return;
    NSkladE.SetText(res);
    NSkladEExit();
    le::TryFocus(NMatE);
}

// The list branch does not read the units. Moving the focus to the quantity runs ControlFields,
// which reads the card again and fills them in.
void TStokForm::NMatEDblClick() {
    NMatEproc(1);
    le::TryFocus(KolE);
}

// Reads a material card into MatCDS and passes its data to the dialog. Op 1 opens the pick list
// first, 2 rereads the code in the field, 3 reads the card given in Code, the base card of a new
// batch, and 5 also resolves the posting context and shows the balance.
void TStokForm::NMatEproc(int Op, const std::string& Code) {
    if (Op == 1) {
        const std::string filter = SettingOn(4, 702, 755, 605) ? KindFilter(VariOp, false) : "";
        std::string res;
        common::ShowHelpList(NMatE.Text(), "FBDATA", "Mat", "Id", "Text_text", "", "", filter, 4,
                             702, 755, "755. Картотека - Материали",
                             "Означение#150@Наименование#500", 320, res);
        if (!res.empty())
            NMatE.SetText(res);
    }
    const std::string key = Op == 3 ? core::Trim(Code) : core::Trim(NMatE.Text());
    std::unique_ptr<data::MemTable> row;
    // The card is read into a separate row, so MatCDS is replaced only after a hit. A miss under
    // Op 3 gives no warning.
    if (!le::FindCardRow("Mat", key, kMaxCode, row)) {
        if (Op != 3)
            le::Warn("Липсва в картотеката");
        return;
    }
    MatCDS = std::move(row);
    data::MemTable& m = *MatCDS;
    // A stopped material cannot be used. On Yes the first code in the comma-separated list of
    // substitutes goes into the field, so "A12,B7" gives A12; on No the field is emptied. Either
    // way the method ends here and the new code must be checked in its turn.
    if (le::FieldBool(m, "FLStop")) {
        const std::string ekv = le::FieldText(m, "Ekv");
        const std::string q = "Този код: " + le::FieldText(m, "Id") +
                              " е блокиран или забранен (спрян от употреба)!\r\n"
                              "Негови замесители са:\r\n" +
                              ekv + "\r\r\nЖелаете ли да ползвате еквивалента?";
        const int answer =
            ui::ShowMessageDialog(q, ui::mtConfirmation, "PELVA '98", {ui::mbYes, ui::mbNo});
        NMatE.SetText(answer == ui::mrYes ? core::Trim(ekv.substr(0, ekv.find(','))) : "");
        // From here on m refers to a destroyed table. The list of substitutes was copied out
        // before, and nothing may read m after this line.
        MatCDS.reset();
        le::TryFocus(NMatE);
        return;
    }
    if (Op != 3 || NewP)
        NMatL.SetCaption(le::FieldText(m, "Text_Text"));
    // A rate set by hand survives rereading the card, which happens on every check past the
    // material field.
    if (!ChDDsFl)
        DDSprc.SetText(le::FieldText(m, "PrDDS"));
    if (Op != 1) {
        KodMqrka = le::FieldText(m, "FirstMr");
        MqrkaL.SetCaption(le::UnitName(KodMqrka));
        // The second quantity needs both a second unit on the card and the card's flag for it.
        const bool second = !le::FieldText(m, "SecondMr").empty() && le::FieldBool(m, "KolMr2");
        for (ui::Control* c :
             {static_cast<ui::Control*>(&SecKolE), static_cast<ui::Control*>(&SecKolC),
              static_cast<ui::Control*>(&SecMrCap)})
            c->SetVisible(second);
        SecMrCap.SetCaption(second ? le::UnitName(le::FieldText(m, "SecondMr")) : "");
        // A coefficient of 0 switches off the conversions in ControlFields, so a material without
        // a second unit must not inherit the previous one's.
        KoefMr2 = second ? le::FieldNumber(m, "Koef") : 0;
    }
    // Resolving may ask the user for a method, so it runs when the context is out of date or on Op
    // 5, not on every focus move.
    if (ChangesFlag || Op == 5) {
        // The shared posting context is filled first, then resolved, then copied back, so whatever
        // the resolving calls change in it reaches the line. Copying earlier would lose their
        // result.
        auto& p = common::CurrentPostingContext();
        // The operation kind is part of the field name: for 304 the account comes from Smetka304
        // and the scheme from Vari304.
        MSmetka = le::FieldText(m, "MSmetka" + VariOp);
        MSmetkaL.SetCaption(MSmetka);
        p.Acc = le::FieldText(m, "Smetka" + VariOp);
        p.An1 = core::Trim(NSkladE.Text());
        p.An2 = core::Trim(NMatE.Text());
        p.An3 = NDOC.empty() ? DocumentNumber : NDOC;
        p.An4.clear();
        p.An5.clear();
        std::string through;
        documents::ResolvePostingVariant(MSmetka, through);
        MSmetka = through;
        // A card with a scheme for this operation is resolved by it; without one the user is
        // asked.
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
        // Without a readable date the balance is not requested and the three captions show zeros.
        if (const auto at = core::TryStrToDate(core::Trim(ZaData)))
            ledger::GetAccountQtyValuePrice(path, q, v, *at, avg, false, false);
        Skol.SetCaption(Fmt(le::QuantityMask(), q));
        SSt.SetCaption(Fmt(le::AmountMask(), v));
        EdCena.SetCaption(Fmt(le::PriceMask(), avg));
        // Lowered only after the Op 5 pass. The Op 2 calls from later checks then reuse the
        // context until the warehouse or the material field is left again.
        ChangesFlag = 0;
    }
}

// Brings the typed code into its final form, then loads the card and the last price for it.
// Outside correction mode (KorFL) leaving the field also drops the new-batch state, so a retyped
// code is treated as an existing material.
void TStokForm::NMatEExit() {
    if (!KorFL)
        NewP = false;
    ChangesFlag = 1;
    const auto& s = common::CurrentSession();
    std::string code = core::Trim(NMatE.Text());
    const bool barcode = s.Nastr_4_802_880_850;
    // Replaces code with its translation and shows the scanned barcode. Returns false and hides
    // the barcode panel if the code is not a known barcode; code then stays as it was.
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
    // Under lot tracking a code that is not a translated barcode gets a closing dot, so "1001"
    // becomes "1001.". Goods lines (304) are exempt and keep the code as typed.
    if (s.LotTracking && VariOp != "304") {
        if (!code.empty() && code.back() != '.') {
            if (!barcode || !translate(true))
                code += ".";
        }
    } else if (barcode && !code.empty()) {
        translate(false);
    }
    NMatE.SetText(code);
    // With lot tracking the card is not read here but by ControlFields or NewPartClick, once the
    // batch is known.
    if (!code.empty() && !s.LotTracking) {
        if (KorFL && NewP)
            NMatEproc(3, common::StripAfterLastDot(code));
        else
            NMatEproc(5);
    }
    // Runs after the field holds its final code, because the price is looked up by the field's
    // text.
    LastDeliveryPrice();
    if (NPartidaE.Visible() && NPartidaE.Enabled())
        le::TryFocus(NPartidaE);
}

// Shows the material's last delivery price at the document's date. It needs both settings, a price
// list name and a readable date, and does nothing without them.
void TStokForm::LastDeliveryPrice() {
    const auto& s = common::CurrentSession();
    const std::string list = core::Trim(common::GetNastr(1, 703, 789, 4003));
    if (!s.Nastr_1_703_789_4004 || !SettingOn(1, 703, 789, 4027) || list.empty())
        return;
    const auto at = core::TryStrToDate(core::Trim(ZaData));
    if (!at)
        return;
    std::string code = core::Trim(NMatE.Text());
    // Where batches are in use the price is looked up for the base code, as a new batch has no
    // price of its own.
    if (NewPart.Visible())
        code = common::StripAfterLastDot(code);
    try {
        const documents::GoodsPrice p = documents::GetGoodsListPrice(*at, code, list, VVal);
        if (p.Price > 0) {
            // CheckLastPrice compares with the unformatted price kept here. Making the label
            // visible is what switches that comparison on.
            lastPrice_ = p.Price;
            LastPrice.SetCaption(Fmt(le::PriceMask(), p.Price));
            LastPrice.SetVisible(true);
            LastPrcCap.SetVisible(true);
        }
    } catch (const std::exception&) {
        // No price is shown when the server gives none.
    }
}

// A contract line belongs to one material, so changing the code drops the reference; otherwise
// FillRetSud would store the old contract against the new material.
void TStokForm::NMatEChange() {
    if (core::Trim(EZaqw.Text()).empty())
        return;
    EZaqw.SetText("");
    ADGod = ADRedNum = ACnt = 0;
    ADDost.clear();
    ADogNum.clear();
}

void TStokForm::NMatEKeyUp(int& Key) {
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
        // A code is taken only after OK and from a table that is open and has rows, since there is
        // no current row to read otherwise.
        if (alt->ShowModal() == ui::mrOk && alt->MatTB.Active() && !alt->MatTB.IsEmpty())
            NMatE.SetText(le::FieldText(alt->MatTB, "ID"));
    }
}

// Offers the materials in stock for the document's year and month and takes the chosen one. With
// an unreadable date there is no period to ask for, so nothing opens.
void TStokForm::StockLookup() {
    const auto at = core::TryStrToDate(core::Trim(ZaData));
    if (!at)
        return;
    const auto d = core::DecodeDate(*at);
    catalogs::StockAvailabilityRequest r;
    r.Year = d.year;
    r.Month = d.month;
    r.Warehouse = core::Trim(NSkladE.Text());
    r.PoPartidi = common::CurrentSession().LotTracking;
    // The sign of -1 matches the stock check in ControlFields, where the supplier balance is
    // negated too.
    if (SupplierMode()) {
        r.Kind = SmetkaR;
        r.Znak = -1;
    } else {
        r.Kind = VariOp == "304" ? "S" : VariOp.empty() ? "M" : "";
        r.Znak = 1;
    }
    std::string name;
    const std::string code = catalogs::ShowStockLookup(r, core::Trim(NMatE.Text()), name);
    if (code.empty() || code == "_EMPTY_") {
        le::Warn("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
        return;
    }
    NMatE.SetText(code);
    NMatL.SetCaption(name);
    le::TryFocus(KolE);
}

// Fetches the contract lines for the current material, copies them into a local temporary table
// and lets the user choose one. The copy gives each line a running number, which is what the field
// holds and what TakeContractLine looks up.
void TStokForm::EZaqwDblClick() {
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
    auto& session = common::WorkSession();
    auto& db = session.Db();
    const std::string table = session.QualifiedName("Temp", "EmDogowori");
    // Dropping the table removes the lines of the material looked up before and lets the numbers
    // start again from 1.
    db.Execute("DROP TABLE IF EXISTS " + table);
    db.Execute("CREATE TABLE " + table +
               " (Cnt INTEGER PRIMARY KEY, Godina INTEGER, Dost TEXT, Num TEXT, RedNum INTEGER,"
               " Zaqw TEXT, Kol REAL, StokaNum TEXT, StokaIme TEXT)");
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
    // The old reference is cleared before the new one is taken, so closing the list without a
    // choice leaves the line with no contract: res is empty and ACnt becomes 0.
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

// Copies the numbered contract line from the temporary table into the members. Without the table
// or the row it returns false and changes none of them.
bool TStokForm::TakeContractLine(int cnt) {
    auto& session = common::WorkSession();
    if (!session.TableExists("Temp", "EmDogowori"))
        return false;
    const std::string table = session.QualifiedName("Temp", "EmDogowori");
    auto& db = session.Db();
    const data::Value found = db.QueryValue("SELECT Cnt FROM " + table + " WHERE Cnt = ?",
                                            {data::Value(static_cast<std::int64_t>(cnt))});
    if (found.IsNull())
        return false;
    // The field name is joined into the statement, so it must be a literal from this method; the
    // line number goes in as a parameter.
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

void TStokForm::EZaqwExit() {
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

// Turns the entered material into a new batch: it proposes a batch code, checks that the base code
// has a card and keeps that card as the model for the batch.
void TStokForm::NewPartClick() {
    const std::string code = core::Trim(NMatE.Text());
    if (code.empty())
        return;
    NewP = true;
    const std::string base = common::StripAfterLastDot(code);
    std::string lot = code;
    common::GetFirstFreeLot("FBDATA", "Mat", base, lot);
    if (SettingOn(955, 0, 0, 2)) {
        if (const auto at = core::TryStrToDate(core::Trim(ZaData))) {
            const bool two = SettingOn(955, 0, 0, 23);
            const std::string date = core::FormatDateTime("yyyymmdd", *at);
            // For 15 March 2024 the text is 20240315, which gives 240315 with the two-digit year
            // and 40315 with one digit. With base 1001 and a dot as separator, the first batch is
            // 1001.2403151 or 1001.403150.
            const std::string part = two ? date.substr(2, 6) : date.substr(3, 5);
            const std::string sep = common::CurrentSession().Nastr_1_703_789_1000.empty()
                                        ? "."
                                        : common::CurrentSession().Nastr_1_703_789_1000;
            // A proposed batch that already begins with this date part is kept, so the next batch
            // of the same date is not reset to the first one.
            const auto at_sep = lot.find(sep);
            const std::string proposed =
                at_sep == std::string::npos ? "" : lot.substr(at_sep + sep.size(), part.size());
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
    OLdP = le::FieldText(*row, "ID");
    NMatL.SetCaption(le::FieldText(*row, "Text_Text"));
    NMatE.SetText(lot);
    // The batch itself has no card yet, so units and rate come from the base card.
    NMatEproc(3, OLdP);
    le::TryFocus(KolE);
}

// Takes apart a typed batch of the form batch/best-before date and joins the batch to the material
// code: 1001 with batch 240315 becomes 1001.240315. A code that already contains a dot has its
// batch, so a second exit does not add another.
void TStokForm::NPartidaEExit() {
    const std::string text = core::Trim(NPartidaE.Text());
    const std::string code = core::Trim(NMatE.Text());
    if (text.empty() || !SettingOn(4, 802, 880, 768) || code.find('.') != std::string::npos)
        return;
    OLdP = MatCDS ? le::FieldText(*MatCDS, "ID") : code;
    const auto slash = text.find('/');
    const std::string lot = slash == std::string::npos ? "" : core::Trim(text.substr(0, slash));
    // Clearing SrokGodnost keeps a date that was refused, or one from an earlier entry, out of the
    // saved row.
    auto refuse = [this](const char* message) {
        ui::ShowPlainMessage(message);
        NPartidaE.SelectAll();
        SrokGodnost.clear();
        le::TryFocus(NPartidaE);
    };
    // Text without a slash has left lot empty and is refused here, so the slash position used
    // below is a real one.
    if (core::Length(lot) != 6)
        return refuse("Невалиден формат на партидата!");
    SrokGodnost = core::Trim(text.substr(slash + 1));
    if (!core::TryStrToDate(SrokGodnost))
        return refuse("Невалиден формат за годност!");
    NPartidaE.SetText(lot);
    NMatE.SetText(code + "." + lot);
    std::string id;
    if (common::KartNoToName("FBDATA", "Mat", "ID", code + "." + lot, id, true)) {
        NewP = false;
        const int kor = KorFL;
        // With KorFL lowered, NMatEExit treats the code as an ordinary existing material. The old
        // mode is put back afterwards.
        KorFL = 0;
        NMatEExit();
        KorFL = kor;
    } else {
        NewP = true;
        NMatEproc(3, OLdP);
    }
    // This comes last because NMatEExit may have sent the focus back to the batch field.
    le::TryFocus(KolE);
}

// Serves both the pick list and the plain check of an Intrastat code. HLPFL chooses: raised, the
// list opens first; lowered, just the name is looked up.
void TStokForm::IntrastatDblClick(ui::Edit& field) {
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
        // The procedure branch raises HLPFL again and returns before the warning, so an unknown
        // procedure shows an empty name and is not refused.
        HLPFL = true;
        return;
    }
    (field.Tag() == 5000 ? SndCap : MadeCap).SetCaption(name);
    // An empty country is accepted; a code without a name sends the user back to the field.
    if (!code.empty() && name.empty()) {
        le::Warn("Липсва в картотеката!");
        le::TryFocus(field);
    }
}

// Lowering HLPFL keeps the list from opening each time the focus leaves the field.
void TStokForm::IntrastatExit(ui::Edit& field) {
    HLPFL = false;
    IntrastatDblClick(field);
}

void TStokForm::DDSOsnDblClick() {
    std::string res;
    common::ShowHelpList(DDSOsn.Text(), "DBKart", "DDSPokupki_Osnovanie", "Id", "text_text", "", "",
                         "", 4, 801, 878, "878. Картотека - Основания ", "Код @Наименование", 320,
                         res);
    if (!res.empty())
        DDSOsn.SetText(res);
    DDSOsnExit();
}

// Applies the chosen VAT-ledger column to the line: it shows the name, sets the rate that belongs
// to the column and recalculates. An empty or unknown column returns the focus to the field, with
// a warning unless SilentFL is set.
void TStokForm::DDSOsnExit() {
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
        DDSOsnCap.SetCaption("");
        return missing();
    }
    DDSOsnCap.SetCaption(name);
    const std::string rate = core::Trim(DDSprc.Text());
    // Column 0 with no rate or with 20 is the plain case. Returning here leaves ChDDsFl alone, so
    // the VAT keeps following the card.
    if (column == "0" && (rate.empty() || rate == "20"))
        return;
    if (column == "2" && SettingOn(4, 802, 880, 507)) {
        // k is the share of the 20% that is kept as VAT: 0.5 gives a rate of 10.
        const double k = core::ParseAmount(common::GetNastr(4, 802, 881, 800));
        DDSprc.SetText(core::DotFloatToStr(20 * (k == core::kNotANumber ? 0 : k)));
        DanOsnExit();
        const double d = QuantityOf(DanOsn);
        // The rest of the VAT goes into the value: a base of 100 with k 0.5 gives 100 + (20 - 10)
        // = 110. The base is read after DanOsnExit, whose check fills an empty one from the value.
        StojnE.SetText(Fmt(le::AmountMask(), d + (d * 0.2 - d * 0.2 * k)));
    } else {
        std::string prc;
        common::KartNoToName("DBKart", "DDSPokupki_Osnovanie", "Prc", column, prc, true);
        // The rate must be in its field before DanOsnExit runs, as that recalculates from the
        // field.
        DDSprc.SetText(core::Trim(prc));
        DanOsnExit();
    }
    DOsnovC.SetVisible(true);
    DOsnov.SetVisible(true);
    if (!core::Trim(NMatE.Text()).empty() && !SilentFL)
        le::TryFocus(DOsnov);
}

void TStokForm::DanOsnExit() {
    // From now on the rate and the base in the fields win over the card. This is set in silent
    // mode too, so a loaded line keeps its own VAT.
    ChDDsFl = true;
    if (SilentFL)
        return;
    // A tax base passed over empty stays empty, so the check gives it the value: written as
    // 0.00 it would take the line's VAT to nothing.
    if (!core::Trim(DanOsn.Text()).empty())
        DanOsn.SetText(Fmt(le::AmountMask(), QuantityOf(DanOsn)));
    // The base has the tag 70, so this runs the whole check, including VAT and total.
    ControlFields(DanOsn);
}

// Opens the tax base for typing while the box is ticked. Unticked, the field is locked, and
// TaxBaseRule sets it to the value again at the next check.
void TStokForm::DanDifClick() {
    const bool on = DanDif.Checked();
    DanOsn.SetEnabled(on);
    DanOsn.SetReadOnly(!on);
    DanOsn.SetColor(on ? ui::clWindow : ui::clBtnFace);
    if (on)
        le::TryFocus(DanOsn);
}

// Makes the two purchase line dialogs available through the shared factories. It has to run before
// a line dialog is requested from them.
void RegisterPurchaseLineDialogs() {
    // The current set is copied, changed and put back, so the factories for other kinds of line
    // stay as they are.
    common::LineDialogFactories f = common::GetLineDialogFactories();
    // The owner matters here: the goods dialog reads the invoice's date, document kind and
    // currency mask through it. The service dialog below is created without one.
    f.Goods = [](ui::Component* owner) {
        return ui::Owned<common::PurchaseGoodsLineDialog>(new TStokForm(owner));
    };
    f.Service = [] {
        return ui::Owned<common::PurchaseServiceLineDialog>(new TUslugForm(nullptr));
    };
    common::SetLineDialogFactories(std::move(f));
}

} // namespace purchases
