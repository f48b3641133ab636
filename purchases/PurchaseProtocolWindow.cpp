// The purchase protocol window: its controls, creation and showing by the settings, the
// entry-order checks, keys, the counters window, reversal, extraction, leaving and registration.
#include "purchases/PurchaseProtocolWindow.h"

#include <algorithm>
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
#include "documents/TypedWork.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/posting/ConsignmentDeliveryPosting.h"
#include "sales/TNUM_Frm.h"

namespace purchases {

// Builds the protocol window and runs it during entry. The constructor creates, places and wires
// the controls; FormCreate borrows the lines table and sets up the grid, and FormShow then applies
// further settings, weighbridge mode among them. While the header is filled in, GlobalEnter uses
// the control tags to demand the earlier fields, and checking_ silences the exit steps while it
// moves the focus. Received goods and consignment share the controls but differ in table, columns,
// captions and settings, with Consignment() choosing at each fork.
std::optional<int> ReadWeighbridgeNumber(const std::string& stored) {
    const auto n = core::TryStrToInt(core::Trim(stored));
    // An empty text, "2a" and "-1" all get the message and no value, while " 7 " gives 7 and zero
    // is accepted.
    if (!n || *n < 0) {
        ui::ShowPlainMessage("Невалиден номер на кантара в настройките на работното място!");
        return std::nullopt;
    }
    return *n;
}

bool ForbiddenProtocolNumber(const std::string& number) {
    // One such character anywhere is enough: "12/3" is forbidden and "123" is not. An empty number
    // passes, so a missing one has to be caught separately.
    return number.find_first_of("-*,./") != std::string::npos;
}

// goods_ is set in the initialiser list because the body and the methods it calls already ask
// Consignment(). The form name is chosen from the argument itself, since the base class is built
// before goods_ exists.
PurchaseProtocolWindow::PurchaseProtocolWindow(ui::Component* owner, ProtocolGoods goods)
    : ui::Form(owner, goods == ProtocolGoods::Consignment ? "ConsiPrtFRM" : "FmPrtDost"),
      goods_(goods) {
    // Only consignment fixes its kind here. For received goods the registration may set DOCKIND
    // after construction, and it then has to set the tag again.
    if (Consignment())
        DOCKIND = kConsignmentDeliveryNed;
    SetTag(DOCKIND);
    SetCaption(Consignment() ? "Стоки получени на консигнация" : "Стоки получени с протокол");
    BuildControls();
    PlaceControls();
    BindEvents();
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    // Closing frees the window.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // The question is asked only when there are lines to lose. Both the null test and the Active
    // test are needed, because the table is missing until FormCreate and stays missing if
    // borrowing fails.
    documents::AskBeforeDroppingWork(
        *this, [this] { return TempCDS && TempCDS->Active() && TempCDS->RecordCount() > 0; },
        "PELVA '98");
}

PurchaseProtocolWindow::~PurchaseProtocolWindow() {
    // The grid lets go of the lines before the members are destroyed, so it cannot reach a freed
    // table whatever the order of their destruction.
    GRD.SetDataSet(nullptr);
}

// Sets what does not depend on settings: tags, limits, captions, colours and tab order. Controls
// that depend on a setting or mode start hidden, and FormCreate, FormShow or the mode shows them
// later, so a new optional control belongs in the hidden list too.
void PurchaseProtocolWindow::BuildControls() {
    SetPosition(ui::FormPosition::ScreenCenter);
    // The form sees keys before the focused control does, which lets FormKeyPress treat Enter as
    // Tab in every field.
    SetKeyPreview(true);
    // The tags give the entry order the header check follows.
    const struct {
        // The tags are compared by size and not looked up, so a field put between two others needs
        // a number between theirs. Equal tags mean the same step, as with the rate and the price
        // list at 113.
        ui::Control& C;
        int Tag;
    } tags[] = {{edID, 101},        {edNm, 102},     {edCity, 103}, {edAddr, 104},    {edDanN, 105},
                {SchDate, 106},     {Sdel, 107},     {ENDoc, 108},  {MaskEditd, 109}, {SrokPL, 110},
                {VopFaktData, 111}, {edValuta, 112}, {edvalK, 113}, {EdPrice, 113},   {NachPl, 115},
                {BSkl, 116},        {btnnew, 115},   {EdBtn, 115},  {IzvlBitBtn, 330}};
    for (const auto& t : tags)
        t.C.SetTag(t.Tag);
    edID.SetMaxLength(20);
    edDanN.SetMaxLength(10);
    ENDoc.SetMaxLength(20);
    for (ui::MaskEdit* d : {&SchDate, &MaskEditd, &SrokPL, &VopFaktData})
        d->SetEditMask(kProtocolDateMask);

    VopLb.SetCaption("ВОП (Вътрешно Общностно Придобиване)");
    // GetFont gives a copy, so the colour shows only after SetFont. The same red font is used
    // again for DanLB below.
    ui::Font red = VopLb.GetFont();
    red.FontColor = ui::clRed;
    VopLb.SetFont(red);
    LaborantPan.SetCaption("Лаборант:");
    const struct {
        ui::BitBtn& B;
        const char* Caption;
    } buttons[] = {{btnnew, "Въвеждане"},
                   {EdBtn, "Корекция"},
                   {btnDel, "Изтриване"},
                   {OkBtn, "Запис"},
                   {btnStorno, "Сторно!"},
                   {IzvlBitBtn, "Извличане"},
                   {PoPoruchkaBtn, "По поръчка"},
                   {PrintBC, "Печат на баркод"},
                   {BitBtn1, "Изход"}};
    for (const auto& b : buttons)
        b.B.SetCaption(b.Caption);
    ui::Font stornoFont = btnStorno.GetFont();
    stornoFont.FontColor = ui::clRed;
    btnStorno.SetFont(stornoFont);
    btnStorno.SetHint("Сторниране на документ");
    GRD.SetReadOnly(true);
    ImportXLS.SetHint("Ипортиране от Excel");
    // The totals are worked out from the lines, so typing in them is not allowed.
    for (ui::Edit* e : {&ObKol, &ObSuma, &ObDDS, &Edit3})
        e->SetReadOnly(true);
    DanLB.SetFont(red);

    // Shown by the settings, the VOP mode or the weighbridge mode when the window opens.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&BrCap), static_cast<ui::Control*>(&BranchID),
          static_cast<ui::Control*>(&BranchName), static_cast<ui::Control*>(&VopLb),
          static_cast<ui::Control*>(&VopFaktLb), static_cast<ui::Control*>(&VopNFakt),
          static_cast<ui::Control*>(&VopOtLb), static_cast<ui::Control*>(&VopFaktData),
          static_cast<ui::Control*>(&BCap), static_cast<ui::Control*>(&BSkl),
          static_cast<ui::Control*>(&SklCap), static_cast<ui::Control*>(&LaborantPan),
          static_cast<ui::Control*>(&RemarkeCap), static_cast<ui::Control*>(&Remarke),
          static_cast<ui::Control*>(&PrintBC)})
        c->SetVisible(false);
    // Consignment has no country, price list, orders, import, extraction or quantity total.
    if (Consignment())
        for (ui::Control* c :
             {static_cast<ui::Control*>(&CntrLb), static_cast<ui::Control*>(&Cntr),
              static_cast<ui::Control*>(&CntrCap), static_cast<ui::Control*>(&Label4),
              static_cast<ui::Control*>(&EdPrice), static_cast<ui::Control*>(&PoPoruchkaBtn),
              static_cast<ui::Control*>(&IzvlBitBtn), static_cast<ui::Control*>(&ImportXLS),
              static_cast<ui::Control*>(&Label6), static_cast<ui::Control*>(&ObKol),
              static_cast<ui::Control*>(&DanLB)})
            c->SetVisible(false);

    // The tab order of the header; the supplier panel comes first.
    int order = 0;
    // The supplier panel's ten fields get 0 to 9.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&edID), static_cast<ui::Control*>(&Cntr),
          static_cast<ui::Control*>(&edNm), static_cast<ui::Control*>(&edCity),
          static_cast<ui::Control*>(&edAddr), static_cast<ui::Control*>(&edBank),
          static_cast<ui::Control*>(&edBankS), static_cast<ui::Control*>(&edDanN),
          static_cast<ui::Control*>(&edBULStat), static_cast<ui::Control*>(&BranchID)})
        c->SetTabOrder(order++);
    order = 0;
    // The header starts at 10, right after the supplier's last number: SchDate gets 10, Sdel 11
    // and so on up to 31. The place in this list is the tab order, so a new control goes where the
    // user should meet it.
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

// Runs in the constructor and again from FormCreate when vehicle mode changes a caption, so it
// must stay repeatable and may only place, size and caption controls. The three panels are laid
// out first, because the bands of the form need their finished heights.
void PurchaseProtocolWindow::PlaceControls() {
    ui::RowLayout supplier(CustP, 4);
    supplier.Place(Label1, "Доставчик", {{&edID, 8}, {&edNm, 24}}, 0);
    supplier.Place(CntrLb, "Държава", {{&Cntr, 4}, {&CntrCap, 10}}, 0, 1);
    supplier.Place(Label2, "Град", edCity, 16, 1);
    supplier.Place(Label3, "Адрес", edAddr, 20, 1, 1);
    supplier.Place(BankLb, "Банка", edBank, 20, 2);
    supplier.Place(BankSLb, "Б. сметка", edBankS, 18, 2, 1);
    supplier.Place(Label5, "Данъчен (VAT) №", {{&edDanN, 10}, {&Label7}, {&edBULStat, 10}}, 3);
    supplier.Place(BrCap, "Поделение", {{&BranchID, 5}, {&BranchName, 12}}, 3, 1);
    Label7.SetCaption("БУЛСТАТ");
    CustP.SetWidth(supplier.Width());
    CustP.SetHeight(supplier.Height());

    ui::RowLayout technician(LaborantPan, 16);
    technician.PlaceFree({{&LaborantEd, 8}, {&LaborantName, 30}}, 0);
    LaborantPan.SetWidth(technician.Width());
    LaborantPan.SetHeight(technician.Height());

    ui::RowLayout sums(TotP, 4);
    sums.PlaceFree({{&ImportXLS, 3}}, 0);
    sums.Place(Label6, "Общо кол-во", ObKol, 10, 0, 1);
    sums.PlaceFree({{&DanLB, 18}}, 0, 2);
    sums.Place(Label13, "Общо ст.", {{&ObSuma, 11}, {&ObDDS, 11}, {&Edit3, 11}}, 0, 3);
    TotP.SetWidth(sums.Width());
    TotP.SetHeight(sums.Height());

    // Bands one under the other, each with its own columns: the supplier, the header fields,
    // the modes and the line buttons, then the lines, totals and buttons.
    ui::RowLayout top(*this, 4);
    // The supplier panel keeps the size it was just given and takes as many rows as that height
    // needs.
    top.PlaceFree({{&CustP, ui::RowLayout::kOwnSize}}, 0, 0, top.RowsFor(CustP.Height()));

    // Each band starts where the one above ends, so a row added to one band moves everything below
    // it down without other changes.
    ui::RowLayout header(*this, top.RowTop(0) + CustP.Height());
    header.Place(Label10, "Счетоводна дата", {{&SchDate, 11}, {&SpeedButton1, 2}}, 0);
    header.Place(Label11, "Вид сделка", {{&Sdel, 4}, {&SdelName, 8}}, 0, 1);
    header.Place(Label14, Consignment() ? "№ документ" : "Протокол №", ENDoc, 10, 0, 2);
    header.Place(Label15, Consignment() ? "Дата" : "Дата на документа",
                 {{&MaskEditd, 11}, {&SpeedButton2, 2}}, 1);
    header.Place(Label18, "Срок за плащане", {{&SrokPL, 11}, {&BtnSrok, 2}}, 1, 1);
    header.Place(VopFaktLb, "По фактура №:", VopNFakt, 10, 1, 2);
    header.Place(Label16, "Вид валута", {{&edValuta, 4}, {&ValutaL, 8}}, 2);
    header.Place(Label17, "Вал. курс", edvalK, 11, 2, 1);
    header.Place(Label12, "Вид плащане", {{&NachPl, 4}, {&NachPlL, 8}}, 2, 2);
    header.Place(Label4, "Цен. листа", EdPrice, 6, 3);
    // vehicleMode_ is still off during the constructor's call; the other caption appears only when
    // FormCreate calls this method again.
    header.Place(BCap, vehicleMode_ ? "Превозно средство" : "От склад", {{&BSkl, 5}, {&SklCap, 6}},
                 3, 1);
    header.Place(VopOtLb, "От Дата", VopFaktData, 11, 3, 2);

    ui::RowLayout modes(*this, header.Height());
    // The rows of the technician panel are reserved even while it is hidden, so the line buttons
    // stay in the same place in every mode.
    const int technicianRows = modes.RowsFor(LaborantPan.Height());
    modes.PlaceFree({{&LaborantPan, ui::RowLayout::kOwnSize}}, 0, 0, technicianRows);
    modes.Place(RemarkeCap, "Ремарке", Remarke, 14, 0, 1);
    modes.PlaceFree({{&VopLb, 40}}, 1, 1);
    modes.PlaceFree({{&btnnew}, {&EdBtn}, {&btnDel}, {&PoPoruchkaBtn}, {&PrintBC}}, technicianRows);

    ui::RowLayout lines(*this, modes.Height());
    // The grid takes rows 0 to 5, the totals start at row 6 and the buttons follow them: if the
    // totals need two rows, the buttons are in row 8.
    constexpr int kGridRows = 6;
    lines.PlaceFree({{&GRD, 90}}, 0, 0, kGridRows);
    const int totalRows = lines.RowsFor(TotP.Height());
    lines.PlaceFree({{&TotP, ui::RowLayout::kOwnSize}}, kGridRows, 0, totalRows);
    lines.PlaceButtons({&OkBtn, &btnStorno, &IzvlBitBtn, &BitBtn1}, kGridRows + totalRows);

    // The widest band decides the window's width. The last band is told that width before its
    // height is read for the client area.
    const int width = std::max({top.Width(), header.Width(), modes.Width(), lines.Width()});
    lines.SetMinWidth(width);
    SetClientWidth(width);
    SetClientHeight(lines.Height());
}

// Wires every control to its method through small adapters. Most lookup fields follow one pattern:
// leaving the field checks it, while a double click or F10 opens its list. A new lookup field
// should go through the same adapters to keep the checking_ guard.
void PurchaseProtocolWindow::BindEvents() {
    // Turns a method without arguments into an event handler. It captures this, so the handlers
    // live no longer than the window whose controls hold them.
    const auto on = [this](void (PurchaseProtocolWindow::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    // The entry-order check may move the focus away from the field just entered: that field's
    // exit step does not run then (nothing was typed into it).
    const auto exit = [this](void (PurchaseProtocolWindow::*f)()) {
        return [this, f](ui::Component&) {
            if (!checking_)
                (this->*f)();
        };
    };
    const auto f10 = [this](void (PurchaseProtocolWindow::*f)()) {
        // Only F10 is handled, and it is set to 0 so that nothing after this handler acts on it;
        // other keys pass untouched.
        return [this, f](ui::Component&, int& key, ui::ShiftState) {
            if (key != ui::VK_F10)
                return;
            key = 0;
            (this->*f)();
        };
    };
    edID.OnExit = exit(&PurchaseProtocolWindow::edIDExit);
    edID.OnDblClick = on(&PurchaseProtocolWindow::PickSupplier);
    edID.OnKeyUp = f10(&PurchaseProtocolWindow::PickSupplier);
    Sdel.OnExit = exit(&PurchaseProtocolWindow::SdelExit);
    Sdel.OnDblClick = on(&PurchaseProtocolWindow::PickDeal);
    Sdel.OnKeyUp = f10(&PurchaseProtocolWindow::PickDeal);
    edValuta.OnExit = exit(&PurchaseProtocolWindow::edValutaExit);
    edValuta.OnDblClick = on(&PurchaseProtocolWindow::PickCurrency);
    edValuta.OnKeyUp = f10(&PurchaseProtocolWindow::PickCurrency);
    edvalK.OnExit = exit(&PurchaseProtocolWindow::edvalKExit);
    NachPl.OnExit = exit(&PurchaseProtocolWindow::NachPlExit);
    NachPl.OnDblClick = on(&PurchaseProtocolWindow::PickPayment);
    NachPl.OnKeyUp = f10(&PurchaseProtocolWindow::PickPayment);
    EdPrice.OnExit = exit(&PurchaseProtocolWindow::EdPriceExit);
    EdPrice.OnDblClick = on(&PurchaseProtocolWindow::PickPriceList);
    BranchID.OnExit = exit(&PurchaseProtocolWindow::BranchIDExit);
    BranchID.OnDblClick = on(&PurchaseProtocolWindow::PickBranch);
    BSkl.OnExit = exit(&PurchaseProtocolWindow::BSklExit);
    BSkl.OnDblClick = on(&PurchaseProtocolWindow::PickWarehouse);
    BSkl.OnKeyUp = f10(&PurchaseProtocolWindow::PickWarehouse);
    LaborantEd.OnExit = exit(&PurchaseProtocolWindow::LaborantEdExit);
    LaborantEd.OnDblClick = on(&PurchaseProtocolWindow::PickTechnician);
    LaborantEd.OnKeyUp = f10(&PurchaseProtocolWindow::PickTechnician);
    // The trailer is the last field before saving, so leaving it goes straight to the save button
    // and not to the next control in tab order.
    Remarke.OnExit = [this](ui::Component&) { Focus(OkBtn); };
    SchDate.OnExit = exit(&PurchaseProtocolWindow::SchDateExit);
    MaskEditd.OnExit = exit(&PurchaseProtocolWindow::MaskEditdExit);
    SrokPL.OnExit = exit(&PurchaseProtocolWindow::SrokPLExit);
    VopFaktData.OnExit = exit(&PurchaseProtocolWindow::VopFaktDataExit);
    ENDoc.OnExit = exit(&PurchaseProtocolWindow::ENDocExit);
    // The number counters are those of the received goods.
    if (!Consignment()) {
        ENDoc.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { ENDocKeyUp(key); };
        ENDoc.OnDblClick = on(&PurchaseProtocolWindow::ShowCounters);
    }
    // The pointer d is captured by value. It names a member control, so it remains valid after the
    // loop has ended.
    for (ui::MaskEdit* d : {&SchDate, &MaskEditd, &SrokPL, &VopFaktData})
        d->OnKeyPress = [this, d](ui::Component&, char32_t& key) { DateKeyPress(*d, key); };
    const struct {
        ui::SpeedButton& B;
        ui::MaskEdit& E;
        void (PurchaseProtocolWindow::*Exit)();
    } calendars[] = {{SpeedButton1, SchDate, &PurchaseProtocolWindow::SchDateExit},
                     {SpeedButton2, MaskEditd, &PurchaseProtocolWindow::MaskEditdExit},
                     {BtnSrok, SrokPL, &PurchaseProtocolWindow::SrokPLExit}};
    // Captures the edit and the method, not the array element, which is gone when this method
    // returns. The exit step is called by hand because a date picked from the calendar may never
    // involve leaving the field, and it would then go unchecked.
    for (const auto& c : calendars)
        c.B.OnClick = [this, &e = c.E, exit = c.Exit](ui::Component&) {
            common::PickDate(e);
            (this->*exit)();
        };
    // Only these controls start the entry-order check. The supplier fields come first in that
    // order and have nothing before them to demand.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&SchDate), static_cast<ui::Control*>(&Sdel),
          static_cast<ui::Control*>(&ENDoc), static_cast<ui::Control*>(&MaskEditd),
          static_cast<ui::Control*>(&SrokPL), static_cast<ui::Control*>(&VopFaktData),
          static_cast<ui::Control*>(&edValuta), static_cast<ui::Control*>(&edvalK),
          static_cast<ui::Control*>(&NachPl), static_cast<ui::Control*>(&btnnew),
          static_cast<ui::Control*>(&EdBtn)})
        c->OnEnter = [this, c](ui::Component&) { GlobalEnter(*c); };
    btnnew.OnClick = on(&PurchaseProtocolWindow::btnnewClick);
    EdBtn.OnClick = on(&PurchaseProtocolWindow::EdBtnClick);
    btnDel.OnClick = on(&PurchaseProtocolWindow::btnDelClick);
    OkBtn.OnClick = on(&PurchaseProtocolWindow::OkBtnClick);
    PoPoruchkaBtn.OnClick = on(&PurchaseProtocolWindow::PoPoruchkaBtnClick);
    ImportXLS.OnClick = on(&PurchaseProtocolWindow::ImportXLSClick);
    PrintBC.OnClick = on(&PurchaseProtocolWindow::PrintBCClick);
    btnStorno.OnClick = on(&PurchaseProtocolWindow::btnStornoClick);
    IzvlBitBtn.OnClick = on(&PurchaseProtocolWindow::IzvlBitBtnClick);
    BitBtn1.OnClick = on(&PurchaseProtocolWindow::BitBtn1Click);
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
}

// The table arrives in a local pointer and becomes TempCDS only on success. After a failure
// TempCDS stays null and the window still opens, so code that uses the lines has to test the
// pointer, as FormCreate and OkBtnClick do.
void PurchaseProtocolWindow::BorrowLines() {
    std::unique_ptr<data::MemTable> lines;
    if (!common::BorrowServerTable(lines, Consignment() ? "W727" : "W789", true, 0) || !lines) {
        ui::ShowPlainMessage(Consignment() ? "BORROW ERROR" : "Borrow error");
        return;
    }
    TempCDS = std::move(lines);
    TempCDS->Name = Consignment() ? "Table1" : "TempCDS";
    // The handlers are attached before FormCreate gives the table to the grid, so no scrolling or
    // editing by the user escapes them. Moving to another row and deleting one both lead to
    // LockDeal.
    TempCDS->AfterPost = [this](data::DataSet&) { TempCDSAfterPost(); };
    TempCDS->BeforeDelete = [this](data::DataSet&) { TempCDSBeforeDelete(); };
    TempCDS->AfterScroll = [this](data::DataSet&) { LockDeal(); };
    TempCDS->AfterDelete = [this](data::DataSet&) { LockDeal(); };
}

// Borrows the lines, sets up the grid and works out the first totals. Consignment has fixed
// columns and returns early, so none of the settings below reach it.
void PurchaseProtocolWindow::FormCreate() {
    if (Consignment()) {
        BorrowLines();
        GRD.SetColumns({{"Skld", "Склад", 50},
                        {"Mat_Usl", "Код", 90},
                        {"Text", "Наименование", 200},
                        {"Mrka1T", "Мярка", 50},
                        {"Kol1", "Количество", 80},
                        {"EdCena", "Ед. цена", 70},
                        {"Suma", "Стойност без ДДС", 90},
                        {"DDS", "ДДС", 70},
                        {"SumaDDS", "Стойност с ДДС", 90}});
        // The grid is connected only after its columns are set, and stays without data if the
        // table could not be borrowed.
        if (TempCDS)
            GRD.SetDataSet(TempCDS.get());
        SumLines();
        return;
    }
    // The box and its label are switched together, so the setting never leaves a label without its
    // field.
    const bool price = common::ReadBoolSetting(1, 973, 9713, 59);
    EdPrice.SetVisible(price);
    Label4.SetVisible(price);
    KF = core::Trim(common::GetNastr(955, 0, 1, 1));
    // The setting holds a percentage and PrcDanak a fraction: "20" gives 0.20, and an empty
    // setting gives 0.15.
    PrcDanak = KF.empty() ? 0.15 : core::ParseAmount(KF) / 100;
    Sum = DDS = SumDDS = DanakSum = 0;
    BorrowLines();
    // With 1/703/789/3009 the second quantity, quantity, unit price and value are not shown.
    const bool noPrices = common::ReadBoolSetting(1, 703, 789, 3009);
    // The fourth value says whether the column is visible. FirstKol and FirstEdCena are hidden but
    // must be in the list, because FormShow finds them by field name and shows them in weighbridge
    // mode.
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
    // Added at the end, so the order of the fixed columns is the same with and without this
    // setting.
    if (common::ReadBoolSetting(955, 0, 0, 11)) {
        columns.push_back({"D2", "Дост. партида", 80});
        columns.push_back({"Kol2", "Кол-во 2", 67});
    }
    GRD.SetColumns(std::move(columns));
    // The total boxes are hidden along with the price columns, since they would otherwise reveal
    // the values the setting keeps off the screen.
    if (noPrices)
        for (ui::Edit* e : {&ObSuma, &ObDDS, &Edit3})
            e->SetVisible(false);
    if (TempCDS)
        GRD.SetDataSet(TempCDS.get());
    if (common::ReadBoolSetting(1, 973, 9713, 63)) {
        for (ui::Control* c : {static_cast<ui::Control*>(&BSkl), static_cast<ui::Control*>(&BCap),
                               static_cast<ui::Control*>(&SklCap)})
            c->SetVisible(true);
        // Must be set before PlaceControls runs, which reads it to choose the caption beside BSkl.
        vehicleMode_ = true;
        PlaceControls();
    }
    CalcSum();
}

// Runs when the window is shown, after FormCreate, and so has the last word on visibility. It
// reads the settings into fields that later steps use, such as PapirFL, which NumberProtocol tests
// for deals 11 and 19.
void PurchaseProtocolWindow::FormShow() {
    // The settings below are those of the received goods.
    if (Consignment())
        return;
    PrintBC.SetVisible(common::ReadBoolSetting(955, 0, 0, 12));
    RecalcMrKoef = common::ReadBoolSetting(1, 973, 9713, 67);
    RecalcGR = core::Trim(common::GetNastr(1, 973, 9713, 68));
    PapirFL = common::ReadBoolSetting(1, 707, 7077, 15);
    const bool branches = common::ReadBoolSetting(1, 973, 9713, 72);
    for (ui::Control* c : {static_cast<ui::Control*>(&BranchID), static_cast<ui::Control*>(&BrCap),
                           static_cast<ui::Control*>(&BranchName)})
        c->SetVisible(branches);
    // Everything below belongs to weighbridge mode.
    if (!PapirFL)
        return;
    // Columns() is read into a copy, changed and set back as a whole; a change to the copy alone
    // would not reach the grid.
    auto columns = GRD.Columns();
    for (auto& c : columns)
        if (c.FieldName == "FirstKol" || c.FieldName == "FirstEdCena")
            c.Visible = true;
    GRD.SetColumns(std::move(columns));
    // In this mode the bank fields give way to the technician panel and the trailer, which
    // OkBtnClick and the header row then read.
    for (ui::Control* c : {static_cast<ui::Control*>(&edBank), static_cast<ui::Control*>(&edBankS),
                           static_cast<ui::Control*>(&BankLb), static_cast<ui::Control*>(&BankSLb)})
        c->SetVisible(false);
    LaborantPan.SetVisible(true);
    Remarke.SetVisible(true);
    RemarkeCap.SetVisible(true);
    // FormCreate may already have shown this caption through setting 63, so here it is hidden
    // again.
    SklCap.SetVisible(false);
    // The number names the weighbridge's counter: only a whole number is taken.
    KantarNom.clear();
    if (const auto n = ReadWeighbridgeNumber(common::ReadRegSetting("KantarNom")))
        KantarNom = std::to_string(*n);
}

void PurchaseProtocolWindow::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void PurchaseProtocolWindow::Focus(ui::Control& c) {
    // A control that cannot take the focus, being hidden or disabled for instance, is skipped and
    // the focus stays where it is.
    if (c.CanFocus())
        SetActiveControl(&c);
}

bool PurchaseProtocolWindow::Required(ui::Control& c, const std::string& message) {
    // A date box may hold the separators of its mask while no date is typed, so text that is not
    // empty proves nothing there. Such boxes get the extra BlankDateText test; for other controls
    // the trimmed text decides.
    if (!core::Trim(c.Text()).empty() &&
        !(dynamic_cast<ui::MaskEdit*>(&c) != nullptr && BlankDateText(c.Text())))
        return true;
    ui::ShowPlainMessage(message);
    Focus(c);
    return false;
}

// Demands the fields that come before the one entered, in tag order, and stops at the first that
// is missing. Entering Sdel, tag 107, asks for the supplier's number and name and the accounting
// date, but not for the deal itself.
void PurchaseProtocolWindow::GlobalEnter(ui::Control& entered) {
    // Required shows a message and moves the focus, which can raise OnEnter on another control.
    // Without this flag the check would start again from inside itself.
    if (checking_)
        return;
    checking_ = true;
    const int t = entered.Tag();
    const auto deal = core::TryStrToInt(core::Trim(Sdel.Text()));
    // In VOP mode and for deals 21 to 26 an empty number is allowed, because NumberProtocol draws
    // one at the save. An unreadable deal does not count as free.
    const bool numberFree = VOPFL || (deal && *deal >= 21 && *deal <= 26);
    // Wrapped in a lambda so that each return ends only the checks and the flag below is still
    // reset.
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
        // The characters the consignment number refuses are refused here as well.
        if (t > 108 && Consignment() && ForbiddenProtocolNumber(core::Trim(ENDoc.Text()))) {
            ui::ShowPlainMessage(kConsignmentNumberRefused);
            Focus(ENDoc);
            return;
        }
        if (t >= 110 && !Required(MaskEditd, "Липсва дата на документа!"))
            return;
        if (t > 110 && !Required(SrokPL, "Липсва срок за плащане!"))
            return;
        if (t > 112 && !Required(edValuta, "Липсва вид валута!"))
            return;
        if (t > 113 && !Required(edvalK, "Липсва валутeн курс!"))
            return;
        if (t >= 115 && NachPl.Visible() && !Required(NachPl, "Липсва начин на плащане!"))
            return;
    }();
    checking_ = false;
}

// A plus sign fills in today's date and moves on as Enter would; other keys are left to the mask.
void PurchaseProtocolWindow::DateKeyPress(ui::MaskEdit& field, char32_t& key) {
    if (key != U'+')
        return;
    field.SetText(TodayText());
    // EnterAsTab reacts to a carriage return, so the key is changed for the call and then cleared,
    // which keeps the plus sign out of the date.
    key = U'\r';
    common::EnterAsTab(*this, key);
    key = 0;
}

void PurchaseProtocolWindow::ENDocKeyUp(int& key) {
    // The up arrow opens the counters just as F10 does. Other keys return before they are cleared,
    // so typing a number is not disturbed.
    if (key != ui::VK_F10 && key != ui::VK_UP)
        return;
    ShowCounters();
    key = 0;
}

void PurchaseProtocolWindow::ShowCounters() {
    // The form belongs to this local pointer. ShowModal returns only when the user closes it, and
    // the pointer then frees it.
    auto counters = ui::MakeForm<sales::TNUM_Frm>();
    counters->DOCTP = 1;
    counters->TBName = "NumVOP_Prot";
    counters->NumBox.SetCaption(" Брояч за номер протокол");
    counters->ShowModal();
}

void PurchaseProtocolWindow::BitBtn1Click() {
    Close(); // typed work asks first
}

void PurchaseProtocolWindow::btnStornoClick() {
    // The document to reverse is not taken from the window: only the kind goes along, with zeros
    // and an empty date for the rest.
    documents::StornoDocument(DOCKIND, false, 0, 0, 0, 0, core::DateTime());
}

void PurchaseProtocolWindow::IzvlBitBtnClick() {
    // A registered service takes precedence, and the direct call is used when none is set. Both
    // receive the same arguments, so a change to one call has to be made in the other.
    if (documents::Services().ShowExtractDocument)
        documents::Services().ShowExtractDocument(DOCKIND, 0, 0, "", "", "");
    else
        documents::ShowExtractDocument(DOCKIND, 0, 0, "", "", "");
}

} // namespace purchases
