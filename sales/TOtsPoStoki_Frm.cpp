// The clients' discounts by goods groups.
#include "sales/TOtsPoStoki_Frm.h"

#include <filesystem>

#include "catalogs/FormReadOnly.h"
#include "catalogs/KartImport.h"
#include "catalogs/TfmKartImport.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/ReportSteps.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "reporting/NumberAsks.h"
#include "sales/GroupDiscounts.h"
#include "sales/TOtsPoGrupi_Frm.h"
#include "server/TServerMethods1Client.h"

namespace sales {

namespace {

// Edits the discount percentages that a client has for a goods group and for its subgroups. Three
// catalogue cursors (clients, groups, subgroups) choose the key: a scroll of one ends in Refilter,
// which copies the current codes into the filter members of the two discount tables, and ShowRows
// then fills the edits. Fl marks a pending edit; while it is set the navigation handlers refuse to
// move, and saving, cancelling or closing clears it. scrolling_ silences the scroll handlers while
// code moves the cursors itself. The report and import buttons work from the same window and
// refuse to start during an edit.
const char* const kPending = "Направете запис или отказ!";
const char* const kPostError = "Грешка при запис! (POST ERROR) ";
const char* const kTable = "OtsPoStoki_kart";
const char* const kSubTable = "OtsPoStokiSub_kart";

// The rows of a catalogue statement loaded into ds, indexed; false (ds left closed) when the
// server refused it.
bool LoadCatalog(const std::string& sql, const std::string& index, data::MemTable& ds) {
    std::unique_ptr<data::MemTable> rows;
    // A call that succeeds but hands back no table counts as a refusal too.
    if (!common::ServerSqlTable(sql, {}, 1, rows) || !rows)
        return false;
    ds.CopyDataSet(*rows, true);
    // Later searches depend on this index: FindNearest and SetRange take their values in the order
    // of its fields.
    ds.SetIndexFieldNames(index);
    ds.First();
    return true;
}

// Moves to the row with the given code or, failing that, the next higher one; past the end it
// settles on the last row. With codes 10, 20 and 30, "15" lands on 20 and "40" on 30. A closed or
// empty table is left alone.
void Nearest(data::MemTable& ds, const std::string& text) {
    if (!ds.Active() || ds.IsEmpty())
        return;
    ds.FindNearest({data::Value(text)});
    if (ds.Eof())
        ds.Last();
}

std::string Lower(std::string s) {
    return core::LowerCase(std::move(s));
}

} // namespace

// Lays out the controls and wires the events; no table is opened until FormCreate. The scroll
// handlers are in place before the catalogues load, which is why FormCreate has to silence them.
TOtsPoStoki_Frm::TOtsPoStoki_Frm(ui::Component* owner) : ui::Form(owner, "OtsPoStoki_Frm") {
    SetCaption("Отстъпки по клиенти и групи стоки");
    SetBounds(0, 0, 600, 430);
    SetKeyPreview(true);
    CDS_Kart.Name = "CDS_Kart";
    CDS_SubKart.Name = "CDS_SubKart";
    CuCDS.Name = "CuCDS";
    GRCDS.Name = "GRCDS";
    SubGRCDS.Name = "SubGRCDS";

    auto readOnlyEdit = [](ui::Edit& e, int left, int top, int width) {
        e.SetBounds(left, top, width, 22);
        e.SetReadOnly(true);
        e.SetColor(ui::clBtnFace);
    };
    GroupBox1.SetCaption(" Контрагент № ");
    GroupBox1.SetBounds(8, 4, 584, 96);
    Label1.SetCaption("Номер");
    Label1.SetBounds(12, 24, 60, 16);
    readOnlyEdit(Num, 80, 20, 120);
    Label2.SetCaption("Име");
    Label2.SetBounds(12, 52, 60, 16);
    readOnlyEdit(DBEdit1, 80, 48, 490);
    plFind.SetBounds(210, 16, 364, 30);
    SpeedButton1.SetCaption("<<");
    SpeedButton1.SetBounds(4, 3, 30, 24);
    SpeedButton2.SetCaption(">>");
    SpeedButton2.SetBounds(36, 3, 30, 24);
    Label3.SetCaption("Иди на...");
    Label3.SetBounds(76, 8, 70, 16);
    edFind.SetBounds(150, 4, 200, 22);

    GroupBox2.SetCaption(" Група стоки ");
    GroupBox2.SetBounds(8, 104, 584, 120);
    Label4.SetCaption("Шифър");
    Label4.SetBounds(12, 24, 60, 16);
    readOnlyEdit(MNum, 80, 20, 120);
    Label5.SetCaption("Име");
    Label5.SetBounds(12, 52, 60, 16);
    readOnlyEdit(DBEdit3, 80, 48, 490);
    Panel2.SetBounds(210, 16, 364, 30);
    SpeedButton3.SetCaption("<<");
    SpeedButton3.SetBounds(4, 3, 30, 24);
    SpeedButton4.SetCaption(">>");
    SpeedButton4.SetBounds(36, 3, 30, 24);
    Label6.SetCaption("Иди на...");
    Label6.SetBounds(76, 8, 70, 16);
    Edit1.SetBounds(150, 4, 200, 22);
    Label7.SetCaption("Отстъпка");
    Label7.SetBounds(12, 84, 60, 16);
    Prc.SetBounds(80, 80, 100, 22);
    // Prc and SubPrc carry the same tag, and no other control is given one here. Locking for
    // browsing and unlocking for an edit both go through SetFormReadOnlyByTag, so keep the two
    // tags alike.
    Prc.SetTag(100);
    Label8.SetCaption("%");
    Label8.SetBounds(186, 84, 20, 16);

    GroupBox3.SetCaption(" Подгрупа стоки ");
    GroupBox3.SetBounds(8, 228, 584, 120);
    Label9.SetCaption("Шифър");
    Label9.SetBounds(12, 24, 60, 16);
    readOnlyEdit(SNUM, 80, 20, 120);
    Label10.SetCaption("Име");
    Label10.SetBounds(12, 52, 60, 16);
    readOnlyEdit(DBEdit4, 80, 48, 490);
    Panel3.SetBounds(210, 16, 364, 30);
    SpeedButton5.SetCaption("<<");
    SpeedButton5.SetBounds(4, 3, 30, 24);
    SpeedButton6.SetCaption(">>");
    SpeedButton6.SetBounds(36, 3, 30, 24);
    Label11.SetCaption("Иди на...");
    Label11.SetBounds(76, 8, 70, 16);
    Edit2.SetBounds(150, 4, 200, 22);
    Label12.SetCaption("Отстъпка");
    Label12.SetBounds(12, 84, 60, 16);
    SubPrc.SetBounds(80, 80, 100, 22);
    SubPrc.SetTag(100);
    Label13.SetCaption("%");
    Label13.SetBounds(186, 84, 20, 16);

    Panel1.SetBounds(0, 356, 600, 44);
    const struct {
        ui::Button& B;
        const char* Text;
    } buttons[] = {{btnNew, "Нов"},   {btnEdit, "Корекция"}, {btnDel, "Изтриване"},
                   {btnOK, "Запис"},  {btnEsc, "Отказ"},     {btnRep, "Справка"},
                   {BitBtn2, "Изход"}};
    int left = 4;
    // The array order is the order on the panel. Each button takes 72 plus a gap of 4, so after
    // seven of them left is 4 + 7 * 76 = 536; the import button then spans 540 to 600, the panel's
    // right edge.
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Text);
        b.B.SetBounds(left, 10, 72, 25);
        left += 76;
    }
    btnEsc.SetCancel(true);
    ImportBTN.SetHint("Импорт");
    ImportBTN.SetCaption("Импорт");
    ImportBTN.SetBounds(left + 4, 10, 60, 25);
    // Hidden until FormShow has read the setting that allows the import.
    ImportBTN.SetVisible(false);

    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    // Esc cancels a pending edit ("Отказ"); with none it leaves the window.
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) {
        // With an edit pending the key passes through untouched, so that btnEsc, the form's cancel
        // button, gets it. Esc together with Shift, Ctrl or Alt is ignored here.
        if (key == ui::VK_ESCAPE && shift == ui::ssNone && !Fl) {
            key = 0;
            Close();
        }
    };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    edFind.OnChange = [this](ui::Component&) { edFindChange(); };
    edFind.OnDblClick = [this](ui::Component&) { edFindDblClick(); };
    edFind.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edFindKeyUp(key); };
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    Edit1.OnChange = [this](ui::Component&) { Edit1Change(); };
    Edit1.OnDblClick = [this](ui::Component&) { Edit1DblClick(); };
    Edit1.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { Edit1KeyUp(key); };
    SpeedButton5.OnClick = [this](ui::Component&) { SpeedButton5Click(); };
    SpeedButton6.OnClick = [this](ui::Component&) { SpeedButton6Click(); };
    Edit2.OnChange = [this](ui::Component&) { Edit2Change(); };
    btnNew.OnClick = [this](ui::Component&) { btnNewClick(); };
    btnEdit.OnClick = [this](ui::Component&) { btnEditClick(); };
    btnDel.OnClick = [this](ui::Component&) { btnDelClick(); };
    btnOK.OnClick = [this](ui::Component&) { btnOKClick(); };
    btnEsc.OnClick = [this](ui::Component&) { btnEscClick(); };
    btnRep.OnClick = [this](ui::Component&) { btnRepClick(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    ImportBTN.OnClick = [this](ui::Component&) { ImportBTNClick(); };
    CuCDS.AfterScroll = [this](data::DataSet&) { Ob6AfterScroll(); };
    GRCDS.AfterScroll = [this](data::DataSet&) { GRTbAfterScroll(); };
    SubGRCDS.AfterScroll = [this](data::DataSet&) { SubTbAfterScroll(); };
    // The discount tables show the rows of the chosen client, group and subgroup; the codes are
    // compared as values, whatever characters they hold.
    CDS_Kart.OnFilterRecord = [this](data::DataSet& ds) {
        return ds.FieldByName("CustID").AsString() == cust_ &&
               ds.FieldByName("MatGr").AsString() == gr_;
    };
    // wholeGroup_ drops the subgroup test, which lets the deletion of a group reach the rows of
    // all its subgroups. The filters read the members at the time they run, so Refilter assigns
    // the codes before it reapplies them.
    CDS_SubKart.OnFilterRecord = [this](data::DataSet& ds) {
        return ds.FieldByName("Cust").AsString() == cust_ &&
               ds.FieldByName("Gr").AsString() == gr_ &&
               (wholeGroup_ || ds.FieldByName("SubGr").AsString() == subGr_);
    };
}

// The handlers capture this. Clearing them keeps a scroll raised during destruction from reaching
// tables and edits that are already gone.
TOtsPoStoki_Frm::~TOtsPoStoki_Frm() {
    CuCDS.AfterScroll = nullptr;
    GRCDS.AfterScroll = nullptr;
    SubGRCDS.AfterScroll = nullptr;
}

// Either table can stay closed after a server error in FormCreate, and the subgroup table also
// when the server does not provide it. New, edit and delete need both; the import needs just
// CDS_Kart.
bool TOtsPoStoki_Frm::Ready() const {
    return CDS_Kart.Active() && CDS_SubKart.Active();
}

// True for a row being inserted as well as for one being corrected; PostGroupRow tells the two
// apart by State().
bool TOtsPoStoki_Frm::Editing(const data::DataSet& ds) const {
    return ds.Editing();
}

// Gives an empty string for a closed or empty table and for an unknown field, so callers can use
// the result directly as edit text or filter code. An empty Num or MNum is how btnNewClick learns
// that there is no client or group.
std::string TOtsPoStoki_Frm::Current(data::MemTable& ds, const std::string& field) {
    if (!ds.Active() || ds.IsEmpty())
        return {};
    const data::Field* f = ds.FindField(field);
    return f == nullptr ? std::string() : f->AsString();
}

void TOtsPoStoki_Frm::FormCreate() {
    try {
        auto& server = common::ConnectedServer();
        std::string idx;
        server.SetKartName("FBDATA", kTable, idx, "");
        CDS_Kart.SetTable("FBDATA", kTable);
        CDS_Kart.Open();
        CDS_Kart.SetIndexFieldNames("CustID;MatGr");
        // SubDSP is filled here and identifies what FormClose has to release on the server.
        if (server.GetTableOverDSP("FBDATA", kSubTable, SubDSP)) {
            CDS_SubKart.SetTable("FBDATA", kSubTable);
            CDS_SubKart.Open();
            CDS_SubKart.SetIndexFieldNames("Cust;Gr;SubGr");
        }
    } catch (const core::Error& e) {
        // The window still opens after a server error; the buttons that need the tables then do
        // nothing because their checks find them closed.
        ui::ShowPlainMessage(e.what());
    }
    // Loading moves each cursor while the other catalogues may still be closed, so the scroll
    // handlers stay silent until all three have been tried.
    scrolling_ = true;
    try {
        LoadCatalog("SELECT * FROM DBKart.Klienty ORDER BY Id", "Id", CuCDS);
        LoadCatalog("SELECT * FROM DBKart.MatGr ORDER BY Id", "Id", GRCDS);
        LoadCatalog("SELECT * FROM DBKart.MatGrCh ORDER BY Id, Id1", "Id;Id1", SubGRCDS);
    } catch (const core::Error&) {
        // The statement's dataset stays closed.
    }
    // Starts on a client that has a discount, taken from the current row of CDS_Kart. This has to
    // come before the filter is switched on: cust_ and gr_ are not set yet, so a filtered table
    // could not supply that row.
    if (CDS_Kart.Active() && !CDS_Kart.IsEmpty() && CuCDS.Active())
        CuCDS.Locate("Id", {CDS_Kart.FieldByName("CustID").AsValue()});
    scrolling_ = false;
    CDS_Kart.SetFiltered(true);
    CDS_SubKart.SetFiltered(true);
}

void TOtsPoStoki_Frm::FormShow() {
    ImportBTN.SetVisible(common::ReadRegSetting("ImportKart") == "1");
    // The client of the last saved discount, written by btnOKClick. If the exact code is no longer
    // in the catalogue, the nearest one is shown.
    const std::string& last = common::CurrentSession().LastCardKey;
    if (!last.empty() && CuCDS.Active() && !CuCDS.Locate("Id", {data::Value(last)})) {
        scrolling_ = true;
        Nearest(CuCDS, last);
        scrolling_ = false;
    }
    // Fl has to be cleared before the refresh, because SubTbAfterScroll does nothing while it is
    // set. The refresh is called directly so that the edits fill even when no cursor has moved.
    SetBrowsing();
    GRTbAfterScroll();
}

// Pending edits are dropped, not saved. The subgroup table is closed before its server side is
// released, and a server error there is swallowed so that it cannot keep the window open.
void TOtsPoStoki_Frm::FormClose(ui::CloseAction& action) {
    if (Editing(CDS_Kart))
        CDS_Kart.Cancel();
    if (Editing(CDS_SubKart))
        CDS_SubKart.Cancel();
    Fl = false;
    CDS_Kart.Close();
    CDS_SubKart.Close();
    if (!SubDSP.empty()) {
        try {
            common::ConnectedServer().FreeDSP(SubDSP);
        } catch (const core::Error&) {
        }
        // Cleared even after a failed release, so a second close does not try again.
        SubDSP.clear();
    }
    // A modal window is left to the code that opened it; any other frees itself.
    if (!Modal())
        action = ui::CloseAction::Free;
}

void TOtsPoStoki_Frm::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

// Returns to browsing. During an edit only the client panel is disabled; the group and subgroup
// controls stay enabled as far as this class goes and are stopped by the Fl tests in their
// handlers.
void TOtsPoStoki_Frm::SetBrowsing() {
    Fl = false;
    catalogs::SetFormReadOnlyByTag(*this, true);
    plFind.SetEnabled(true);
}

// Takes the codes from the catalogue cursors, not from the discount rows, so it works just as well
// when the combination has no row yet. The SetFilter calls make the tables run their
// OnFilterRecord again with the new codes.
void TOtsPoStoki_Frm::Refilter(bool wholeGroup) {
    cust_ = Current(CuCDS, "Id");
    gr_ = Current(GRCDS, "Id");
    subGr_ = Current(SubGRCDS, "Id1");
    wholeGroup_ = wholeGroup;
    // Refiltering leaves a dataset's pending edit alone: navigation is refused while one is.
    if (CDS_Kart.Active() && !Editing(CDS_Kart))
        CDS_Kart.SetFilter("");
    if (CDS_SubKart.Active() && !Editing(CDS_SubKart))
        CDS_SubKart.SetFilter("");
}

// The edits are plain copies, not bound to the tables, so this overwrites whatever was typed, and
// btnOKClick has to write the percentages back itself.
void TOtsPoStoki_Frm::ShowRows() {
    Num.SetText(Current(CuCDS, "Id"));
    DBEdit1.SetText(Current(CuCDS, "Text_Text"));
    MNum.SetText(Current(GRCDS, "Id"));
    DBEdit3.SetText(Current(GRCDS, "Text_Text"));
    SNUM.SetText(Current(SubGRCDS, "Id1"));
    DBEdit4.SetText(Current(SubGRCDS, "Text_Text"));
    // A row still being inserted counts as present even if the table reports itself empty. The
    // edit button follows the same flags: one existing row, group or subgroup, is enough.
    const bool group = CDS_Kart.Active() && (!CDS_Kart.IsEmpty() || Editing(CDS_Kart));
    const bool sub = CDS_SubKart.Active() && (!CDS_SubKart.IsEmpty() || Editing(CDS_SubKart));
    Prc.SetText(group ? CDS_Kart.FieldByName("Prc").AsString() : std::string());
    SubPrc.SetText(sub ? CDS_SubKart.FieldByName("Prc").AsString() : std::string());
    btnEdit.SetEnabled(group || sub);
}

// A new client keeps the current group, but the group step sends the subgroup cursor back to the
// first subgroup.
void TOtsPoStoki_Frm::Ob6AfterScroll() {
    GRTbAfterScroll();
}

// Narrows the subgroup catalogue to the current group, then refreshes. SetRange and First scroll
// that catalogue themselves; without the flag each would trigger a refresh of its own, so they run
// silently and SubTbAfterScroll is called once at the end.
void TOtsPoStoki_Frm::GRTbAfterScroll() {
    if (scrolling_)
        return;
    scrolling_ = true;
    // The subgroups of the current group.
    if (SubGRCDS.Active()) {
        const std::string gr = Current(GRCDS, "Id");
        // The index starts with the group code, so the same single value as both bounds keeps
        // exactly that group's subgroups.
        SubGRCDS.SetRange({data::Value(gr)}, {data::Value(gr)});
        SubGRCDS.First();
    }
    scrolling_ = false;
    SubTbAfterScroll();
}

// The end point of every scroll. While Fl is set it leaves the filters and edits as they are,
// otherwise a scroll would replace the percentages being typed.
void TOtsPoStoki_Frm::SubTbAfterScroll() {
    if (scrolling_ || Fl)
        return;
    Refilter();
    ShowRows();
}

// Only moves the cursor; the catalogue's AfterScroll does the refresh.
void TOtsPoStoki_Frm::Step(data::DataSet& ds, bool forward) {
    if (Fl || !ds.Active())
        return;
    if (forward)
        ds.Next();
    else
        ds.Prior();
}

// Runs on each change of the text, so the cursor closes in on the code as it is typed. Clearing
// the box leaves the cursor where it was.
void TOtsPoStoki_Frm::FindTyped(data::MemTable& ds, const ui::Edit& typed) {
    if (Fl || typed.Text().empty())
        return;
    Nearest(ds, typed.Text());
}

void TOtsPoStoki_Frm::SpeedButton1Click() {
    Step(CuCDS, false);
}

void TOtsPoStoki_Frm::SpeedButton2Click() {
    Step(CuCDS, true);
}

void TOtsPoStoki_Frm::edFindChange() {
    FindTyped(CuCDS, edFind);
}

void TOtsPoStoki_Frm::edFindKeyUp(int& key) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    edFindDblClick();
}

// The list opens at the client shown in Num, not at the text typed in edFind. An empty result
// leaves the cursor alone; a chosen code moves it, and the scroll handler refreshes the rest.
void TOtsPoStoki_Frm::edFindDblClick() {
    if (Fl || !CuCDS.Active())
        return;
    std::string extra, result;
    common::ShowHelpListEx(Num.Text(), "FBDATA", "Klienty", "Id", "Text_text", "", "", extra, 0, 0,
                           0, "", 380, 320, -1, -1, true, "№ Контрагент#100@Наименование", "", "",
                           "", false, "", "", nullptr, result);
    if (!result.empty())
        Nearest(CuCDS, result);
}

void TOtsPoStoki_Frm::SpeedButton3Click() {
    Step(GRCDS, false);
}

void TOtsPoStoki_Frm::SpeedButton4Click() {
    Step(GRCDS, true);
}

void TOtsPoStoki_Frm::Edit1Change() {
    FindTyped(GRCDS, Edit1);
}

void TOtsPoStoki_Frm::Edit1KeyUp(int& key) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    Edit1DblClick();
}

// Same pattern as the client list, for the groups; start is the code the list opens at.
void TOtsPoStoki_Frm::PickGroup(const std::string& start) {
    std::string extra, result;
    common::ShowHelpListEx(start, "FBDATA", "MatGr", "Id", "Text_text", "", "", extra, 0, 0, 0, "",
                           380, 320, -1, -1, true, "№@Наименование", "", "", "", false, "", "",
                           nullptr, result);
    if (!result.empty())
        Nearest(GRCDS, result);
}

void TOtsPoStoki_Frm::Edit1DblClick() {
    if (Fl || !GRCDS.Active())
        return;
    PickGroup(MNum.Text());
}

void TOtsPoStoki_Frm::SpeedButton5Click() {
    Step(SubGRCDS, false);
}

void TOtsPoStoki_Frm::SpeedButton6Click() {
    Step(SubGRCDS, true);
}

void TOtsPoStoki_Frm::Edit2Change() {
    // The nearest subgroup of the current group.
    if (Fl || Edit2.Text().empty() || !SubGRCDS.Active() || SubGRCDS.IsEmpty())
        return;
    // The subgroup index needs the group code first, which is why FindTyped cannot serve here. In
    // group 05 with subgroups 01 and 03, typing 02 lands on 03, and typing 09 runs past the range
    // and falls back to 03.
    SubGRCDS.FindNearest({data::Value(Current(GRCDS, "Id")), data::Value(Edit2.Text())});
    if (SubGRCDS.Eof())
        SubGRCDS.Last();
}

// Opens the shown combination for entry whether or not it has rows. The tables are already
// filtered to that combination, so an empty table means there is no such row and one is appended
// with its key fields filled from the edits.
void TOtsPoStoki_Frm::btnNewClick() {
    if (Fl) {
        ui::ShowPlainMessage(kPending);
        return;
    }
    if (!Ready() || Num.Text().empty() || MNum.Text().empty())
        return;
    // Set before anything else changes, so that a catalogue scroll from here on cannot refilter
    // the tables under the edit.
    Fl = true;
    plFind.SetEnabled(false);
    catalogs::SetFormReadOnlyByTag(*this, false);
    // The client's row of the group is opened when it exists, otherwise a new one.
    if (CDS_Kart.IsEmpty()) {
        CDS_Kart.Append();
        CDS_Kart.FieldByName("CustID").SetAsString(Num.Text());
        CDS_Kart.FieldByName("MatGr").SetAsString(MNum.Text());
    } else {
        CDS_Kart.Edit();
    }
    // The subgroup's row likewise, when the group has a subgroup.
    if (!SNUM.Text().empty()) {
        if (CDS_SubKart.IsEmpty()) {
            CDS_SubKart.Append();
            CDS_SubKart.FieldByName("Cust").SetAsString(Num.Text());
            CDS_SubKart.FieldByName("Gr").SetAsString(MNum.Text());
            CDS_SubKart.FieldByName("SubGr").SetAsString(SNUM.Text());
        } else {
            CDS_SubKart.Edit();
        }
    } else {
        // With no subgroup there is no row to hold this percentage. It has to follow the unlocking
        // above, which would otherwise open the edit again.
        SubPrc.SetReadOnly(true);
    }
    ShowRows();
    if (Prc.CanFocus())
        Prc.SetFocus();
}

// Unlike btnNewClick it never adds a row: a percentage whose row is missing stays locked. The
// edits already show these rows, so no refresh is needed.
void TOtsPoStoki_Frm::btnEditClick() {
    if (Fl) {
        ui::ShowPlainMessage(kPending);
        return;
    }
    if (!Ready() || (CDS_Kart.IsEmpty() && CDS_SubKart.IsEmpty()))
        return;
    Fl = true;
    plFind.SetEnabled(false);
    catalogs::SetFormReadOnlyByTag(*this, false);
    // Only the rows that exist are corrected.
    if (!CDS_Kart.IsEmpty())
        CDS_Kart.Edit();
    else
        Prc.SetReadOnly(true);
    if (!CDS_SubKart.IsEmpty())
        CDS_SubKart.Edit();
    else
        SubPrc.SetReadOnly(true);
    if (Num.CanFocus())
        Num.SetFocus();
}

// Returns true when nothing is pending. On failure the row stays in edit and the user is told why,
// so the save can be repeated or cancelled.
bool TOtsPoStoki_Frm::PostGroupRow() {
    if (!Editing(CDS_Kart))
        return true;
    // State and key are taken before Post for use in the error branch. Only an insert can collide,
    // since correcting a row does not touch its key.
    const bool inserting = CDS_Kart.State() == data::DataSetState::Insert;
    const std::string cust = CDS_Kart.FieldByName("CustID").AsString();
    const std::string gr = CDS_Kart.FieldByName("MatGr").AsString();
    try {
        CDS_Kart.Post();
        return true;
    } catch (const core::Error&) {
        bool duplicate = false;
        if (inserting)
            CDS_Kart.ForEachStoredRow([&](const data::DataSet::Row& row) {
                // The row is read by position, so CustID and MatGr have to remain the first two
                // columns of the table.
                duplicate = duplicate || (row[0].AsString() == cust && row[1].AsString() == gr);
            });
        ui::ShowPlainMessage(duplicate ? "Дублиране на кода!" : kPostError);
        return false;
    }
}

bool TOtsPoStoki_Frm::PostSubgroupRow() {
    if (!Editing(CDS_SubKart))
        return true;
    try {
        CDS_SubKart.Post();
        return true;
    } catch (const core::Error&) {
        ui::ShowPlainMessage(kPostError);
        return false;
    }
}

// Saves the group row, then the subgroup row. If the second post fails, the first is already
// stored; a repeated save skips it because it is no longer being edited, and a cancel undoes only
// the subgroup part.
void TOtsPoStoki_Frm::btnOKClick() {
    if (!Fl)
        return;
    // Both percentages are read before anything is written.
    std::optional<double> prc, subPrc;
    if (Editing(CDS_Kart) && !ParsePercent(Prc.Text(), prc)) {
        ui::ShowPlainMessage("Невалиден тип на данните!");
        if (Prc.CanFocus())
            Prc.SetFocus();
        return;
    }
    if (Editing(CDS_SubKart) && !ParsePercent(SubPrc.Text(), subPrc)) {
        ui::ShowPlainMessage("Невалиден тип на данните!");
        if (SubPrc.CanFocus())
            SubPrc.SetFocus();
        return;
    }
    if (Editing(CDS_Kart)) {
        // A blank edit parses to no value and stores null, which is different from a discount of
        // 0.
        if (prc)
            CDS_Kart.FieldByName("Prc").SetAsFloat(*prc);
        else
            CDS_Kart.FieldByName("Prc").Clear();
        if (!PostGroupRow())
            return;
    }
    // Remembered for the next FormShow, which returns to this client.
    if (CDS_Kart.Active() && !CDS_Kart.IsEmpty())
        common::CurrentSession().LastCardKey = CDS_Kart.FieldByName("CustID").AsString();
    if (Editing(CDS_SubKart)) {
        if (CDS_SubKart.State() == data::DataSetState::Insert && !subPrc) {
            // A new subgroup row without a percentage is not kept.
            CDS_SubKart.Cancel();
        } else {
            // Only a new row is dropped when blank; an existing one stays and has its percentage
            // cleared to null.
            if (subPrc)
                CDS_SubKart.FieldByName("Prc").SetAsFloat(*subPrc);
            else
                CDS_SubKart.FieldByName("Prc").Clear();
            if (!PostSubgroupRow())
                return;
        }
    }
    // Comes after the posts, because Refilter skips a table that is still being edited, and the
    // refresh may only follow once Fl is cleared.
    SetBrowsing();
    Refilter();
    ShowRows();
}

void TOtsPoStoki_Frm::btnEscClick() {
    if (!Fl)
        return;
    // Cancelled before Refilter for the same reason as in saving; ShowRows then puts the stored
    // percentages back over the typed ones.
    if (Editing(CDS_Kart))
        CDS_Kart.Cancel();
    if (Editing(CDS_SubKart))
        CDS_SubKart.Cancel();
    SetBrowsing();
    Refilter();
    ShowRows();
}

void TOtsPoStoki_Frm::btnDelClick() {
    if (Fl) {
        ui::ShowPlainMessage(kPending);
        return;
    }
    // The group row decides: with subgroup rows alone there is nothing to delete here.
    if (!Ready() || CDS_Kart.IsEmpty())
        return;
    if (ui::AskYesNo("Сигурни ли сте, че желаете изтриване?") != ui::mrYes)
        return;
    try {
        CDS_Kart.Delete();
        // The client's subgroup rows of the group go with it.
        Refilter(true);
        // Each deletion takes a row out of the filtered view, so the loop ends when the view is
        // empty. The codes come from the catalogues and therefore still match although the group
        // row is gone. An error leaves the loop through the handler.
        while (!CDS_SubKart.IsEmpty()) {
            CDS_SubKart.First();
            CDS_SubKart.Delete();
        }
    } catch (const core::Error&) {
        ui::ShowPlainMessage(kPostError);
    }
    // Narrows the filter to the current subgroup again, also after an error.
    Refilter();
    ShowRows();
}

void TOtsPoStoki_Frm::btnRepClick() {
    if (Fl) {
        ui::ShowPlainMessage(kPending);
        return;
    }
    std::string cust;
    bool asked = false;
    // An installed hook takes the place of the dialog and fills cust in the same way.
    if (const auto& ask = common::GetReportStepHooks().AskContragent)
        asked = ask("Клиент №", cust);
    else
        asked = reporting::AskDocumentNumberStep("", "", cust, false, false, "Клиент №", false) ==
                ui::mrOk;
    // Refusing the question does not stop the report; it goes on with an empty client code, the
    // same as a blank answer.
    if (!asked)
        cust.clear();
    cust = core::Trim(cust);
    auto layout = ui::MakeForm<TOtsPoGrupi_Frm>();
    layout->Period.SetCaption("Към " + core::FormatDateTime("dd.mm.yyyy", core::Date()) + " г.");
    std::unique_ptr<data::MemTable> rows;
    if (ReadGroupDiscountRows(cust, rows)) {
        layout->ReportCDS.CopyDataSet(*rows, true);
        // This order is what the layout's client and group bands break on.
        layout->ReportCDS.SetIndexFieldNames("CustID;MatGr;SubGr");
        layout->ReportCDS.First();
    } else {
        ui::MessageDialogPos("Няма  данни за справката!", ui::App().Title(), ui::mtInformation,
                             {ui::mbOK}, 0, -1, -1, "");
    }
    // Reached without rows too: after the message the preview shows the empty form, which the
    // layout allows.
    layout->QRep.Preview();
}

void TOtsPoStoki_Frm::ImportBTNClick() {
    // A pending edit would be written or lost by the import's own posts.
    if (Fl) {
        ui::ShowPlainMessage(kPending);
        return;
    }
    if (!CDS_Kart.Active())
        return;
    std::string fileName;
    const std::string folder = common::ReadRegSetting("ImportPath");
    std::error_code ec;
    // The error_code overload reports a bad path as false instead of throwing. The trailing slash
    // hands the dialog a folder without a file name.
    if (!folder.empty() && std::filesystem::is_directory(folder, ec))
        fileName = folder + "/";
    if (!ui::OpenFileDialog("Файл съдържащ данни за импортиране",
                            "Текстови файлове|*.CSV|Excel файлове|*.XLS", true, fileName))
        return;
    catalogs::TextRows rows;
    // Lower case makes "KART.CSV" match ".csv". Another extension, or a file that cannot be read,
    // leaves rows empty, and the import window still opens.
    const std::string ext = Lower(std::filesystem::path(fileName).extension().string());
    try {
        if (ext == ".csv")
            rows = catalogs::ReadCsvRows(fileName, ';');
        else if (ext == ".xls")
            rows = catalogs::ReadXlsRows(fileName);
    } catch (const core::Error&) {
        rows.clear();
    }
    auto form = ui::MakeForm<catalogs::TfmKartImport>();
    form->SetCaption("ИМПОРТ на " + Caption());
    // The import form works directly on this window's table, so it may not outlive it.
    form->DSImport = &CDS_Kart;
    form->Separator = ';';
    // The table's key: a repeated import corrects the rows it finds instead of adding them.
    form->Indexi = {"CustID", "MatGr"};
    form->IdxFC = 2;
    // Repeats the key from Indexi and the index set in FormCreate; change them together.
    form->IdxFN = "CustID;MatGr";
    // The import sees every row of the table, not only the shown one.
    CDS_Kart.SetFiltered(false);
    form->DBGrid.SetDataSet(&CDS_Kart);
    form->LoadRows(rows);
    // Blanks the heading row from the third column on: with five columns, 2, 3 and 4 are cleared
    // while 0 and 1 keep their text. ColCount is read after the rows are loaded.
    for (int c = 2; c < form->TextGRID.ColCount(); ++c)
        form->TextGRID.SetCells(c, 0, "");
    form->ShowModal();
    // The form's grid is attached to CDS_Kart, so it is destroyed before the table is cancelled
    // and filtered again.
    form.reset();
    // An edit left open by the import would make Refilter skip the table.
    if (Editing(CDS_Kart))
        CDS_Kart.Cancel();
    CDS_Kart.SetFiltered(true);
    Refilter();
    ShowRows();
}

// Leaves even with an edit pending, unlike Esc; FormClose then cancels that edit.
void TOtsPoStoki_Frm::BitBtn2Click() {
    Close();
}

} // namespace sales
