// The sales invoice window.
#include "sales/TNewOtsFAFakt.h"

#include <cmath>
#include <optional>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/LineKindMenu.h"
#include "common/PostingSchemes.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "common/TFmInfoFirma.h"
#include "common/WorkSession.h"
#include "documents/DocumentServices.h"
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
#include "platform/data/DataSetFilter.h"
#include "platform/data/Table.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"
#include "sales/DirectionInvoiceParts.h"
#include "sales/InvoiceCustomer.h"
#include "sales/InvoiceDirection.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceHeaderFields.h"
#include "sales/InvoiceLineEntry.h"
#include "sales/InvoiceVatBasis.h"
#include "sales/InvoiceWindowCommands.h"
#include "server/ReadAhead.h"
#include "server/TDataSnapClient_Frm.h"

namespace sales {

namespace {

// Runs the sales invoice window on top of TFmCust_M: its layout, field checks, line entry and
// clock. The constructor builds the controls and wires their events, then FormCreate resets the
// state and decides whether the timer runs. Leaving a header field validates it, with much of that
// work passed to shared functions through Ctx, while entering a field runs globalenter, which uses
// the control tags to send the user back to a missing entry. A valid direction fills GSmetka,
// GVari and MarjFL before the posting scheme is resolved. Lines live in TempCDS, and btnnewClick
// adds them in a menu loop that carries defaults from one line to the next.
constexpr const char* kCaption = "PELVA '98";
// Goes into NEkrDoc, into the requests for new lines and into the reversal call, so these must
// agree on one value.
constexpr int kDocType = 789;

// Shows the text directly, while ShowMessage789 collects it in the error list in silent mode.
void Box(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// The note kinds: the number of the invoice referred to is asked.
bool IsNoteKind(int kind) {
    // These kinds make WidDocExit show PoFakt. Kind 3 therefore asks for an invoice number, while
    // kind 1 hides the field.
    return kind == 2 || kind == 3 || kind == 5 || kind == 6 || kind == 12 || kind == 13;
}

} // namespace

// The controls are built first, because the tab order, the key bindings and the handlers below all
// refer to finished controls.
TNewOtsFAFakt::TNewOtsFAFakt(ui::Component* owner) : documents::TFmCust_M(owner, "NewOtsFAFakt") {
    BuildInvoiceControls();
    // Tab follows the entry order that the header's tags check.
    ui::ArrangeTabOrder({&SchDate, &Sdel, &WidDoc, &ENDoc, &MaskEditd, &SrokPL, &edValuta, &LVal,
                         &edprice, &NachPl, &Napr, &btnnew, &EdBtn, &delBtn});
    BindInvoiceKeys();
    BindSourceHandlers();
    Timer1.OnTimer = [this](ui::Component&) { Timer1Timer(); };
    zaDost.OnClick = [this](ui::Component&) { zaDostClick(); };
    BindKindAndDirection(*this);
    // The tax date and the payment term share one exit, just as they share tag 112 in the entry
    // order.
    DataDanS.OnExit = [this](ui::Component&) { SrokPLExit(); };
    // One handler serves all these controls and tells them apart by the sender's tag, so a control
    // added here needs a tag in BuildInvoiceControls too.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &ENDoc, &edValuta, &Sdel, &btnnew, &EdBtn, &NachPl, &edprice, &WidDoc, &Napr, &delBtn})
        c->OnEnter = [this](ui::Component& s) { globalenter(&s); };
    EdBtn.OnClick = [this](ui::Component&) { EdBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    IntraBtn.OnClick = [this](ui::Component&) { IntraBtnClick(); };
    BindLineSourceButtons();
    PlaceSourceBar();

    // Ctx gives the shared header functions access to this window's controls. The three callbacks
    // set after it let those functions run the window's own exits.
    BindInvoiceControls(Ctx, *this, Label11);
    // False keeps the focus where it is: the direction is resolved again without jumping to the
    // button for new lines.
    Ctx.NaprExit = [this] { NaprExit(false); };
    Ctx.WidDocExit = [this] { WidDocExit(); };
    Ctx.zaDostClick = [this] { zaDostClick(); };
    Strana.OnExit = [this](ui::Component&) { InvoiceStranaExit(Ctx); };
    EdDiler.OnExit = [this](ui::Component&) { InvoiceDealerExit(*this, Ctx); };
    EdDiler.OnDblClick = [this](ui::Component&) { InvoiceDealerDblClick(*this, Ctx); };
    EdDiler.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        InvoiceDealerKeyDown(*this, Ctx, key);
    };
    edPoluEGN.OnExit = [this](ui::Component&) { InvoiceContractExit(*this, Ctx); };
    edPoluEGN.OnDblClick = [this](ui::Component&) { InvoiceContractDblClick(*this); };
    edPoluEGN.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        InvoiceContractKeyDown(*this, key);
    };
    DanSD.OnClick = [this](ui::Component&) { InvoiceTaxDateButtonClick(Ctx); };
    DDSRejimEd.OnExit = [this](ui::Component&) { InvoiceVatRegimeExit(Ctx); };
    DDSRejimEd.OnDblClick = [this](ui::Component&) { InvoiceVatRegimeDblClick(Ctx); };
    DDSRejimEd.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        InvoiceVatRegimeKeyUp(Ctx, key);
    };
}

TNewOtsFAFakt::~TNewOtsFAFakt() = default;

void TNewOtsFAFakt::BuildInvoiceControls() {
    SetBounds(3, 10, 790, 600);
    Label17.SetCaption("Вид документ:");
    // Captions stand above their fields, so that each column keeps its caption over it.
    Label17.SetBounds(400, 200, 90, 16);
    WidDoc.SetBounds(400, 216, 40, 22);
    VidDL.SetBounds(444, 220, 150, 16);
    DogovorSB.SetBounds(600, 214, 110, 25);
    NDogovor.SetBounds(716, 220, 60, 16);
    Label18.SetCaption("Счетоводно направление:");
    Label18.SetBounds(480, 118, 150, 16);
    Napr.SetBounds(480, 134, 60, 22);
    NaprL.SetBounds(544, 138, 200, 16);
    PoFaktL.SetCaption("По фактура");
    PoFaktL.SetBounds(680, 160, 80, 16);
    PoFakt.SetBounds(680, 176, 100, 22);
    DanL.SetCaption("Дата на данъчното събитие:");
    DanL.SetBounds(520, 160, 150, 16);
    DataDanS.SetBounds(520, 176, 90, 22);
    DanSD.SetBounds(612, 176, 22, 22);
    DataDanS.SetEditMask("!99/99/9999;0;_");
    RejOblaganeCap.SetCaption("Режим на облагане");
    DDSRejimEd.SetMaxLength(10);
    IntraBtn.SetCaption("Интрастат данни");
    Cnt1.SetCaption("Брояч 1");
    Cnt2.SetCaption("Брояч 2");
    DilerCap.SetCaption("Дилър:");
    TransportPan.SetCaption(" Транспортно с-во ");
    ConvertRuvix.SetCaption("Задбалансови статии");
    NoYOSKDiscount.SetCaption("Без отстъпки");
    zaDost.SetCaption("За доставчика");
    zaDost.SetBounds(640, 430, 120, 27);
    PoProformaBtn.SetCaption("По проформа №:");
    PoProformaBtn.SetTag(555);
    SpeedButton3.SetCaption("По заявка №:");
    SpeedButton3.SetTag(444);
    PoPLST.SetCaption("По пътен лист");
    ImportBtn.SetCaption("Импортиране");
    IzvlBitBtn.SetCaption("Извличане");
    PBtn.SetCaption("Поръчка №");
    GroupBox1.SetCaption(" Отстъпки ");
    Strana.SetMaxLength(3);
    EULB.SetCaption("ЕС");
    EULB.SetVisible(false);
    PlaceCustomerBlock();
    BuildDiscountPanel();
    TegloCap.SetCaption("Общо тегло:");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&SDMiasto, &TegloCap})
        c->SetVisible(false);
    // These controls start hidden and appear when a setting or an entered value calls for them.
    // FormCreate can show PBtn, for example, and WidDocExit shows PoFakt for a note.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &PoFakt,         &PoFaktL,      &DataDanS,      &DanL,           &DanSD,   &DDSRejimEd,
             &RejOblaganeCap, &RejimName,    &ColPn,         &IntraBtn,       &EdDiler, &DilerCap,
             &DilerLb,        &TransportPan, &ConvertRuvix,  &NoYOSKDiscount, &PBtn,    &PoPLST,
             &ImportBtn,      &IzvlBitBtn,   &PoProformaBtn, &SpeedButton3})
        c->SetVisible(false);
    for (ui::Edit* e : {&WidDoc, &Napr, &PoFakt})
        e->SetMaxLength(20);
    // The timer stays off during construction. FormCreate switches it on once the display settings
    // are known.
    Timer1.SetEnabled(false);
    Timer1.SetInterval(90);

    DBGrid1.SetColumns({{"Skld", "Склад", 40},
                        {"Mat_Usl", "Код", 70},
                        {"Text", "Наименование", 200},
                        {"Mrka1T", "Мярка", 40},
                        {"Kol1", "Количество", 70},
                        {"Mrka2T", "Мярка 2", 40},
                        {"Kol2", "Кол.2 ", 60},
                        {"EdCena", "Ед. цена", 70},
                        {"OtsSumPrc", "Процент/Сума ", 60},
                        {"OtsStoinost", "Отс. стойност", 70},
                        {"DanOsnova", "Дан. основа", 70},
                        {"DDSOsnovanie", "Колона в дневника", 50},
                        {"DDSPrc", "Дан. ставка", 50},
                        {"DDS", "ДДС", 60},
                        {"SumaDDS", "Сума за плащане", 80}});

    // The Tags of the entry-order check.
    const std::pair<ui::Control*, int> tags[] = {
        {&edID, 101},      {&edNm, 102},    {&edCity, 103},   {&edAddr, 104},   {&edDanN, 105},
        {&edPoluEGN, 105}, {&SchDate, 106}, {&Sdel, 107},     {&WidDoc, 108},   {&ENDoc, 109},
        {&MaskEditd, 110}, {&SrokPL, 112},  {&DataDanS, 112}, {&edValuta, 113}, {&edprice, 114},
        {&NachPl, 115},    {&Napr, 116},    {&btnnew, 117},   {&EdBtn, 117},    {&delBtn, 117}};
    // globalenter passes this tag to the entry check, so the numbers must follow the order in
    // which the header is filled. Controls at the same stage share a number: adding, editing and
    // deleting a line are all 117.
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
}

void TNewOtsFAFakt::PlaceCustomerBlock() {
    // Four rows in the customer panel: the card, its address and phone, its bank and the
    // representative, the receiver; the city and country beside the name, the tax numbers last.
    ui::RowLayout rows(CustP, 0);
    rows.Place(Label1, "Клиент", {{&edID, 8}, {&edNm, 20}}, 0);
    rows.Place(AddrCap, "Адрес", edAddr, 26, 1);
    rows.Place(BankCap, "Банка", {{&edBank, 14}, {&edBankS, 14}}, 2);
    rows.Place(Label3, "Получил", {{&edpolu, 12}, {&edpoluPass, 11}, {&edpoluAddr, 7}}, 3);
    rows.PlaceFree({{&edCity, 12}, {&Strana, 4}, {&StranaCap, 8}}, 0, 1);
    rows.PlaceFree({{&edPhon, 12}, {&EULB, 3}}, 1, 1);
    rows.Place(Label2, "Представл. от:", edMOL, 14, 2, 1);
    // "ЕГН", or "№ Договор" where the field holds the contract.
    rows.Place(Label4, "№ Договор", edPoluEGN, 12, 3, 1);
    // The row was placed with the longer caption, and the one shown at the start is set
    // afterwards.
    Label4.SetCaption("ЕГН");
    rows.Place(Label5, "Данъчен №", edDanN, 13, 0, 2);
    rows.Place(Label6, "БУЛСТАТ", edBULStat, 12, 3, 2);
}

void TNewOtsFAFakt::PlaceSourceBar() {
    // The firm's name and the line-source buttons share a bar below the totals, as in the other
    // invoice windows: the customer block keeps the whole width of the top. A pulled proforma's
    // number shows below it.
    ui::RowLayout name(Panel1, 0);
    // The label has to be placed before its left edge is stored, since that position replaces the
    // initial value of topLeft_ and is handed to the scrolling.
    name.PlaceFree({{&TopLabel, 36}}, 0);
    topLeft_ = TopLabel.Left(); // the running name starts where it stands
    ui::RowLayout bar(*this, kSourceBarTop);
    bar.PlaceFree(
        {{&Panel1, 40}, {&PoProformaBtn, 0}, {&SpeedButton3, 0}, {&PoPLST, 0}, {&ImportBtn, 0}}, 0);
    bar.Place(LPoProf, "По проформа N:", LPoProfN, 36, 1);
    // Shown once lines are pulled from a source.
    LPoProf.Hide();
    LPoProfN.Hide();
}

bool TNewOtsFAFakt::CustomerDisplayOn() const {
    return common::CurrentSession().CustomerDisplayFlag;
}

// ---- Creation and life ---------------------------------------------------------------------

void TNewOtsFAFakt::FormCreate() {
    // Comes before the settings are read below, so that they can be served from what was fetched
    // ahead.
    ReadOpeningAhead();
    const bool display = common::ReadBoolSetting(1, 703, 800, 14);
    const bool running = common::ReadBoolSetting(1, 703, 800, 28);
    // The timer is needed to scroll the title when there is no customer display, or to move the
    // running text when there is one. With the display on and the running text off, it stays
    // stopped.
    Timer1.SetEnabled(!display || running);
    TFmCust_M::FormCreate();
    // The flags are cleared after the base class has done its own creation, so the window starts
    // from known values whatever that step set.
    MarjFL = KreditnoIzv = DebitnoIzv = DiscountFlg = Prot_Fl = SilentMode = fl501 = false;
    ZapisPressed = false;
    Nom.clear();
    TG = 0;
    SetBounds(3, 10, Width(), Height());
    NEkrDoc = kDocType;
    SLErr.Clear();
    TopLabel.SetCaption(common::FirmText("f_text"));
    if (core::Trim(common::GetNastr(1, 703, 789, 555)) == "3")
        PBtn.SetVisible(true);
    ShowNumberCounters(*this, ColPn, Cnt1, Cnt2);
    if (common::ReadBoolSetting(1, 703, 789, 4011)) {
        // This setting turns on the special discount scheme and also stretches the window to 50
        // pixels less than the main window's client height: 700 gives 650.
        YOSKFlag = true;
        if (ui::Form* main = ui::App().MainForm())
            SetHeight(main->ClientHeight() - 50);
    }
}

void TNewOtsFAFakt::FormClose(ui::CloseAction& action) {
    TFmCust_M::FormClose(action);
    // Stops the ticks, which would otherwise go on updating the title or the customer display
    // after closing.
    Timer1.SetEnabled(false);
    PacksList.Clear();
    // Remembers the counter for the next opening: "1" for the second, "0" for the first. Nothing
    // is stored when the panel is hidden or neither button is checked, so the earlier choice
    // stays.
    if (ColPn.Visible() && (Cnt1.Checked() || Cnt2.Checked()))
        common::SetNastr(1, 703, 789, 77, Cnt2.Checked() ? "1" : "0");
}

// ---- Timer ---------------------------------------------------------------------------------

void TNewOtsFAFakt::Timer1Timer() {
    // Goes back to the quick pace on every tick, because the alarm below may have stretched the
    // last interval to two seconds.
    Timer1.SetInterval(90);
    // Without a customer display a tick just scrolls the title. The alarm, the date update and the
    // running text belong to the display mode.
    if (!CustomerDisplayOn()) {
        ScrollTitle(TopLabel, topLeft_);
        return;
    }
    const core::DateTime now = core::Now();
    const std::string time = core::FormatDateTime("hh:nn:ss", now);
    // The times are compared as text, which works because hh:nn:ss has leading zeros: "08:30:00"
    // sorts after "08:15:00". The alarm time needs the same form, as "8:15" would sort after
    // "08:30:00".
    if (SoundAlarm && !core::Trim(SoundAlarmTime).empty() && time >= SoundAlarmTime &&
        time <= "23:59:59") {
        ui::App().Beep();
        // Spaces the beeps two seconds apart instead of 90 milliseconds while the alarm condition
        // holds.
        Timer1.SetInterval(2000);
    }
    if (AutoUpdateDocDates && !DateEmpty(SchDate)) {
        const auto sch = core::TryStrToDate(core::Trim(SchDate.Text()));
        // Only a past date is moved forward. If the window is left open overnight, yesterday's
        // date becomes today's, while today's date or a later one stays as typed.
        if (sch && sch->value < core::Date().value) {
            const std::string today = core::FormatDateTime("dd.mm.yyyy", core::Date());
            SchDate.SetText(today);
            // The document date and the tax date follow the accounting date, overwriting whatever
            // they held.
            MaskEditd.SetText(today);
            DataDanS.SetText(today);
        }
    }
    // The setting is read again on each tick, so switching the running text off takes effect while
    // the window is open.
    if (common::ReadBoolSetting(1, 703, 800, 28) && !LoopString.empty()) {
        RotateRunningText(LoopString);
        documents::CustomerDisplayText(false, LoopString);
    } else {
        // A fixed text needs no further ticks, so the timer stops and the firm's text is sent
        // once.
        Timer1.SetEnabled(false);
        documents::CustomerDisplayText(false, common::FirmText("f_text"));
    }
}

void TNewOtsFAFakt::zaDostClick() {
    TakeSupplierBankDetails(*this);
}

// ---- Document kind and deal type ----------------------------------------------------------

double TNewOtsFAFakt::LineTotalWithVat() const {
    // With no open line table the total is zero, which passes both sign checks in WidDocExit.
    if (!TempCDS || !TempCDS->Active())
        return 0;
    double sum = 0;
    // Summing moves the cursor through the table. The bookmark brings the user back to the same
    // line, and the disabled controls keep the grid from following the walk.
    const auto mark = TempCDS->GetBookmark();
    TempCDS->DisableControls();
    for (TempCDS->First(); !TempCDS->Eof(); TempCDS->Next())
        sum += TempCDS->FieldByName("SumaDDS").AsFloat();
    // The bookmark is checked first, because it may no longer point to a record.
    if (TempCDS->BookmarkValid(mark))
        TempCDS->GotoBookmark(mark);
    TempCDS->EnableControls();
    // Rounds to hundredths: three lines of 33.333 add up to 99.999 and give 100.00. It also
    // removes tiny binary remainders, which could make a zero total look positive or negative to
    // the kind check.
    return std::round(sum * 100) / 100;
}

void TNewOtsFAFakt::WidDocExit() {
    // The message boxes and focus moves below can trigger this exit again while it is still
    // running. The nested call returns at once.
    const ui::ReentryGuard running(inKindExit_);
    if (running.Again())
        return;
    const std::string kind = common::TrimmedText(WidDoc);
    if (kind.empty()) {
        VidDL.SetCaption("");
        Box("Полето \"Вид документ\" не е попълнено!\r\nМоля, попълнете полето за да "
            "продължите!");
        WidDoc.SetFocus();
        return;
    }
    std::string name;
    // Looks the kind up and fills in its name. An unknown code is cleared, so the conversion to a
    // number further down works on a code that was found.
    if (!direction_parts::DocumentKindName(kind, name)) {
        ShowMessage789("Не е намерен въведения вид документ!");
        VidDL.SetCaption("");
        WidDoc.Clear();
        WidDoc.SetFocus();
        return;
    }
    const int k = core::StrToInt(kind);
    const std::string deal = common::TrimmedText(Sdel);
    bool fits = direction_parts::KindFitsDeal(deal, kind);
    // Regime "2" rules out the kinds up to 10: kind 1 is refused, while kind 12 passes this test
    // and depends on the deal check alone. The regime counts only while its field is visible.
    if (fits && DDSRejimEd.Visible() && common::TrimmedText(DDSRejimEd) == "2" && k <= 10)
        fits = false;
    if (!fits) {
        ShowMessage789("Избрания вид документ е несъвместим с вида сделка!");
        VidDL.SetCaption("");
        WidDoc.Clear();
        WidDoc.SetFocus();
        return;
    }
    if (LineCount() > 0) {
        const double total = LineTotalWithVat();
        // Kinds 3 and 6 do not accept a positive total, and kinds 1 and 2 do not accept a negative
        // one. Kind 3 with lines worth 120.00 is refused, while a total of zero fits all four.
        if (((k == 3 || k == 6) && total > 0) || ((k == 1 || k == 2) && total < 0)) {
            ui::ShowPlainMessage("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n\r\n"
                                 "Открито е несъответствие м/у вида на документа и стойността!");
            WidDoc.Clear();
            // Leaves no control active, where the earlier refusals return the focus to WidDoc.
            SetActiveControl(nullptr);
            return;
        }
    }
    VidDL.SetCaption(name);
    if (IsNoteKind(k)) {
        // A note drops the discount chosen so far, unless this setting keeps it.
        if (!common::ReadBoolSetting(1, 703, 789, 3039)) {
            Discount = 0;
            DiscountFlg = false;
        }
        PoFakt.SetVisible(true);
        PoFaktL.SetVisible(true);
        // For a note the next entry is the invoice it refers to. The return after this skips the
        // move to ENDoc and the Intrastat step, which belong to the other kinds.
        PoFakt.SetFocus();
        return;
    }
    PoFakt.SetVisible(false);
    PoFaktL.SetVisible(false);
    if (Visible())
        ENDoc.SetFocus();
    const auto sch = core::TryStrToDate(core::Trim(SchDate.Text()));
    // The flag can only be switched off here, never on. It survives for kind 1 when the setting is
    // off and either the deal is "2" or the accounting date is after 31.12.2006; 01.01.2007 is the
    // first date that qualifies without deal "2".
    intrastatfl = intrastatfl &&
                  (deal == "2" || (sch && sch->value > core::EncodeDate(2006, 12, 31).value)) &&
                  kind == "1" && !common::ReadBoolSetting(4, 802, 880, 817);
    // Silent mode keeps the flag but does not run the Intrastat step, which is started here on the
    // user's behalf.
    if (intrastatfl && !SilentMode) {
        IntraBtn.SetVisible(true);
        IntraBtnClick();
    }
}

void TNewOtsFAFakt::WidDocDblClick() {
    DocumentKindList list{.OfDeal = false,
                          .Group = 0,
                          .Menu = 0,
                          .Feature = 0,
                          .Columns = "Шифър/Код#80@Наименование#320@Съкращение#80",
                          .Width = 0};
    // The list is narrowed to the entered tax regime. With the field hidden or empty there is no
    // filter and the list is not limited by regime.
    const std::string regime = common::TrimmedText(DDSRejimEd);
    if (DDSRejimEd.Visible() && !regime.empty())
        list.Filter = "D.DDSRejim=" + data::FilterLiteral(regime);
    // Passing WidDocExit as the follow-up puts a picked kind through the same checks as a typed
    // one.
    PickDocumentKind(
        *this, WidDoc, VidDL,
        {[this](const std::string& text) { ShowMessage789(text); },
         [](ui::Control& c) { c.SetFocus(); }},
        [this] { WidDocExit(); }, list);
}

void TNewOtsFAFakt::WidDocKeyUp(int& key) {
    if (TakeF10(key))
        WidDocDblClick();
}

void TNewOtsFAFakt::SdelExit() {
    const ui::ReentryGuard running(inDealExit_);
    if (running.Again())
        return;
    const std::string deal = common::TrimmedText(Sdel);
    // An empty or non-numeric deal type is cleared without a message, so the conversion below gets
    // a valid integer.
    if (deal.empty() || !core::IsValidInteger(deal)) {
        Sdel.Clear();
        SdelL.SetCaption("");
        return;
    }
    // The lookup needs both codes. While no kind has been entered, the deal is tested as if the
    // kind were 1, but the field itself stays empty.
    const std::string kind =
        common::TrimmedText(WidDoc).empty() ? "1" : common::TrimmedText(WidDoc);
    std::string found;
    // The integer test must come first, because the right-hand side converts the kind to a number.
    const bool known = core::IsValidInteger(kind) &&
                       common::KartArrayNoToName("FBDATA", "Sdelki_fakt", "DDS,Valuta",
                                                 {common::KeyValue::Int(core::StrToInt(deal)),
                                                  common::KeyValue::Int(core::StrToInt(kind))},
                                                 found, 0);
    if (!known) {
        Box("Невалидна комбинацията - Вид сделка: " + deal + ", Вид документ:" + kind);
        // A pair that is not in the catalogue costs the user the document kind, not the deal type,
        // and the focus goes to the kind for a new choice.
        WidDoc.Clear();
        VidDL.SetCaption("");
        WidDoc.SetFocus();
        // Set after the focus move, whose entry check starts from false.
        StopFL = true;
        return;
    }
    // The lookup has already read the DDS and Valuta values of the row, so they are passed on with
    // the deal instead of being looked up again.
    TakeDealRow(deal, found);
}

// ---- Customer and header fields ----------------------------------------------------------

void TNewOtsFAFakt::edIDExit(ui::Component*) {
    // The shared function works on the copy in Ctx. The flag is copied in before the call and back
    // after it; without the second copy a change made there would be lost to WidDocExit and the
    // line requests.
    Ctx.intrastatfl = intrastatfl;
    InvoiceCustomerExit(*this, Ctx);
    intrastatfl = Ctx.intrastatfl;
}

void TNewOtsFAFakt::SchDateExit() {
    // The same two-way copy as for the customer's exit, here for the flag about an expired
    // invoice.
    Ctx.ExpiredFaktFL = ExpiredFaktFL;
    InvoiceSchDateExit(*this, Ctx);
    ExpiredFaktFL = Ctx.ExpiredFaktFL;
}

void TNewOtsFAFakt::MaskEditdExit() {
    InvoiceMaskEditdExit(*this, Ctx);
}

void TNewOtsFAFakt::SrokPLExit() {
    TFmCust_M::SrokPLExit();
}

void TNewOtsFAFakt::edValutaExit() {
    InvoiceValutaExit(*this);
}

void TNewOtsFAFakt::LValExit() {
    InvoiceLValExit(*this);
}

void TNewOtsFAFakt::NachPlExit() {
    InvoiceNachPlExit(*this, Ctx);
}

void TNewOtsFAFakt::edpriceExit() {
    InvoicePriceExit(*this);
}

// ---- The typed number ---------------------------------------------------------------------

bool TNewOtsFAFakt::ManualNumberAllowed() const {
    // An empty field passes because no number has been typed by hand. With the setting off,
    // everyone may type one.
    if (common::TrimmedText(ENDoc).empty() || !common::ReadBoolSetting(55, 55, 55, 57))
        return true;
    const std::string user = std::to_string(common::CurrentSession().CurrentUserNo);
    // Whole entries are compared after trimming: the list "3, 12" admits users 3 and 12, but not
    // user 1.
    for (const std::string& listed : core::Split(common::GetNastr(55, 55, 55, 58), ','))
        if (core::Trim(listed) == user)
            return true;
    return false;
}

void TNewOtsFAFakt::ENDocExit() {
    // The boxes and focus calls in this exit can bring it up again, so a nested run is dropped.
    const ui::ReentryGuard running(inNumberExit_);
    if (running.Again())
        return;
    if (ColPn.Visible() && !Cnt1.Checked() && !Cnt2.Checked()) {
        Box("Изберете активен брояч!!!");
        ENDoc.SetFocus();
    }
    const std::string number = common::TrimmedText(ENDoc);
    if (!number.empty()) {
        if (!ManualNumberAllowed()) {
            Box("Нямате необходимите права за ръчно въвеждане !!!");
            ENDoc.Clear();
            ENDoc.SetFocus();
            return;
        }
        // Checked before the number is looked up, so a text such as "12-3" is cleared without a
        // search for an existing invoice.
        if (number.find_first_of("-*,./") != std::string::npos) {
            Box("Невалиден тип на данните!\n\rЗабранени символи \"-\" и \"*\"");
            ENDoc.Clear();
            return;
        }
        // A refused number ends the exit here, so the direction is not resolved again for it.
        if (!TakeTypedInvoiceNumber(ENDoc, "Съществуващ номер фактура за продажба!",
                                    {[this](const std::string& text) { ShowMessage789(text); },
                                     [](ui::Control& c) { c.SetFocus(); }},
                                    false))
            return;
    }
    // Resolves an already entered direction again after the number has been left, without moving
    // the focus.
    if (!common::TrimmedText(Napr).empty())
        NaprExit(false);
}

// ---- Direction and posting scheme ---------------------------------------------------------

void TNewOtsFAFakt::NaprExit(bool moveToLines) {
    const ui::ReentryGuard running(inDirectionExit_);
    if (running.Again())
        return;
    // The direction's scheme reads the header's catalogues: they are asked ahead as the last
    // exit of the kind read them, or as the header's exits read them where nothing is learnt
    // yet (a run already reading ahead, as a save, keeps its own).
    std::optional<server::ReadAhead> ahead;
    // The read-ahead lives in a local variable, so it covers everything up to the end of this exit
    // and closes on every return. It is not started when one is already active on the same
    // connection.
    if (TDataSnapClient_Frm* dm = DataModule();
        dm != nullptr && !server::ReadAhead::ActiveOn(dm->ClientSQLCon.DBXConnection()))
        ahead.emplace(dm->ClientSQLCon.DBXConnection(),
                      std::string(directionLeft_ ? "sales-invoice-direction-again-"
                                                 : "sales-invoice-direction-") +
                          std::to_string(Tag()),
                      dm->DSCCBManager.LiveSettings(), DirectionExitReads(directionLeft_));
    // Set once the read-ahead has been chosen and before the direction is checked. A refused
    // direction therefore counts as the first exit too, and the next attempt uses the "again"
    // list.
    directionLeft_ = true;
    fl501 = false;
    const auto d = TakeSalesDirection(Napr, NaprL,
                                      {[this](const std::string& text) { ShowMessage789(text); },
                                       [](ui::Control& c) { c.SetFocus(); }});
    // After a refusal the account, scheme and margin of the previous direction stay in place.
    if (!d)
        return;
    const auto& s = common::CurrentSession();
    GSmetka = d->Account;
    // The workstation's fixed warehouse and MOL are applied to the scheme before ResolveScheme
    // runs. The other order would resolve the previous direction's scheme.
    GVari = ApplyWorkstationMarkers(d->Scheme, s.FixedWarehouse, s.FixedMol);
    MarjFL = d->Margin;
    NaprL.SetCaption(d->Name);
    ResolveScheme();
    // The focus moves only to a button that can take it: the window must be visible and the button
    // enabled.
    if (moveToLines && btnnew.Enabled() && Visible())
        btnnew.SetFocus();
}

void TNewOtsFAFakt::ResolveScheme() {
    ResolveSalePosting(*this, IsCashScheme, true);
}

bool TNewOtsFAFakt::ResolveAgainAtSave() {
    // The result tells the caller whether the scheme was resolved again. With an empty scheme or
    // "401A" nothing is touched.
    if (GVari.empty() || GVari == "401A")
        return false;
    ResolveScheme();
    return true;
}

void TNewOtsFAFakt::NaprDblClick() {
    // The follow-up calls NaprExit with its default argument, so a direction picked from the list
    // also moves on to the lines.
    if (PickDirection(Napr, NaprL,
                      {.Title = "Направления на продажбата", .NoChoiceClearsName = false}))
        LeaveChosenDirection(btnnew.Enabled(), btnnew, [this] { NaprExit(); });
}

void TNewOtsFAFakt::NaprKeyUp(int& key) {
    if (TakeF10(key))
        NaprDblClick();
}

// ---- Entry order ---------------------------------------------------------------------------

void TNewOtsFAFakt::globalenter(ui::Component* Sender) {
    // Every entry starts with the stop flag down, even in silent mode. It goes up again only if
    // the check below finds something missing.
    StopFL = false;
    if (SilentMode || Sender == nullptr)
        return;
    StopAtFirstMissingEntry(
        *this, Sender->Tag(), 106, false,
        [this] {
            // The steps are built when the check asks for them. The price list is among the
            // required entries only while ForcePriceLst is set.
            return HeaderEntrySteps(
                *this, WidDoc, Napr,
                {.Blank = DateEmpty, .PriceList = ForcePriceLst ? &edprice : nullptr});
        },
        [this](ui::Control& c, const std::string& text, bool plain) {
            // Marks that the entry was stopped before any message or focus move follows.
            StopFL = true;
            // The refusal counts only if the field to return to is the currency itself. The mark
            // is then cleared whichever field it was, so it silences at most one message.
            const bool said = &c == &edValuta && CurrencyRefused;
            CurrencyRefused = false;
            // After the currency's own refusal the field only takes the focus back: that
            // check has just said why.
            if (said)
                StopFL = true;
            else if (plain)
                ui::ShowPlainMessage(text);
            else
                ShowMessage789(text);
            c.SetFocus();
        });
}

void TNewOtsFAFakt::SchDateEnter() {
    // The sender is the form and not the date field, so the check works with the form's own tag.
    // The two handlers below do the same.
    globalenter(this);
}

void TNewOtsFAFakt::SrokPLEnter() {
    globalenter(this);
}

void TNewOtsFAFakt::MaskEditdEnter() {
    globalenter(this);
}

// ---- Lines ---------------------------------------------------------------------------------

core::DateTime TNewOtsFAFakt::AccountingDate() const {
    return DateOrToday(SchDate);
}

core::DateTime TNewOtsFAFakt::DocumentDate() const {
    return DateOrToday(MaskEditd);
}

std::string TNewOtsFAFakt::DefaultVatColumn() const {
    return InvoiceVatBasisCode("", common::TrimmedText(Sdel),
                               common::ReadBoolSetting(4, 802, 700, 3), intrastatfl);
}

void TNewOtsFAFakt::TakeLastLineDefaults() {
    // Without lines the current defaults stay as they are.
    if (!TempCDS || LineCount() == 0)
        return;
    // Reads the record under the cursor, so it has to run right after a line is entered, before
    // anything moves through the table.
    defWarehouse_ = TempCDS->FieldByName("Skld").AsString();
    defVatPercent_ = TempCDS->FieldByName("DDSPrc").AsFloat();
    defVatColumn_ = TempCDS->FieldByName("DDSOsnovanie").AsString();
}

void TNewOtsFAFakt::AddGoodsLines(int kind) {
    // The request is built afresh for each line, so it picks up the defaults of the line before:
    // after a line from warehouse 5 at 20 percent, the next one is proposed with the same two
    // values.
    auto request = [this, kind] {
        documents::GoodsLineRequest r = ContractGoodsLine(*this, kind, kDocType, intrastatfl);
        r.Rate = TypedRate(*this);
        r.DefaultVatColumn = defVatColumn_;
        r.DefaultVatPercent = defVatPercent_;
        r.Warehouse = defWarehouse_;
        return r;
    };
    // The user can add one line after another. The loop ends when the line window reports that
    // nothing was entered.
    while (documents::CallEditInvoiceGoodsLine(request())) {
        TakeLastLineDefaults();
        // The line window may ask for the whole stock to be sold. That run adds its lines itself,
        // so single entry ends after it.
        if (FlagSellAll) {
            SellWholeStock(kind);
            break;
        }
    }
}

void TNewOtsFAFakt::SellWholeStock(int kind) {
    // The request is used up at once so that it cannot start a second run, and a cancellation left
    // from an earlier run is cleared, as it would stop this one at the first article.
    FlagSellAll = false;
    SACancel = false;
    std::unique_ptr<data::Table> nal;
    try {
        nal = std::make_unique<data::Table>(common::WorkSession(), "Temp", "Nal");
        // If the temporary stock table is missing or cannot be opened, the method returns without
        // adding lines or showing a message.
        if (!nal->Exists())
            return;
        nal->Open();
    } catch (const std::exception&) {
        return;
    }
    double percent = defVatPercent_;
    // Noted before the loop, because the loop itself adds lines and the invoice would no longer
    // look empty.
    const bool empty = LineCount() == 0;
    const int total = nal->RecordCount();
    ui::ShowProgress("Обработка на данните!", total);
    int count = 0;
    // A cancellation is noticed between two articles, so lines already added stay on the invoice.
    for (nal->First(); !nal->Eof() && !SACancel; nal->Next()) {
        const std::string mat = nal->FieldByName("Shiff").AsString();
        // On an empty invoice the rate comes from the first article's card and then holds for the
        // whole run: a card with 9 gives every article 9. If lines exist already, the rate of the
        // last entered line is used.
        if (empty && count == 0) {
            std::string prc;
            if (common::KartNoToName("FBDATA", "Mat", "PrDDS", mat, prc, true))
                percent = core::ParseAmountDef(prc, percent);
        }
        documents::GoodsLineRequest r = ContractGoodsLine(*this, kind, kDocType, intrastatfl);
        r.PriceList = SALLPrice;
        r.Currency.clear();
        r.DefaultVatColumn = defVatColumn_;
        r.DefaultVatPercent = percent;
        r.Warehouse = SellAllSkl;
        r.ImportCode = mat;
        r.ImportQuantity = nal->FieldByName("Kol").AsFloat();
        // The articles are entered without opening the line window for each one; code and quantity
        // come from the stock record.
        r.Silent = true;
        documents::CallEditInvoiceGoodsLine(r);
        // Counts every record handled, whether or not a line came of it, so the bar reaches its
        // end when the table does.
        ui::StepProgress(total, ++count);
    }
    ui::CloseProgress();
}

void TNewOtsFAFakt::AddConsignmentLines(int kind) {
    if (kind == 220) {
        AddGoodsByProtocol(*this, kDocType, ConsigneeAnalytic(*this));
        return;
    }
    // Set before the lines are added, and only for consignment; lines by protocol leave through
    // the branch above.
    Prot_Fl = true;
    AddConsignedGoodsLines(*this, kDocType);
}

void TNewOtsFAFakt::AddServiceLines(bool& endLoop) {
    for (;;) {
        documents::ServiceLineRequest r = ContractServiceLine(*this, 23);
        r.DefaultVatColumn = defVatColumn_;
        // Closing the service window leaves endLoop as it was, so the user returns to the line
        // menu.
        if (!documents::EditServiceLine(r))
            return;
        TakeLastLineDefaults();
        // An advance user gets a single service line: after it both this loop and the menu loop
        // end.
        if (AvansUser) {
            endLoop = true;
            return;
        }
    }
}

void TNewOtsFAFakt::btnnewClick() {
    TFmCust_M::btnnewClick();
    if (!TempCDS)
        return;
    defWarehouse_.clear();
    // Each press of the button starts without a warehouse or rate from earlier lines. The -1 lies
    // outside real rates, so it cannot be mistaken for zero percent.
    defVatPercent_ = -1;
    bool endLoop = false;
    while (!endLoop) {
        common::ResetSessionClock();
        core::SetDotFormatSettings();
        FlagSellAll = false;
        // The VAT column is worked out again each time the menu opens, replacing the one left by
        // the last line. The warehouse and the rate carry over from one menu choice to the next.
        defVatColumn_ = DefaultVatColumn();
        // Advance users, and windows with ConvertRuvix visible, get a shorter menu: the choices
        // passed as !few are switched off.
        const bool few = AvansUser || ConvertRuvix.Visible();
        const int kind = common::ChooseLineKind(!few, !few, !few, !few, !few, true, true,
                                                "Продажба ...", !few, "", this);
        switch (kind) {
        case common::lkMaterials:
        case common::lkGoods:
        case common::lkProducts:
            AddGoodsLines(kind);
            break;
        case common::lkFixedAssets: {
            documents::FixedAssetLineRequest r = FixedAssetLine(*this, kDocType);
            r.VatColumn = defVatColumn_;
            documents::EditFixedAssetLine(r);
            break;
        }
        case common::lkByProtocol:
            AddConsignmentLines(220);
            // Lines by protocol come as one batch, so the menu does not open again, while after
            // consignment lines it does.
            endLoop = true;
            break;
        case common::lkConsignment:
            AddConsignmentLines(9751);
            break;
        case common::lkServices:
            AddServiceLines(endLoop);
            break;
        case common::lkFreeText:
            documents::EditFreeTextLine(24, *TempCDS, true, DocumentDate(), this);
            break;
        default:
            // Leaving the menu without a choice, or with a kind not handled above, ends line
            // entry.
            endLoop = true;
            break;
        }
    }
    // Sent once after the loop, so the customer display gets the total when entry is finished and
    // not after every line.
    ShowTotalOnDisplay();
}

void TNewOtsFAFakt::ShowTotalOnDisplay() {
    if (!CustomerDisplayOn())
        return;
    if (LineCount() > 0)
        documents::CustomerDisplayText(true, "Обща сума: " + Edit3.Text() + "лв.");
    else
        documents::CustomerDisplayText(true, "ДОБРЕ ДОШЛИ!");
    documents::CustomerDisplayDateTime();
}

void TNewOtsFAFakt::EdBtnClick() {
    if (LineCount() == 0)
        return;
    // The current line remembers what kind it is, and that decides which window opens. The codes
    // here must match those stored when the line was entered.
    const int wath = TempCDS->FieldByName("Wath").AsInteger();
    switch (wath) {
    case 200:
    case 205:
    case 210: {
        documents::GoodsLineRequest r = ContractGoodsLine(*this, wath, kDocType, intrastatfl);
        r.Rate = TypedRate(*this);
        r.DefaultVatColumn = DefaultVatColumn();
        // False makes the window edit the current line instead of adding a new one.
        r.Append = false;
        // With this setting on, leaving the line window without accepting deletes the line. The
        // count is checked again, since the table must still hold a record to delete.
        if (!documents::CallEditInvoiceGoodsLine(r) && common::ReadBoolSetting(1, 703, 789, 612) &&
            LineCount() > 0)
            TempCDS->Delete();
        break;
    }
    case 215: {
        documents::FixedAssetLineRequest r = FixedAssetLine(*this, 788);
        r.Append = false;
        documents::EditFixedAssetLine(r);
        break;
    }
    case 300: {
        documents::ServiceLineRequest r = ContractServiceLine(*this, 23);
        r.Append = false;
        documents::EditServiceLine(r);
        break;
    }
    case 400:
        documents::EditFreeTextLine(24, *TempCDS, false, DocumentDate(), this);
        // A free-text line skips the recalculation at the end, as does a line of unknown kind.
        return;
    case 900: {
        documents::ConsignmentLineRequest r = ConsigneeLine(*this, kDocType);
        r.Append = false;
        documents::EditConsignmentProtocolLine(r);
        break;
    }
    default:
        return;
    }
    // The special discount takes part in the recalculation only if the scheme is on, no other
    // discount has been chosen and the user has not ticked the box to leave it out.
    CalcSum(YOSKFlag && !DiscountFlg && !NoYOSKDiscount.Checked());
}

void TNewOtsFAFakt::btnStornoClick() {
    ReverseDocumentOfType(kDocType);
}

// ---- Registration --------------------------------------------------------------------------

void RegisterInvoiceWindow() {
    RegisterWindowForm<TNewOtsFAFakt>("TNewOtsFAFakt");
}

} // namespace sales
