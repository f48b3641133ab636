// The proforma, offer and order window: its kinds, header fields and their rules, the
// accounting direction, the counters and the keys.
#include "sales/TProforma.h"

#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "common/ClientSession.h"
#include "common/DateTexts.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/PeriodCheck.h"
#include "common/PostingSchemes.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "features/FeatureRegistry.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "sales/InvoiceDirection.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceWindowCommands.h"
#include "sales/TFmMenuForFakt.h"
#include "sales/TNUM_Frm.h"

namespace sales {

namespace {

// The suffix is added to a column name in the look-ups, for example "MD" or "Text", to read the
// name in the session's language. An empty suffix reads the plain column.
std::string LangSuffix() {
    return common::CurrentSession().LanguageSuffix;
}

// Accepts the spellings in which a look-up may return a true flag, whatever their case and outer
// spaces: " true " passes. Everything else, empty text included, counts as false.
bool FlagText(const std::string& s) {
    const std::string t = core::UpperCase(core::Trim(s));
    return t == "TRUE" || t == "1" || t == "T";
}

// Field i of a result joined by the lookups' separator.
std::string FieldOf(const std::string& joined, std::size_t i) {
    const auto parts = core::Split(joined, '\0');
    // An index past the end gives "", which FlagText reads as false, so a short result does not
    // break the caller.
    return i < parts.size() ? parts[i] : std::string();
}

// The date of a filled date field; nothing when it is blank or not a date.
std::optional<core::DateTime> DateIn(const ui::MaskEdit& e) {
    if (BlankDate(e))
        return std::nullopt;
    return core::TryStrToDate(core::Trim(e.Text()));
}

const core::DateTime& LastDayOf2006() {
    // Built at the first call and then reused. The callers compare with >, so 1 January 2007 is
    // the first day that passes.
    static const core::DateTime d = core::EncodeDate(2006, 12, 31);
    return d;
}

std::string TodayText() {
    std::string text;
    common::FormatDateDMY(core::Date(), text);
    return text;
}

bool IsKind(int tag, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (tag == k)
            return true;
    return false;
}

} // namespace

// The first name is the register in which ENDocExit looks for a number already used, the second
// the counters table that ENDocDblClick opens. A kind not listed gets two empty names, so a new
// kind needs its case here.
ProformaKindTables ProformaTablesOf(int kind) {
    switch (kind) {
    case kOfferDoc:
        return {"F_Oferti", "num_oferti"};
    case kCustomerOrderDoc:
        return {"F_Zaiavki", "Num_Zaiavki"};
    case kExportNoteDoc:
        return {"F_ExpNote", "num_ExpNote"};
    case kProformaDoc:
        return {"F_Proformi", "numfakt_proformi"};
    case kSupplierOfferDoc:
        return {"F_DostOferti", "num_DostOferti"};
    case kSupplierOrderDoc:
        return {"F_DostZaiavki", "num_DostZaiavki"};
    default:
        return {"", ""};
    }
}

// The comparison is exact: a scheme code with spaces or in another case does not match.
// ResolveSalesPosting hands this test on to the shared posting routine.
bool IsProformaCashScheme(const std::string& scheme) {
    return scheme == "20501" || scheme == "205019" || scheme == "20501USR" || scheme == "20501USR1";
}

TProforma::TProforma(ui::Component* owner, int kind) : documents::TFmCust_M(owner, "Proforma") {
    // The document kind lives in the window's Tag. Captions, tables and several rules read it from
    // there, so it has to be set before FormCreate and FormShow run.
    SetTag(kind);
    BuildProformaControls();
    BindProformaEvents();
}

TProforma::~TProforma() = default;

void TProforma::BuildProformaControls() {
    SetBounds(3, 10, 790, 640);

    Strana.SetBounds(472, 56, 40, 22);
    Strana.SetMaxLength(3);
    StranaCap.SetBounds(516, 60, 60, 16);
    EULB.SetCaption("ЕС");
    EULB.SetBounds(516, 42, 30, 16);
    EULB.SetVisible(false);
    edBankS.SetWidth(190);
    edMOL.SetBounds(640, 56, 140, 22);
    Label2.SetBounds(580, 60, 60, 16);
    Label2.SetCaption("МОЛ:");

    NaprCap.SetCaption("Счет. направление");
    NaprCap.SetBounds(480, 118, 110, 16);
    Napr.SetBounds(480, 134, 60, 22);
    NaprL.SetBounds(544, 138, 112, 16);
    DanL.SetCaption("Дата на данъчното събитие:");
    DanL.SetBounds(600, 118, 185, 16);
    DataDanS.SetBounds(660, 134, 90, 22);
    DataDanS.SetEditMask("!99/99/9999;0;_");
    DanSD.SetBounds(752, 134, 22, 22);
    Label17.SetCaption("Вид документ");
    Label17.SetBounds(500, 160, 90, 16);
    WidDoc.SetBounds(500, 176, 40, 22);
    VidDL.SetBounds(544, 180, 140, 16);
    ColPn.SetBounds(690, 160, 95, 40);
    Cnt1.SetCaption("Брояч 1");
    Cnt1.SetBounds(4, 2, 85, 18);
    Cnt2.SetCaption("Брояч 2");
    Cnt2.SetBounds(4, 20, 85, 18);
    CustOrderL.SetCaption("Поръчка на клиента №");
    CustOrderL.SetBounds(400, 200, 130, 16);
    CustOrder.SetBounds(400, 216, 120, 22);
    CustODateL.SetCaption("Дата на поръчката");
    CustODateL.SetBounds(530, 200, 110, 16);
    CustODate.SetBounds(530, 216, 90, 22);
    CustODate.SetEditMask("!99/99/9999;0;_");
    DogovorSB.SetBounds(630, 214, 100, 25);
    NDogovor.SetBounds(734, 218, 50, 16);
    DeliveryConditions.SetMaxLength(60);

    DBGrid1.SetBounds(0, 244, 545, 182);
    GroupBox1.SetCaption(" Отстъпки ");
    GroupBox1.SetBounds(550, 244, 235, 182);
    OtsZaDocument.SetCaption("Отстъпка за целия документ");
    OtsZaDocument.SetBounds(8, 16, 220, 18);
    OtsPoPos.SetCaption("Отстъпка по позиции");
    OtsPoPos.SetBounds(8, 34, 220, 18);
    OtsPoKlient.SetCaption("Отстъпка по клиенти");
    OtsPoKlient.SetBounds(8, 52, 220, 18);
    PoStoki.SetCaption("Отстъпки по клиенти и групи стоки");
    PoStoki.SetBounds(8, 70, 220, 18);
    KlOtsCap.SetCaption("За текущия клиент");
    KlOtsCap.SetBounds(8, 98, 120, 16);
    KlOts.SetBounds(130, 94, 60, 22);
    KlOts.SetText("0");
    Label27.SetCaption("%");
    Label27.SetBounds(194, 98, 12, 16);
    GrLabel.SetCaption("Гр.Отстъпки");
    GrLabel.SetBounds(8, 126, 80, 16);
    GrEdit.SetBounds(90, 122, 50, 22);
    PrevB.SetCaption("<<");
    PrevB.SetBounds(144, 122, 32, 22);
    NextB.SetCaption(">>");
    NextB.SetBounds(180, 122, 32, 22);
    GrText.SetBounds(8, 152, 220, 16);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&GrEdit, &PrevB, &NextB})
        c->SetEnabled(false);

    const struct {
        ui::Button& B;
        const char* Text;
    } more[] = {{zaDost, "За доставчика"},     {PoProformaBtn, "По проформа №:"},
                {PoOfertaBtn, "По оферта №:"}, {IzvlBitBtn, "Извличане"},
                {ImportBtn, "Импортиране"},    {TempPrn, "Печат"},
                {IntraBtn, "Интрастат данни"}};
    // Each button is 106 wide and the step is 110, which leaves a gap of 4. The seven buttons
    // start at 4, 114 and so on up to 664, and the last one ends at 770 in a window 790 wide; an
    // eighth would not fit.
    int left = 4;
    for (const auto& b : more) {
        b.B.SetCaption(b.Text);
        b.B.SetBounds(left, 518, 106, 27);
        left += 110;
    }
    PBtn.SetCaption("Поръчка №");
    PBtn.SetBounds(4, 550, 100, 27);
    LPoProf.SetBounds(4, 552, 200, 16);
    LPoProfN.SetBounds(210, 552, 150, 16);
    SumZ.SetBounds(370, 548, 200, 32);
    SDMiastoL.SetCaption("Място на сделката");
    SDMiastoL.SetBounds(580, 548, 200, 16);
    SDMiasto.SetBounds(580, 564, 200, 22);
    Panel2.SetBounds(0, 592, 790, 20);
    TopLabel.SetBounds(125, 2, 400, 16);
    Timer1.SetInterval(1000);

    // These start hidden. ApplyKindCaptions, EnterTaxEventBlock, ShowDeliveryConditions and
    // WidDocExit show some of them later, depending on the kind, the date and the settings.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &DataDanS, &DanL, &DanSD, &ColPn, &IntraBtn, &PBtn, &CustOrder, &CustOrderL,
             &CustODate, &CustODateL, &DeliveryConditions, &PoProformaBtn, &PoOfertaBtn})
        c->SetVisible(false);
    for (ui::Edit* e : {&WidDoc, &Napr})
        e->SetMaxLength(20);

    // The Tags give the entry order of the header.
    const std::pair<ui::Control*, int> tags[] = {
        {&edID, 101},    {&edNm, 102},     {&edCity, 103},   {&edAddr, 104},  {&edDanN, 105},
        {&SchDate, 106}, {&Sdel, 107},     {&WidDoc, 108},   {&ENDoc, 109},   {&MaskEditd, 110},
        {&SrokPL, 111},  {&DataDanS, 112}, {&edValuta, 113}, {&edprice, 114}, {&NachPl, 115},
        {&Napr, 116},    {&btnnew, 117},   {&EdBtn, 117},    {&delBtn, 117},  {&edPoluEGN, 0}};
    // globalenter compares these numbers to decide which earlier fields must be filled, so a new
    // header field needs a Tag that fits its place in the order. The three line buttons share 117
    // and therefore ask for the whole header.
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
}

void TProforma::BindProformaEvents() {
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    Timer1.OnTimer = [this](ui::Component&) { Timer1Timer(); };
    // Entering one of these controls starts the check of the fields before it. Controls left out
    // of the list can be entered with gaps in the header.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &ENDoc, &edValuta, &Sdel, &btnnew, &EdBtn, &NachPl, &edprice, &WidDoc, &Napr, &delBtn})
        c->OnEnter = [this](ui::Component& s) { globalenter(&s); };
    BindKindAndDirection(*this);
    Sdel.OnChange = [this](ui::Component&) { SdelChange(); };
    DataDanS.OnExit = [this](ui::Component&) { SrokPLExit(); };
    ENDoc.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { ENDocKeyUp(key); };
    ENDoc.OnDblClick = [this](ui::Component&) { ENDocDblClick(); };
    Cnt1.OnClick = [this](ui::Component&) { Cnt1Click(); };
    Cnt2.OnClick = [this](ui::Component&) { Cnt2Click(); };
    DeliveryConditions.OnExit = [this](ui::Component&) { DeliveryConditionsExit(); };
    DeliveryConditions.OnDblClick = [this](ui::Component&) { DeliveryConditionsDblClick(); };
    CustOrder.OnExit = [this](ui::Component&) { CustOrderExit(); };
    CustODate.OnExit = [this](ui::Component&) { CustODateExit(); };
    DanSD.OnClick = [this](ui::Component&) { DanSDClick(); };
    // Both buttons run the same handler and pass themselves to it; ApplyKindCaptions gives each
    // its own Tag.
    PoProformaBtn.OnClick = [this](ui::Component& s) { PoProformaBtnClick(s); };
    PoOfertaBtn.OnClick = [this](ui::Component& s) { PoProformaBtnClick(s); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };

    edBank.OnDblClick = [this](ui::Component&) { edBankDblClick(); };
    edBank.OnExit = [this](ui::Component&) { edBankExit(); };
    Strana.OnExit = [this](ui::Component&) { StranaExit(); };
    edPoluEGN.OnDblClick = [this](ui::Component&) { edPoluEGNDblClick(); };
    edPoluEGN.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        edPoluEGNKeyDown(key);
    };
    edPoluEGN.OnExit = [this](ui::Component&) { edPoluEGNExit(); };

    EdBtn.OnClick = [this](ui::Component&) { EdBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    IzvlBitBtn.OnClick = [this](ui::Component&) { IzvlBitBtnClick(); };
    zaDost.OnClick = [this](ui::Component&) { zaDostClick(); };
    PBtn.OnClick = [this](ui::Component&) { PBtnClick(); };
    IntraBtn.OnClick = [this](ui::Component&) { IntraBtnClick(); };
    ImportBtn.OnClick = [this](ui::Component&) { ImportBtnClick(); };
    TempPrn.OnClick = [this](ui::Component&) { TempPrnClick(); };
    OtsZaDocument.OnClick = [this](ui::Component&) { OtsZaDocumentClick(); };
    OtsPoPos.OnClick = [this](ui::Component&) { OtsPoPosClick(); };
    OtsPoKlient.OnClick = [this](ui::Component& s) { OtsPoKlientClick(s); };
    PoStoki.OnClick = [this](ui::Component&) { PoStokiClick(); };
    for (ui::RadioButton* r : {&OtsZaDocument, &OtsPoPos, &OtsPoKlient, &PoStoki})
        r->OnDblClick = [this](ui::Component& s) { OtsZaDocumentDblClick(s); };
    KlOts.OnExit = [this](ui::Component&) { KlOtsExit(); };
    PrevB.OnClick = [this](ui::Component&) { PrevBClick(); };
    NextB.OnClick = [this](ui::Component&) { NextBClick(); };
    GrEdit.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState shift) {
        GrEditKeyUp(key, shift);
    };
}

// Focus is left alone in silent mode and for a control that cannot take it, such as a hidden or
// disabled one. The exit handlers can therefore call this without testing first.
void TProforma::Focus(ui::Control& c) {
    if (!SilentMode && c.CanFocus())
        c.SetFocus();
}

int TProforma::CheckHeaderCodes() {
    return CheckSalesHeaderCodes(*this, WidDoc.Text());
}

// ---- Creation and life ---------------------------------------------------------------------

void TProforma::FormCreate() {
    TFmCust_M::FormCreate();
    DiscountFlg = false;
    GrEdit.Clear();
    // Only the position is set again; the width and height stay as they are.
    SetBounds(3, 10, Width(), Height());
    NEkrDoc = Tag();
    // Clearing SilentMode here means that code filling the window silently has to raise it after
    // creation.
    Prot_Fl = SilentMode = fl501 = ZapisPressed = false;
    SLErr.Clear();
    TopLabel.SetCaption(common::FirmText("f_text"));
    Timer1.SetEnabled(true);
    ShowNumberCounters(*this, ColPn, Cnt1, Cnt2);
}

// Runs in FormShow before the defaults are entered. The order matters, because the visibility of
// CustOrder set here is what CustomerOrderShown reports to later checks.
void TProforma::ApplyKindCaptions() {
    const int kind = Tag();
    const bool contract = common::ReadBoolSetting(1, 703, 789, 4049);
    switch (kind) {
    case kOfferDoc:
        Label18.SetCaption("Срок за доставка:");
        DanL.SetCaption("        Валидност на офертата");
        break;
    case kCustomerOrderDoc:
        Label18.SetCaption("Дата за експедиция:");
        DanL.SetCaption("Срок за доставка при клиента:");
        NaprL.SetVisible(false);
        if (common::ReadBoolSetting(1, 703, 789, 4036))
            for (ui::Control* c : std::initializer_list<ui::Control*>{&CustOrderL, &CustOrder,
                                                                      &CustODateL, &CustODate})
                c->SetVisible(true);
        break;
    case kSupplierOfferDoc:
    case kSupplierOrderDoc:
        Label18.SetCaption("Дата на доставка:");
        Label19.SetCaption("Доставчик");
        zaDost.SetVisible(false);
        break;
    default:
        break;
    }
    // The contract caption replaces the usual one for customer orders and proformas only, and only
    // when setting 4049 is on.
    if (contract && IsKind(kind, {kCustomerOrderDoc, kProformaDoc})) {
        Label24.SetCaption("№ Договор");
        edPoluEGN.SetTag(1000);
    }

    // The Tags 200 and 100 go with the buttons to their shared handler. For a supplier order the
    // second button changes from 100 to 300, together with its caption.
    PoProformaBtn.SetTag(200);
    PoOfertaBtn.SetTag(100);
    if (kind == kExportNoteDoc || kind == kProformaDoc)
        PoProformaBtn.SetCaption("По Заявка №");
    if (kind == kSupplierOfferDoc || kind == kSupplierOrderDoc) {
        PoProformaBtn.SetVisible(false);
        PoOfertaBtn.SetVisible(true);
        // A supplier offer shows the button disabled, while a supplier order can use it. The
        // return below keeps both kinds away from the sales rules that follow.
        PoOfertaBtn.SetEnabled(kind == kSupplierOrderDoc);
        if (kind == kSupplierOrderDoc) {
            PoOfertaBtn.SetCaption("По запитване");
            PoOfertaBtn.SetTag(300);
        }
        return;
    }
    PoProformaBtn.SetEnabled(true);
    PoProformaBtn.SetVisible(true);
    PoOfertaBtn.SetEnabled(kind != kExportNoteDoc);
    PoOfertaBtn.SetVisible(kind != kExportNoteDoc);
}

void TProforma::FormShow() {
    TFmCust_M::FormShow();
    const std::string colour = common::GetNastr(1, Tag(), 20, 1);
    // The setting is used when it is positive and reads as a whole number. Otherwise the panel
    // keeps the colour it has.
    if (core::ParseAmount(colour) > 0)
        if (auto c = core::TryStrToInt(core::Trim(colour)))
            Panel2.SetColor(static_cast<ui::Color>(*c));
    ApplyKindCaptions();

    // A window filled by the extraction of a posted document is shown in silent mode and keeps
    // what it was given.
    if (!SilentMode) {
        {
            // The defaults run the same exit handlers as manual entry. In silent mode those
            // handlers do not move the focus around. The inner braces end the scope before
            // Focus(edID), which would do nothing while the window is still silent.
            const SilentScope silent(*this);
            EnterDefaults();
        }
        Focus(edID);
    }
    if (Cnt2.Visible() && common::ReadBoolSetting(1, 703, 789, 3010))
        Cnt2.SetChecked(true);
    // globalenter reads this flag to insist on a price list before the later fields and the line
    // buttons.
    ForcePriceLst = common::ReadBoolSetting(1, 703, 789, 3054);
    if (IsKind(Tag(), {kCustomerOrderDoc, kProformaDoc, kSupplierOrderDoc}) &&
        common::ReadBoolSetting(1, 703, 789, 4040))
        ShowDeliveryConditions();
}

// The order of the steps matters. The accounting date comes first, because the document date is
// checked against it and the currency rate is read for it. The deal kind comes before the document
// kind, because WidDocExit refuses a document kind without a deal.
void TProforma::EnterDefaults() {
    const std::string today = TodayText();
    SchDate.SetText(today);
    MaskEditd.SetText(today);
    // Checks the date just entered and, unless setting 3056 is on, copies it to the due date.
    MaskEditdExit();
    if (const std::string deal = common::GetNastr(1, 703, 789, 910); !core::Trim(deal).empty())
        Sdel.SetText(core::Trim(deal));
    SdelExit();
    if (const std::string kind = common::GetNastr(1, 703, 789, 911); !core::Trim(kind).empty())
        WidDoc.SetText(core::Trim(kind));
    WidDocExit();
    const auto sch = DateIn(SchDate);
    // An accounting date of 31 December 2006 leaves the deal kind on the screen; from 1 January
    // 2007 the tax-event block takes its place.
    if (sch && *sch > LastDayOf2006())
        EnterTaxEventBlock();
    const struct {
        ui::Edit& Field;
        int Key;
        std::function<void()> Exit;
    } defaults[] = {{NachPl, 912, [this] { NachPlExit(); }},
                    {edValuta, 913, [this] { edValutaExit(); }},
                    {edprice, 914, [this] { edpriceExit(); }},
                    {Napr, 915, [this] { NaprExit(); }}};
    // Every field is filled from its setting and then left through its own exit, which looks up
    // the name. The direction stands last because NachPlExit may fill it from the payment way, and
    // setting 915 is meant to have the final word.
    for (const auto& d : defaults) {
        d.Field.SetText(core::Trim(common::GetNastr(1, 703, 789, d.Key)));
        d.Exit();
    }
    if (common::ReadBoolSetting(1, 703, 789, 959))
        FiscalFakt = 3;
}

void TProforma::EnterTaxEventBlock() {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&DanL, &DanSD, &DataDanS})
        c->SetVisible(true);
    // A date already there is kept. A blank one gets the accounting date, except when setting 4036
    // is on and 3026 is off; then it stays blank for the user to fill.
    if (BlankDate(DataDanS) &&
        (common::ReadBoolSetting(1, 703, 789, 3026) || !common::ReadBoolSetting(1, 703, 789, 4036)))
        DataDanS.SetText(SchDate.Text());
    // The field is hidden before SdelExit runs. ClearDealKind leaves a hidden field alone, so the
    // fixed deal "1" survives even a refused look-up, and no deal name is fetched for a label that
    // is hidden below.
    Sdel.SetVisible(false);
    Sdel.SetText("1");
    SdelExit();
    // A document kind taken from setting 911 is kept; "1" goes in where the field is blank, since
    // WidDocExit would otherwise just clear the name.
    if (common::TrimmedText(WidDoc).empty())
        WidDoc.SetText("1");
    WidDocExit();
    SDelLB.SetVisible(false);
    SdelL.SetVisible(false);
}

void TProforma::FormClose(ui::CloseAction& action) {
    TFmCust_M::FormClose(action);
    // Stops the moving caption, which FormCreate starts again for a new window.
    Timer1.SetEnabled(false);
    if (TempCDS && TempCDS->Active())
        TempCDS->Close();
    SLErr.Clear();
}

void TProforma::FormKeyDown(int& key) {
    if (key == ui::VK_F4) {
        // F4 switches between the two counters and needs both on the screen. With the first one
        // checked it checks the second, otherwise it goes back to the first.
        if (ColPn.Visible() && Cnt1.Visible() && Cnt2.Visible()) {
            if (!Cnt1.Checked())
                Cnt1.SetChecked(true);
            else
                Cnt2.SetChecked(true);
        }
    } else if (key == ui::VK_F5) {
        SetWindowState(GetWindowState() == ui::WindowState::Maximized ? ui::WindowState::Normal
                                                                      : ui::WindowState::Maximized);
    } else if (key == ui::VK_F12) {
        // F12 confirms the document when it has at least one line. The key is zeroed before the
        // call, so it is not handled a second time after the document is done.
        if (LineCount() > 0) {
            key = 0;
            OkBtnClick();
        }
    }
}

void TProforma::Timer1Timer() {
    // The first tick comes after a second, and from then on the label moves one pixel every 90
    // milliseconds. With a width of 400 it goes from 125 down to -400, where it is fully out of
    // sight, and the next tick puts it at 124.
    Timer1.SetInterval(90);
    int left = TopLabel.Left();
    if (left <= -TopLabel.Width())
        left = 125;
    TopLabel.SetLeft(left - 1);
}

// ---- Entry order ---------------------------------------------------------------------------

void TProforma::globalenter(ui::Component* Sender) {
    // Moving the focus to the missing field enters it: that entry checks nothing again.
    const ui::ReentryGuard running(inEntryCheck_);
    // In silent mode nothing is asked on entry, so a window filled by code is not stopped by
    // half-filled headers.
    if (running.Again() || SilentMode || Sender == nullptr)
        return;
    const int T = Sender->Tag();
    // The customer's own fields have Tags below 106, so they can be entered in any order and with
    // gaps.
    if (T < 106)
        return;
    // Every stop reports first and then moves the focus to the field at fault. The callers return
    // right after it, so one entry gives one message even when several fields are blank.
    const auto stop = [this](ui::Control& c, const std::string& text, bool plain) {
        if (plain)
            ui::ShowPlainMessage(text);
        else
            ReportOrCollect(text);
        Focus(c);
    };
    // The customer's fields come before the header table, so a document without a customer is
    // stopped there whatever else is missing.
    if (const auto missing = FirstMissingCustomerField(true); missing.Field) {
        stop(*missing.Field, missing.Text, missing.Plain);
        return;
    }
    const struct {
        bool Applies;
        bool Missing;
        ui::Control& Field;
        const char* Text;
    } header[] = {
        {T > 106, BlankDate(SchDate), SchDate, documents::kMissingAccountingDate},
        {T > 107, common::TrimmedText(Sdel).empty(), Sdel, "Не е избран вид сделка!"},
        {T > 108, common::TrimmedText(WidDoc).empty(), WidDoc, "Не е избран вид документ!"},
        {T > 110, BlankDate(MaskEditd), MaskEditd, "Липсва дата на документа!"},
        {T >= 112, BlankDate(SrokPL), SrokPL, "Липсва срок за плащане!"},
        // The tax-event date is asked only while its block is shown.
        {T > 112 && DataDanS.Visible(), BlankDate(DataDanS), DataDanS, "Не сте попълнили полето"},
    };
    // The rows stand in entry order and the first gap wins. Entering the currency field, Tag 113,
    // asks for both dates, the deal, the document kind, the due date and, when shown, the
    // tax-event date. Entering the document number, Tag 109, asks for the first three rows alone.
    for (const auto& h : header)
        if (h.Applies && h.Missing) {
            stop(h.Field, h.Text, false);
            return;
        }
    if (T > 112 && CustomerOrderShown()) {
        // On a customer order these two fields hold the delivery date at the customer and the
        // dispatch date. Equal dates pass; dispatch on the 10th with delivery on the 9th stops. If
        // either is not a date, nothing is compared.
        const auto delivery = DateIn(DataDanS), dispatch = DateIn(SrokPL);
        if (delivery && dispatch && *delivery < *dispatch) {
            stop(DataDanS,
                 "Некоректно въведена дата!\r\nДатата на доставка при клиента е по-ранна от "
                 "датата за експедиция???",
                 false);
            return;
        }
    }
    if (T > 113 && common::TrimmedText(edValuta).empty()) {
        stop(edValuta, "Липсва вид валута!", false);
        return;
    }
    if (T > 113 && ForcePriceLst && common::TrimmedText(edprice).empty()) {
        StopFL = true;
        stop(edprice, "Не е  посочена ценова листа!", false);
        return;
    }
    if (T > 115 && common::TrimmedText(NachPl).empty()) {
        stop(NachPl, "Липсва начин на плащане!", false);
        return;
    }
    // Of the Tags set above, only the line buttons are past 116, so the direction becomes
    // compulsory when lines are to be added, edited or deleted.
    if (T > 116 && common::TrimmedText(Napr).empty())
        stop(Napr, "Не е зададено счетоводно направление!", false);
}

// ---- Deal kind and document kind -----------------------------------------------------------

void TProforma::ClearDealKind() {
    // A hidden field holds a value set by the code and not by the user, so it is kept: the user
    // would have no way to enter it again.
    if (!Sdel.Visible())
        return;
    SdelL.SetCaption("");
    Sdel.Clear();
}

// Checks the deal kind together with the document kind, then derives from the pair whether VAT
// applies and whether the currency may be chosen. A refusal clears the field through ClearDealKind
// and leaves the earlier Fl_DDS in place.
void TProforma::SdelExit() {
    const ui::ReentryGuard running(inDealExit_);
    if (running.Again())
        return;
    const std::string deal = common::TrimmedText(Sdel);
    if (deal.empty()) {
        ClearDealKind();
        return;
    }
    // CheckValueType answers true when the text does not fit the type. This test has to stay ahead
    // of StrToInt below, which needs a whole number.
    if (common::CheckValueType(deal, 'I', false)) {
        ReportOrCollect("Невалиден тип на данните!");
        ClearDealKind();
        return;
    }
    // The deal is usually entered before the document kind. Until a valid kind is there, "1"
    // stands in for the look-up and is not written into the field.
    std::string kind = common::TrimmedText(WidDoc);
    if (kind.empty() || common::CheckValueType(kind, 'I', false))
        kind = "1";
    std::string found;
    // The key is the pair of deal and document kind. The two columns come back as one joined text:
    // part 0 is the VAT flag and part 1 the currency flag.
    if (!common::KartArrayNoToName("FBDATA", "Sdelki_fakt", "DDS,Valuta",
                                   {common::KeyValue::Int(core::StrToInt(deal)),
                                    common::KeyValue::Int(core::StrToInt(kind))},
                                   found, 0)) {
        ReportOrCollect("Липсва такъв вид продажба!");
        ClearDealKind();
        return;
    }
    Fl_DDS = FlagText(FieldOf(found, 0));
    const bool currency = FlagText(FieldOf(found, 1));
    if (Sdel.Visible()) {
        std::string name;
        common::KartNoToName("FBDATA", "DDS_SDELKI", "SDELKA" + LangSuffix(), deal, name, true);
        SdelL.SetCaption(name);
    }
    const auto sch = DateIn(SchDate);
    // Before 2007, deal "1" or a deal without the currency flag fixes the currency to the
    // session's own and locks both fields. For 31 December 2006 with deal "1" they are locked; one
    // day later they are open.
    if (sch && *sch < core::EncodeDate(2007, 1, 1) && (deal == "1" || !currency)) {
        edValuta.SetText(common::CurrentSession().Nastr_4_802_700_5);
        edValuta.SetEnabled(false);
        LVal.SetEnabled(false);
        // Setting the text does not look anything up, so the exit is called to bring the currency
        // name and rate in line with the new code.
        edValutaExit();
    } else {
        edValuta.SetEnabled(true);
        LVal.SetEnabled(true);
    }
    // A proforma may be in any currency, so the lock set above is lifted again. The currency text
    // entered with the lock stays as the starting value.
    if (Tag() == kProformaDoc) {
        edValuta.SetEnabled(true);
        LVal.SetEnabled(true);
    }
}

// Accepts a document kind that is in the catalogue and is allowed for the current deal. It relies
// on the deal having been entered already, and a blank deal is refused as incompatible.
void TProforma::WidDocExit() {
    const ui::ReentryGuard running(inKindExit_);
    if (running.Again())
        return;
    const std::string kind = common::TrimmedText(WidDoc);
    if (kind.empty()) {
        VidDL.SetCaption("");
        return;
    }
    // The three refusals share this: the code and its name go together, so no old name is left
    // beside an empty field.
    const auto refuse = [this](const char* text) {
        ReportOrCollect(text);
        WidDoc.Clear();
        VidDL.SetCaption("");
        Focus(WidDoc);
    };
    std::string name;
    if (common::CheckValueType(kind, 'I', false) ||
        !common::KartNoToName("FBDATA", "MD", "MD" + LangSuffix(), kind, name, true)) {
        refuse("Не е намерен въведения вид документ!");
        return;
    }
    const std::string deal = common::TrimmedText(Sdel);
    std::string found;
    // The tests run from left to right, which keeps StrToInt away from a blank or non-numeric
    // deal. The document kind was found to be a number in the check above.
    if (deal.empty() || common::CheckValueType(deal, 'I', false) ||
        !common::KartArrayNoToName("FBDATA", "Sdelki_fakt", "DDS",
                                   {common::KeyValue::Int(core::StrToInt(deal)),
                                    common::KeyValue::Int(core::StrToInt(kind))},
                                   found, 0)) {
        refuse("Избрания вид документ е несъвместим с вида сделка!");
        return;
    }
    VidDL.SetCaption(name);
    Focus(ENDoc);
    const auto sch = DateIn(SchDate);
    // This step can lower the flag but not raise it. It stays up for document kind "1" when the
    // deal is "2" or the accounting date is after 2006, and setting 817 is off. After a change to
    // another kind it remains down until other code raises it.
    intrastatfl = intrastatfl && (deal == "2" || (sch && *sch > LastDayOf2006())) && kind == "1" &&
                  !common::ReadBoolSetting(4, 802, 880, 817);
    // The button appears and its dialog opens straight away. In silent mode neither happens.
    if (intrastatfl && !SilentMode) {
        IntraBtn.SetVisible(true);
        IntraBtnClick();
    }
}

void TProforma::WidDocDblClick() {
    // The shared picker gets the window's way of reporting, of moving the focus and of leaving the
    // field, so a picked kind goes through the same checks as a typed one.
    PickDocumentKind(*this, WidDoc, VidDL,
                     {[this](const std::string& text) { ReportOrCollect(text); },
                      [this](ui::Control& c) { Focus(c); }},
                     [this] { WidDocExit(); },
                     {.Width = 0, .RefusalEmpties = false, .NoChoiceClearsName = false});
}

void TProforma::WidDocKeyUp(int& key) {
    if (TakeF10(key))
        WidDocDblClick();
}

// ---- Direction and posting account ---------------------------------------------------------

void TProforma::NaprExit(bool moveOn) {
    const ui::ReentryGuard running(inDirectionExit_);
    if (running.Again())
        return;
    // Lowered before the look-up, so a refused or changed direction does not keep the flag of the
    // one before it.
    fl501 = false;
    // A refused direction keeps the focus where it is.
    const auto d = TakeSalesDirection(
        Napr, NaprL,
        {[this](const std::string& text) { ReportOrCollect(text); }, [](ui::Control&) {}});
    if (!d)
        return;
    // The account and scheme are stored on the window first, because ResolveSalesPosting is given
    // the window and no separate direction data.
    NaprL.SetCaption(d->Name);
    GSmetka = d->Account;
    GVari = d->Scheme;
    ResolveSalesPosting();
    // NachPlExit passes false when it fills the direction itself; otherwise choosing a payment way
    // would pull the focus to another field.
    if (!moveOn)
        return;
    // With the customer's order fields shown and both dates valid, entry goes on to the order
    // number; in the other cases it goes to the new-line button.
    if (CustomerOrderShown() && DateIn(SrokPL) && DateIn(DataDanS))
        Focus(CustOrder);
    else
        Focus(btnnew);
}

void TProforma::ResolveSalesPosting() {
    ResolveSalePosting(*this, IsProformaCashScheme, false);
}

void TProforma::NaprDblClick() {
    if (PickDirection(Napr, NaprL,
                      {.Title = "Направления на продажбите", .NoChoiceClearsName = false}))
        LeaveChosenDirection(!SilentMode && btnnew.CanFocus(), btnnew, [this] { NaprExit(); });
}

void TProforma::NaprKeyUp(int& key) {
    if (TakeF10(key))
        NaprDblClick();
}

// ---- Dates ---------------------------------------------------------------------------------

void TProforma::MaskEditdExit() {
    const ui::ReentryGuard running(inDocDateExit_);
    if (running.Again())
        return;
    // A blank date is accepted here without a message. globalenter asks for it when a later field
    // is entered.
    if (BlankDate(MaskEditd))
        return;
    const std::string text = common::TrimmedText(MaskEditd);
    if (common::CheckValueType(text, 'D', false)) {
        ReportOrCollect("Некоректно въведена дата");
        MaskEditd.Clear();
        Focus(MaskEditd);
        return;
    }
    const auto doc = DateIn(MaskEditd), sch = DateIn(SchDate);
    // An empty answer means that the date is accepted. Both dates are passed as optional values,
    // so the accounting date may be absent.
    if (const std::string refusal = documents::CheckDocumentDate(doc, sch); !refusal.empty()) {
        ReportOrCollect(refusal);
        MaskEditd.Clear();
        Focus(MaskEditd);
        return;
    }
    // Leaving the document date overwrites the due date each time, including one typed earlier.
    // Setting 3056 switches this off.
    if (!common::ReadBoolSetting(1, 703, 789, 3056))
        SrokPL.SetText(MaskEditd.Text());
    Focus(SrokPL);
}

void TProforma::SrokPLExit() {
    const ui::ReentryGuard running(inDueExit_);
    if (running.Again())
        return;
    // A window filled by code may lack a due date, so a blank one is passed over in silent mode. A
    // filled but invalid date is still refused below.
    if (SilentMode && BlankDate(SrokPL))
        return;
    if (BlankDate(SrokPL) || common::CheckValueType(common::TrimmedText(SrokPL), 'D', false)) {
        ReportOrCollect("Некоректно въведена дата");
        SrokPL.Clear();
        Focus(SrokPL);
        // Besides the message, StopFL is raised for a blank or unreadable date. The check against
        // the document date further down does not raise it.
        StopFL = true;
        return;
    }
    const auto due = DateIn(SrokPL), doc = DateIn(MaskEditd);
    // A due date equal to the document date passes. When the document date is missing there is
    // nothing to compare with.
    if (due && doc && *due < *doc) {
        ReportOrCollect("Некоректно въведен срок за плащане!");
        SrokPL.Clear();
        Focus(SrokPL);
    }
}

void TProforma::DanSDClick() {
    common::PickDate(DataDanS);
    // The calendar writes the date without the user leaving the field, so the exit check is run by
    // hand.
    SrokPLExit();
}

void TProforma::SpeedButton1Click() {
    common::PickDate(SchDate);
    SchDateExit();
}

// ---- Currency, price list, payment way -----------------------------------------------------

void TProforma::edValutaExit() {
    const ui::ReentryGuard running(inCurrencyExit_);
    if (running.Again())
        return;
    const std::string code = common::TrimmedText(edValuta);
    if (code.empty()) {
        ValutaL.SetCaption("");
        LVal.Clear();
        return;
    }
    // The rate depends on the accounting date. Without a valid one the method ends here, leaving
    // the code unchecked and the shown name and rate as they were.
    const auto sch = DateIn(SchDate);
    if (!sch)
        return;
    std::string name;
    if (common::CheckValueType(code, 'I', false) ||
        !common::KartNoToName("FBDATA", "Wid_Valuta", "Text" + LangSuffix(), code, name, true)) {
        ReportOrCollect("Липсва вид валута!");
        edValuta.Clear();
        ValutaL.SetCaption("");
        LVal.Clear();
        Focus(edValuta);
        return;
    }
    ValutaL.SetCaption(name);
    double rate = 1;
    // When no rate is found, 1 is set again, so a value the failed look-up may have left in the
    // variable is not shown.
    if (!ledger::GetCurrencyRate(code, rate, *sch))
        rate = 1;
    const std::string& mask = common::CurrentSession().RateMask;
    // The session's mask decides the decimals; without one there are five, so the fallback rate 1
    // is shown as 1 followed by five zeros after the decimal sign.
    LVal.SetText(core::FormatFloat(mask.empty() ? "#,##0.00000" : mask, rate));
}

void TProforma::LValExit() {
    TFmCust_M::LValExit();
}

void TProforma::edpriceExit() {
    const ui::ReentryGuard running(inPriceExit_);
    // The guard matters because a refused code reports a message and moves the focus, which can
    // bring control back into this exit.
    if (!running.Again())
        TakeCatalogueCode(
            edprice, PriceL, "Prices", "Липсва такъв вид цена!",
            [this](const std::string& text) { ReportOrCollect(text); },
            [this](ui::Control& c) { Focus(c); });
}

void TProforma::NachPlExit() {
    const ui::ReentryGuard running(inPaymentExit_);
    if (running.Again())
        return;
    // A refused payment way ends the method, so the direction is looked up for an accepted code
    // alone.
    if (!TakeCatalogueCode(
            NachPl, NachPlL, "NachPl", "Липсва начин на плащане!",
            [this](const std::string& text) { ReportOrCollect(text); },
            [this](ui::Control& c) { Focus(c); }))
        return;
    const std::string code = common::TrimmedText(NachPl);
    // The payment way's own direction; a failed look-up leaves the direction alone.
    try {
        std::string direction;
        if (common::KartNoToName("FBDATA", "NachPl", "Napr", code, direction, true) &&
            !core::Trim(direction).empty()) {
            // A payment way with a direction of its own replaces the one in the field, even one
            // typed by the user. Without one, the field is left as it is.
            Napr.SetText(core::Trim(direction));
            NaprExit(false);
        }
    } catch (const std::exception&) {
    }
}

// ---- Number and counters -------------------------------------------------------------------

void TProforma::ENDocExit() {
    const ui::ReentryGuard running(inNumberExit_);
    if (running.Again())
        return;
    const std::string number = common::TrimmedText(ENDoc);
    // A blank number is allowed at this point, and no query is made for it.
    if (number.empty())
        return;
    bool taken = false;
    try {
        // The register searched depends on the document kind, so an offer and a proforma may carry
        // the same number.
        taken = common::DocNumberExists(ProformaTablesOf(Tag()).Register, number);
    } catch (const std::exception& e) {
        // An unanswered check does not pass the number.
        ReportOrCollect(e.what());
        Focus(ENDoc);
        return;
    }
    if (taken) {
        ReportOrCollect("Съществуващ номер фактура за продажба!");
        // A number already used is cleared, whereas after a failed check above it stays in the
        // field and can be checked again on the next exit.
        ENDoc.Clear();
        Focus(ENDoc);
    }
}

void TProforma::ENDocKeyUp(int& key) {
    if (key == ui::VK_F10 || key == ui::VK_UP) {
        // The key is consumed before the dialog opens, so the edit field does not act on it as
        // well.
        key = 0;
        ENDocDblClick();
        return;
    }
    // The left and right arrows switch counters only when this session setting is on; otherwise
    // they keep moving the caret. They are not zeroed in either case.
    if (!common::CurrentSession().Nastr_1_703_789_723)
        return;
    if (key == ui::VK_LEFT && Cnt1.Visible())
        Cnt1.SetChecked(true);
    else if (key == ui::VK_RIGHT && Cnt2.Visible())
        Cnt2.SetChecked(true);
}

void TProforma::ENDocDblClick() {
    auto counters = ui::MakeForm<TNUM_Frm>();
    counters->DOCTP = 0;
    // The dialog works on the counters table of the current document kind, so the name must be set
    // before ShowModal.
    counters->TBName = ProformaTablesOf(Tag()).Counters;
    counters->NumBox.SetCaption(" Брояч за номер заявка");
    counters->ShowModal();
}

void TProforma::Cnt1Click() {
    // The choice is kept in the session and not in this window, so it is shared with whatever else
    // reads it: 0 for the first counter and 1 for the second. The colours have to be changed
    // together with it.
    common::CurrentSession().InvoiceCounterSelection = 0;
    ENDoc.SetColor(ui::clWindow);
    ColPn.SetColor(ui::clBtnFace);
    if (common::ReadBoolSetting(1, 703, 789, 4009))
        edIDExit();
}

void TProforma::Cnt2Click() {
    common::CurrentSession().InvoiceCounterSelection = 1;
    ENDoc.SetColor(ui::clRed);
    ColPn.SetColor(ui::clRed);
    if (common::ReadBoolSetting(1, 703, 789, 4009)) {
        // With setting 4009 on, the second counter also switches the deal to "2". SdelExit then
        // refreshes the VAT flag and the currency rules, which setting the text alone may not do
        // completely.
        Sdel.SetText("2");
        SdelExit();
    }
}

// ---- Delivery conditions and the customer's order ------------------------------------------

void TProforma::ShowDeliveryConditions() {
    // The field takes over the place and tab position of the deal kind, which is hidden but keeps
    // its value. While it is hidden SdelExit no longer writes to SdelL, which leaves that label
    // free for the name of the delivery condition.
    DeliveryConditions.SetBounds(Sdel.Left(), Sdel.Top(), 120, Sdel.Height());
    DeliveryConditions.SetTabOrder(Sdel.TabOrder());
    DeliveryConditions.SetVisible(true);
    Sdel.SetVisible(false);
    SDelLB.SetCaption("Усл. на доставака");
    SDelLB.SetVisible(true);
    // The label starts 4 pixels after the field: with the field at 100 and 120 wide, it moves to
    // 224.
    SdelL.SetBounds(DeliveryConditions.Left() + DeliveryConditions.Width() + 4, SdelL.Top(),
                    SdelL.Width(), SdelL.Height());
    SdelL.SetVisible(true);
}

bool TProforma::CustomerOrderShown() const {
    // The visibility of the field is itself the flag. Hiding or showing CustOrder for another
    // reason would also change the date check and the focus order.
    return CustOrder.Visible();
}

void TProforma::DeliveryConditionsExit() {
    const ui::ReentryGuard running(inDeliveryExit_);
    if (running.Again())
        return;
    const std::string text = core::UpperCase(common::TrimmedText(DeliveryConditions));
    // The text is written back only when it differs, which avoids a needless change of the field.
    if (text != DeliveryConditions.Text())
        DeliveryConditions.SetText(text);
    // The added space makes sure there is a first part to take. "FOB VARNA" gives "FOB", and an
    // empty field gives an empty word, which is refused below.
    const std::string word = core::Split(text + " ", ' ').front();
    std::string name;
    if (word.empty() ||
        !common::KartNoToName("DBKart", "Usl_Dost", "Text_Text", word, name, true)) {
        DeliveryConditions.Clear();
        IntrUslDost.clear();
        Focus(DeliveryConditions);
        return;
    }
    // The whole text is kept, place included, although only its first word was looked up.
    IntrUslDost = text;
    DeliveryConditions.SetSelection(0, 0);
    SdelL.SetCaption(name);
    Focus(btnnew);
}

void TProforma::DeliveryConditionsDblClick() {
    std::string res;
    common::ShowHelpList(DeliveryConditions.Text(), "DBKart", "Usl_Dost", "Id", "Text_Text", "", "",
                         "", 4, 703, 734, "734. Картотека - Условия на доставка", "", 0, res);
    DeliveryConditions.SetText(res);
}

void TProforma::CustOrderExit() {
    // The field is shown only for customer orders with setting 4036 on, and there it may not be
    // left blank: the focus returns to it until something is entered.
    if (!common::TrimmedText(CustOrder).empty())
        return;
    ReportOrCollect("Не сте попълнили полето");
    Focus(CustOrder);
}

void TProforma::CustODateExit() {
    // After the order date, entry goes to the delivery conditions if they are shown and still
    // blank. In other cases the normal tab order applies.
    if (DeliveryConditions.Visible() && common::TrimmedText(DeliveryConditions).empty())
        Focus(DeliveryConditions);
}

void RegisterProformaWindow() {
    // Windows are registered under this text, so it must stay the same as the name by which the
    // feature asks for the form.
    RegisterWindowFormOfFeature<TProforma>("TProforma");
}

} // namespace sales
