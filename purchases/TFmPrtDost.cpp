// The purchase protocol window: its controls, creation and showing by the settings, the
// entry-order checks, keys, the counters window, reversal, extraction, leaving and registration.
#include "purchases/TFmPrtDost.h"

#include <exception>

#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/StornoDocument.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "sales/TNUM_Frm.h"

namespace purchases {

// Turns the stored workstation setting into a counter number. Surrounding spaces are dropped, so "
// 12 " gives 12. Text that is no whole number, or a negative one, brings up the message and
// returns nullopt, and the caller then has no number to use. Zero is accepted.
std::optional<int> ReadWeighbridgeNumber(const std::string& stored) {
    const auto n = core::TryStrToInt(core::Trim(stored));
    if (!n || *n < 0) {
        ui::ShowPlainMessage("Невалиден номер на кантара в настройките на работното място!");
        return std::nullopt;
    }
    return *n;
}

// Controls are built before the events are bound, and the settings are read later: FormCreate and
// FormShow run from the form's own events, so both find complete controls. The tag set here is a
// starting value that the registered opener replaces with DOCKIND.
TFmPrtDost::TFmPrtDost(ui::Component* owner) : ui::Form(owner, "FmPrtDost") {
    SetTag(kReceivedProtocolDoc);
    SetCaption("Стоки получени с протокол");
    BuildControls();
    BindEvents();
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    // Closing frees the window.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
}

// The body runs before the members are destroyed, so the grid lets go of the row table while that
// table still exists. Without this the result would depend on the order in which the members are
// declared.
TFmPrtDost::~TFmPrtDost() {
    GRD.SetDataSet(nullptr);
}

// Sets the fixed layout, tags and tab order. The fields that depend on a setting or on the kind of
// deal start hidden here, and FormCreate, FormShow or other steps show them later.
void TFmPrtDost::BuildControls() {
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    SetBounds(0, 0, 865, 520);
    // The tag is the field's place in the entry order, and GlobalEnter compares it with its
    // thresholds to decide what must already be filled. Renumbering a field bound to GlobalEnter
    // therefore changes which checks run before it. The tag has no such effect on fields that
    // BindEvents does not bind to it, such as EdPrice and BSkl.
    const auto edit = [](ui::Control& e, int tag, int x, int y, int w) {
        e.SetTag(tag);
        e.SetBounds(x, y, w, 22);
    };
    CustP.SetBounds(4, 4, 857, 112);
    ui::PlaceCaption(Label1, "Доставчик", 6, 8, 70);
    edit(edID, 101, 80, 6, 80);
    edID.SetMaxLength(20);
    edit(edNm, 102, 164, 6, 400);
    ui::PlaceCaption(CntrLb, "Държава", 574, 8, 60);
    Cntr.SetBounds(636, 6, 40, 22);
    CntrCap.SetBounds(680, 8, 170, 16);
    ui::PlaceCaption(Label2, "Град", 6, 34, 70);
    edit(edCity, 103, 80, 32, 160);
    ui::PlaceCaption(Label3, "Адрес", 250, 34, 50);
    edit(edAddr, 104, 304, 32, 546);
    ui::PlaceCaption(BankLb, "Банка", 6, 60, 70);
    edBank.SetBounds(80, 58, 200, 22);
    ui::PlaceCaption(BankSLb, "Б. сметка", 290, 60, 70);
    edBankS.SetBounds(364, 58, 200, 22);
    ui::PlaceCaption(Label5, "Данъчен (VAT) №", 6, 86, 110);
    edit(edDanN, 105, 120, 84, 120);
    edDanN.SetMaxLength(10);
    ui::PlaceCaption(Label7, "БУЛСТАТ", 250, 86, 60);
    edBULStat.SetBounds(314, 84, 120, 22);
    ui::PlaceCaption(BrCap, "Поделение", 444, 86, 70);
    BranchID.SetBounds(516, 84, 60, 22);
    BranchName.SetBounds(580, 88, 270, 16);
    // The casts give the braced list one element type; the controls are of different classes and
    // the loop could not deduce a type without them.
    for (ui::Control* c : {static_cast<ui::Control*>(&BrCap), static_cast<ui::Control*>(&BranchID),
                           static_cast<ui::Control*>(&BranchName)})
        c->SetVisible(false);

    VopLb.SetCaption("ВОП (Вътрешно Общностно Придобиване)");
    VopLb.SetBounds(560, 120, 300, 16);
    // A copy of the label's font with only the colour changed. DanLB takes the same copy further
    // down, so a change here shows in both labels.
    ui::Font red = VopLb.GetFont();
    red.FontColor = ui::clRed;
    VopLb.SetFont(red);
    VopLb.SetVisible(false);
    ui::PlaceCaption(Label10, "Счетоводна дата", 8, 122, 110);
    edit(SchDate, 106, 8, 140, 90);
    SchDate.SetEditMask(kProtocolDateMask);
    SpeedButton1.SetBounds(100, 140, 22, 22);
    ui::PlaceCaption(Label11, "Вид сделка", 132, 122, 80);
    edit(Sdel, 107, 132, 140, 40);
    SdelName.SetBounds(176, 144, 160, 16);
    ui::PlaceCaption(Label14, "Протокол №", 340, 122, 90);
    edit(ENDoc, 108, 340, 140, 120);
    ENDoc.SetMaxLength(20);
    ui::PlaceCaption(Label15, "Дата на документа", 470, 122, 120);
    edit(MaskEditd, 109, 470, 140, 90);
    MaskEditd.SetEditMask(kProtocolDateMask);
    SpeedButton2.SetBounds(562, 140, 22, 22);
    ui::PlaceCaption(Label18, "Срок за плащане", 594, 122, 160);
    edit(SrokPL, 110, 594, 140, 90);
    SrokPL.SetEditMask(kProtocolDateMask);
    BtnSrok.SetBounds(686, 140, 22, 22);
    ui::PlaceCaption(VopFaktLb, "По фактура №:", 8, 170, 90);
    edit(VopNFakt, 0, 100, 168, 120);
    ui::PlaceCaption(VopOtLb, "От Дата", 226, 170, 50);
    edit(VopFaktData, 111, 280, 168, 90);
    VopFaktData.SetEditMask(kProtocolDateMask);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&VopFaktLb), static_cast<ui::Control*>(&VopNFakt),
          static_cast<ui::Control*>(&VopOtLb), static_cast<ui::Control*>(&VopFaktData)})
        c->SetVisible(false);
    ui::PlaceCaption(Label16, "Вид валута", 8, 196, 80);
    edit(edValuta, 112, 8, 214, 50);
    ValutaL.SetBounds(62, 218, 120, 16);
    ui::PlaceCaption(Label17, "Вал. курс", 190, 196, 70);
    edit(edvalK, 113, 190, 214, 90);
    ui::PlaceCaption(Label12, "Вид плащане", 290, 196, 90);
    edit(NachPl, 115, 290, 214, 40);
    NachPlL.SetBounds(334, 218, 120, 16);
    ui::PlaceCaption(Label4, "Цен. листа", 460, 196, 80);
    edit(EdPrice, 113, 460, 214, 50);
    ui::PlaceCaption(BCap, "От склад", 520, 196, 110);
    edit(BSkl, 116, 520, 214, 60);
    SklCap.SetBounds(584, 218, 160, 16);
    for (ui::Control* c : {static_cast<ui::Control*>(&BCap), static_cast<ui::Control*>(&BSkl),
                           static_cast<ui::Control*>(&SklCap)})
        c->SetVisible(false);
    LaborantPan.SetCaption("Лаборант:");
    LaborantPan.SetBounds(8, 240, 300, 44);
    LaborantEd.SetBounds(6, 16, 60, 22);
    LaborantName.SetBounds(70, 20, 220, 16);
    LaborantPan.SetVisible(false);
    ui::PlaceCaption(RemarkeCap, "Ремарке", 320, 256, 60);
    Remarke.SetBounds(384, 254, 120, 22);
    RemarkeCap.SetVisible(false);
    Remarke.SetVisible(false);

    // Each row holds a reference to the button itself, so the loop below sets up the real
    // controls. Tag 115 puts btnnew and EdBtn at the end of the entry order: focusing either one
    // runs the header checks up to the payment kind. The X values step by 96, the width of 92 plus
    // a gap of 4.
    const struct {
        ui::BitBtn& B;
        const char* Caption;
        int Tag, X;
    } buttons[] = {{btnnew, "Въвеждане", 115, 8},
                   {EdBtn, "Корекция", 115, 104},
                   {btnDel, "Изтриване", 0, 200},
                   {OkBtn, "Запис", 0, 296},
                   {btnStorno, "Сторно!", 0, 392},
                   {IzvlBitBtn, "Извличане", 330, 488},
                   {PoPoruchkaBtn, "По поръчка", 0, 584},
                   {PrintBC, "Печат на баркод", 0, 680},
                   {BitBtn1, "Изход", 0, 776}};
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Caption);
        b.B.SetTag(b.Tag);
        b.B.SetBounds(b.X, 290, 92, 26);
    }
    ui::Font stornoFont = btnStorno.GetFont();
    stornoFont.FontColor = ui::clRed;
    btnStorno.SetFont(stornoFont);
    btnStorno.SetHint("Сторниране на документ");
    PrintBC.SetVisible(false);

    GRD.SetBounds(4, 322, 857, 150);
    GRD.SetReadOnly(true);
    TotP.SetBounds(4, 476, 857, 40);
    ImportXLS.SetBounds(4, 8, 24, 24);
    ImportXLS.SetHint("Ипортиране от Excel");
    ui::PlaceCaption(Label6, "Общо кол-во", 36, 12, 80);
    ObKol.SetBounds(118, 8, 90, 22);
    ui::PlaceCaption(Label13, "Общо ст.", 420, 12, 60);
    ObSuma.SetBounds(482, 8, 110, 22);
    ObDDS.SetBounds(596, 8, 110, 22);
    Edit3.SetBounds(710, 8, 120, 22);
    for (ui::Edit* e : {&ObKol, &ObSuma, &ObDDS, &Edit3})
        e->SetReadOnly(true);
    DanLB.SetBounds(220, 12, 190, 16);
    DanLB.SetFont(red);

    // The tab order of the header; the supplier panel comes first.
    int order = 0;
    // These ten controls take the numbers 0 to 9, and the second list starts at a fixed 10. An
    // eleventh control added here would share number 10 with SchDate unless that offset is raised
    // too.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&edID), static_cast<ui::Control*>(&Cntr),
          static_cast<ui::Control*>(&edNm), static_cast<ui::Control*>(&edCity),
          static_cast<ui::Control*>(&edAddr), static_cast<ui::Control*>(&edBank),
          static_cast<ui::Control*>(&edBankS), static_cast<ui::Control*>(&edDanN),
          static_cast<ui::Control*>(&edBULStat), static_cast<ui::Control*>(&BranchID)})
        c->SetTabOrder(order++);
    order = 0;
    // The position in the list decides the number: SchDate gets 10, Remarke 22 and btnnew 23.
    // Inserting a control moves the ones after it.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&SchDate),     static_cast<ui::Control*>(&Sdel),
          static_cast<ui::Control*>(&ENDoc),       static_cast<ui::Control*>(&MaskEditd),
          static_cast<ui::Control*>(&SrokPL),      static_cast<ui::Control*>(&VopNFakt),
          static_cast<ui::Control*>(&VopFaktData), static_cast<ui::Control*>(&edValuta),
          static_cast<ui::Control*>(&edvalK),      static_cast<ui::Control*>(&NachPl),
          static_cast<ui::Control*>(&EdPrice),     static_cast<ui::Control*>(&BSkl),
          static_cast<ui::Control*>(&Remarke),     static_cast<ui::Control*>(&btnnew),
          static_cast<ui::Control*>(&EdBtn),       static_cast<ui::Control*>(&OkBtn),
          static_cast<ui::Control*>(&btnStorno),   static_cast<ui::Control*>(&btnDel),
          static_cast<ui::Control*>(&BitBtn1),     static_cast<ui::Control*>(&IzvlBitBtn),
          static_cast<ui::Control*>(&PrintBC),     static_cast<ui::Control*>(&PoPoruchkaBtn)})
        c->SetTabOrder(10 + order++);
}

// Connects the controls to the methods through three small adapters: one for plain calls, one for
// exit steps that are held back during an entry check, and one for F10. A pick list is thus
// reached by double click and, where bound, by F10.
void TFmPrtDost::BindEvents() {
    const auto on = [this](void (TFmPrtDost::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    // The entry-order check may move the focus away from the field just entered: that field's
    // exit step does not run then (nothing was typed into it).
    const auto exit = [this](void (TFmPrtDost::*f)()) {
        return [this, f](ui::Component&) {
            if (!checking_)
                (this->*f)();
        };
    };
    // Keys other than F10 pass through untouched. F10 is cleared before the list opens, so it is
    // not handled a second time after the method returns.
    const auto f10 = [this](void (TFmPrtDost::*f)()) {
        return [this, f](ui::Component&, int& key, ui::ShiftState) {
            if (key != ui::VK_F10)
                return;
            key = 0;
            (this->*f)();
        };
    };
    edID.OnExit = exit(&TFmPrtDost::edIDExit);
    edID.OnDblClick = on(&TFmPrtDost::PickSupplier);
    edID.OnKeyUp = f10(&TFmPrtDost::PickSupplier);
    Sdel.OnExit = exit(&TFmPrtDost::SdelExit);
    Sdel.OnDblClick = on(&TFmPrtDost::PickDeal);
    Sdel.OnKeyUp = f10(&TFmPrtDost::PickDeal);
    edValuta.OnExit = exit(&TFmPrtDost::edValutaExit);
    edValuta.OnDblClick = on(&TFmPrtDost::PickCurrency);
    edValuta.OnKeyUp = f10(&TFmPrtDost::PickCurrency);
    edvalK.OnExit = exit(&TFmPrtDost::edvalKExit);
    NachPl.OnExit = exit(&TFmPrtDost::NachPlExit);
    NachPl.OnDblClick = on(&TFmPrtDost::PickPayment);
    NachPl.OnKeyUp = f10(&TFmPrtDost::PickPayment);
    EdPrice.OnExit = exit(&TFmPrtDost::EdPriceExit);
    EdPrice.OnDblClick = on(&TFmPrtDost::PickPriceList);
    BranchID.OnExit = exit(&TFmPrtDost::BranchIDExit);
    BranchID.OnDblClick = on(&TFmPrtDost::PickBranch);
    BSkl.OnExit = exit(&TFmPrtDost::BSklExit);
    BSkl.OnDblClick = on(&TFmPrtDost::PickWarehouse);
    BSkl.OnKeyUp = f10(&TFmPrtDost::PickWarehouse);
    LaborantEd.OnExit = exit(&TFmPrtDost::LaborantEdExit);
    LaborantEd.OnDblClick = on(&TFmPrtDost::PickTechnician);
    LaborantEd.OnKeyUp = f10(&TFmPrtDost::PickTechnician);
    // In tab order Remarke is followed by btnnew; this sends the focus to OkBtn instead. It does
    // not use the exit adapter, so it also runs while an entry check is in progress.
    Remarke.OnExit = [this](ui::Component&) { Focus(OkBtn); };
    SchDate.OnExit = exit(&TFmPrtDost::SchDateExit);
    MaskEditd.OnExit = exit(&TFmPrtDost::MaskEditdExit);
    SrokPL.OnExit = exit(&TFmPrtDost::SrokPLExit);
    VopFaktData.OnExit = exit(&TFmPrtDost::VopFaktDataExit);
    ENDoc.OnExit = exit(&TFmPrtDost::ENDocExit);
    // The number field has its own key handler because the up arrow opens the counters there as
    // well as F10.
    ENDoc.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { ENDocKeyUp(key); };
    ENDoc.OnDblClick = on(&TFmPrtDost::ShowCounters);
    // The pointer d is captured by value: each handler keeps its own field after the loop variable
    // is gone.
    for (ui::MaskEdit* d : {&SchDate, &MaskEditd, &SrokPL, &VopFaktData})
        d->OnKeyPress = [this, d](ui::Component&, char32_t& key) { DateKeyPress(*d, key); };
    const struct {
        ui::SpeedButton& B;
        ui::MaskEdit& E;
        void (TFmPrtDost::*Exit)();
    } calendars[] = {{SpeedButton1, SchDate, &TFmPrtDost::SchDateExit},
                     {SpeedButton2, MaskEditd, &TFmPrtDost::MaskEditdExit},
                     {BtnSrok, SrokPL, &TFmPrtDost::SrokPLExit}};
    // The table is local, but the handlers outlive it. The reference e therefore binds to the
    // form's date field and not to the table row, and the exit pointer is copied. The exit step is
    // called by hand so that a date picked from the calendar goes through the same step as a typed
    // one.
    for (const auto& c : calendars)
        c.B.OnClick = [this, &e = c.E, exit = c.Exit](ui::Component&) {
            common::PickDate(e);
            (this->*exit)();
        };
    // Only these controls start the entry-order check. The supplier fields are left out, as they
    // come first and have nothing before them to demand.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&SchDate), static_cast<ui::Control*>(&Sdel),
          static_cast<ui::Control*>(&ENDoc), static_cast<ui::Control*>(&MaskEditd),
          static_cast<ui::Control*>(&SrokPL), static_cast<ui::Control*>(&VopFaktData),
          static_cast<ui::Control*>(&edValuta), static_cast<ui::Control*>(&edvalK),
          static_cast<ui::Control*>(&NachPl), static_cast<ui::Control*>(&btnnew),
          static_cast<ui::Control*>(&EdBtn)})
        c->OnEnter = [this, c](ui::Component&) { GlobalEnter(*c); };
    btnnew.OnClick = on(&TFmPrtDost::btnnewClick);
    EdBtn.OnClick = on(&TFmPrtDost::EdBtnClick);
    btnDel.OnClick = on(&TFmPrtDost::btnDelClick);
    OkBtn.OnClick = on(&TFmPrtDost::OkBtnClick);
    PoPoruchkaBtn.OnClick = on(&TFmPrtDost::PoPoruchkaBtnClick);
    ImportXLS.OnClick = on(&TFmPrtDost::ImportXLSClick);
    PrintBC.OnClick = on(&TFmPrtDost::PrintBCClick);
    btnStorno.OnClick = on(&TFmPrtDost::btnStornoClick);
    IzvlBitBtn.OnClick = on(&TFmPrtDost::IzvlBitBtnClick);
    BitBtn1.OnClick = on(&TFmPrtDost::BitBtn1Click);
    // This sees keys typed in any field because BuildControls turns key preview on.
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
}

// Gets the table that holds the protocol rows. On failure the message is shown and TempCDS stays
// as it was, which is null during creation, so code that uses the rows has to test the pointer
// first.
void TFmPrtDost::BorrowLines() {
    std::unique_ptr<data::MemTable> lines;
    if (!common::BorrowServerTable(lines, "W789", true, 0) || !lines) {
        ui::ShowPlainMessage("Borrow error");
        return;
    }
    TempCDS = std::move(lines);
    TempCDS->Name = "TempCDS";
    // The handlers are attached to the table, not to the buttons, so a row posted or deleted from
    // anywhere in the window triggers them. LockDeal runs both after a move to another row and
    // after a delete.
    TempCDS->AfterPost = [this](data::DataSet&) { TempCDSAfterPost(); };
    TempCDS->BeforeDelete = [this](data::DataSet&) { TempCDSBeforeDelete(); };
    TempCDS->AfterScroll = [this](data::DataSet&) { LockDeal(); };
    TempCDS->AfterDelete = [this](data::DataSet&) { LockDeal(); };
}

// Prepares the window once, by the settings. The rows are borrowed before the grid is connected to
// them, and the totals are computed last, when the table, the rate and the zeroed sums are in
// place.
void TFmPrtDost::FormCreate() {
    const bool price = common::ReadBoolSetting(1, 973, 9713, 59);
    EdPrice.SetVisible(price);
    Label4.SetVisible(price);
    KF = core::Trim(common::GetNastr(955, 0, 1, 1));
    // The setting is a percentage and PrcDanak a fraction: "20" gives 0.20. With an empty setting
    // the rate is 0.15.
    PrcDanak = KF.empty() ? 0.15 : core::ParseAmount(KF) / 100;
    Sum = DDS = SumDDS = DanakSum = 0;
    BorrowLines();
    // With 1/703/789/3009 the second quantity, quantity, unit price and value are not shown.
    const bool noPrices = common::ReadBoolSetting(1, 703, 789, 3009);
    // The last value of a column is its visibility. FirstKol and FirstEdCena start hidden whatever
    // the setting says, and FormShow turns them on when PapirFL is set. The noPrices setting
    // affects Kol1, EdCena and Suma, while the two VAT columns stay.
    std::vector<ui::DBGridColumn> columns = {{"Skld", "Склад", 37},
                                             {"Mat_Usl", "Код", 125},
                                             {"Text", "Наименование", 225},
                                             {"Mrka1T", "Мярка", 39},
                                             {"FirstKol", "Първо кол-во", 67, false},
                                             {"FirstEdCena", "Второ кол-во", 67, false},
                                             {"Kol1", "Количество", 67, !noPrices},
                                             {"EdCena", "Ед. цена", 60, !noPrices},
                                             {"Suma", "Стойност без ДДС", 99, !noPrices},
                                             {"DDS", "ДДС", 86},
                                             {"SumaDDS", "Стойност с ДДС", 90}};
    if (common::ReadBoolSetting(955, 0, 0, 11)) {
        columns.push_back({"D2", "Дост. партида", 80});
        columns.push_back({"Kol2", "Кол-во 2", 67});
    }
    GRD.SetColumns(std::move(columns));
    // The totals below the grid are hidden along with the columns, otherwise the value could still
    // be read there. The total quantity ObKol stays visible.
    if (noPrices)
        for (ui::Edit* e : {&ObSuma, &ObDDS, &Edit3})
            e->SetVisible(false);
    // When the borrow failed the grid keeps its columns but has no data behind it.
    if (TempCDS)
        GRD.SetDataSet(TempCDS.get());
    // With this setting the warehouse field is used for a vehicle: the same BSkl control gets
    // another caption, placed 5 pixels higher, at 191 instead of 196.
    if (common::ReadBoolSetting(1, 973, 9713, 63)) {
        for (ui::Control* c : {static_cast<ui::Control*>(&BSkl), static_cast<ui::Control*>(&BCap),
                               static_cast<ui::Control*>(&SklCap)})
            c->SetVisible(true);
        BCap.SetCaption("Превозно средство");
        BCap.SetBounds(BCap.Left(), BCap.Top() - 5, BCap.Width(), BCap.Height());
    }
    CalcSum();
}

// Reads the settings that apply at showing time. It runs after FormCreate, so where both set a
// control's visibility, the value given here is the one that holds.
void TFmPrtDost::FormShow() {
    PrintBC.SetVisible(common::ReadBoolSetting(955, 0, 0, 12));
    RecalcMrKoef = common::ReadBoolSetting(1, 973, 9713, 67);
    RecalcGR = core::Trim(common::GetNastr(1, 973, 9713, 68));
    PapirFL = common::ReadBoolSetting(1, 707, 7077, 15);
    const bool branches = common::ReadBoolSetting(1, 973, 9713, 72);
    for (ui::Control* c : {static_cast<ui::Control*>(&BranchID), static_cast<ui::Control*>(&BrCap),
                           static_cast<ui::Control*>(&BranchName)})
        c->SetVisible(branches);
    // Everything below belongs to the PapirFL layout. Without it the weighbridge setting is not
    // even read, so a wrong number there causes no message.
    if (!PapirFL)
        return;
    // A copy of the columns is changed and handed back whole. Columns are found by field name, so
    // the optional ones added in FormCreate do not disturb this.
    auto columns = GRD.Columns();
    for (auto& c : columns)
        if (c.FieldName == "FirstKol" || c.FieldName == "FirstEdCena")
            c.Visible = true;
    GRD.SetColumns(std::move(columns));
    for (ui::Control* c : {static_cast<ui::Control*>(&edBank), static_cast<ui::Control*>(&edBankS),
                           static_cast<ui::Control*>(&BankLb), static_cast<ui::Control*>(&BankSLb)})
        c->SetVisible(false);
    // Alignment is switched off first, because an aligned panel would have its width set by its
    // parent and the 645 would not hold.
    CustP.SetAlign(ui::Align::None);
    CustP.SetBounds(CustP.Left(), CustP.Top(), 645, CustP.Height());
    LaborantPan.SetVisible(true);
    Remarke.SetVisible(true);
    RemarkeCap.SetVisible(true);
    SklCap.SetVisible(false);
    // The number names the weighbridge's counter: only a whole number is taken.
    KantarNom.clear();
    // KantarNom was cleared just before, so a refused setting leaves it empty. An accepted one is
    // written back from the integer, without the spaces of the stored text.
    if (const auto n = ReadWeighbridgeNumber(common::ReadRegSetting("KantarNom")))
        KantarNom = std::to_string(*n);
}

void TFmPrtDost::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

// A hidden or disabled control cannot take the focus and is skipped, so callers need not test for
// it.
void TFmPrtDost::Focus(ui::Control& c) {
    if (c.CanFocus())
        SetActiveControl(&c);
}

// Returns true when the field is filled and then touches nothing. Otherwise it shows the message,
// moves the focus to the field and returns false, which stops the caller's chain of checks.
bool TFmPrtDost::Required(ui::Control& c, const std::string& message) {
    // Trimming is not enough for a masked date: the mask's separators can remain in a field with
    // no digits typed. Such a field must also pass BlankDateText.
    if (!core::Trim(c.Text()).empty() &&
        !(dynamic_cast<ui::MaskEdit*>(&c) != nullptr && BlankDateText(c.Text())))
        return true;
    ui::ShowPlainMessage(message);
    Focus(c);
    return false;
}

// Makes the user fill the header in order. The tag of the control just entered decides how far
// back to look, and the first empty field gets the message and the focus. Entering ENDoc, tag 108,
// checks the supplier number and name, the accounting date and the deal, but not the number
// itself.
void TFmPrtDost::GlobalEnter(ui::Control& entered) {
    // Required moves the focus, which fires the enter event of another control; this stops that
    // event from starting a second round of checks.
    if (checking_)
        return;
    checking_ = true;
    const int t = entered.Tag();
    const auto deal = core::TryStrToInt(core::Trim(Sdel.Text()));
    // The document number may stay empty when VOPFL is set or the deal is 21 to 26, both ends
    // included. Deal text that is not a number counts as no deal, so the number is then demanded.
    const bool numberFree = VOPFL || (deal && *deal >= 21 && *deal <= 26);
    // The checks sit in a lambda called at once: a return leaves only the checks, and the line
    // that resets checking_ still runs. A plain return from the method would leave the flag set
    // and switch off the entry checks and exit steps.
    [&] {
        if (t > 105 && (!Required(edID, "Липсва номер доставчик!") ||
                        !Required(edNm, "Липсва наименование на доставчика!")))
            return;
        if (t > 106 && !Required(SchDate, documents::kMissingAccountingDate))
            return;
        if (t > 107 && !Required(Sdel, "Не е избран вид сделка!"))
            return;
        if (t > 108 && !numberFree && !Required(ENDoc, "Липсва номер документ!"))
            return;
        if (t >= 110 && !Required(MaskEditd, "Липсва дата на документа!"))
            return;
        if (t > 110 && !Required(SrokPL, "Липсва срок за плащане!"))
            return;
        // VopFaktData, tag 111, has no check of its own, so moving on to the currency does not
        // demand it.
        if (t > 112 && !Required(edValuta, "Липсва вид валута!"))
            return;
        if (t > 113 && !Required(edvalK, "Липсва валутeн курс!"))
            return;
        // The payment kind is demanded only while its field is visible, since the user could not
        // fill a hidden one.
        if (t >= 115 && NachPl.Visible() && !Required(NachPl, "Липсва начин на плащане!"))
            return;
    }();
    checking_ = false;
}

// A plus sign fills in today's date and moves on. The key is turned into Enter only so that
// EnterAsTab can move the focus, then cleared so that neither the plus nor the Enter reaches the
// field.
void TFmPrtDost::DateKeyPress(ui::MaskEdit& field, char32_t& key) {
    if (key != U'+')
        return;
    field.SetText(TodayText());
    key = U'\r';
    common::EnterAsTab(*this, key);
    key = 0;
}

void TFmPrtDost::ENDocKeyUp(int& key) {
    if (key != ui::VK_F10 && key != ui::VK_UP)
        return;
    ShowCounters();
    key = 0;
}

// The document type and the table name are set before the window is shown, because the modal call
// does not return until it is closed. Nothing is read back from it here.
void TFmPrtDost::ShowCounters() {
    auto counters = ui::MakeForm<sales::TNUM_Frm>();
    counters->DOCTP = 1;
    counters->TBName = "NumVOP_Prot";
    counters->NumBox.SetCaption(" Брояч за номер протокол");
    counters->ShowModal();
}

// Asks only when rows have been entered; with no rows, or no table at all, the window closes at
// once. Any answer other than Yes keeps it open.
void TFmPrtDost::BitBtn1Click() {
    if (TempCDS && TempCDS->RecordCount() > 0 &&
        ui::ShowMessageDialog("Сигурни ли сте, че желаете изход?", ui::mtConfirmation, "PELVA '98",
                              {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    Close();
}

// Only the document kind is passed on; the other arguments are zeros and a default date, so no
// particular document is named.
void TFmPrtDost::btnStornoClick() {
    documents::StornoDocument(DOCKIND, false, 0, 0, 0, 0, core::DateTime());
}

void TFmPrtDost::IzvlBitBtnClick() {
    // An installed service takes precedence over the direct function, and both get the same
    // arguments: the document kind and otherwise blank values.
    if (documents::Services().ShowExtractDocument)
        documents::Services().ShowExtractDocument(DOCKIND, 0, 0, "", "", "");
    else
        documents::ShowExtractDocument(DOCKIND, 0, 0, "", "", "");
}

void RegisterPurchaseProtocolWindow() {
    features::RegisterFeatureForm(
        "TFmPrtDost", [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            // Without an owner the window is released from its smart pointer and nobody here
            // deletes it; it lives until closing frees it. With an owner it is created under that
            // owner and becomes an MDI child.
            TFmPrtDost& f = owner == nullptr ? *ui::MakeForm<TFmPrtDost>().release()
                                             : ui::CreateForm<TFmPrtDost>(*owner);
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            // DOCKIND is the only value taken from the call; other names are ignored. If it occurs
            // twice, the last one counts.
            for (const auto& [name, value] : call.Sets)
                if (name == "DOCKIND")
                    f.DOCKIND = static_cast<int>(value.AsInteger());
            // The tag follows DOCKIND after the values are read, so it replaces the one from the
            // constructor even when the call carried no DOCKIND.
            f.SetTag(f.DOCKIND);
            return f;
        });
}

} // namespace purchases
