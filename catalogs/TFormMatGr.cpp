// The groups window.
#include "catalogs/TFormMatGr.h"

#include "common/ClientSession.h"
#include "platform/core/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"

namespace catalogs {

namespace {

// A row at level n, counted from 0, is identified by the first n + 1 of these columns. The
// sorting, the ranges, the uniqueness check and the keys of new rows all rely on this order.
const char* const kKeys[3] = {"Id", "Id1", "Id2"};

// The position matters as well as the content: the second entry is the fallback of GroupLevelsOf,
// so a new kind should be added at the end. An empty table name hides that level's panel.
const GroupLevels kKinds[] = {
    {790, {"Cust_grup", "Cust_SubGrp", ""}, {"Групи", "Подгрупи", ""}},
    {792, {"MatGr", "MatGrCh", "MatGrChCh"}, {"Групи", "Подгрупи", "Видове"}},
    {794, {"USL_Grp", "USL_SUBGr", ""}, {"Групи", "Подгрупи", ""}},
    {774, {"DA_Gr", "DA_GrGr", "DA_GrGrGr"}, {"Групи ДА", "Подгрупа ДА", "Вид ДА"}},
};

} // namespace

// The reference points into a static table, so the form can keep its address for as long as it
// lives.
const GroupLevels& GroupLevelsOf(int tag) {
    for (const auto& k : kKinds)
        if (k.Kind == tag)
            return k;
    return kKinds[1];
}

TFormMatGr::TFormMatGr(ui::Component* owner)
    : ui::Form(owner, "FormMatGr"), levels_(&GroupLevelsOf(0)) {
    SetBounds(0, 0, 780, 460);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    tbGr.Name = "tbGr";
    tbGrCh.Name = "tbGrCh";
    tbGrChCh.Name = "tbGrChCh";
    ui::Panel* panels[3] = {&pnGr, &pnGrCh, &pnGrChCh};
    ui::Label* labels[3] = {&lbGr, &lbGrCh, &lbGrChCh};
    ui::DBGrid* grids[3] = {&GrGrid, &GrChGrid, &GrChChGrid};
    for (int i = 0; i < 3; ++i) {
        // The panels start at 8, 266 and 524, each 250 wide with a gap of 8, so the third ends at
        // 774 inside the 780 of the form.
        panels[i]->SetBounds(8 + i * 258, 8, 250, 404);
        labels[i]->SetBounds(4, 4, 240, 16);
        grids[i]->SetBounds(0, 24, 250, 380);
    }
    btnExit.SetCaption("Изход");
    btnExit.SetBounds(692, 424, 80, 25);
    btnExit.SetCancel(true);
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    OnCloseQuery = [this](ui::Component&, bool& canClose) { FormCloseQuery(canClose); };
    btnExit.OnClick = [this](ui::Component&) { Close(); };
    tbGr.AfterScroll = [this](data::DataSet&) { tbGrAfterScroll(); };
    tbGrCh.AfterScroll = [this](data::DataSet&) { tbGrChAfterScroll(); };
    // a new or changed row above shows the rows under it
    tbGr.AfterPost = [this](data::DataSet&) { tbGrAfterScroll(); };
    tbGrCh.AfterPost = [this](data::DataSet&) { tbGrChAfterScroll(); };
    // The number is how many keys come from above: one for a subgroup, two for the lowest level.
    tbGrCh.OnNewRecord = [this](data::DataSet&) { NewRow(tbGr, tbGrCh, 1); };
    tbGrChCh.OnNewRecord = [this](data::DataSet&) { NewRow(tbGrCh, tbGrChCh, 2); };
    // Here the number covers the row's own code too, so it is one more than the keys taken from
    // above. An exception thrown in the handler keeps the row from being posted.
    tbGr.BeforePost = [this](data::DataSet&) { CheckUnique(tbGr, 1); };
    tbGrCh.BeforePost = [this](data::DataSet&) { CheckUnique(tbGrCh, 2); };
    tbGrChCh.BeforePost = [this](data::DataSet&) { CheckUnique(tbGrChCh, 3); };
    // The test looks at the table one level down, which is already limited to the rows under the
    // current row, so any row in it is a child. The lowest level has nothing beneath it and needs
    // no such handler.
    tbGr.BeforeDelete = [this](data::DataSet&) { CheckNoChildren(tbGrCh); };
    tbGrCh.BeforeDelete = [this](data::DataSet&) { CheckNoChildren(tbGrChCh); };
    GrGrid.OnExit = [this](ui::Component&) { GridExit(GrGrid); };
    GrChGrid.OnExit = [this](ui::Component&) { GridExit(GrChGrid); };
    GrChChGrid.OnExit = [this](ui::Component&) { GridExit(GrChChGrid); };
    // Until this point TextChanged does nothing, so the tables cannot be opened before their
    // handlers are connected.
    ready_ = true;
}

TFormMatGr::~TFormMatGr() {
    // The grids are detached while both they and the tables still exist, before the members start
    // being destroyed.
    GrGrid.SetDataSet(nullptr);
    GrChGrid.SetDataSet(nullptr);
    GrChChGrid.SetDataSet(nullptr);
}

void TFormMatGr::TextChanged() {
    if (!ready_)
        return;
    // Setting the caption opens the tables, so the Tag should be set first. If it changes later,
    // FormShow sets the form up again for the new one.
    tagAtCaption_ = Tag();
    SetUp();
}

void TFormMatGr::SetUp() {
    // The caption and the showing both lead here; the remembered Tag makes the second call do
    // nothing, so the tables are not reopened and the current rows are not lost.
    if (setUpFor_ == Tag())
        return;
    setUpFor_ = Tag();
    levels_ = &GroupLevelsOf(Tag());
    KartRows* sets[3] = {&tbGr, &tbGrCh, &tbGrChCh};
    ui::DBGrid* grids[3] = {&GrGrid, &GrChGrid, &GrChChGrid};
    ui::Panel* panels[3] = {&pnGr, &pnGrCh, &pnGrChCh};
    ui::Label* labels[3] = {&lbGr, &lbGrCh, &lbGrChCh};
    const std::string name = "Text" + common::CurrentSession().LanguageSuffix;
    // All three levels are detached and closed before one is opened again. Going from 792 to 790
    // would otherwise leave the old third table open behind its hidden panel, and Follow would go
    // on using it.
    for (int level = 0; level < 3; ++level) {
        grids[level]->SetDataSet(nullptr);
        grids[level]->SetColumns({});
        sets[level]->Close();
    }
    for (int level = 0; level < 3; ++level) {
        const std::string table = levels_->Tables[level];
        const bool shown = !table.empty();
        panels[level]->SetVisible(shown);
        if (!shown)
            continue;
        labels[level]->SetCaption(levels_->Titles[level]);
        KartRows& rows = *sets[level];
        rows.SetTable("FBDATA", table);
        rows.Open();
        // The index has to begin with the keys of the levels above for the ranges to work; the
        // third level gets "Id;Id1;Id2".
        std::string order;
        for (int k = 0; k <= level; ++k)
            order += (k ? ";" : "") + std::string(kKeys[k]);
        rows.SetIndexFieldNames(order);
        grids[level]->AddColumn(kKeys[level], "Код", 70);
        // The name column follows the session's language when the table has such a column, and
        // falls back to Text_Text when it does not.
        grids[level]->AddColumn(rows.FindField(name) ? name : "Text_Text", "Наименование", 160);
        grids[level]->SetDataSet(&rows);
    }
    tbGr.First();
    // Called directly so that the lower grids get their ranges even when First does not move the
    // cursor, as in an empty table.
    tbGrAfterScroll();
}

void TFormMatGr::FormShow() {
    SetUp();
}

void TFormMatGr::Follow(KartRows& parent, KartRows& child, int keys) {
    if (!child.Active())
        return;
    std::vector<data::Value> key;
    // The parent's keys are used only while it is browsing, since during an insert or edit they
    // may be unfinished. In the other cases the range is set on a control character, a key not
    // expected among real codes, so the lower grid shows no rows.
    if (parent.Active() && !parent.IsEmpty() && parent.State() == data::DataSetState::Browse)
        for (int k = 0; k < keys; ++k)
            key.push_back(parent.FieldByName(kKeys[k]).AsValue());
    else
        key.assign(static_cast<std::size_t>(keys), data::Value("\x01"));
    // A row still being edited belongs to the previous parent, so it is dropped before the range
    // moves away from it.
    if (child.Editing())
        child.Cancel();
    // The same key at both ends selects by the leading columns only: with one key of 5, every row
    // with Id 5 is shown, whatever its Id1.
    child.SetRange(key, key);
    child.First();
}

void TFormMatGr::tbGrAfterScroll() {
    Follow(tbGr, tbGrCh, 1);
    // Moving the middle level changes the parent of the lowest one, so the third grid is refreshed
    // here as well.
    tbGrChAfterScroll();
}

void TFormMatGr::tbGrChAfterScroll() {
    Follow(tbGrCh, tbGrChCh, 2);
}

void TFormMatGr::NewRow(KartRows& parent, KartRows& child, int keys) {
    if (!parent.Active() || parent.IsEmpty())
        throw core::Error("Изберете ред от горното ниво!");
    // With 3 and 7 as the current codes above, a new lowest row starts with Id 3 and Id1 7, which
    // keeps it inside the shown range; the user enters only Id2.
    for (int k = 0; k < keys; ++k)
        child.FieldByName(kKeys[k]).SetValue(parent.FieldByName(kKeys[k]).AsValue());
}

void TFormMatGr::CheckUnique(KartRows& rows, int keys) {
    std::vector<data::Value> key;
    for (int k = 0; k < keys; ++k) {
        const data::Field& f = rows.FieldByName(kKeys[k]);
        if (f.IsNull() || f.AsString().empty())
            throw core::Error("Въведете код!");
        key.push_back(f.AsValue());
    }
    // RecNo counts from 1 and the loop from 0, hence the i + 1 below. An edited row is skipped so
    // that it does not clash with itself; during an insert, -1 matches no position and every row
    // is compared.
    const int current = rows.State() == data::DataSetState::Insert ? -1 : rows.RecNo();
    for (int i = 0; i < rows.RecordCount(); ++i) {
        if (i + 1 == current)
            continue;
        const auto& row = rows.RowAt(i);
        // Keys are compared as text, and all of them must agree, so "1" and "01" are different
        // codes.
        bool same = true;
        for (int k = 0; k < keys; ++k)
            same = same &&
                   row[static_cast<std::size_t>(rows.FieldByName(kKeys[k]).Index())].AsString() ==
                       key[static_cast<std::size_t>(k)].AsString();
        if (same)
            throw core::Error("Дублиране на кода!");
    }
}

void TFormMatGr::CheckNoChildren(KartRows& child) {
    if (!child.Active() || child.IsEmpty())
        return;
    throw core::Error("Има редове от по-долното ниво! Изтрийте първо тях.");
}

void TFormMatGr::GridExit(ui::DBGrid& grid) {
    if (grid.GetDataSet() == nullptr || !grid.GetDataSet()->Editing())
        return;
    // PostRow reports a refusal by returning false, and the focus goes back so that the user can
    // correct the row.
    if (!grid.PostRow() && grid.CanFocus())
        grid.SetFocus();
}

void TFormMatGr::FormCloseQuery(bool& canClose) {
    if (ui::Application::Instance().Terminated())
        return;
    // The levels are posted from the top down, and the first refusal stops the closing; rows
    // posted before it stay written.
    for (ui::DBGrid* grid : {&GrGrid, &GrChGrid, &GrChChGrid}) {
        if (grid->GetDataSet() == nullptr || !grid->GetDataSet()->Editing())
            continue;
        if (!grid->PostRow()) {
            canClose = false;
            if (grid->CanFocus())
                grid->SetFocus();
            return;
        }
    }
}

void TFormMatGr::FormClose(ui::CloseAction& action) {
    // Edits can still be open here when the closing query was skipped because the application is
    // terminating; they are cancelled, not posted.
    for (KartRows* rows : {&tbGr, &tbGrCh, &tbGrChCh})
        if (rows->Editing())
            rows->Cancel();
    // A form shown without ShowModal has no caller waiting for it, so it is freed on closing; a
    // modal one is left to the code that showed it.
    if (!Modal())
        action = ui::CloseAction::Free;
}

} // namespace catalogs
