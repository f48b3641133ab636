// The partner mapping of warehouses and goods groups.
#include "custom/misc/TGorvuKart_Frm.h"

#include "catalogs/KartFieldLayout.h"
#include "catalogs/KartFields.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "custom/posting/PartnerMapping.h"
#include "features/FeatureForms.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace custom {

namespace {

// One query serves the whole window: FormCreate and ReadMapping fill :c with the customer's code
// and :g with the group's. CS_ID, GR_ID and SKL together are named as the key wherever this text
// is given to CDSKart.
constexpr const char* kRowsSql =
    "SELECT CS_ID, GR_ID, SKL, ST_GR, ALLGR FROM DBKart.GorvuGrp WHERE CS_ID = :c AND GR_ID = :g "
    "ORDER BY SKL";
// Counted from zero in the select list of kRowsSql: CS_ID is 0, GR_ID is 1, SKL is 2. Reordering
// that list means changing this index too.
constexpr int kSklField = 2; // SKL in the rows read
constexpr int kMostGroupsText = 100;

// The result is never null. When the query fails the caller gets a table that was not filled, so
// the users of Ctb and Cutb test Active() before they move the cursor.
std::unique_ptr<data::MemTable> ReadTable(const char* sql) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, {}, 1, rows) || !rows)
        rows = std::make_unique<data::MemTable>();
    if (rows->Active())
        rows->First();
    return rows;
}

// A closed or empty table gives an empty text, and the methods below take an empty code as "no
// customer" or "no group".
std::string FieldText(data::MemTable& t, const char* field) {
    if (!t.Active() || t.IsEmpty())
        return {};
    return core::Trim(t.FieldByName(field).AsString());
}

std::string WarehouseName(const std::string& code) {
    std::string name;
    if (!common::KartNoToName("DBKart", "Skld", "Text_Text", core::Trim(code), name, true))
        return {};
    return name;
}

// The query must select Id and take the one parameter :c. A failed call gives false just as a
// missing row does, so the code is refused in both cases.
bool Known(const char* sql, const std::string& code) {
    std::string res;
    return common::ServerSqlFields(sql, {{"c", data::Value(code)}}, "Id", res) && !res.empty();
}

void Refuse(const std::string& text, ui::Edit& field) {
    ui::ShowMessageDialog(text, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
    if (field.CanFocus())
        field.SetFocus();
}

// Moves to the nearest key at or after code, else to the last row.
void NearestRow(data::MemTable& t, const std::string& code) {
    // The codes are compared as text and the first match ends the walk, so the rows have to be in
    // ascending order of the first column. With rows 100, 105 and 200, "103" stops on 105 and
    // "300" ends on 200.
    if (!t.Active() || t.IsEmpty())
        return;
    for (t.First(); !t.Eof(); t.Next())
        if (core::Trim(t.Fields(0).AsString()) >= code)
            return;
    t.Last();
}

// F10 opens a field's pick list, as a double click does.
bool PickKey(int& key) {
    if (key != ui::VK_F10)
        return false;
    // Zero marks the key as used up, so that F10 does nothing more after the list was opened.
    key = 0;
    return true;
}

} // namespace

TGorvuKart_Frm::TGorvuKart_Frm(ui::Component* owner) : TFmKart(owner, "GorvuKart_Frm") {
    SetCaption("Складове и групи стоки по клиенти");
    tbKart.TableName = "GorvuGrp";
    InheritedFields = false;
    CDSKart.SetNewRowsMustBeNew(true);
    CDSKart.AddCalculatedField("SKL_NAME", data::FieldType::String, 80);
    // The name is worked out for each row and is not part of the query. A new row has its SKL
    // cleared, and the null test gives it an empty name without a lookup.
    CDSKart.Calculate = [](const data::DataSet::Row& row, const std::string&) {
        return data::Value(row.size() > kSklField && !row[kSklField].IsNull()
                               ? WarehouseName(row[kSklField].AsString())
                               : std::string());
    };
    // The card's own code is the customer's: shown on the customer's row.
    Label1.SetVisible(false);
    Num.SetVisible(false);
    btnPrior.SetVisible(false);
    btnNext.SetVisible(false);
    btnDel.SetVisible(false);

    catalogs::PlaceKartField(lbCust, "Клиент", CustNum, 0, 80);
    CustPrior.SetCaption("<");
    CustNext.SetCaption(">");
    catalogs::PlaceAfterField(CustNum, CustPrior, 28);
    catalogs::PlaceAfterField(CustPrior, CustNext, 28);
    catalogs::PlaceAfterField(CustNext, CustName, 300);
    catalogs::PlaceKartField(lbGrp, "Група клиенти", GrpNum, 1, 80);
    GrpPrior.SetCaption("<<");
    GrpNext.SetCaption(">>");
    catalogs::PlaceAfterField(GrpNum, GrpPrior, 28);
    catalogs::PlaceAfterField(GrpPrior, GrpNext, 28);
    catalogs::PlaceAfterField(GrpNext, GrpName, 300);
    for (ui::Control* c : {static_cast<ui::Control*>(&CustNum), static_cast<ui::Control*>(&GrpNum)})
        c->SetTag(0);

    ui::RowLayout grid(*this, catalogs::KartRowTop(2));
    // Five rows of the card hold the grid's heading and six of its rows.
    grid.PlaceFree({{&DBCtrlGrid1, 80}}, 0, 0, 5);
    // The grid is for viewing only: a row is changed through SKLed, GrEd and AllCh below it, so
    // that the checks of btnOKClick are passed.
    DBCtrlGrid1.SetReadOnly(true);
    // The card's rows go on below the grid.
    const int below = 2 + (DBCtrlGrid1.Height() + 29) / 30;
    // The grid's height is rounded up to whole rows of 30: a height of 150 gives 5 and puts this
    // field on row 7, while 151 gives 6 and row 8.
    catalogs::PlaceKartField(*this, lbSKL, "Склад №", SKLed, "SKL", below);
    catalogs::PlaceAfterField(SKLed, SklName, 300);
    catalogs::PlaceKartField(*this, lbGr, "Групи М/С", GrEd, "ST_GR", below + 1);
    catalogs::PlaceKartCheck(*this, AllCh, "Всички групи", "ALLGR", below + 2);
    ForAllBtn.SetCaption("За всички");
    catalogs::PlaceAfterField(AllCh, ForAllBtn, 100);
    catalogs::FitKartRows(*this, below + 3);

    CustPrior.OnClick = [this](ui::Component&) { CustPriorClick(); };
    CustNext.OnClick = [this](ui::Component&) { CustNextClick(); };
    GrpPrior.OnClick = [this](ui::Component&) { GrpPriorClick(); };
    GrpNext.OnClick = [this](ui::Component&) { GrpNextClick(); };
    SKLed.OnDblClick = [this](ui::Component&) { SKLedDblClick(); };
    SKLed.OnExit = [this](ui::Component&) { SKLedExit(); };
    GrEd.OnDblClick = [this](ui::Component&) { GrEdDblClick(); };
    GrEd.OnExit = [this](ui::Component&) { GrEdExit(); };
    SKLed.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (PickKey(key))
            SKLedDblClick();
    };
    GrEd.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (PickKey(key))
            GrEdDblClick();
    };
    ForAllBtn.OnClick = [this](ui::Component&) { ForAllBtnClick(); };
}

// Ctb is null until FormCreate has read it, and the code is then empty.
std::string TGorvuKart_Frm::CustomerCode() const {
    return Ctb ? FieldText(*Ctb, "Id") : std::string();
}

std::string TGorvuKart_Frm::GroupCode() const {
    return Cutb ? FieldText(*Cutb, "Id") : std::string();
}

void TGorvuKart_Frm::FormCreate() {
    // The two tables come before the rows query because its parameters are the codes of their
    // current rows. The parameters are plain values taken at this moment, so moving Ctb or Cutb
    // later does not change them; ReadMapping has to set the query again.
    ExFl = true;
    Ctb = ReadTable("SELECT Id, Text_Text, Grupa FROM DBKart.Klienty ORDER BY Id");
    Cutb = ReadTable("SELECT Id, Text_Text FROM DBKart.Cust_grup ORDER BY Id");
    ExFl = false;
    CDSKart.SetRowsQuery(kRowsSql,
                         {{"c", data::Value(CustomerCode())}, {"g", data::Value(GroupCode())}},
                         {"CS_ID", "GR_ID", "SKL"});
    TFmKart::FormCreate();
    DBCtrlGrid1.SetColumns({{"SKL", "Склад №", 70},
                            {"SKL_NAME", "Наименование", 220},
                            {"ST_GR", "Групи М/С", 200},
                            {"ALLGR", "Всички", 50}});
    DBCtrlGrid1.SetDataSet(&CDSKart);
    ShowCustomerAndGroup();
}

void TGorvuKart_Frm::ShowCustomerAndGroup() {
    CustNum.SetCaption(CustomerCode());
    CustName.SetCaption(Ctb ? FieldText(*Ctb, "Text_Text") : std::string());
    GrpNum.SetCaption(GroupCode());
    GrpName.SetCaption(Cutb ? FieldText(*Cutb, "Text_Text") : std::string());
}

void TGorvuKart_Frm::ReadMapping(const std::string& warehouse) {
    // The grid is taken off the dataset while it is closed and opened again, and is put back even
    // when the opening failed. The order inside matters: the new query before Open, Locate on the
    // open rows, and LoadFields last, since it shows the row the cursor was left on.
    DBCtrlGrid1.SetDataSet(nullptr);
    CDSKart.Close();
    CDSKart.SetRowsQuery(kRowsSql,
                         {{"c", data::Value(CustomerCode())}, {"g", data::Value(GroupCode())}},
                         {"CS_ID", "GR_ID", "SKL"});
    try {
        CDSKart.Open();
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
    }
    // After a save this returns to the row just written. An empty warehouse leaves the cursor
    // where the opening put it.
    if (CDSKart.Active() && !warehouse.empty())
        CDSKart.Locate("SKL", {data::Value(warehouse)});
    DBCtrlGrid1.SetDataSet(&CDSKart);
    LoadFields();
}

void TGorvuKart_Frm::CustomerScroll() {
    // The labels follow the cursors in every case; the rows are read again only when no edit is
    // open, because reopening CDSKart would lose the row being typed.
    ShowCustomerAndGroup();
    if (Editing() || ExFl)
        return;
    ReadMapping({});
}

void TGorvuKart_Frm::CustPriorClick() {
    if (Ctb && Ctb->Active())
        Ctb->Prior();
    // The customer can be changed during an edit. Only the labels move then, and btnOKClick stores
    // the row under the customer shown at that time.
    CustomerScroll();
}

void TGorvuKart_Frm::CustNextClick() {
    if (Ctb && Ctb->Active())
        Ctb->Next();
    CustomerScroll();
}

void TGorvuKart_Frm::GrpPriorClick() {
    // Unlike the customer, the group stays fixed while a row is edited.
    if (Editing() || !Cutb || !Cutb->Active())
        return;
    Cutb->Prior();
    CustomerScroll();
}

void TGorvuKart_Frm::GrpNextClick() {
    if (Editing() || !Cutb || !Cutb->Active())
        return;
    Cutb->Next();
    CustomerScroll();
}

void TGorvuKart_Frm::FieldsLoaded() {
    SklName.SetCaption(WarehouseName(SKLed.Text()));
}

void TGorvuKart_Frm::SetBrowsing() {
    TFmKart::SetBrowsing();
    for (ui::Edit* e : {&SKLed, &GrEd})
        e->SetColor(ui::clBtnFace);
}

void TGorvuKart_Frm::btnNewClick() {
    // Both codes are part of the row's key, so a row cannot be started without them.
    if (CustomerCode().empty() || GroupCode().empty()) {
        ui::ShowPlainMessage("Изберете клиент и група клиенти!");
        return;
    }
    TFmKart::btnNewClick();
    // KartState is 1 for a new row and 2 for an edited one. Any other value here means that the
    // inherited method did not start a row, and there is nothing to fill.
    if (KartState != 1)
        return;
    data::DataSet& ds = Rows();
    ds.FieldByName("CS_ID").SetAsString(CustomerCode());
    ds.FieldByName("GR_ID").SetAsString(GroupCode());
    // The warehouse and its groups start empty whatever the new row held before; LoadFields then
    // brings the cleared values into the edit fields.
    ds.FieldByName("SKL").Clear();
    ds.FieldByName("ST_GR").Clear();
    LoadFields();
    for (ui::Edit* e : {&SKLed, &GrEd})
        e->SetColor(ui::clWindow);
    if (SKLed.CanFocus())
        SKLed.SetFocus();
}

void TGorvuKart_Frm::btnEditClick() {
    TFmKart::btnEditClick();
    if (KartState != 2)
        return;
    // The warehouse is the row's key: an edit changes its groups only.
    SKLed.SetReadOnly(true);
    GrEd.SetColor(ui::clWindow);
}

bool TGorvuKart_Frm::CheckWarehouse() {
    // An empty code is refused without asking the server. The old name is cleared before the
    // message, so that it does not stand beside a code that was refused.
    const std::string code = core::Trim(SKLed.Text());
    if (code.empty() || !Known("SELECT Id FROM DBKart.Skld WHERE Id = :c", code)) {
        SklName.SetCaption("");
        Refuse("Няма такъв склад в картотеката!", SKLed);
        return false;
    }
    SklName.SetCaption(WarehouseName(code));
    return true;
}

bool TGorvuKart_Frm::CheckGroups() {
    // The first unknown code ends the check and is named in the message. A text that yields no
    // codes passes.
    for (const auto& code : GoodsGroupCodes(GrEd.Text()))
        if (!Known("SELECT Id FROM DBKart.MatGr WHERE Id = :c", code)) {
            Refuse("Няма такава група: " + code, GrEd);
            return false;
        }
    return true;
}

void TGorvuKart_Frm::btnOKClick() {
    if (!Editing() || !HasRows())
        return;
    // Everything is checked before the row is touched. The warehouse goes first, and when it is
    // refused the groups are not checked, so one message is shown at a time.
    if (!CheckWarehouse() || !CheckGroups())
        return;
    const std::string warehouse = core::Trim(SKLed.Text());
    // Only a new row can meet an existing key: in an edit the warehouse is locked by btnEditClick.
    if (KartState == 1) {
        std::string res;
        if (common::ServerSqlFields("SELECT SKL FROM DBKart.GorvuGrp WHERE CS_ID = :c AND "
                                    "GR_ID = :g AND SKL = :s",
                                    {{"c", data::Value(CustomerCode())},
                                     {"g", data::Value(GroupCode())},
                                     {"s", data::Value(warehouse)}},
                                    "SKL", res) &&
            !res.empty()) {
            Refuse("Складът вече е зададен за този клиент!", SKLed);
            return;
        }
    }
    // The row belongs to the customer and the group shown when it is saved.
    data::DataSet& ds = Rows();
    ds.FieldByName("CS_ID").SetAsString(CustomerCode());
    ds.FieldByName("GR_ID").SetAsString(GroupCode());
    // The hidden Num carries the customer's code as the card's own code, so it is set before the
    // inherited save runs.
    Num.SetText(CustomerCode());
    // The end of the edit is the sign that the row was stored. If the window is still editing, the
    // rows are not read again and the typed values stay.
    TFmKart::btnOKClick();
    if (!Editing())
        ReadMapping(warehouse);
}

void TGorvuKart_Frm::btnEscClick() {
    TFmKart::btnEscClick();
    for (ui::Edit* e : {&SKLed, &GrEd})
        e->SetColor(ui::clBtnFace);
}

void TGorvuKart_Frm::SKLedDblClick() {
    std::string chosen;
    common::ShowHelpList(SKLed.Text(), "DBKart", "Skld", "Id", "Text_Text", "", "", "", 0, 0, 0,
                         "756. Картотека - Складове", "", 0, chosen);
    // The list can also be opened while browsing, just to look; a choice is taken only when the
    // field may be changed.
    if (chosen.empty() || !Editing() || SKLed.ReadOnly())
        return;
    SKLed.SetText(chosen);
    // Setting the text from code does not count as leaving the field, so the check and the name
    // are asked for here.
    SKLedExit();
}

void TGorvuKart_Frm::SKLedExit() {
    if (!Editing() || SKLed.ReadOnly())
        return;
    // An empty field may be left without a message, for example on the way to another button;
    // btnOKClick still refuses it.
    if (core::Trim(SKLed.Text()).empty()) {
        SklName.SetCaption("");
        return;
    }
    CheckWarehouse();
}

void TGorvuKart_Frm::GrEdDblClick() {
    std::string chosen;
    common::ShowHelpList("", "DBKart", "MatGr", "Id", "Text_Text", "", "", "", 0, 0, 0,
                         "756. Картотека - Складове", "", 0, chosen);
    if (chosen.empty() || !Editing() || GrEd.ReadOnly())
        return;
    // The choice is added to the list: "7" and a chosen 9 give "7,9". An empty field gives ",9",
    // and GrEdExit drops that comma.
    GrEd.SetText(GrEd.Text() + "," + chosen);
}

void TGorvuKart_Frm::GrEdExit() {
    if (!Editing() || GrEd.ReadOnly())
        return;
    std::string list = GrEd.Text();
    if (core::Copy(list, 1, 1) == ",")
        list = core::Copy(list, 2, kMostGroupsText);
    GrEd.SetText(list);
    // Named groups and "all groups" exclude each other, so a list that is not empty clears the
    // check box.
    if (!core::Trim(list).empty())
        AllCh.SetChecked(false);
    CheckGroups();
}

void TGorvuKart_Frm::ForAllBtnClick() {
    ExFl = true;
    // The server gets only the two codes and copies what is stored, so an open edit is saved
    // first. If that save was refused the window is still editing and nothing is copied.
    if (Editing())
        btnOKClick();
    if (Editing() || CustomerCode().empty() || GroupCode().empty()) {
        ExFl = false;
        return;
    }
    try {
        common::ConnectedServer().CopyMappingToGroup(CustomerCode(), GroupCode());
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
    }
    // The flag has to be cleared on each way out, the early return included, or CustomerScroll
    // would stop reading rows.
    ExFl = false;
    ReadMapping({});
}

void TGorvuKart_Frm::edFindChange() {
    // Clearing the search text leaves the current customer in place, and during an edit typing
    // here moves nothing.
    if (Editing() || !Ctb || core::Trim(edFind.Text()).empty())
        return;
    NearestRow(*Ctb, core::Trim(edFind.Text()));
    CustomerScroll();
}

void TGorvuKart_Frm::edFindDblClick() {
    if (!Ctb)
        return;
    std::string chosen;
    common::ShowHelpList(CustomerCode(), "DBKart", "Klienty", "Id", "Text_Text", "", "", "", 0, 0,
                         0, Caption(), "№@Наименование", 380, chosen);
    if (chosen.empty())
        return;
    NearestRow(*Ctb, chosen);
    CustomerScroll();
}

void RegisterGorvuKartWindow() {
    features::RegisterFeatureWindow<TGorvuKart_Frm>("TGorvuKart_Frm");
}

} // namespace custom
