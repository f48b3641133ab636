// The finished-goods stock window: its controls by rows, the pieces read from the server, the
// grid rebuilt through the local SQL with the filters bound, the customers and branches looked
// up with bound values, the loading order built, posted as 701 and printed.
#include "custom/furniture/TVuskelNal_Frm.h"

#include <exception>

#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "custom/furniture/FinishedStock.h"
#include "custom/furniture/FinishedStockReads.h"
#include "custom/furniture/LoadingOrderPrint.h"
#include "custom/furniture/TInteraktiv_Vuskel_frm.h"
#include "custom/posting/LoadingOrderPosting.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentKinds.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "features/FeatureForms.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace custom {

namespace {

constexpr const char* kMissingCustomer = "Липсва в картотеката на контрагентите!";
// Tag of BranchID while a branch still has to be looked up: DeliveryCustExit sets it when the
// customer has branches, BranchIDExit runs its lookup only under it, and ResetHeader puts it back
// to 0.
constexpr int kWaitsForBranch = 10;
constexpr ui::Color kInvoicedColour = 0x1E69D2;

// A column the table lacks and a NULL both read as an empty string, so callers need no check of
// their own before comparing or joining values.
std::string NalText(data::DataSet& ds, const char* f) {
    data::Field* field = ds.FindField(f);
    return field == nullptr || field->IsNull() ? "" : core::Trim(field->AsString());
}

// An empty or non-numeric RowType counts as 0.
int PieceType(data::DataSet& ds) {
    return static_cast<int>(core::TryStrToInt(NalText(ds, "RowType")).value_or(0));
}

// Pieces of these three types keep their ScanFl as it is; SetMark and MarkOrder ask here before
// they edit a row.
bool MarkLocked(int rowType) {
    return rowType == kPieceUnknown || rowType == kPieceOnWaybill || rowType == kPieceInvoiced;
}

std::string CountText(double v) {
    return v == 0 ? "0" : core::FormatFloat("# ##0", v);
}

// The read-only state is more than looks: DeliveryCustExit, BranchIDExit and both help openers
// read it back to tell an accepted or unneeded field from an open one.
void LockEdit(ui::Edit& e, bool locked) {
    e.SetReadOnly(locked);
    e.SetColor(locked ? ui::clBtnFace : ui::clWhite);
}

// An empty result stands for "not found", so a customer whose stored name is blank is treated by
// the callers as missing too.
std::string DeliveryCustomerName(const std::string& id) {
    std::string name;
    if (!common::KartNoToName("FBDATA", "Klienty", "Text_Text", id, name, true))
        return "";
    return core::Trim(name);
}

} // namespace

// Lays out the controls and wires the handlers without reading any stock; that waits for F1 or for
// one of the exit handlers that call LoadStock.
TVuskelNal_Frm::TVuskelNal_Frm(ui::Component* owner) : ui::Form(owner, "VuskelNal_Frm") {
    Sklad.SetText("300");
    lastSklad_ = "300";
    // The date is not typed: FormShow and the + key below write it, both with today's date.
    NalDate.SetReadOnly(true);
    // The order of these three items is a contract with NalFiltClick, which tests the item index:
    // 1 keeps the marked rows, 2 the rows with a quantity, 0 everything.
    NalFilt.Items().Add("Всички редове");
    NalFilt.Items().Add("Само маркираните");
    NalFilt.Items().Add("Само наличните");
    NalFilt.SetColumns(3);
    NalFilt.SetItemIndex(0);
    DeliveryCust.SetTag(10);
    for (ui::Edit* e : {&MRows, &NalSumEd})
        e->SetReadOnly(true);
    IncludeBtn.SetCaption(" Включване в заповед за товарене");
    ExcludeBtn.SetCaption("Изключване от заповед (изтриване) ");
    SaveBtn.SetCaption(" З А П И С");
    ExportBtn.SetCaption("Експорт в Excel");
    ui::RowLayout rows(*this);
    rows.Place(NalDateL, "Наличност към дата", {{&NalDate, 11}}, 0);
    rows.Place(SkladL, "За склад №", {{&Sklad, 8}}, 1);
    rows.PlaceFree({{&NalFilt, 60}}, 2);
    rows.Place(CustIDL, "Филтър Килиент:", {{&CustID, 8}, {&CustName, 30}}, 0, 1);
    rows.Place(FiltCityL, "Филтър град", {{&FiltCity, 20}}, 1, 1);
    rows.Place(FiltZNumL, "Филтър по заявка №", {{&FiltZNum, 10}}, 2, 1);
    rows.Place(DeliveryCustL, "Доставка за  Килиент:", {{&DeliveryCust, 8}, {&DeliveryName, 30}}, 0,
               2);
    rows.Place(BranchIDL, "Поделение №", {{&BranchID, 8}, {&BranchName, 30}}, 1, 2);
    rows.Place(TovNomL, "Товарителница:", {{&TovNom, 10}}, 2, 2);
    rows.PlaceFree({{&DBGrid, 150}}, 3, 0, 9);
    rows.Place(MRowsL, "Маркирани редове", {{&MRows, 8}}, 12);
    rows.Place(NalSumL, "Общо налични", {{&NalSumEd, 8}}, 12, 1);
    rows.PlaceFree({{&IncludeBtn, 36}, {&ExcludeBtn, 36}, {&SaveBtn, 16}, {&ExportBtn, 18}}, 13);
    // The loading order beside the recipe's needs of the piece under the cursor.
    rows.PlaceFree({{&SaveGrid, 80}, {&DMGrid, 70}}, 14, 0, 5);
    rows.PlaceFree({{&RecNum, 60}, {&RecDsc, 90}}, 19);
    rows.SizeToFit(*this);
    BuildColumns();
    for (ui::MenuItem* item : {&MarkOrderItem, &FilterOrderItem, &PrintOrderItem, &CopyItem,
                               &SeparatorItem, &ClearStatusItem})
        GridMenu.Items().Add(*item);
    // Disabled until a popup proves otherwise; OnPopup decides again at each opening from the row
    // under the cursor.
    ClearStatusItem.SetEnabled(false);
    DBGrid.SetPopupMenu(&GridMenu);
    DBGrid.SetDataSet(&NalTb);
    SaveGrid.SetDataSet(&SaveTB);
    SaveGrid.SetReadOnly(true);
    DMGrid.SetReadOnly(true);

    OnShow = [this](ui::Component&) { FormShow(); };
    // The form sees the keys before the focused control does, which lets F1 reload the stock from
    // whichever field has the focus.
    SetKeyPreview(true);
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F1) {
            key = 0;
            LoadStock();
        }
    };
    NalDate.OnExit = [this](ui::Component&) { NalDateExit(); };
    NalDate.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key != U'+')
            return;
        // The plus sign is swallowed, so it acts as a command and does not end up as text in the
        // date.
        key = 0;
        NalDate.SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
        SetActiveControl(&Sklad);
    };
    // The value is remembered on entry so that SkladExit can go to the server only when the
    // warehouse was really changed.
    Sklad.OnEnter = [this](ui::Component&) { lastSklad_ = core::Trim(Sklad.Text()); };
    Sklad.OnExit = [this](ui::Component&) { SkladExit(); };
    NalFilt.OnClick = [this](ui::Component&) { NalFiltClick(); };
    // City and order number only narrow rows that are already here, so leaving these fields
    // rebuilds the grid locally and does not call the server.
    for (ui::Edit* e : {&FiltCity, &FiltZNum})
        e->OnExit = [this](ui::Component&) { RebuildGrid(); };
    CustID.OnExit = [this](ui::Component&) { CustIDExit(); };
    DeliveryCust.OnExit = [this](ui::Component&) { DeliveryCustExit(); };
    BranchID.OnExit = [this](ui::Component&) { BranchIDExit(); };
    BranchID.OnDblClick = [this](ui::Component&) { BranchIDHelp(); };
    BranchID.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10)
            BranchIDHelp();
    };
    for (ui::Edit* e : {&CustID, &DeliveryCust}) {
        // The edit pointer is captured by value because the handlers outlive the loop variable;
        // each of the two fields gets its own copy of the helper.
        const auto help = [this, e] {
            // Once DeliveryCustExit has accepted and locked the customer, the help must not
            // replace it.
            if (e->ReadOnly())
                return;
            std::string id;
            common::ShowCustomerHelp(*e, "", id);
            // An empty id means nothing was chosen, and the text already in the field stays. A
            // chosen id is checked later, by the exit handler of the field.
            if (!id.empty())
                e->SetText(id);
        };
        e->OnDblClick = [help](ui::Component&) { help(); };
        e->OnKeyDown = [help](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10)
                help();
        };
    }
    TovNom.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_RETURN)
            PrintOrder();
        else if (key == ui::VK_F10)
            TovNomHelp();
    };
    TovNom.OnDblClick = [this](ui::Component&) { TovNomHelp(); };
    ExportBtn.OnClick = [this](ui::Component&) { ExportBtnClick(); };
    PrintOrderItem.OnClick = [this](ui::Component&) { PrintPieceOrder(); };
    CopyItem.OnClick = [this](ui::Component&) { CopySelection(); };
    IncludeBtn.OnClick = [this](ui::Component&) { IncludeBtnClick(); };
    ExcludeBtn.OnClick = [this](ui::Component&) { ExcludeBtnClick(); };
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    MarkOrderItem.OnClick = [this](ui::Component&) { MarkOrder(); };
    FilterOrderItem.OnClick = [this](ui::Component&) { FilterByOrder(); };
    ClearStatusItem.OnClick = [this](ui::Component&) { ClearStatus(); };
    GridMenu.OnPopup = [this](ui::Component&) {
        ClearStatusItem.SetEnabled(NalTb.Active() && !NalTb.IsEmpty() &&
                                   PieceType(NalTb) == kPieceInvoiced);
    };
    DBGrid.OnTitleClick = [this](ui::Component&, int col) { GridTitleClick(col); };
    DBGrid.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) {
        if (key == 'F' && (shift & ui::ssCtrl) != 0)
            SearchColumn();
        else if (key == 'C' && (shift & ui::ssCtrl) != 0)
            CopySelection();
        else if (key == ui::VK_F3)
            SearchNext();
    };
    // Colours a row from its texts read by row number, so painting does not move the cursor of
    // NalTb. For example, a free piece is green with ScanFl "1" and white without it; a piece on a
    // waybill is yellow while ScanStatus is empty and red once it holds a value.
    DBGrid.OnGetCellStyle = [this](ui::DBGrid& g, int row, const std::string& field,
                                   ui::DBGridCellStyle& s) {
        // The item code column keeps its normal colours whatever the state of the piece.
        if (field == "An2")
            return;
        const int type = core::TryStrToInt(g.FieldTextAt(row, "RowType")).value_or(0);
        if (type == kPieceFree)
            s.BackColor = g.FieldTextAt(row, "ScanFl") == "1" ? ui::clGreen : ui::clWhite;
        else if (type == kPieceUnknown)
            s.FontColor = ui::clBlue;
        else if (type == kPieceOnWaybill)
            s.BackColor = g.FieldTextAt(row, "ScanStatus").empty() ? ui::clYellow : ui::clRed;
        else if (type == kPieceInvoiced)
            s.BackColor = kInvoicedColour;
    };
    // The recipe panel is shared by both grids and follows whichever cursor moved last. The
    // OnEnter handlers below are needed as well, because switching from one grid to the other
    // moves no cursor.
    NalTb.AfterScroll = [this](data::DataSet& ds) { ShowRecipe(ds); };
    SaveTB.AfterScroll = [this](data::DataSet& ds) { ShowRecipe(ds); };
    DBGrid.OnEnter = [this](ui::Component&) { ShowRecipe(NalTb); };
    SaveGrid.OnEnter = [this](ui::Component&) { ShowRecipe(SaveTB); };
    // Closing destroys the window, so a pointer or reference to it must not be used afterwards.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // The gathered loading order lives only in SaveTB until it is posted, so a non-empty SaveTB is
    // what counts as unsaved work.
    documents::AskBeforeDroppingWork(*this,
                                     [this] { return SaveTB.Active() && !SaveTB.IsEmpty(); });
}

TVuskelNal_Frm::~TVuskelNal_Frm() {
    // The tables are declared after the grids and are therefore destroyed before them; detaching
    // first keeps the grids from holding tables that are gone.
    DBGrid.SetDataSet(nullptr);
    SaveGrid.SetDataSet(nullptr);
    DMGrid.SetDataSet(nullptr);
    // A window closed before its first successful load has registered nothing, hence the check.
    if (sql_.IsRegistered("NalTb"))
        sql_.Unregister("NalTb");
}

// One list feeds both grids. ScanFl is the only editable column and is drawn as a check box in the
// stock grid; the order grid leaves it out, so it shows 17 of the 18 columns and the same piece
// looks alike in both.
void TVuskelNal_Frm::BuildColumns() {
    const struct {
        const char* Field;
        const char* Title;
        int Width;
    } columns[] = {{"An2", "Код на изделието", 110},
                   {"ScanFl", "За товарене", 60},
                   {"Mat", "Наименование", 200},
                   {"NalKol", "Налично кол-во", 60},
                   {"Mrka", "Мярка", 40},
                   {"ZEdc", "Ед. Цена без ДДС", 70},
                   {"KursNom", "Курс №", 60},
                   {"KursZNum", "По Заявка №", 70},
                   {"ZData", "Дата на заявката", 75},
                   {"Cust", "Клиент № - Наименование", 160},
                   {"Exped_Date", "Дата за експедиция", 75},
                   {"CuItemId", "Код от клиента", 90},
                   {"DostCity", "Град за доставка", 100},
                   {"PONum", "№  Заявка от клиент", 90},
                   {"Packs", "Брой Пакети", 50},
                   {"TOVNum", "Нареждане за товарене", 70},
                   {"ScanStatus", "Товари- телница", 70},
                   {"FaktNom", "№ Фактура", 70}};
    std::vector<ui::DBGridColumn> stock, order;
    for (const auto& c : columns) {
        ui::DBGridColumn col;
        col.FieldName = c.Field;
        col.Title = c.Title;
        col.Width = c.Width;
        col.ReadOnly = std::string(c.Field) != "ScanFl";
        col.CheckBox = std::string(c.Field) == "ScanFl";
        stock.push_back(col);
        if (!col.CheckBox)
            order.push_back(col);
    }
    DBGrid.SetColumns(stock);
    SaveGrid.SetColumns(order);
}

void TVuskelNal_Frm::FormShow() {
    NalDate.SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
    SetActiveControl(&Sklad);
}

bool TVuskelNal_Frm::LoadStock() {
    const auto day = core::TryStrToDate(core::Trim(NalDate.Text()));
    if (!day) {
        ui::ShowPlainMessage("Невалидна дата!");
        return false;
    }
    std::string msg;
    // The rows arrive in a local table first, so a bad date or a refusal by the server leaves the
    // earlier stock and the grid untouched.
    data::MemTable rows;
    if (!LoadFinishedStock(Sklad.Text(), *day, rows, msg)) {
        ui::ShowPlainMessage(msg);
        return false;
    }
    DBGrid.SetDataSet(nullptr);
    ResTb.CloneFrom(rows);
    // The local SQL knows the raw rows of ResTb under the name "NalTb", while the member NalTb
    // receives the result of the rebuild. The two must not be confused when a query is changed.
    sql_.Register("NalTb", ResTb);
    // SaveTB takes its structure from the first load only. Later loads find it active and skip
    // this, so pieces already gathered for the order survive a reload or a change of warehouse.
    if (!SaveTB.Active())
        SaveTB.CopyDataSet(ResTb, false);
    loaded_ = true;
    RebuildGrid();
    return true;
}

// Derives NalTb again from the rows already loaded, without the server. Before the first
// successful load it does nothing, which lets the exit handlers call it freely.
void TVuskelNal_Frm::RebuildGrid() {
    if (!loaded_)
        return;
    DBGrid.SetDataSet(nullptr);
    RebuildStockGrid(sql_, {CustID.Text(), FiltCity.Text(), FiltZNum.Text()}, SaveTB, NalTb);
    // The radio filter is applied again and the totals recounted while the grid is still detached,
    // so the grid receives the table in its final state.
    NalFiltClick();
    DBGrid.SetDataSet(&NalTb);
}

// ScanFl is 0 or 1, so its sum is the number of marked rows. The loop sees only rows that pass the
// current filter: marks 1, 0, 1 with quantities 2, 5, 1 show 2 marked and 8 in stock. Without an
// active table both fields show 0.
void TVuskelNal_Frm::Counters() {
    double marked = 0, qty = 0;
    if (NalTb.Active()) {
        const auto mark = NalTb.GetBookmark();
        for (NalTb.First(); !NalTb.Eof(); NalTb.Next()) {
            marked += NalTb.FieldByName("ScanFl").AsFloat();
            qty += NalTb.FieldByName("NalKol").AsFloat();
        }
        // The loop ends past the last row, so the user's row has to be restored; an empty table
        // has none to go back to.
        if (!NalTb.IsEmpty())
            NalTb.GotoBookmark(mark);
    }
    MRows.SetText(CountText(marked));
    NalSumEd.SetText(CountText(qty));
}

// Reloads on every exit, even with the date unchanged, unlike SkladExit, which compares first.
bool TVuskelNal_Frm::NalDateExit() {
    return LoadStock();
}

void TVuskelNal_Frm::SkladExit() {
    // The warehouse as it stood on entering the field (the default "300" before the first).
    const std::string text = core::Trim(Sklad.Text());
    if (text != lastSklad_) {
        lastSklad_ = text;
        LoadStock();
    }
}

void TVuskelNal_Frm::NalFiltClick() {
    if (!NalTb.Active())
        return;
    const int kind = NalFilt.ItemIndex();
    // The choice is captured by value because the filter keeps running long after this method has
    // returned. With index 2 a piece of quantity 0 is hidden and one of 0.5 stays.
    NalTb.OnFilterRecord = [kind](data::DataSet& ds) {
        if (kind == 1)
            return ds.FieldByName("ScanFl").AsInteger() == 1;
        return kind != 2 || ds.FieldByName("NalKol").AsFloat() > 0;
    };
    NalTb.SetFiltered(kind != 0);
    // The cursor always ends on the first visible row; a caller that wants another position has to
    // move there afterwards, as IncludeBtnClick does.
    NalTb.First();
    Counters();
}

bool TVuskelNal_Frm::SetMark(bool on) {
    if (!NalTb.Active() || NalTb.IsEmpty() || MarkLocked(PieceType(NalTb)))
        return false;
    NalTb.Edit();
    NalTb.FieldByName("ScanFl").SetValue(data::Value(on ? 1 : 0));
    NalTb.Post();
    Counters();
    return true;
}

void TVuskelNal_Frm::MarkOrder() {
    if (!NalTb.Active() || NalTb.IsEmpty())
        return;
    // The number is copied out before the loop, since the loop moves the cursor off the row it
    // came from. Only rows that pass the current filter are reached.
    const std::string order = NalText(NalTb, "KursZNum");
    const auto mark = NalTb.GetBookmark();
    for (NalTb.First(); !NalTb.Eof(); NalTb.Next())
        if (NalText(NalTb, "KursZNum") == order && !MarkLocked(PieceType(NalTb))) {
            NalTb.Edit();
            NalTb.FieldByName("ScanFl").SetValue(data::Value(1));
            NalTb.Post();
        }
    NalTb.GotoBookmark(mark);
    Counters();
}

void TVuskelNal_Frm::FilterByOrder() {
    if (!NalTb.Active() || NalTb.IsEmpty())
        return;
    // The number goes through the visible filter field, so the user can see and clear it. The
    // customer and city filters stay in force beside it.
    FiltZNum.SetText(NalText(NalTb, "KursZNum"));
    RebuildGrid();
}

void TVuskelNal_Frm::IncludeBtnClick() {
    if (!NalTb.Active())
        return;
    const int row = DBGrid.Row();
    // The radio filter is lifted so that marked pieces it hides are moved too; NalFiltClick puts
    // it back after the loop.
    NalTb.SetFiltered(false);
    NalTb.First();
    while (!NalTb.Eof()) {
        if (NalTb.FieldByName("ScanFl").AsInteger() != 1) {
            NalTb.Next();
            continue;
        }
        // An empty warning means the piece was moved, and the loop then tests the current row
        // again without Next, relying on MovePiece to have taken the piece out of NalTb. After a
        // warning the piece stays and the loop must step over it, or it would never end.
        const std::string warning = MovePiece(NalTb, SaveTB);
        if (!warning.empty()) {
            ui::ShowPlainMessage(warning);
            NalTb.Next();
        }
    }
    NalFiltClick();
    // NalFiltClick left the cursor on the first row, so row 3 is reached by moving 2. When fewer
    // rows remain than the old position, the cursor stays on the first.
    if (row > 0 && row <= NalTb.RecordCount())
        NalTb.MoveBy(row - 1);
}

void TVuskelNal_Frm::ExcludeBtnClick() {
    if (!SaveTB.Active() || SaveTB.IsEmpty() || !NalTb.Active())
        return;
    NalTb.Append();
    // Values are copied by column name, so the two tables may differ in order of columns, and a
    // column NalTb lacks is skipped.
    for (const data::FieldDef& def : SaveTB.FieldDefs())
        if (data::Field* into = NalTb.FindField(def.Name))
            into->SetValue(SaveTB.FieldByName(def.Name).AsValue());
    // The returned piece comes back unmarked; otherwise the next include would carry it straight
    // into the order again.
    NalTb.FieldByName("ScanFl").SetValue(data::Value(0));
    NalTb.Post();
    // Deleted only after the copy is posted, because the loop above reads its values from this
    // row.
    SaveTB.Delete();
    Counters();
}

// An empty number is valid here: it clears the name and rebuilds the grid without a customer
// filter. An unknown number leaves the grid as it was.
bool TVuskelNal_Frm::CustIDExit() {
    const std::string id = core::Trim(CustID.Text());
    const std::string name = id.empty() ? "" : DeliveryCustomerName(id);
    CustName.SetCaption(name);
    if (!id.empty() && name.empty()) {
        ui::ShowPlainMessage(kMissingCustomer);
        SetActiveControl(&CustID);
        return false;
    }
    RebuildGrid();
    return true;
}

bool TVuskelNal_Frm::DeliveryCustExit() {
    // A locked field means the customer was accepted earlier, so there is nothing to check again
    // until ResetHeader opens it.
    if (DeliveryCust.ReadOnly())
        return true;
    const std::string id = core::Trim(DeliveryCust.Text());
    const std::string name = id.empty() ? "" : DeliveryCustomerName(id);
    DeliveryName.SetCaption(name);
    // Unlike the customer filter, this field may not be left empty: the focus returns to it, with
    // a message only when a number was actually entered.
    if (name.empty()) {
        if (!id.empty())
            ui::ShowPlainMessage(kMissingCustomer);
        SetActiveControl(&DeliveryCust);
        return false;
    }
    LockEdit(DeliveryCust, true);
    // The stock is narrowed to the delivery customer only if the user has not already chosen a
    // customer filter.
    if (core::Trim(CustID.Text()).empty()) {
        CustID.SetText(id);
        CustName.SetCaption(name);
    }
    std::string res;
    common::ServerSqlFields("SELECT Count(*) AS PCount FROM Podelenia WHERE CuId = :cu",
                            {{"cu", data::Value(id)}}, "PCount", res);
    // A reply that is not a number counts as no branches. With at least one branch the stock is
    // not read yet; BranchIDExit takes care of that once the branch is known.
    if (core::TryStrToInt(common::Qstr(res, 0, U'\0')).value_or(0) > 0) {
        BranchID.SetTag(kWaitsForBranch);
        LockEdit(BranchID, false);
        SetActiveControl(&BranchID);
        return true;
    }
    BranchID.SetTag(0);
    LockEdit(BranchID, true);
    LoadStock();
    SetActiveControl(&DBGrid);
    return true;
}

bool TVuskelNal_Frm::BranchIDExit() {
    const std::string id = core::Trim(BranchID.Text());
    // No lookup is pending, so the only question is whether the field may stay empty: it may when
    // locked, while an open empty field takes the focus back.
    if (BranchID.Tag() != kWaitsForBranch) {
        if (id.empty() && !BranchID.ReadOnly())
            SetActiveControl(&BranchID);
        return !id.empty() || BranchID.ReadOnly();
    }
    std::string res;
    // The branch is looked up together with the customer, so a branch number belonging to another
    // customer is reported as missing.
    common::ServerSqlFields(
        "SELECT Id, Text_Text, City, Addr FROM Podelenia WHERE CuId = :cu AND Id = :id",
        {{"cu", data::Value(core::Trim(DeliveryCust.Text()))}, {"id", data::Value(id)}},
        "Id,Text_Text,City,Addr", res);
    if (id.empty() || res.empty()) {
        ui::ShowPlainMessage("Липсва в картотеката!");
        BranchName.SetCaption("");
        SetActiveControl(&BranchID);
        return false;
    }
    // The reply holds the fields in the order requested, separated by a zero character: index 1 is
    // the branch name and index 2 its city.
    BranchName.SetCaption(core::Trim(common::Qstr(res, 1, U'\0')));
    // The branch's city becomes the city filter of the stock, which is why the grid has to be
    // refreshed below.
    FiltCity.SetText(core::Trim(common::Qstr(res, 2, U'\0')));
    // The server is asked only when there are no rows to show; otherwise the rows at hand are
    // filtered again, provided a customer filter is set.
    if (!loaded_ || !NalTb.Active() || NalTb.IsEmpty())
        LoadStock();
    else if (!core::Trim(CustID.Text()).empty())
        RebuildGrid();
    return true;
}

void TVuskelNal_Frm::BranchIDHelp() {
    const std::string cust = core::Trim(DeliveryCust.Text());
    if (BranchID.ReadOnly() || cust.empty())
        return;
    std::string extra, id;
    common::ShowHelpListEx("", "FBDATA", "Podelenia", "Id", "Text_Text,City,Addr",
                           "(CuId=" + data::FilterLiteral(cust) + ")", "", extra, 3, 312, 701,
                           "Поделения", -1, -1, -1, -1, true,
                           "Поделение №#80@Наименование на поделението#200@Град#100@Адрес#150", "",
                           "", "", false, "", "", nullptr, id);
    if (id.empty())
        return;
    BranchID.SetText(id);
    // The exit handler is called directly, so the chosen branch is checked and its name and city
    // filled in without waiting for the user to leave the field.
    BranchIDExit();
}

// Opens the delivery customer for the next order and clears the filters. The grid is not rebuilt
// here, so the emptied filters take effect at the next rebuild.
void TVuskelNal_Frm::ResetHeader() {
    DeliveryCust.SetText("");
    LockEdit(DeliveryCust, false);
    DeliveryName.SetCaption("");
    BranchID.SetText("");
    BranchID.SetTag(0);
    BranchName.SetCaption("");
    for (ui::Edit* e : {&FiltCity, &CustID, &FiltZNum})
        e->SetText("");
    CustName.SetCaption("");
}

bool TVuskelNal_Frm::SaveBtnClick() {
    if (!SaveTB.Active() || SaveTB.IsEmpty()) {
        ui::ShowPlainMessage("Няма маркирани изделия!");
        return false;
    }
    try {
        LoadingOrderHead head;
        head.Day = core::FormatDateTime("dd.mm.yyyy", core::Date());
        head.Number = common::GetNextDocNumber("VUSKELEXPED", false);
        head.Cust = core::Trim(DeliveryCust.Text());
        head.CustName = DeliveryName.Caption();
        head.Branch = core::Trim(BranchID.Text());
        head.BranchName = BranchName.Caption();
        std::unique_ptr<data::MemTable> records = LoadingOrderRecords(head, SaveTB);
        // Up to a successful save nothing on screen has been changed, so after a failure here or
        // in the next step the gathered pieces and the header are still there for another try.
        if (!records)
            return false;
        std::int64_t sar1 = 0, sar2 = 0;
        if (!documents::SaveRecordsViaServer(records, kLoadingOrderType, sar1, sar2))
            return false;
        SaveTB.EmptyDataSet();
        ForgetTypedWork();
        ResetHeader();
        // The new number is left in the waybill field, so Enter there prints the order just
        // posted.
        TovNom.SetText(std::to_string(head.Number));
        documents::RunAfterSaveStep(true, false, "", "", core::Date(), kLoadingOrderType, sar1,
                                    sar2, std::to_string(head.Number));
        SetActiveControl(&Sklad);
        return true;
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, Caption(), {ui::mbOK});
        return false;
    }
}

bool TVuskelNal_Frm::PrintOrder() {
    const std::string number = core::Trim(TovNom.Text());
    return !number.empty() && PrintLoadingOrder(kLoadingOrderType, number);
}

bool TVuskelNal_Frm::ClearStatus() {
    if (!NalTb.Active() || NalTb.IsEmpty() || PieceType(NalTb) != kPieceInvoiced)
        return false;
    if (ui::ShowMessageDialog("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nСигурни ли сте, "
                              "че желаете да изтриете статуса на избраният артикул?",
                              ui::mtConfirmation, ui::kProgramCaption,
                              {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return false;
    std::string msg;
    // The server decides first; the row on screen changes only after it has agreed.
    if (!common::ConnectedServer().ClearPieceStatus(
            NalText(NalTb, "An2"), NalText(NalTb, "KursNom"), NalText(NalTb, "KursZNum"),
            NalText(NalTb, "CustId"), NalText(NalTb, "TOVNum"), NalText(NalTb, "FaktNom"), msg)) {
        ui::ShowPlainMessage(msg);
        return false;
    }
    NalTb.Edit();
    for (const char* f : {"TOVNum", "ScanStatus", "FaktNom"})
        NalTb.FieldByName(f).SetValue(data::Value(std::string()));
    // With the type set back to free, the row can be marked again and the grid paints it as an
    // ordinary piece.
    NalTb.FieldByName("RowType").SetValue(data::Value(kPieceFree));
    NalTb.Post();
    ui::ShowPlainMessage("Изтриването завърши успешно!");
    return true;
}

void TVuskelNal_Frm::GridTitleClick(int col) {
    const auto shown = DBGrid.ShownColumns();
    if (col < 0 || col >= static_cast<int>(shown.size()) || !NalTb.Active())
        return;
    // A plain click: the column alone, a second click on it turns the direction.
    const std::vector<ui::DBGridSort> sort = DBGrid.SortAfterTitleClick(col, ui::ssNone);
    const std::string field = shown[static_cast<std::size_t>(col)].FieldName;
    const bool descending = !sort.empty() && sort.front().Descending;
    DBGrid.SetSortIndicators({{field, descending}});
    // Each column and direction has its own index name: a click on Mat uses "Asc_Mat", a second
    // click "Desc_Mat". An index the table already has is reused, not added twice.
    const std::string name = (descending ? "Desc_" : "Asc_") + field;
    bool known = false;
    for (const data::IndexDef& d : NalTb.IndexDefs())
        known = known || d.Name == name;
    if (!known)
        NalTb.AddIndex({name, field, false, false, false, descending});
    NalTb.SetIndexName(name);
    NalTb.First();
}

bool TVuskelNal_Frm::SearchColumn() {
    const auto shown = DBGrid.ShownColumns();
    const int col = DBGrid.SelectedIndex();
    if (col < 0 || col >= static_cast<int>(shown.size()) || !NalTb.Active())
        return false;
    const ui::DBGridColumn& c = shown[static_cast<std::size_t>(col)];
    std::string text = SrStr;
    if (!ui::InputQuery("Търсене в колона: " + c.Title, "Въведете низ за търсене", text))
        return false;
    // Text and column are stored only once the prompt is confirmed, so cancelling keeps the
    // earlier search. F3 goes on in the stored column even if another one is selected by then.
    SrStr = text;
    searchField_ = c.FieldName;
    return FindFrom(true);
}

bool TVuskelNal_Frm::SearchNext() {
    return !searchField_.empty() && FindFrom(false);
}

bool TVuskelNal_Frm::FindFrom(bool fromStart) {
    const std::string wanted = core::UpperCase(core::Trim(SrStr));
    if (wanted.empty() || !NalTb.Active() || NalTb.IsEmpty())
        return false;
    const auto mark = NalTb.GetBookmark();
    if (fromStart)
        NalTb.First();
    else
        NalTb.Next();
    // The search runs to the end of the table without wrapping round. rfind from position 0 can
    // match only at the start: "ab" finds "ABC1" but not "CAB".
    for (; !NalTb.Eof(); NalTb.Next())
        if (core::UpperCase(NalText(NalTb, searchField_.c_str())).rfind(wanted, 0) == 0)
            return true;
    // Without a match the cursor returns to the row where the search began.
    NalTb.GotoBookmark(mark);
    return false;
}

// The recipe of the piece under the cursor: its number, text and description, and its needs for
// the piece's quantity (the stock columns stay 0).
void TVuskelNal_Frm::ShowRecipe(data::DataSet& rows) {
    if (!rows.Active() || rows.IsEmpty())
        return;
    const std::string recipe = NalText(rows, "OrgRec");
    // A piece without a recipe leaves the panel as it was, still showing the recipe of the
    // previous piece.
    if (recipe.empty())
        return;
    PieceRecipe r;
    const bool loaded = LoadPieceRecipe(NalText(rows, "An2"), recipe,
                                        core::ParseAmountDef(NalText(rows, "NalKol"), 0), r);
    // The captions are written even when the recipe could not be loaded; in that case the needs
    // grid below them stays empty.
    RecNum.SetCaption("Код рецепта: " + recipe + "  " + r.Name);
    RecDsc.SetCaption("Описание : " + r.Description);
    DMGrid.SetDataSet(nullptr);
    MT_Damas.Close();
    if (!loaded)
        return;
    // The needs are copied into a member table because r ends with this method, while the grid
    // goes on reading the rows.
    MT_Damas.CloneFrom(*r.Needs);
    CaptionPieceNeeds(MT_Damas);
    MT_Damas.First();
    DMGrid.SetDataSet(&MT_Damas);
}

bool TVuskelNal_Frm::TovNomHelp() {
    // The list is owned here and only lent to the help window as a raw pointer, so it has to live
    // until that call returns.
    std::unique_ptr<data::MemTable> orders = OpenLoadingOrders();
    if (!orders)
        return false;
    std::string extra, result;
    common::ShowHelpListEx(core::Trim(TovNom.Text()), "LocalCDS", "", "TovNum", "CustName", "", "",
                           extra, 3, 312, 701, "Не изпълнени товарителници", -1, -1, -1, -1, true,
                           "Товарителница №#80@Клиент № - Наименование#300@", "", "", "", false, "",
                           "", orders.get(), result);
    if (core::Trim(result).empty())
        return false;
    TovNom.SetText(core::Trim(result));
    return true;
}

bool TVuskelNal_Frm::PrintPieceOrder() {
    if (!NalTb.Active() || NalTb.IsEmpty())
        return false;
    const std::string order = NalText(NalTb, "KursZNum");
    documents::PostedDocument doc;
    // A piece without an order number and an order that cannot be found end in the same message.
    if (order.empty() || !FindCustomerOrder(order, doc)) {
        ui::ShowPlainMessage("Заявка № " + order + " не е намерена!");
        return false;
    }
    // The kind may be unregistered or have no print routine; both cases fall through to the
    // message below.
    if (const documents::DocumentKind* kind = documents::FindDocumentKind(610);
        kind != nullptr && kind->Print) {
        kind->Print(doc);
        return true;
    }
    ui::ShowPlainMessage("Печатът на заявката не е наличен.");
    return false;
}

void TVuskelNal_Frm::CopySelection() {
    if (!NalTb.Active() || NalTb.IsEmpty())
        return;
    std::string line;
    for (const ui::DBGridColumn& c : DBGrid.ShownColumns())
        line += (line.empty() ? "" : "\t") + NalText(NalTb, c.FieldName.c_str());
    ui::SetClipboardText(line);
}

bool TVuskelNal_Frm::ExportBtnClick() {
    if (!NalTb.Active())
        return false;
    ui::SaveFileRequest request;
    request.Filter = "Excel|*.xlsx";
    request.DefaultExt = "xlsx";
    // A cancelled dialog and an empty file name both end quietly, with nothing written.
    if (!ui::SaveFileDialog(request) || request.FileName.empty())
        return false;
    try {
        SaveGridSheet(DBGrid, NalTb, request.FileName);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, Caption(), {ui::mbOK});
        return false;
    }
    return true;
}

// Besides the window itself, this installs the loading order prints and the stock analysis that go
// with it.
void RegisterFinishedStockWindow() {
    InstallLoadingOrderPrints();
    RegisterFinishedStockAnalysis();
    features::RegisterFeatureForm(
        "TVuskelNal_Frm", [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
            TVuskelNal_Frm& f = features::CreateFeatureForm<TVuskelNal_Frm>(owner);
            // With an owner the window becomes an MDI child, and the style is set before Show so
            // that it first appears that way.
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            f.Show(); // the menu row leaves the showing to the window
            return f;
        });
}

} // namespace custom
