// The filter form of the quick goods search.
#include "reporting/TformForHelp2.h"

#include <memory>

#include "common/HelpList.h"
#include "common/InvoiceFormulas.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "common/TCalendar_Frm.h"
#include "common/WorkSession.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/StringList.h"
#include "reporting/StepDialog.h"
#include "reporting/TfmQHelpShow.h"

namespace reporting {

namespace {

// Length limit the constructor puts on each of the nine filter edits; the two date fields get 10
// instead.
constexpr int kFilterLength = 60;

// Appends the trimmed, non-blank names in their given order and keeps duplicates: " 411 " goes in
// as "411", while a line of spaces adds nothing. What out already holds stays.
void AddNames(const ui::StringList& names, std::vector<std::string>& out) {
    for (int i = 0; i < names.Count(); ++i)
        if (const std::string a = core::Trim(names[i]); !a.empty())
            out.push_back(a);
}

} // namespace

// The two account lists come from different sources for each kind, and both pass through AddNames,
// so blank rows never count as accounts. Any kind other than Sold takes the delivered branch.
// BuildSearch tests the result with Empty() before it asks the server.
GoodsSearchAccounts LoadGoodsSearchAccounts(GoodsSearchKind kind) {
    GoodsSearchAccounts a;
    ui::StringList accounts, corr;
    if (kind == GoodsSearchKind::Sold) {
        common::LoadForFaktFieldsExtra(false, accounts); // row 7
        common::LoadForFaktFields(false, corr);          // row 4
    } else {
        ledger::LoadGroup30Accounts("S", &accounts);
        common::LoadForFaktFields(true, corr); // row 3
    }
    AddNames(accounts, a.Accounts);
    AddNames(corr, a.CorrAccounts);
    return a;
}

// Builds the form in code. The tags carry the logic: 1 to 9 are the filter edits, 10 and 11 the
// dates, which keeps the dates out of the arrow key and F10 handling, and the kind buttons carry
// the search kind itself.
TformForHelp2::TformForHelp2(ui::Component* owner) : ui::Form(owner, "formForHelp2") {
    SetCaption("Филтър за търсене");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    // The key handlers set below belong to the form, so they need the keys before the focused
    // control gets them.
    SetKeyPreview(true);
    SetBounds(0, 0, 360, 380);
    // One index ties caption, label, edit and tag together: captions[4], labels[4] and E[4] are
    // the warehouse row with tag 5. A new order here must be made in E and in EditPick's switch as
    // well.
    const char* const captions[9] = {"Контрагент №", "Контраг. име",   "Дан. №",
                                     "№ фактура",    "Склад №",        "Стока №",
                                     "Група стоки",  "Подгрупа стоки", "Стока име"};
    ui::Label* labels[11] = {&Label1, &Label2, &Label3, &Label4,  &Label5, &Label6,
                             &Label7, &Label8, &Label9, &Label10, &Label11};
    E = {&edID,    &edIME,     &edDanN,       &edFakt,    &edSklad,
         &edStoka, &edStokaGr, &edStokaPodGr, &edStokaIme};
    for (int i = 0; i < 9; ++i) {
        // Rows are 28 apart: the ninth starts at 8 + 8 * 28 = 232 and ends at 253, just above the
        // period row at 260.
        const int top = 8 + i * 28;
        labels[i]->SetCaption(captions[i]);
        labels[i]->SetBounds(8, top + 4, 110, 16);
        E[static_cast<std::size_t>(i)]->SetBounds(120, top, 200, 21);
        E[static_cast<std::size_t>(i)]->SetTag(i + 1);
        E[static_cast<std::size_t>(i)]->SetMaxLength(kFilterLength);
        // A copy for the handlers to capture by value; the loop variable itself is gone by the
        // time they run.
        const int tag = i + 1;
        E[static_cast<std::size_t>(i)]->OnDblClick = [this, tag](ui::Component&) { EditPick(tag); };
        E[static_cast<std::size_t>(i)]->OnEnter = [this, tag](ui::Component&) { C_EDIT = tag; };
    }
    Label10.SetCaption("От");
    Label10.SetBounds(8, 264, 20, 16);
    Start.SetBounds(30, 260, 90, 21);
    SpeedButton1.SetBounds(122, 260, 22, 21);
    Label11.SetCaption("До");
    Label11.SetBounds(160, 264, 20, 16);
    Fin.SetBounds(182, 260, 90, 21);
    SpeedButton2.SetBounds(274, 260, 22, 21);
    // The handler captures the pointer by value. It points to a member of the form, so it stays
    // valid as long as the edit that calls it. Setting key to 0 marks the key as used once the
    // helper has handled it.
    for (ui::MaskEdit* d : {&Start, &Fin}) {
        d->SetEditMask("!99/99/9999;0;_");
        d->SetMaxLength(10);
        d->OnKeyDown = [d](ui::Component&, int& key, ui::ShiftState) {
            if (common::PlusKeyToday(d, key))
                key = 0;
        };
    }
    Start.SetTag(10);
    Fin.SetTag(11);
    SpeedButton1.SetCaption("...");
    SpeedButton2.SetCaption("...");
    SpeedButton1.SetFlat(true);
    SpeedButton2.SetFlat(true);
    SpeedButton1.OnClick = [this](ui::Component&) { common::PickDate(Start); };
    SpeedButton2.OnClick = [this](ui::Component&) { common::PickDate(Fin); };
    BUT = {&SpeedButton3, &SpeedButton4, &SpeedButton5, &SpeedButton6};
    const char* const kinds[4] = {"Прод. стоки", "Дост. стоки", "Наличност", "Нал. период"};
    for (int i = 0; i < 4; ++i) {
        ui::SpeedButton& b = *BUT[static_cast<std::size_t>(i)];
        b.SetCaption(kinds[i]);
        b.SetGroupIndex(1);
        // The tag is the number SpeedButton3Click stores in VidHelp: 7, 8, 9 and 10. Only the
        // first two buttons are shown, and these are the kinds OKBtnClick acts on.
        b.SetTag(7 + i);
        b.SetBounds(8 + i * 84, 292, 82, 25);
        b.SetVisible(i < 2);
        b.OnClick = ui::Bind(this, &TformForHelp2::SpeedButton3Click);
    }
    OKBtn.SetCaption("OK (F11)");
    OKBtn.SetBounds(90, 324, 90, 25);
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
    BitBtn2.SetCaption("Изход");
    BitBtn2.SetBounds(190, 324, 90, 25);
    BitBtn2.SetCancel(true);
    BitBtn2.SetModalResult(ui::mrCancel);
    PB.SetBounds(8, 356, 336, 16);
    PB.SetVisible(false);
    OnCreate = ui::Bind(this, &TformForHelp2::FormCreate);
    OnShow = ui::Bind(this, &TformForHelp2::FormShow);
    OnKeyUp = ui::Bind(this, &TformForHelp2::FormKeyUp);
    OnKeyPress = ui::Bind(this, &TformForHelp2::FormKeyPress);
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        ui::Control* c = ActiveControl();
        // The tag range protects the array access in EditPick, which uses tag - 1 as its index.
        // The null test is needed because there may be no active control.
        if (key == ui::VK_F10 && c && c->Tag() >= 1 && c->Tag() <= 9) {
            key = 0;
            EditPick(c->Tag());
        }
    };
    SetActiveControl(&edID);
}

void TformForHelp2::FormCreate() {
    C_EDIT = 1;
}

// The button is pressed on show, not in the constructor, because ShowGoodsSearch sets VidHelp
// between the two. Kind 8 presses BUT[1]; a kind outside 7 to 10 presses none and stays out of the
// array.
void TformForHelp2::FormShow() {
    if (VidHelp >= 7 && VidHelp <= 10)
        BUT[static_cast<std::size_t>(VidHelp - 7)]->SetDown(true);
}

void TformForHelp2::SpeedButton3Click(ui::Component& sender) {
    VidHelp = sender.Tag();
}

// Moves cyclically: from edit 9 it goes to 1, from 4 to 5. C_EDIT is a tag, so the array index is
// one less.
void TformForHelp2::FocusNextFilterEdit() {
    C_EDIT = C_EDIT >= 9 ? 1 : C_EDIT + 1;
    E[static_cast<std::size_t>(C_EDIT - 1)]->SetFocus();
}

// The same ring backwards: from edit 1 it goes to 9, which is E[8].
void TformForHelp2::FocusPrevFilterEdit() {
    C_EDIT = C_EDIT <= 1 ? 9 : C_EDIT - 1;
    E[static_cast<std::size_t>(C_EDIT - 1)]->SetFocus();
}

// C_EDIT is taken from the control that has the focus before each move, so an arrow starts from
// the edit the user is in. Arrows do nothing outside the nine edits; F11 works as OK from any
// control.
void TformForHelp2::FormKeyUp(ui::Component&, int& key, ui::ShiftState) {
    ui::Control* c = ActiveControl();
    const bool inFilter = c && c->Tag() >= 1 && c->Tag() <= 9;
    if (key == ui::VK_DOWN && inFilter) {
        C_EDIT = c->Tag();
        FocusNextFilterEdit();
    } else if (key == ui::VK_UP && inFilter) {
        C_EDIT = c->Tag();
        FocusPrevFilterEdit();
    } else if (key == ui::VK_F11) {
        key = 0;
        OKBtnClick();
    }
}

void TformForHelp2::FormKeyPress(ui::Component& sender, char32_t& key) {
    common::EnterAsTab(sender, key);
}

// Opens the pick list that belongs to an edit, for a double click or F10. The tag must be 1 to 9,
// as the edit is fetched before the switch. Tags 2, 3, 4 and 9 have no list and return at once.
// When the list gives back nothing, the typed text stays.
void TformForHelp2::EditPick(int tag) {
    ui::Edit& e = *E[static_cast<std::size_t>(tag - 1)];
    std::string result;
    switch (tag) {
    case 1:
        common::ShowHelpByKind(common::kKindCustomer, e, "", result);
        break;
    case 5:
        common::ShowHelpByKind(common::kKindWarehouse, e, "", result);
        break;
    case 6:
        common::ShowHelpByKind(common::kKindMaterial, e, "", result);
        break;
    case 7: // the goods groups
        common::ShowHelpList(e.Text(), "FBDATA", "MatGr", "Id", "Text_Text", "", "", "", 4, 701,
                             792, "", "Група#80@Наименование#300", 320, result);
        break;
    // The subgroups are narrowed to the group typed in the edit above; with a blank group the
    // filter stays empty. The typed text goes through FilterLiteral before it becomes part of the
    // filter expression.
    case 8: {
        const std::string group = core::Trim(edStokaGr.Text());
        std::string filter;
        if (!group.empty())
            filter = "ID=" + data::FilterLiteral(group);
        common::ShowHelpList(e.Text(), "FBDATA", "MatGrCh", "Id1", "Text_Text", "", "", filter, 4,
                             701, 792, "", "", 320, result);
        break;
    }
    default:
        return;
    }
    if (!result.empty())
        e.SetText(result);
}

// Both dates are checked before anything is written, so on false the caller's filter is unchanged.
// The focus goes to the first date that failed: to Start when both are wrong, to Fin only when
// Start is a date. A blank edit gives an empty string.
bool TformForHelp2::ReadFilter(GoodsSearchFilter& f) {
    const auto from = FieldDate(Start.Text());
    const auto to = FieldDate(Fin.Text());
    if (!from || !to) {
        ui::ShowPlainMessage("Некоректно въведена дата");
        (from ? Fin : Start).SetFocus();
        return false;
    }
    f.From = *from;
    f.To = *to;
    f.ClientId = core::Trim(edID.Text());
    f.ClientName = core::Trim(edIME.Text());
    f.TaxNo = core::Trim(edDanN.Text());
    f.Document = core::Trim(edFakt.Text());
    f.Warehouse = core::Trim(edSklad.Text());
    f.Goods = core::Trim(edStoka.Text());
    f.GoodsGroup = core::Trim(edStokaGr.Text());
    f.GoodsSubgroup = core::Trim(edStokaPodGr.Text());
    f.GoodsName = core::Trim(edStokaIme.Text());
    return true;
}

// Reached from the button and from F11. Kinds other than 7 and 8 do nothing.
void TformForHelp2::OKBtnClick() {
    if (VidHelp == 7)
        BuildSoldGoodsSearch();
    else if (VidHelp == 8)
        BuildDeliveredGoodsSearch();
}

// Runs the whole search: filter, accounts, query on the server, totals, session table, results
// window. Each early return leaves the form open with the typed filters, so the user can correct
// them and try again.
void TformForHelp2::BuildSearch(GoodsSearchKind kind) {
    GoodsSearchFilter filter;
    if (!ReadFilter(filter))
        return;
    const GoodsSearchAccounts accounts = LoadGoodsSearchAccounts(kind);
    if (accounts.Empty()) {
        // Never the table of an earlier search.
        ui::ShowMessageDialog("Няма  данни за справката!", ui::mtWarning, "PELVA '98", {ui::mbOK});
        return;
    }
    const GoodsSearchQuery q = BuildGoodsSearchQuery(kind, filter, accounts);
    std::unique_ptr<data::MemTable> lines;
    // A call that succeeds but hands back no table is treated as a failure too, since the lines
    // are used right after.
    if (!common::ServerSqlTable(q.Sql, q.Values, 1, lines) || !lines) {
        ui::ShowMessageDialog("Търсенето не може да бъде изпълнено.", ui::mtError, "PELVA '98",
                              {ui::mbOK});
        return;
    }
    lines->Open();
    // The lower limit of 1 keeps the bar's range from collapsing to 0..0 when no line was found.
    PB.SetRange(0, std::max(1, lines->RecordCount()));
    PB.SetPosition(1);
    PB.SetVisible(true);
    // The form grows by the height of the bar while it works, and both ways out below must take
    // the same height off again.
    SetBounds(Left(), Top(), Width(), Height() + PB.Height());
    std::vector<GoodsRow> rows;
    try {
        // The callback moves the bar one step and lets the application handle its pending
        // messages, so the window repaints during a long sum.
        rows = AddUpGoodsLines(*lines, [this] {
            PB.SetPosition(PB.Position() + 1);
            ui::App().ProcessMessages();
        });
    } catch (...) {
        // Undoes the bar and the extra height before passing the exception on; otherwise each
        // failed search would leave the form taller.
        PB.SetVisible(false);
        SetBounds(Left(), Top(), Width(), Height() - PB.Height());
        throw;
    }
    PB.SetVisible(false);
    SetBounds(Left(), Top(), Width(), Height() - PB.Height());
    // The rows must be stored before Open below, because the results window gets only a table name
    // and reads the rows from the session. The same kind picks the table in both places.
    StoreGoodsRows(common::WorkSession(), kind, rows);

    auto results = ui::MakeForm<TfmQHelpShow>();
    results->TableName = GoodsSearchTable(kind);
    if (kind == GoodsSearchKind::Delivered) {
        // The columns are changed in a local copy, so the new title reaches the grid only through
        // SetColumns. Index 8 is the ninth column.
        auto columns = results->DBAdvStringGrid1.Columns();
        columns[8].Title = "Дост. цена";
        results->DBAdvStringGrid1.SetColumns(columns);
    }
    results->idField = "Stoka";
    results->TextField = "stoka_Ime";
    results->Open();
    // OK in the results window also ends this form with OK. Any other way out leaves the filter
    // open for another search.
    if (results->ShowModal() == ui::mrOk) {
        res = results->id;
        SetModalResult(ui::mrOk);
    }
}

namespace {

// The kind, contractor and period are set before ShowModal, as FormShow reads the kind. Result is
// assigned only on OK, so after a cancel the caller keeps its earlier value.
void ShowGoodsSearch(int kind, const std::string& ClientNo, std::string& Result,
                     core::DateTime From, core::DateTime To) {
    auto f = ui::MakeForm<TformForHelp2>();
    f->VidHelp = kind;
    if (!ClientNo.empty())
        f->edID.SetText(ClientNo);
    f->Start.SetText(core::FormatDateTime("dd.mm.yyyy", From));
    f->Fin.SetText(core::FormatDateTime("dd.mm.yyyy", To));
    if (f->ShowModal() == ui::mrOk)
        Result = f->res;
}

} // namespace

// The kind is only the starting choice: the user can press the other kind button before OK.
void ShowSoldGoodsSearch(const std::string& ClientNo, std::string& Result, core::DateTime From,
                         core::DateTime To) {
    ShowGoodsSearch(7, ClientNo, Result, From, To);
}

void ShowDeliveredGoodsSearch(const std::string& ClientNo, std::string& Result, core::DateTime From,
                              core::DateTime To) {
    ShowGoodsSearch(8, ClientNo, Result, From, To);
}

} // namespace reporting
