// The exclusions window.
#include "assets/TfmDA_Izkl.h"

#include "assets/posting/AssetOperations.h"
#include "common/ServerAccess.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace assets {

namespace {

// Shows two pairs of lists, for assets and for work units, where the left list holds what is not
// excluded and the right one what is. A button or a double click leads through MoveInv or MoveZv
// to Move, which sends the chosen keys to the server at once and then has Reload query the four
// lists again. The lists are therefore a picture of the server's tables and hold no unsaved
// changes, and OK merely closes the window. The grids point at tables owned by the form, so they
// are unbound whenever those tables are about to be replaced or destroyed.
std::unique_ptr<data::MemTable> Read(const char* sql) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, {}, 1, rows) || !rows)
        rows = std::make_unique<data::MemTable>();
    rows->First();
    return rows;
}

// The grid gets a plain pointer and the form keeps ownership, so the table has to outlive the
// binding.
void ShowRows(ui::DBGrid& grid, data::MemTable* rows, std::vector<ui::DBGridColumn> columns) {
    grid.SetDataSet(rows);
    grid.SetColumns(std::move(columns));
}

} // namespace

TfmDA_Izkl::TfmDA_Izkl(ui::Component* owner) : ui::Form(owner, "fmDA_Izkl") {
    SetCaption("Изключения");
    // One entry per group box, holding references to the form's own controls, so the loop below
    // lays out both boxes alike.
    const struct {
        ui::GroupBox& Box;
        const char* Caption;
        ui::Label& Left;
        ui::Label& Right;
        ui::DBGrid& From;
        ui::DBGrid& To;
        ui::Button& Exclude;
        ui::Button& Include;
        const char* LeftCaption;
    } boxes[] = {{gbInv, "Инвентарни номера", lbInvLeft, lbInvRight, grInv, grInvIzkl, btnInvToIzkl,
                  btnInvFromIzkl, "Сиписък активи"},
                 {gbZv, "Звена", lbZvLeft, lbZvRight, grZv, grZvIzkl, btnZvToIzkl, btnZvFromIzkl,
                  "Списък звена"}};
    ui::RowLayout rows(*this);
    int row = 0;
    for (const auto& b : boxes) {
        b.Box.SetCaption(b.Caption);
        b.Left.SetCaption(b.LeftCaption);
        b.Right.SetCaption("Списък с изключения");
        b.Exclude.SetCaption(">");
        b.Include.SetCaption("<");
        // Each list under its caption, the two move buttons between them.
        ui::RowLayout inside(b.Box, rows.RowHeight());
        inside.PlaceFree({{&b.Left}}, 0, 0);
        inside.PlaceFree({{&b.From, 46}}, 1, 0, 8);
        // The lists take eight rows from row 1, so rows 3 and 5 of the middle column put the two
        // buttons beside them.
        inside.PlaceFree({{&b.Exclude, 4}}, 3, 1);
        inside.PlaceFree({{&b.Include, 4}}, 5, 1);
        inside.PlaceFree({{&b.Right}}, 0, 2);
        inside.PlaceFree({{&b.To, 46}}, 1, 2, 8);
        // The box needs its size before it is placed, because RowsFor turns its height into the
        // number of form rows it takes.
        b.Box.SetBounds(0, 0, inside.Width(), inside.Height());
        rows.PlaceFree({{&b.Box, ui::RowLayout::kOwnSize}}, row, 0, rows.RowsFor(b.Box.Height()));
        // Counts the rows used so far; the second box starts below the first, and the OK button
        // goes below both.
        row += rows.RowsFor(b.Box.Height());
        b.From.SetReadOnly(true);
        b.To.SetReadOnly(true);
        b.From.SetMultiSelect(true);
        b.To.SetMultiSelect(true);
    }
    OKBtn.SetCaption("ОК");
    OKBtn.SetDefault(true);
    rows.PlaceButtons({&OKBtn}, row);
    SetBounds(0, 0, rows.Width(), rows.Height());
    OnCreate = [this](ui::Component&) { FormCreate(); };
    btnInvToIzkl.OnClick = [this](ui::Component&) { MoveInv(true); };
    btnInvFromIzkl.OnClick = [this](ui::Component&) { MoveInv(false); };
    btnZvToIzkl.OnClick = [this](ui::Component&) { MoveZv(true); };
    btnZvFromIzkl.OnClick = [this](ui::Component&) { MoveZv(false); };
    grInv.OnDblClick = [this](ui::Component&) { MoveInv(true); };
    grInvIzkl.OnDblClick = [this](ui::Component&) { MoveInv(false); };
    grZv.OnDblClick = [this](ui::Component&) { MoveZv(true); };
    grZvIzkl.OnDblClick = [this](ui::Component&) { MoveZv(false); };
    OKBtn.OnClick = [this](ui::Component&) {
        SetModalResult(ui::mrOk);
        // A modal window ends through its result; one shown without a modal loop has to be closed
        // explicitly.
        if (!Modal())
            Close();
    };
}

TfmDA_Izkl::~TfmDA_Izkl() {
    // The tables are declared after the grids and so are destroyed before them; the grids let go
    // of them first.
    for (ui::DBGrid* g : {&grInv, &grInvIzkl, &grZv, &grZvIzkl})
        g->SetDataSet(nullptr);
}

void TfmDA_Izkl::FormCreate() {
    Reload();
}

void TfmDA_Izkl::Reload() {
    // The assignments below destroy the old tables, so no grid may still be bound to them.
    for (ui::DBGrid* g : {&grInv, &grInvIzkl, &grZv, &grZvIzkl})
        g->SetDataSet(nullptr);
    // Each left query is the complement of its right one through NOT IN, so a key shows on one
    // side. The key has to stay the first column in all four queries, since Move reads it by
    // position.
    DA_INV_TMP = Read("SELECT INV_N, Ime FROM DA_Main WHERE INV_N NOT IN (SELECT INV_N FROM "
                      "DA_Izkl) ORDER BY INV_N");
    DA_Izkl = Read("SELECT INV_N FROM DA_Izkl ORDER BY INV_N");
    DA_ZV_TMP = Read("SELECT Id, Text_Text FROM Zvena WHERE Id NOT IN (SELECT Zveno FROM "
                     "DA_ZvenaIzkl) ORDER BY Id");
    DA_ZvenaIzkl = Read("SELECT Zveno FROM DA_ZvenaIzkl ORDER BY Zveno");
    ShowRows(grInv, DA_INV_TMP.get(), {{"INV_N", "Инв. №", 90}, {"Ime", "Име", 170}});
    ShowRows(grInvIzkl, DA_Izkl.get(), {{"INV_N", "Инв. №", 90}});
    ShowRows(grZv, DA_ZV_TMP.get(), {{"Id", "Звено", 70}, {"Text_Text", "Име", 190}});
    ShowRows(grZvIzkl, DA_ZvenaIzkl.get(), {{"Zveno", "Звено", 70}});
}

void TfmDA_Izkl::MoveInv(bool exclude) {
    // The list to move from is the side the row stands on now: the left grid when excluding, the
    // right one when including.
    Move(static_cast<int>(ExclusionKind::Assets), exclude, exclude ? grInv : grInvIzkl);
}

void TfmDA_Izkl::MoveZv(bool exclude) {
    Move(static_cast<int>(ExclusionKind::Units), exclude, exclude ? grZv : grZvIzkl);
}

// Works for both kinds and both directions; the caller passes the grid that holds the rows to
// move. An unbound or empty list ends it without a server call.
void TfmDA_Izkl::Move(int kind, bool exclude, ui::DBGrid& from) {
    data::DataSet* ds = from.GetDataSet();
    if (ds == nullptr || ds->IsEmpty())
        return;
    std::string keys;
    auto marks = from.SelectedRows();
    if (marks.empty())
        marks.push_back(ds->GetBookmark());
    for (const auto mark : marks) {
        // A bookmark that no longer points to a row is skipped, so the rest of the selection still
        // moves.
        if (!ds->BookmarkValid(mark))
            continue;
        ds->GotoBookmark(mark);
        // Each key ends with a line break: selected rows 100 and 205 give "100\n205\n".
        keys += ds->Fields(0).AsString() + "\n";
    }
    std::string msg;
    bool ok = false;
    try {
        // The same call serves both directions: keys in the first list are added to the
        // exclusions, keys in the second are taken off, and the other list stays empty.
        ok = exclude ? common::ConnectedServer().AssetExclusionsWrite(kind, keys, "", msg)
                     : common::ConnectedServer().AssetExclusionsWrite(kind, "", keys, msg);
    } catch (const std::exception& e) {
        // A thrown error becomes a message, so it ends in the same report as a refused write.
        msg = e.what();
    }
    if (!ok) {
        ui::ShowPlainMessage(msg.empty() ? "Промяната не е записана" : msg);
        return;
    }
    // Read again: a row moved back shows its name at once.
    Reload();
}

} // namespace assets
