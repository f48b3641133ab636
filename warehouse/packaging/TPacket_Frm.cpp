// The packing by customer order: its controls and datasets, the order's loading, the packing
// loop with the pallet bookkeeping, the return of packed rows, the pallet renumbering and the
// field checks.
#include "warehouse/packaging/TPacket_Frm.h"

#include <algorithm>
#include <exception>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "common/Tokens.h"
#include "documents/DocumentServices.h"
#include "documents/PostedDocuments.h"
#include "documents/TypedWork.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/packaging/PackingFields.h"
#include "warehouse/packaging/PackingRules.h"
#include "warehouse/packaging/TFillPack_Frm.h"
#include "warehouse/transfers/TransferLineFields.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

// Adds the fields in the order given. Calls alternate with AddFieldDef so that the table's columns
// keep their intended order.
void AddPackingStrings(data::MemTable& t,
                       std::initializer_list<std::pair<const char*, int>> strings) {
    for (const auto& [name, size] : strings)
        t.AddFieldDef(name, data::FieldType::String, size);
}

} // namespace

// Only controls and handlers are made here. The datasets wait for FormShow, because a setting read
// there decides PackTB's index, so the handlers that use the tables need the form to have been
// shown.
TPacket_Frm::TPacket_Frm(ui::Component* owner) : ui::Form(owner, "Packet_Frm") {
    SetTag(615);
    SetCaption("Опаковъчен лист по заявка");
    BuildControls();
    BindEvents();
}

// The grids are detached before the members are destroyed, so that no grid still points at a
// dataset that is already gone, whatever the order of destruction.
TPacket_Frm::~TPacket_Frm() {
    for (ui::DBGrid* g : {&ZGrd, &PackGrd, &DBGrid1})
        g->SetDataSet(nullptr);
}

void TPacket_Frm::BuildControls() {
    SetBounds(0, 0, 1180, 720);
    // The mask keeps its separators in the text, so an untouched date is not an empty string. That
    // is why SchDateExit asks DateFieldBlank.
    SetKeyPreview(true);
    // The top panel's rows, each with its own columns.
    SchDate.SetEditMask("!99/99/0000;1;_");
    OrderClosing.SetCaption("Последен пакетаж ( затваряне на поръчката )");
    LstBox.SetCaption("Списък");
    TopPanel.SetBounds(0, 0, 1180, 200);
    ui::RowLayout order(TopPanel, 4);
    order.Place(SchDateCap, "Дата", SchDate, 11, 0);
    order.Place(ZnumCap, "Заявка №", {{&Znum, 12}, {&ZData, 11}, {&ZCust, 40}}, 0, 1);
    order.Place(EndocCap, "Пак.лист №", Endoc, 13, 0, 2);
    // Each block of rows starts where the previous one ended, less 8 pixels. The button row and
    // the grids take their positions from the last block, so an added row pushes everything below
    // it down.
    ui::RowLayout store(TopPanel, order.Height() - 8);
    store.PlaceFree({{&CustOrder, 14}, {&CuOrdDate, 11}}, 0);
    store.Place(SklGPCap, "Склад ГП", SkladGP, 10, 0, 1);
    store.Place(InvCap, "Фактура", InvNum, 13, 0, 2);
    store.Place(PackOrdLb, "Заповед:", PackOrderNum, 12, 0, 3);
    ui::RowLayout pallets(TopPanel, store.Height() - 8);
    pallets.Place(MaxLb, "Max. бр./палет:", MaxKol, 7, 0);
    pallets.Place(PalCountCap, "Общ брой палети:", PalCount, 7, 0, 1);
    pallets.Place(PackIDLb, "Пакетаж:", PackID, 13, 0, 2);
    pallets.Place(RecCap, "Рецепта:", {{&PackRecID, 7}, {&PackIDName, 10}, {&PackName, 40}}, 0, 3);
    ui::RowLayout note(TopPanel, pallets.Height() - 8);
    note.Place(NoteCap, "Забележка", NoteEd, 60, 0);
    note.PlaceFree({{&OrderClosing, 0}}, 0, 1);
    note.Place(ScanedBB, "Общо обработени:", {{&ScanedCount, 10}, {&SumKolLb, 18}, {&LstBox, 0}},
               1);
    const int top = note.Height();
    TopPanel.SetHeight(top + 36);
    // The buttons.
    const struct {
        ui::BitBtn& B;
        const char* Text;
        int Left;
    } buttons[] = {{PackBtn, "Пакетиране", 8},       {BackBtn, "Връщане", 130},
                   {SearchZBtn, "Търсене", 252},     {SearchPBtn, "Търсене в пакета", 374},
                   {EditPIDBtn, "Номер палет", 496}, {SaveBtn, "Запис", 618},
                   {ExtrBtn, "Зареждане", 740},      {PrnPalletList, "Печат на етикети", 862},
                   {BitBtn3, "Изход", 1000}};
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Text);
        b.B.SetBounds(b.Left, top, 118, 28);
    }
    // The same numbers are passed to Search1Click: 10 searches the order, 20 the packed rows.
    SearchZBtn.SetTag(10);
    SearchPBtn.SetTag(20);
    const int grids = top + 44;
    ZGrd.SetBounds(0, grids, 580, 300);
    ZGrd.SetReadOnly(true);
    ZGrd.SetMultiSelect(true);
    PackGrd.SetBounds(584, grids, 596, 300);
    PackGrd.SetReadOnly(true);
    PackGrd.SetMultiSelect(true);
    DBGrid1.SetBounds(0, grids + 304, 1180, 200);
    SetHeight(grids + 304 + 200 + 16);
    // Shown by the settings.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &SklGPCap, &SkladGP, &InvCap, &InvNum, &PackOrdLb, &PackOrderNum, &MaxLb, &MaxKol,
             &PalCountCap, &PalCount, &PackIDLb, &PackID, &RecCap, &PackRecID, &PackIDName,
             &PackName})
        c->Hide();
}

void TPacket_Frm::BindEvents() {
    // Wraps the exit handlers with one shared flag. A handler that moves the focus would otherwise
    // start another field's check before its own has ended.
    auto exit = [this](auto f) {
        return [this, f](ui::Component&) {
            const ui::ReentryGuard reset(inExit_);
            if (reset.Again())
                return;
            f();
        };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    // The question about unsaved work depends on there being packed rows. PackTB is tested for
    // null because it does not exist until FormShow.
    documents::AskBeforeDroppingWork(
        *this, [this] { return PackTB && PackTB->Active() && !PackTB->IsEmpty(); });
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    SchDate.OnExit = exit([this] { SchDateExit(); });
    SchDate.OnKeyPress = [this](ui::Component&, char32_t& key) { SchDateKeyPress(key); };
    Znum.OnExit = exit([this] { ZnumExit(); });
    PackOrderNum.OnExit = exit([this] { PackOrderNumExit(); });
    PackID.OnExit = exit([this] { PackIDExit(); });
    MaxKol.OnExit = exit([this] { MaxKolExit(); });
    PalCount.OnExit = exit([this] { PalCountExit(); });
    Endoc.OnExit = exit([this] { ENDocExit(); });
    SkladGP.OnExit = exit([this] { SkladGPExit(); });
    // The three fields open their lists by double click or by F10, through the same method.
    const struct {
        ui::Edit& Field;
        void (TPacket_Frm::*Open)();
    } lists[] = {{Znum, &TPacket_Frm::ZnumDblClick},
                 {PackOrderNum, &TPacket_Frm::PackOrderNumDblClick},
                 {SkladGP, &TPacket_Frm::SkladGPDblClick}};
    for (const auto& l : lists) {
        // The member pointer is copied because the table and the loop variable end with this
        // function, while the handlers live as long as the form.
        const auto open = l.Open;
        l.Field.OnDblClick = [this, open](ui::Component&) { (this->*open)(); };
        // The key is cleared before the list opens, so F10 is not also handled elsewhere.
        l.Field.OnKeyDown = [this, open](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                (this->*open)();
            }
        };
    }
    ZGrd.OnKeyPress = [this](ui::Component&, char32_t& key) { ZGrdKeyPress(key); };
    // The grid reports the position among the shown columns, which is turned into a field name
    // here, so the handler does not depend on how many columns the settings add.
    PackGrd.OnClick = [this](ui::Component&) {
        const auto shown = PackGrd.ShownColumns();
        const int col = PackGrd.SelectedIndex();
        if (col >= 0 && col < static_cast<int>(shown.size()))
            PackGrdCellClick(shown[static_cast<std::size_t>(col)].FieldName);
    };
    PackBtn.OnClick = [this](ui::Component&) { PackBtnClick(); };
    BackBtn.OnClick = [this](ui::Component&) { BackBtnClick(); };
    SearchZBtn.OnClick = [this](ui::Component&) { Search1Click(10); };
    SearchPBtn.OnClick = [this](ui::Component&) { Search1Click(20); };
    EditPIDBtn.OnClick = [this](ui::Component&) { EditPIDBtnClick(); };
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    ExtrBtn.OnClick = [this](ui::Component&) { ExtrBtnClick(); };
    PrnPalletList.OnClick = [this](ui::Component&) { PrnPalletListClick(); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
}

// Creates the pallets, the packed rows and the packing materials. The AfterPost handlers link the
// first two: posting a packed row updates its pallet, and posting a pallet under a new number
// updates its packed rows.
void TPacket_Frm::CreateDataSets() {
    PaletiCDS = std::make_unique<data::MemTable>();
    data::MemTable& p = *PaletiCDS;
    p.Name = "PaletiCDS";
    p.AddFieldDef("PID", data::FieldType::Integer);
    AddPackingStrings(p, {{"PStatus", 2}});
    p.AddFieldDef("Neto", data::FieldType::Float);
    p.AddFieldDef("Bruto", data::FieldType::Float);
    AddPackingStrings(p, {{"Note", 200}, {"PMICode", 20}});
    p.AddFieldDef("PDate", data::FieldType::Date);
    p.AddFieldDef("Kol", data::FieldType::Float);
    AddPackingStrings(p, {{"MatID", 20},
                          {"CallOff", 2},
                          {"Vendor", 100},
                          {"MF_Id", 200},
                          {"Receiver", 200},
                          {"PMIOrder", 50},
                          {"BC_I", 100},
                          {"BC_H", 100},
                          {"BC_Q", 100},
                          {"PDescr", 200},
                          {"CFOAnalysis", 100},
                          {"Remark", 100},
                          {"MFBatchID", 100},
                          {"ReceiverID", 20},
                          {"BBList", 5000},
                          {"Samples", 5000},
                          {"BWSplices", 5000},
                          {"PaletSize", 35}});
    p.AddFieldDef("PaletWeight", data::FieldType::Float);
    p.AddFieldDef("PaletsCount", data::FieldType::LargeInt);
    p.AddFieldDef("PaletHeight", data::FieldType::Integer);
    AddPackingStrings(p, {{"MatName", 100},
                          {"BBDimension", 50},
                          {"PerfoInfo", 100},
                          {"PackType", 20},
                          {"FirstMr", 10}});
    p.AddFieldDef("BBCount", data::FieldType::Integer);
    p.AddIndex({"PKIdx", "PID", false, true});
    p.CreateDataSet();
    // BookPallet finds a pallet with FindKey, which searches by the current index, so this one has
    // to be selected.
    p.SetIndexName("PKIdx");
    p.AfterPost = [this](data::DataSet&) { PaletiCDSAfterPost(); };

    PackTB = std::make_unique<data::MemTable>();
    data::MemTable& t = *PackTB;
    t.Name = "PackTB";
    AddPackingStrings(t, {{"SKLD", 30}, {"Mat_Usl", 50}, {"NoPart", 50}});
    t.AddFieldDef("MSI", data::FieldType::Integer);
    AddPackingStrings(t, {{"Text", 100}});
    t.AddFieldDef("Kol1", data::FieldType::Float);
    t.AddFieldDef("EdCena", data::FieldType::Float);
    t.AddFieldDef("Suma", data::FieldType::Float);
    t.AddFieldDef("Teglo", data::FieldType::Float);
    AddPackingStrings(
        t, {{"MSmetka", 50}, {"D1", 50}, {"D2", 50}, {"D3", 50}, {"D4", 50}, {"D5", 50}});
    t.AddFieldDef("SampleFL", data::FieldType::Boolean);
    t.AddFieldDef("SpliceFL", data::FieldType::Boolean);
    AddPackingStrings(t, {{"BBDim", 50}, {"Perfo", 100}});
    t.AddFieldDef("PackIncludedSuma", data::FieldType::Float);
    t.AddFieldDef("PackOnlySuma", data::FieldType::Float);
    // Keys the rows by pallet, product and batch, so the same reel cannot be posted twice on one
    // pallet; PackLine catches that error. Without the setting there is no such key and repeated
    // rows are accepted.
    if (DunovartaFL)
        t.AddIndex({"PX", "D4;Mat_Usl;NoPart", false, true});
    t.CreateDataSet();
    if (DunovartaFL)
        t.SetIndexName("PX");
    // Any post of a packed row reaches BookPallet unless SkipAfterPost or PNumEditFL is set. Code
    // that posts a row for another reason must set one of them, or the pallet counts the row
    // again.
    t.AfterPost = [this](data::DataSet&) { PackTBAfterPost(); };

    PackMats = std::make_unique<data::MemTable>();
    data::MemTable& m = *PackMats;
    m.Name = "PackMats";
    AddPackingStrings(m, {{"Smetka", 10}, {"Sklad", 20}, {"MatID", 20}});
    m.AddFieldDef("NeedKol", data::FieldType::Float);
    m.AddFieldDef("NeedSuma", data::FieldType::Float);
    m.AddFieldDef("Scanned", data::FieldType::Boolean);
    AddPackingStrings(m, {{"MatName", 100}, {"MrName", 20}});
    m.AddIndex({"MatIdx", "MatID", false, true});
    m.CreateDataSet();
}

void TPacket_Frm::FormShow() {
    // Has to be read before CreateDataSets, which uses it to decide on PackTB's index.
    DunovartaFL = common::ReadBoolSetting(1, 703, 615, 100);
    CreateDataSets();
    if (!common::BorrowServerTable(ZTB, "W789", true, 0) || !ZTB) {
        ui::ShowPlainMessage("Borrow ERROR!");
        // An empty table stands in for the one that could not be borrowed, so the handlers can
        // still ask whether ZTB has rows.
        ZTB = std::make_unique<data::MemTable>();
        ZTB->AddFieldDef("Mat_Usl", data::FieldType::String, 40);
        ZTB->CreateDataSet();
    }
    ZTB->Name = "ZTB";
    ZTB->AfterPost = [this](data::DataSet&) { ZTBAfterPost(); };
    if (!common::ServerSqlTable("SELECT * FROM DBKart.Mrka", {}, 1, MrCDS) || !MrCDS) {
        // The dialog's unit list and PackLine both use MrCDS without a null test, so a failed
        // query leaves an empty table here.
        MrCDS = std::make_unique<data::MemTable>();
        AddPackingStrings(*MrCDS, {{"Id", 10}, {"Text_Text", 40}, {"TextS_Text", 10}});
        MrCDS->CreateDataSet();
    }
    VDR = common::GetNastr(4, 802, 900, 4);
    BATVdr = common::GetNastr(4, 802, 900, 102);
    if (common::ReadBoolSetting(1, 703, 615, 106)) {
        PackOrderNum.Show();
        PackOrdLb.Show();
    }
    // Showing these fields also turns on the checks tied to them, above all the limit per pallet.
    if (DunovartaFL) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &PackOrderNum, &PackOrdLb, &InvNum, &InvCap, &MaxKol, &MaxLb, &PalCount,
                 &PalCountCap, &PackIDName})
            c->Show();
        ScanedBB.SetCaption("Сканирани бобини:");
        if (common::ReadBoolSetting(1, 703, 615, 103)) {
            for (ui::Control* c : std::initializer_list<ui::Control*>{
                     &PackID, &PackIDLb, &PackRecID, &RecCap, &PackName})
                c->Show();
            // With this setting saving stays off until a pallet's number is edited:
            // EditPIDBtnClick and PaletiCDSAfterPost enable the button again.
            SaveBtn.SetEnabled(false);
        }
    }
    if (common::ReadBoolSetting(1, 703, 615, 101)) {
        SkladGP.Show();
        SklGPCap.Show();
    }
    ZGrd.SetColumns({{"Skld", "Доставчик", 80},
                     {"MSI", "MSI", 40},
                     {"Mat_Usl", "Код", 120},
                     {"Text", "Наименование", 220},
                     {"Kol1", "Количество", 80}});
    ZGrd.SetDataSet(ZTB.get());
    // The packed rows use general column names: D4 is the pallet number as text and D3 the
    // packaging unit's name. D2, not shown, holds the unit's code, and D5 the customer's item
    // code.
    std::vector<ui::DBGridColumn> packed = {
        {"D4", "Палет", 50},           {"Mat_Usl", "Код", 120},    {"NoPart", "Партида", 90},
        {"Text", "Наименование", 150}, {"Kol1", "Количество", 70}, {"D3", "Мярка", 50}};
    if (DunovartaFL) {
        packed.push_back({"SampleFL", "Мостра", 20});
        packed.push_back({"SpliceFL", "Слепване", 20});
    }
    PackGrd.SetColumns(packed);
    PackGrd.SetDataSet(PackTB.get());
    ui::DBGridColumn status{"PStatus", "Стаус", 120};
    status.PickList = {
        "00 DIM - normal whitout lab sample",     "01 DIM - normal with lab sample",
        "02 DIM - sample without lab sample",     "03 DIM - sample with lab sample",
        "04 DIM new - normal without lab sample", "05 DIM new - normal with lab sample",
        "06 DIM new - sample without lab sample", "07 DIM new - sample with lab sample",
        "08 DIM test - test without lab sample",  "09 DIM test - test with lab sample"};
    DBGrid1.SetColumns({{"PID", "Палет №", 60, true, true},
                        status,
                        {"CallOff", "CallOff", 60},
                        {"Bruto", "Бруто", 80},
                        {"Neto", "Нето", 80},
                        {"PaletHeight", "Височина", 80},
                        {"Note", "Забележка", 300}});
    DBGrid1.SetDataSet(PaletiCDS.get());
    // The status keeps its two leading digits.
    PaletiCDS->BeforePost = [](data::DataSet& ds) {
        // The pick list offers whole descriptions but the field is two characters wide, so "01 DIM
        // - normal with lab sample" is stored as "01". Null and short values pass unchanged.
        data::Field& f = ds.FieldByName("PStatus");
        if (!f.IsNull() && f.AsString().size() > 2)
            f.SetAsString(f.AsString().substr(0, 2));
    };
    PaletiCDS->OnNewRecord = nullptr;
}

void TPacket_Frm::FormClose(ui::CloseAction& action) {
    // Closing hands the form over to be destroyed, so it must not be used afterwards.
    action = ui::CloseAction::Free;
}

void TPacket_Frm::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

std::string TPacket_Frm::SchDateText() const {
    return core::Trim(SchDate.Text());
}

void TPacket_Frm::SchDateExit() {
    // Passing over the empty date checks nothing; the save asks for it.
    if (DateFieldBlank(SchDate.Text()))
        return;
    // Period takes the new value only when the check passes. A refused date is emptied and
    // focused, and since an empty date is not checked, the user can then leave the field.
    int vatPeriod = 0;
    if (!common::CheckAccountingPeriod(SchDateText(), vatPeriod, true)) {
        SchDate.SetText("");
        SetActiveControl(&SchDate);
        return;
    }
    Period = vatPeriod;
}

void TPacket_Frm::SchDateKeyPress(char32_t& key) {
    if (key == U'+') {
        key = 0;
        SchDate.SetText(core::DateToStr(core::Now()));
        // Leaving the field this way still runs SchDateExit, so today's date gets the same period
        // check as a typed one.
        SetActiveControl(&Znum);
    }
}

void TPacket_Frm::ZnumDblClick() {
    std::string number;
    if (documents::PickProformaOrPackList(number, true, "F_Zaiavki", "")) {
        Znum.SetText(number);
        SetActiveControl(&ZGrd);
        // The load is called directly, so a number picked from the list does not depend on the
        // field having had the focus.
        ZnumExit();
    }
}

void TPacket_Frm::ZnumExit() {
    if (PackingTyped(Znum).empty())
        return;
    LoadOrder();
}

// Reads the order's header, then the records of its document: kind 20 gives the customer, 22 a
// material line and the first 24 the note. An unknown number returns false before anything
// changes; a document without records returns false with ZTB already emptied.
bool TPacket_Frm::LoadOrder() {
    const std::string number = PackingTyped(Znum);
    auto head = PackingRow("SELECT Godina, Mesec, Sar1, Sar2, Used, PPC_Nom, PPC_Date, NCust, Data "
                           "FROM DBSys.F_Zaiavki WHERE NDoc = :n",
                           {{"n", number}});
    if (!head) {
        Warn("Не съществува документ с номер : " + number);
        return false;
    }
    // Splits the customer's order number into order and call-off. Both are kept in members,
    // because BookPallet writes them on each new pallet.
    const CustomerOrderNumber cust = SplitCustomerOrder(LineText(*head, "PPC_Nom"));
    PMIOrd = cust.Order;
    PMICallOff = cust.CallOff;
    const data::Field& ppcDate = head->FieldByName("PPC_Date");
    PMIOrdDate = ppcDate.IsNull() ? std::string() : core::DateToStr(ppcDate.AsDateTime());
    CustOrder.SetCaption(PMIOrd);
    CuOrdDate.SetCaption(PMIOrdDate);
    ZTB->EmptyTable();
    const int year = head->FieldByName("Godina").AsInteger();
    const int month = head->FieldByName("Mesec").AsInteger();
    const std::string dateText = head->FieldByName("Data").IsNull()
                                     ? ""
                                     : core::DateToStr(head->FieldByName("Data").AsDateTime());
    const int got = data::ExtractDocumentRecords(
        &documents::PostedDocumentExtractor(), year, month, 610,
        head->FieldByName("Sar1").AsLargeInt(), head->FieldByName("Sar2").AsLargeInt(), true, &TMP,
        "", dateText, common::CurrentSession().CurrentUserNo, {});
    if (got <= 0 || !TMP)
        return false;
    // Holds the customer's item codes for the ordered lines. It stays null without the setting,
    // and may after a failed query, so it is tested again before use.
    std::unique_ptr<data::MemTable> ordered;
    if (DunovartaFL)
        common::ServerSqlTable("SELECT Sm, Skl, St, Zkol, DKol, CuItemId, Perfo FROM "
                               "DBSys.ZaiaveniKol WHERE God = :y AND Mes = :m AND NDoc = :n",
                               {{"y", static_cast<std::int64_t>(year)},
                                {"m", static_cast<std::int64_t>(month)},
                                {"n", number}},
                               1, ordered);
    const auto& session = common::CurrentSession();
    bool noteTaken = false;
    // Keeps the grid from following each appended row. It is paired with EnableControls after the
    // loop.
    ZTB->DisableControls();
    for (TMP->First(); !TMP->Eof(); TMP->Next()) {
        const std::int64_t kind = TMP->FieldByName("TipRec").AsLargeInt();
        // The record is one text whose values are told apart by line number alone, so the indexes
        // below are fixed positions in the document's format.
        const std::vector<std::string> l = PackingRecordLines(TMP->FieldByName("SUD").AsString());
        if (kind == 20) {
            ZData.SetCaption(PackingLine(l, 0));
            DFCust = core::Trim(PackingLine(l, 16));
            CustName = PackingLine(l, 17);
            ZCust.SetCaption(PackingLine(l, 16) + " - " + PackingLine(l, 17));
            std::string country;
            if (auto c =
                    PackingRow("SELECT S.Eng_Text FROM DBKart.Klienty K JOIN DBKart.Strana S ON "
                               "S.Id = K.Strana WHERE K.Id = :c",
                               {{"c", DFCust}}))
                country = core::Trim(LineText(*c, "Eng_Text"));
            Receiver = CustName + "\r\n" + country;
            CustAddr = PackingLine(l, 19) + ", " + PackingLine(l, 18);
            if (!country.empty())
                CustAddr += ", " + country;
        } else if (kind == 22) {
            const std::string mat = PackingLine(l, 1);
            ZTB->Append();
            ZTB->FieldByName("Mat_Usl").SetAsString(mat);
            std::string firstMr;
            if (auto m =
                    PackingRow("SELECT Text_Text, Partida, FirstMr FROM DBKart.Mat WHERE Id = :id",
                               {{"id", mat}})) {
                ZTB->FieldByName("Text").SetAsString(LineText(*m, "Text_Text"));
                RType = core::Trim(LineText(*m, "Partida"));
            }
            // The maker's text is set by the first material line that finds it empty, and later
            // lines keep it. For types 1124 and 1301 the code VDR follows the firm's name in
            // parentheses, with 1301 first replacing VDR by BATVdr; other types get the name
            // alone.
            if (Vendor.empty()) {
                const std::string name = session.FirmText("f_textalt");
                if (RType == "1124" || RType == "1301") {
                    if (RType == "1301")
                        VDR = BATVdr;
                    Vendor = name + "\r\n" + "(" + VDR + ")";
                    Mf_Id = name + "\r\n" + "(" + VDR + ")" + "\r\n" + "BULGARIA";
                } else {
                    Vendor = name;
                    Mf_Id = name + "\r\n" + "BULGARIA";
                }
            }
            std::string supplier;
            if (auto e =
                    PackingRow("SELECT E6 FROM DBKart.ExtendMat WHERE ID = :id", {{"id", mat}}))
                supplier = LineText(*e, "E6");
            // In the order's rows Skld holds the supplier text from E6, which is why the grid
            // heads this column as the supplier.
            ZTB->FieldByName("Skld").SetAsString(supplier);
            ZTB->FieldByName("MSI").SetAsString(PackingLine(l, 25));
            ZTB->FieldByName("Mrka1").SetAsString(PackingLine(l, 3));
            if (auto u = PackingRow("SELECT TextS_Text FROM DBKart.Mrka WHERE Id = :id",
                                    {{"id", core::Trim(PackingLine(l, 3))}}))
                ZTB->FieldByName("Mrka1T").SetAsString(LineText(*u, "TextS_Text"));
            std::string perfo = l.size() > 52 ? PackingLine(l, 52) : std::string();
            if (DunovartaFL) {
                // With the setting on, the document's own text is dropped and the production plan
                // for this material and order is asked instead. If the plan has nothing, the
                // fallback text below applies.
                perfo.clear();
                if (auto pp = PackingRow("SELECT Perfo, CuItemId FROM DBProd.Prod_Plan WHERE "
                                         "IzdelieId = :m AND ZNum = :z",
                                         {{"m", mat}, {"z", number}}))
                    perfo = LineText(*pp, "Perfo");
                WeightStatFL = core::Trim(PackingLine(l, 3)) == "2";
            }
            if (core::Trim(perfo).empty())
                perfo = "None / Няма";
            // MSmetka carries the perforation text in the order's rows. In PackTB the same name
            // holds the unit's size, and PackLine copies this value to Perfo.
            ZTB->FieldByName("MSmetka").SetAsString(perfo);
            ZTB->FieldByName("Mrka2").SetAsString(PackingLine(l, 4));
            const double kol1 = core::ParseAmountDef(core::Trim(PackingLine(l, 5)), 0);
            ZTB->FieldByName("Kol1").SetAsFloat(kol1);
            ZTB->FieldByName("Kol2").SetAsFloat(
                core::ParseAmountDef(core::Trim(PackingLine(l, 6)), 0));
            ZTB->FieldByName("EdCena").SetAsFloat(
                core::ParseAmountDef(core::Trim(PackingLine(l, 7)), 0));
            const double suma = core::ParseAmountDef(core::Trim(PackingLine(l, 8)), 0);
            const double dds = core::ParseAmountDef(core::Trim(PackingLine(l, 9)), 0);
            ZTB->FieldByName("Suma").SetAsFloat(suma);
            ZTB->FieldByName("DDS").SetAsFloat(dds);
            ZTB->FieldByName("SumaDDS").SetAsFloat(
                common::RoundUpByMask(session.AmountMask, suma + dds));
            // Finds the line by account, store and material. The code stored in D3 is the one the
            // dialog compares with the scanned customer code.
            if (DunovartaFL && ordered) {
                if (ordered->Locate("Sm;Skl;St",
                                    {data::Value(PackingLine(l, 10)),
                                     data::Value(PackingLine(l, 0)), data::Value(mat)}))
                    ZTB->FieldByName("D3").SetAsString(LineText(*ordered, "CuItemId"));
            }
            ZTB->Post();
        } else if (kind == 24 && !noteTaken) {
            NoteEd.SetText(PackingLine(l, 0));
            noteTaken = true;
        }
    }
    ZTB->EnableControls();
    ZTB->First();
    // Posting a line already refreshes the total, but an order without material lines posts
    // nothing, so the total is refreshed once more here.
    ZTBAfterPost();
    return true;
}

void TPacket_Frm::PackOrderNumDblClick() {
    std::string extra, result;
    common::ShowHelpListEx(PackingTyped(PackOrderNum), "FBData", "F_PackOrders", "NDoc",
                           "DataSch,ZNum,CustID,Text_Text", "(Packed=0)",
                           "NDoc,ZNum,CustID,MaxOnPal,PackID,RecID", extra, 755, 702, 4,
                           "Картотека на материалите", 600, 350, -1, -1, true,
                           "№ Заповед#70@Дата@По Заявка#100@Клиент №#80@Име на клиента #350",
                           "L@C@L@L@L@L", "Klienty", "ID", false, "ID", "CustId", nullptr, result);
    // The parts follow the field list asked for above: order number, request, customer, limit,
    // packing and recipe. The customer in v[2] is not used, and a result with fewer than six parts
    // is ignored.
    const std::vector<std::string> v = core::Split(extra, ',');
    if (core::Trim(result).empty() || v.size() < 6)
        return;
    PackOrderNum.SetText(v[0]);
    Znum.SetText(v[1]);
    MaxKol.SetText(v[3]);
    PackID.SetText(v[4]);
    PackRecID.SetText(v[5]);
}

// Loads an order only while ZTB is empty, so leaving the field again does not disturb lines
// already shown. A request number already typed is used as it is; otherwise the packing order
// supplies it together with the limit, packing and recipe.
void TPacket_Frm::PackOrderNumExit() {
    if (PackingTyped(PackOrderNum).empty())
        return;
    if (!PackingTyped(Znum).empty() && ZTB->IsEmpty()) {
        ZnumExit();
        return;
    }
    if (PackingTyped(Znum).empty() && ZTB->IsEmpty()) {
        auto order = PackingRow("SELECT CustID, ZNum, MaxOnPal, PackID, RecID FROM "
                                "DBProd.F_PackOrders WHERE NDoc = :n",
                                {{"n", PackingTyped(PackOrderNum)}});
        if (!order)
            return;
        Znum.SetText(LineText(*order, "ZNum"));
        MaxKol.SetText(LineText(*order, "MaxOnPal"));
        MaxKolOnPalet = core::TryStrToInt(PackingTyped(MaxKol)).value_or(0);
        PackID.SetText(LineText(*order, "PackID"));
        PackRecID.SetText(LineText(*order, "RecID"));
        ZnumExit();
    }
}

void TPacket_Frm::ZGrdKeyPress(char32_t& key) {
    if (key != U'+' || ZTB->IsEmpty())
        return;
    key = 0;
    // Marks the current row as a click with Ctrl would, so several lines can be selected from the
    // keyboard for one packing run.
    ZGrd.UserSelectRow(ZTB->RecNo(), ui::ssCtrl);
}

void TPacket_Frm::ZTBAfterPost() {
    SumKolLb.SetCaption(core::FloatToStr(ZTB->Sum("Kol1")));
}

// Compares the stored rows directly instead of moving through PackTB, so the current row in the
// grid stays where it is. The dialog calls this for each scan that gets past the lookup.
bool TPacket_Frm::ReelPacked(const std::string& code, const std::string& batch) const {
    bool found = false;
    PackTB->ForEachStoredRow([&](const data::DataSet::Row& row) {
        const data::Value& c =
            row[static_cast<std::size_t>(PackTB->FieldByName("Mat_Usl").Index())];
        const data::Value& b = row[static_cast<std::size_t>(PackTB->FieldByName("NoPart").Index())];
        if (c.AsString() == code && b.AsString() == batch)
            found = true;
    });
    return found;
}

void TPacket_Frm::PackBtnClick() {
    // A field counts as missing when it is visible and its text is zero, empty or not a number.
    // Hidden fields are not required.
    const auto shownEmpty = [](const ui::Edit& e) {
        return e.Visible() && core::ParseAmountDef(core::Trim(e.Text()), 0) == 0;
    };
    if (shownEmpty(MaxKol) || shownEmpty(PalCount)) {
        ui::ShowPlainMessage(kPackFillField);
        SetActiveControl(shownEmpty(MaxKol) ? &MaxKol : &PalCount);
        return;
    }
    // Read again here because the field may have been filled from a list without its exit check
    // running. A text that is not a whole number keeps the earlier limit.
    if (MaxKol.Visible())
        MaxKolOnPalet = core::TryStrToInt(PackingTyped(MaxKol)).value_or(MaxKolOnPalet);
    // The selection is copied first, since packing edits and posts the same rows. A bookmark whose
    // row has gone in the meantime is skipped.
    const std::vector<data::DataSet::Bookmark> selected = ZGrd.SelectedRows();
    for (const data::DataSet::Bookmark b : selected) {
        if (!ZTB->BookmarkValid(b))
            continue;
        ZTB->GotoBookmark(b);
        if (!PackLine())
            break;
    }
    if (selected.size() == 1)
        ZGrd.ClearSelection();
}

// Packs one order line, with a new dialog for each packed row. The line's remaining quantity
// passes through the dialog's ZKol and is written back only when the row and its pallet were both
// posted.
bool TPacket_Frm::PackLine() {
    const auto& session = common::CurrentSession();
    bool beyondAllowed = false;
    for (;;) {
        common::ResetSessionClock();
        SkipAfterPost = false;
        // Ordinary packing stops at a line with nothing left. With the setting on, the line stays
        // open for scanning even at zero or below.
        if (!DunovartaFL && !(LineNumber(*ZTB, "Kol1") > 0)) {
            ui::ShowPlainMessage("Количеството по позиция № " + LineText(*ZTB, "MSI") + " - " +
                                 LineText(*ZTB, "Mat_Usl") + "\n\r" +
                                 "                вече е изчерпано!!!");
            return true;
        }
        const std::string mat = core::Trim(LineText(*ZTB, "Mat_Usl"));
        auto dlg = ui::MakeForm<TFillPack_Frm>();
        TFillPack_Frm& d = *dlg;
        d.BATVendor = BATVdr;
        // One setting turns on all three: scans are put in upper case, recognised and checked
        // against the stock, and may go beyond the ordered quantity.
        d.KeepScan = d.UpCaseFL = d.CheckNalKol = DunovartaFL;
        d.SDate = SchDateText();
        d.Sklad = PackingTyped(SkladGP);
        // The dialog starts from what is left on the line and lowers this text itself, so PackLine
        // does not subtract the quantity again.
        d.ZKol.SetText(core::FormatFloat(session.QuantityMask, LineNumber(*ZTB, "Kol1")));
        d.PKClone = [this](const std::string& code, const std::string& batch) {
            return ReelPacked(code, batch);
        };
        d.ZAltNum = LineText(*ZTB, "D3");
        common::ServerSqlTable("SELECT Id, AltNum, Text_Text, Text_EngText, Text_AltText, Ekv, "
                               "FirstMr FROM DBKart.Mat WHERE Id = :id",
                               {{"id", mat}}, 1, d.MatMemTb);
        // The dialog only borrows the units and calls back into this form for packed reels. Both
        // hold because it is destroyed before the round ends.
        d.Units = MrCDS.get();
        // Needs Units to be set already. The unit and pallet of the last packed row are offered
        // again, and when both are known the focus starts on the batch, so reels can be scanned
        // one after another.
        d.SetUnit(DMr);
        d.MrCap.SetCaption(LineText(*ZTB, "Mrka1T"));
        d.MrCap1.SetCaption(LineText(*ZTB, "Mrka1T"));
        if (!DNum.empty())
            d.PackNum.SetText(DNum);
        if (!DMr.empty() && !DNum.empty())
            d.SetActiveControl(&d.Partida);
        const int result = d.ShowModal();
        if (result != ui::mrOk) {
            // "Следващ" opens the dialog again; "Изход" goes to the next selected line.
            if (result == ui::mrIgnore)
                continue;
            return true;
        }
        const double q = core::ParseAmountDef(core::Trim(d.PackKol.Text()), 0);
        if (!(q > 0))
            continue;
        if (!DunovartaFL && !(LineNumber(*ZTB, "Kol1") > 0) && !beyondAllowed) {
            ThreeBeeps();
            if (ui::ShowMessageDialog("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n"
                                      "Надхвърляте заявеното количество!!!\r\nЖелаете ли да "
                                      "продължите?",
                                      ui::mtError, kCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
                return true;
            beyondAllowed = true;
        }
        // Remembered for the next dialog, including dialogs for other lines.
        DMr = d.UnitId();
        DNum = PackingTyped(d.PackNum);
        data::MemTable& t = *PackTB;
        t.Append();
        t.FieldByName("D2").SetAsString(DMr);
        t.FieldByName("SKLD").SetAsString(LineText(*ZTB, "Skld"));
        t.FieldByName("Mat_Usl").SetAsString(mat);
        // A number here but text in the order's rows, so BackBtnClick turns it back into text to
        // find the line. A line without a valid number gets 0.
        t.FieldByName("MSI").SetAsInteger(
            core::TryStrToInt(core::Trim(LineText(*ZTB, "MSI"))).value_or(0));
        t.FieldByName("Text").SetAsString(LineText(*ZTB, "Text"));
        t.FieldByName("NoPart").SetAsString(PackingTyped(d.Partida));
        t.FieldByName("Kol1").SetAsFloat(q);
        t.FieldByName("D3").SetAsString(d.Mr);
        t.FieldByName("D4").SetAsString(DNum);
        const std::string item = core::Trim(LineText(*ZTB, "D3"));
        // The order's own item code comes first; the material's alternative number is used only
        // when the line has none.
        t.FieldByName("D5").SetAsString(item.empty() ? d.AltNum : item);
        if (MrCDS->Locate("Id", {data::Value(DMr)})) {
            // The unit's weight and size travel in the packed row because BookPallet takes a new
            // pallet's weight and size from it.
            t.FieldByName("Teglo").SetAsFloat(LineNumber(*MrCDS, "Weight"));
            t.FieldByName("MSmetka").SetAsString(LineText(*MrCDS, "Size"));
        }
        if (auto m =
                PackingRow("SELECT \"Size\" AS Size, MEOpak, Cena, Partida FROM DBKart.Mat WHERE "
                           "Id = :id",
                           {{"id", mat}})) {
            const std::string size = LineText(*m, "Size"), meo = LineText(*m, "MEOpak"),
                              cena = LineText(*m, "Cena");
            // With Size 120, MEOpak 6000 and Cena 76, customer 1452 gets "120mm/6000m/76mm" and
            // the others get "120/6000/76".
            t.FieldByName("BBDim").SetAsString(DFCust == "1452"
                                                   ? size + "mm/" + meo + "m/" + cena + "mm"
                                                   : size + "/" + meo + "/" + cena);
            PackType = core::Trim(LineText(*m, "Partida"));
        }
        t.FieldByName("SpliceFL")
            .SetAsBoolean(core::ParseAmountDef(core::Trim(d.BBSplices), 0) > 0);
        const std::string sample = core::Trim(d.BBSamples);
        t.FieldByName("SampleFL").SetAsBoolean(sample == "1" || core::SameText(sample, "True"));
        t.FieldByName("Perfo").SetAsString(LineText(*ZTB, "MSmetka"));
        if (d.CheckNalKol) {
            t.FieldByName("EdCena").SetAsFloat(d.Edc);
            // When the whole stock is taken, its full value is used, so no rounding remainder
            // stays on the account. With 3 pieces worth 10.00 at 3.33, packing all 3 gives 10.00
            // rather than 9.99, while packing 2 gives 6.66.
            t.FieldByName("Suma").SetAsFloat(
                common::FloatEquals(q, d.Kol)
                    ? d.Sum
                    : common::RoundUpByMask(session.AmountMask, q * d.Edc));
        }
        // Set before the post because the post runs PackTBAfterPost and BookPallet before it
        // returns, and either of them may set it to false.
        PostResult = true;
        try {
            t.Post();
        } catch (const core::Error& e) {
            // The reel already on this pallet is refused; any other error is shown and the row
            // is not kept either (a pallet that failed has taken its row back out).
            const bool rowRefused = t.Editing();
            if (rowRefused)
                t.Cancel();
            PostResult = false;
            const std::string what = e.what();
            // The duplicate key is recognised by the data layer's message text, so the two texts
            // must stay the same.
            if (rowRefused &&
                what.find("Запис с такъв ключ вече съществува") != std::string::npos) {
                ThreeBeeps();
                ui::ShowMessageDialog("ВНИМАНИЕ! Този артикул вече е маркиран!", ui::mtError,
                                      kCaption, {ui::mbOK});
            } else {
                Warn(what);
            }
        }
        // The order line loses the quantity only if the row was kept. After a refused pallet or a
        // failed post it stays as it was.
        if (PostResult) {
            ZTB->Edit();
            ZTB->FieldByName("Kol1").SetAsFloat(core::ParseAmountDef(core::Trim(d.ZKol.Text()), 0));
            ZTB->Post();
        }
        // Ordinary packing ends when the line reaches zero. With the setting on, the loop goes on
        // until the user leaves the dialog.
        if (!DunovartaFL && common::IsZeroFloat(LineNumber(*ZTB, "Kol1")))
            return true;
    }
}

void TPacket_Frm::PackTBAfterPost() {
    // Changes of the sample and splice marks and the renumbering of pallets post rows too, but
    // must not count them on a pallet again.
    if (SkipAfterPost || PNumEditFL)
        return;
    // The packed row and its pallet change together: when the pallet cannot be written, the row
    // is taken out again and the order keeps its quantity.
    const std::string counted = ScanedCount.Caption();
    try {
        BookPallet();
    } catch (...) {
        // A pallet left half written is cancelled first, so the next booking finds the table out
        // of edit mode.
        if (PaletiCDS->Editing())
            PaletiCDS->Cancel();
        ScanedCount.SetCaption(counted);
        PostResult = false;
        SkipAfterPost = true;
        // The inner block puts the flag back even when the delete fails; left set, it would stop
        // later rows from being booked.
        try {
            PackTB->Delete();
        } catch (...) {
            SkipAfterPost = false;
            throw;
        }
        SkipAfterPost = false;
        // Passed on so that the post in PackLine fails and the message reaches the user.
        throw;
    }
}

// Books the row just posted on the pallet named in D4, creating the pallet at its first row. It
// relies on PackTB still standing on that row.
void TPacket_Frm::BookPallet() {
    data::MemTable& t = *PackTB;
    const std::string mat = LineText(t, "Mat_Usl");
    ScanedCount.SetCaption(CountedByPieces(mat) ? std::to_string(t.RecordCount())
                                                : core::FloatToStr(t.Sum("Kol1")));
    // A pallet text that is not a whole number books the row on pallet 0.
    const int pid = core::TryStrToInt(core::Trim(LineText(t, "D4"))).value_or(0);
    data::MemTable& p = *PaletiCDS;
    if (p.FindKey({data::Value(static_cast<std::int64_t>(pid))})) {
        // Kol counts the packed rows already on the pallet. With a limit of 24, the first 24 rows
        // pass and the 25th brings the question.
        if (MaxKol.Visible() && LineNumber(p, "Kol") >= MaxKolOnPalet) {
            ThreeBeeps();
            if (ui::ShowMessageDialog("ВНИМАНИЕ! Надхвърляте максималното кол-во за един "
                                      "палет!!!\r\r\nЖелаете ли да продължите въпреки това ???",
                                      ui::mtError, kCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes) {
                // Refusing takes back the row just posted, and PostResult tells PackLine to leave
                // the order's quantity alone. The pallet itself has not been changed yet.
                PostResult = false;
                SkipAfterPost = true;
                t.Delete();
                SkipAfterPost = false;
                return;
            }
        }
        p.Edit();
    } else {
        p.Append();
        p.FieldByName("PID").SetAsInteger(pid);
        // A new pallet copies the customer, maker and order texts set by LoadOrder, and its size,
        // weight and descriptions from its first row. Later rows do not change these.
        p.FieldByName("PMIOrder").SetAsString(PMIOrd);
        p.FieldByName("PMICode").SetAsString(LineText(t, "D5"));
        p.FieldByName("PStatus").SetAsString("00");
        p.FieldByName("Vendor").SetAsString(Vendor);
        p.FieldByName("MF_Id").SetAsString(Mf_Id);
        p.FieldByName("ReceiverID").SetAsString(DFCust);
        p.FieldByName("Receiver").SetAsString(Receiver);
        p.FieldByName("PaletWeight").SetAsFloat(LineNumber(t, "Teglo"));
        p.FieldByName("PaletSize").SetAsString(LineText(t, "MSmetka"));
        if (!PMICallOff.empty())
            p.FieldByName("CallOff").SetAsString(PMICallOff);
        p.FieldByName("PaletsCount")
            .SetAsInteger(core::TryStrToInt(PackingTyped(PalCount)).value_or(0));
        p.FieldByName("MatName").SetAsString(LineText(t, "Text"));
        p.FieldByName("BBDimension").SetAsString(LineText(t, "BBDim"));
        p.FieldByName("PerfoInfo").SetAsString(LineText(t, "Perfo"));
        p.FieldByName("PackType").SetAsString(PackType);
        // Starts at zero because the step shared with existing pallets adds the first row below.
        p.FieldByName("Kol").SetAsFloat(0);
    }
    if (core::Trim(LineText(p, "MatID")).empty())
        p.FieldByName("MatID").SetAsString(mat);
    if (MaxKol.Visible()) {
        if (core::Trim(LineText(p, "PMICode")).empty())
            p.FieldByName("PMICode").SetAsString(LineText(t, "D5"));
        std::string batch = core::Trim(LineText(t, "NoPart"));
        // Without a typed batch, the part of the product code after its first dot is used, so
        // "A.17" gives "17". A code without a dot gives no batch.
        if (batch.empty()) {
            const std::size_t dot = mat.find('.');
            batch = dot == std::string::npos ? std::string() : mat.substr(dot + 1);
        }
        const auto docDate = core::TryStrToDate(SchDateText()).value_or(core::Date());
        if (const auto made = BatchProductionDate(batch, docDate)) {
            const data::Field& pd = p.FieldByName("PDate");
            // The pallet keeps the earliest production date among its rows: after 12 March a batch
            // of 10 March replaces it, and a later one changes nothing.
            if (pd.IsNull() || *made < pd.AsDateTime())
                p.FieldByName("PDate").SetAsDateTime(*made);
        }
    }
    // Adds one for each row whatever its quantity, since the limit above is compared with rows.
    p.FieldByName("Kol").SetAsFloat(LineNumber(p, "Kol") + 1);
    p.Post();
}

void TPacket_Frm::PackGrdCellClick(const std::string& field) {
    if (!core::SameText(field, "SampleFL") && !core::SameText(field, "SpliceFL"))
        return;
    if (PackTB->IsEmpty())
        return;
    // The row is posted only to save the mark. Without the flag, the post would count it on its
    // pallet a second time.
    SkipAfterPost = true;
    PackTB->Edit();
    data::Field& f = PackTB->FieldByName(field);
    // A mark that was never set counts as off, so the first click turns it on.
    f.SetAsBoolean(f.IsNull() ? true : !f.AsBoolean());
    PackTB->Post();
    SkipAfterPost = false;
}

// Returns the selected rows to the order: the quantity goes back to the line with the same number
// and material, and the packed row is deleted. If the order no longer has such a line, a new one
// is built from the packed row.
void TPacket_Frm::BackBtnClick() {
    const auto& session = common::CurrentSession();
    const std::vector<data::DataSet::Bookmark> selected = PackGrd.SelectedRows();
    for (const data::DataSet::Bookmark b : selected) {
        if (!PackTB->BookmarkValid(b))
            continue;
        PackTB->GotoBookmark(b);
        const std::string msi = std::to_string(PackTB->FieldByName("MSI").AsInteger());
        const std::string mat = LineText(*PackTB, "Mat_Usl");
        const double kol = LineNumber(*PackTB, "Kol1");
        if (ZTB->Locate("MSI;Mat_Usl", {data::Value(msi), data::Value(mat)})) {
            ZTB->Edit();
            // Formatting the sum by the quantity mask and reading it back rounds it to the digits
            // shown, so repeated packing and returning does not gather tiny fractions.
            ZTB->FieldByName("Kol1").SetAsFloat(core::ParseAmountDef(
                core::FormatFloat(session.QuantityMask, LineNumber(*ZTB, "Kol1") + kol), 0));
        } else {
            ZTB->Append();
            ZTB->FieldByName("Kol1").SetAsFloat(kol);
            ZTB->FieldByName("Skld").SetAsString(LineText(*PackTB, "SKLD"));
            ZTB->FieldByName("Mat_Usl").SetAsString(mat);
            ZTB->FieldByName("MSI").SetAsString(msi);
            ZTB->FieldByName("Text").SetAsString(LineText(*PackTB, "Text"));
            ZTB->FieldByName("D3").SetAsString(LineText(*PackTB, "D3"));
            ZTB->FieldByName("D4").SetAsString(LineText(*PackTB, "D4"));
        }
        ZTB->Post();
        SkipAfterPost = true;
        PackTB->Delete();
        SkipAfterPost = false;
    }
    PackGrd.ClearSelection();
}

void TPacket_Frm::EditPIDBtnClick() {
    // The same button starts and ends the renumbering: while a pallet is being edited, a second
    // press posts it, and PaletiCDSAfterPost does the rest.
    if (PaletiCDS->Editing()) {
        PaletiCDS->Post();
        return;
    }
    if (PaletiCDS->IsEmpty())
        return;
    SaveBtn.SetEnabled(true);
    PrnPalletList.SetEnabled(false);
    // Packing and returning stay off during the edit, because PNumEditFL stops packed rows from
    // being booked on their pallets.
    PackBtn.SetEnabled(false);
    BackBtn.SetEnabled(false);
    PNumEditFL = true;
    auto columns = DBGrid1.Columns();
    // Relies on the pallet number being the grid's first column, as FormShow lays it out.
    columns[0].ReadOnly = false;
    DBGrid1.SetColumns(columns);
    // The old number must be taken before the user can change it; afterwards it is the only link
    // to the rows packed on that pallet.
    PaletiCDSAfterEdit();
    PaletiCDS->Edit();
}

void TPacket_Frm::PaletiCDSAfterEdit() {
    OldPID = PaletiCDS->FieldByName("PID").AsInteger();
}

void TPacket_Frm::PaletiCDSAfterPost() {
    // BookPallet posts pallets as well. Only a post begun by EditPIDBtnClick is to carry a new
    // number over to the packed rows.
    if (!PNumEditFL)
        return;
    SaveBtn.SetEnabled(true);
    PrnPalletList.SetEnabled(true);
    const std::string newPid = std::to_string(PaletiCDS->FieldByName("PID").AsInteger());
    const std::string oldPid = std::to_string(OldPID);
    for (PackTB->First(); !PackTB->Eof();) {
        if (core::Trim(LineText(*PackTB, "D4")) == oldPid) {
            PackTB->Edit();
            PackTB->FieldByName("D4").SetAsString(newPid);
            PackTB->Post();
            // When PackTB is ordered by pallet, the new number moves the row, and going on from
            // its new place could pass over others.
            PackTB->First();
            continue;
        }
        PackTB->Next();
    }
    // Cleared only after the loop, since the flag is also what keeps PackTBAfterPost from booking
    // each renumbered row again.
    PNumEditFL = false;
    PackBtn.SetEnabled(true);
    BackBtn.SetEnabled(true);
    auto columns = DBGrid1.Columns();
    columns[0].ReadOnly = true;
    DBGrid1.SetColumns(columns);
}

void TPacket_Frm::MaxKolExit() {
    if (PackingTyped(MaxKol).empty()) {
        ui::ShowPlainMessage(kPackFillField);
        SetActiveControl(&MaxKol);
        return;
    }
    MaxKolOnPalet = core::TryStrToInt(PackingTyped(MaxKol)).value_or(0);
}

void TPacket_Frm::PalCountExit() {
    // An empty field fails here as well, so the number of pallets cannot be passed over.
    // BookPallet copies it to each new pallet.
    if (!core::TryStrToInt(PackingTyped(PalCount))) {
        ui::ShowPlainMessage("Невалидни данни за числово поле!");
        SetActiveControl(&PalCount);
        PalCount.SelectAll();
    }
}

void TPacket_Frm::ENDocExit() {
    const std::string number = PackingTyped(Endoc);
    if (number.empty())
        return;
    // Commas, dots and slashes are refused along with the two characters the message names. The
    // field is emptied, and an empty number is accepted on leaving.
    if (number.find_first_of("-*,./") != std::string::npos) {
        ui::ShowMessageDialog("Невалиден тип на данните!\n\rЗабранени символи \"-\" и \"*\"",
                              ui::mtWarning, kCaption, {ui::mbOK});
        Endoc.SetText("");
        return;
    }
    if (common::DocNumberExists("F_PackList", number, "", "")) {
        ui::ShowPlainMessage("Съществуващ номер фактура за продажба!");
        Endoc.SetText("");
        SetActiveControl(&Endoc);
    }
}

void TPacket_Frm::SkladGPDblClick() {
    std::string result;
    common::ShowHelpList(PackingTyped(SkladGP), "FBDATA", "Skld", "Id", "Text_Text", "", "", "",
                         756, 702, 4, "756. Картотека - Складове", "№ Склад#100@Наименование#500",
                         0, result);
    // Closing the list without a choice keeps the store already entered.
    if (!core::Trim(result).empty())
        SkladGP.SetText(result);
}

void TPacket_Frm::SkladGPExit() {
    // The store becomes part of the account the packing dialog asks the stock for, so an unknown
    // code is held back here.
    if (!common::CheckCatalogueCode(1000, &SkladGP, nullptr, nullptr, false, false)) {
        ui::ShowPlainMessage(kPackFillField);
        SetActiveControl(&SkladGP);
        SkladGP.SelectAll();
    }
}

void TPacket_Frm::Search1Click(int tag) {
    data::MemTable& source = tag == 10 ? *ZTB : *PackTB;
    if (source.IsEmpty())
        return;
    std::string extra, result;
    const bool reels = tag == 20 && DunovartaFL;
    // The fields returned by the list must come in the same order as the key fields given to
    // Locate below. Packed reels are found by product and batch, because a product alone may have
    // many rows.
    const std::string returns = tag == 10 ? "Skld,Mat_Usl"
                                : reels   ? "Mat_Usl,NoPart"
                                          : "SKLD,Mat_Usl";
    common::ShowHelpListEx(
        "", "LocalCDS", "", "Mat_Usl", tag == 10 ? "Text,Skld,Kol1" : "NoPart,Text,Skld,Kol1", "",
        returns, extra, 0, 0, 0, "Търсене във въведените данни", 575, 350, -1, -1, true,
        tag == 10 ? "Означение@Наименование@Склад@Количество@"
                  : "Означение#150@Партида#80@Наименование#200@Склад@Количество@",
        "", "", "", false, "", "", &source, result);
    const std::vector<std::string> v = core::Split(extra, ',');
    if (v.size() < 2)
        return;
    const std::string fields = reels ? "Mat_Usl;NoPart" : "SKLD;Mat_Usl";
    if (!source.Locate(fields, {data::Value(v[0]), data::Value(v[1])}))
        return;
    if (tag == 10) {
        // With the list box unticked, the line found replaces the selection and is packed at once.
        // Ticked, it is added to the selection, and the user starts the packing when all lines are
        // gathered.
        if (!LstBox.Checked())
            ZGrd.ClearSelection();
        ZGrd.UserSelectRow(ZTB->RecNo(), ui::ssCtrl);
        if (!LstBox.Checked())
            PackBtnClick();
    } else {
        // Locate has already moved PackTB to the row found, so giving the grid the focus is enough
        // to show it.
        SetActiveControl(&PackGrd);
    }
}

void TPacket_Frm::BitBtn3Click() {
    // Goes through the normal close, so the question about packed rows set in BindEvents is still
    // asked.
    Close();
}

} // namespace warehouse
