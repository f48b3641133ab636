// The drill-down window of the trade analyses: the common controls, the request and Back over
// the history, the popup's commands by the kind's menu, the catalogues, the keys and the close.
#include "analysis/trade/DrillDownWindow.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "analysis/trade/AnalysisWindowParts.h"
#include "analysis/trade/posting/SalesAnalysisTable.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"

namespace analysis {

namespace {

constexpr const char* kDrillFailed = "Справката не може да бъде изпълнена!";
constexpr const char* kDrillProgress = "Попълва таблицата";

// RunItem passes only the four document commands, so the default branch stands for PrintDocument.
DocumentAction ActionOf(DrillCommand c) {
    switch (c) {
    case DrillCommand::Entries:
        return DocumentAction::Entries;
    case DrillCommand::Reverse:
        return DocumentAction::Reverse;
    case DrillCommand::Extract:
        return DocumentAction::Extract;
    default:
        return DocumentAction::Print;
    }
}

} // namespace

// The first four items work only at the groupings listed in `documents`; the others have an empty
// list, which means no restriction. `resetItem` has to be a name that Item knows, or building the
// menu throws.
std::vector<DrillMenuItem> DocumentMenu(const std::vector<int>& documents, const char* resetItem) {
    return {{"N1", "Отпечатване на документа", DrillCommand::PrintDocument, documents},
            {"N2", "Счетоводни статии на  документа", DrillCommand::Entries, documents},
            {"N4", "Сторниране на документа", DrillCommand::Reverse, documents},
            {"N5", "Извличане на документа", DrillCommand::Extract, documents},
            {"N6", "Активни колони", DrillCommand::Columns, {}},
            {resetItem, "Нулиране на подреждането на колоните", DrillCommand::ResetColumns, {}},
            {"N8", "Картотека", DrillCommand::Catalogue, {}}};
}

// Gives an empty text when the field holds no valid date, so a caller can tell an unfinished date
// from a real one.
std::string DrillIsoDate(const ui::MaskEdit& field) {
    const auto d = core::TryStrToDate(core::Trim(field.Text()));
    return d ? core::ToIsoDate(*d) : std::string();
}

DrillDownWindow::DrillDownWindow(ui::Component* owner, const DrillDownKind& kind)
    : ui::Form(owner, kind.Name), kind_(kind), table_(std::make_unique<data::MemTable>()),
      level_(std::make_unique<data::Query>(sql_)), totals_(std::make_unique<data::Query>(sql_)) {
    SetCaption(kind.Title);
    Titl = kind.Title;
    SetKeyPreview(true);
}

// The grid is detached while the level it shows still exists; the members are destroyed only after
// this body.
DrillDownWindow::~DrillDownWindow() {
    DBGrid1.SetDataSet(nullptr);
}

void DrillDownWindow::BuildCommonControls() {
    BuildPeriodBox(GroupBox1, Label1, Bdate, Label2, EDate);
    RGVid.SetCaption("Справка по");
    BitBtnSpr.SetCaption("СПРАВКА");
    SBBack.SetCaption("Предишна справка");
    SBBack.SetEnabled(false);
    SpeedButton1.SetCaption("Изчистване на филтрите");
    SpeedButton3.SetCaption("Изчистване само на текущия филтър");
    BuildFilterBox(GroupBox2, LFil);
    Label7.SetCaption(kind_.Title);
    Label9.SetCaption("Справка по ...");
    SpeedButton2.SetCaption("Търсене");
    Panel3.SetVisible(kind_.SettingsPanel);
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetShowRowNumbers(true);
    // The kind decides which menu items are in the popup and in which order; items it doesn't name
    // are not added.
    for (const DrillMenuItem& m : kind_.Menu) {
        ui::MenuItem* item = Item(m.Name);
        item->SetCaption(m.Caption);
        Popup.Items().Add(*item);
    }
    DBGrid1.SetPopupMenu(&Popup);
}

// The menu handlers keep references to the entries of kind_.Menu, so that list must not be changed
// or moved once the events are bound. Items with the command Own get no handler here.
void DrillDownWindow::BindCommonEvents() {
    OnKeyDown = [this](ui::Component& s, int& key, ui::ShiftState shift) {
        FormKeyDown(s, key, shift);
    };
    OnClose = [this](ui::Component& s, ui::CloseAction& a) { FormClose(s, a); };
    BitBtnSpr.OnClick = [this](ui::Component&) { BitBtnSprClick(); };
    SBBack.OnClick = [this](ui::Component&) { SBBackClick(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    DBGrid1.OnClick = [this](ui::Component&) { DBGrid1ClickCell(); };
    // Releasing a key runs the same handler as a click, so moving through the rows by keyboard has
    // the effect of clicking them.
    DBGrid1.OnKeyUp = [this](ui::Component&, int&, ui::ShiftState) { DBGrid1ClickCell(); };
    DBGrid1.OnTitleClick = [this](ui::Component&, int col) { DBGrid1TitleClick(col); };
    DBGrid1.OnDblClick = [this](ui::Component&) { DBGrid1DblClick(); };
    for (const DrillMenuItem& m : kind_.Menu)
        if (m.Command != DrillCommand::Own)
            Item(m.Name)->OnClick = [this, &m](ui::Component&) { RunItem(m); };
}

// Looks a menu item up by its component name. An unknown name in a kind's menu throws, so the
// mistake shows as soon as the controls are built.
ui::MenuItem* DrillDownWindow::Item(const char* name) {
    ui::MenuItem* const items[] = {&N1, &N2, &N3,  &N4,  &N5,  &N6, &N7,
                                   &N8, &N9, &N10, &N11, &N12, &N13};
    for (ui::MenuItem* i : items)
        if (i->Name() == name)
            return i;
    throw core::Error(std::string("Няма елемент ") + name + " в менюто на справката");
}

// Titl keeps the bare title, and LevelCaptions appends the path to it; starting from the window's
// caption instead would add one path after another. An empty text brings back the kind's title.
void DrillDownWindow::SetTitl(const std::string& caption) {
    Titl = caption.empty() ? std::string(kind_.Title) : caption;
    SetCaption(Titl);
}

// An empty list of groupings means the item is available everywhere, not nowhere.
bool DrillDownWindow::ItemEnabledAt(const DrillMenuItem& item, int grouping) const {
    return item.Groupings.empty() || std::find(item.Groupings.begin(), item.Groupings.end(),
                                               grouping) != item.Groupings.end();
}

// The catalogue item follows the current grouping: it is enabled and takes the caption of the
// matching catalogue, or is disabled with the general caption. Other items without a list of
// groupings keep the state they have.
void DrillDownWindow::EnableCommands() {
    for (const DrillMenuItem& m : kind_.Menu) {
        ui::MenuItem* item = Item(m.Name);
        if (m.Command == DrillCommand::Catalogue) {
            const auto c =
                std::find_if(kind_.Catalogues.begin(), kind_.Catalogues.end(),
                             [this](const DrillCatalogue& d) { return d.Grouping == TekSp; });
            item->SetEnabled(c != kind_.Catalogues.end());
            item->SetCaption(c != kind_.Catalogues.end() ? c->Caption : kind_.CatalogueCaption);
        } else if (!m.Groupings.empty()) {
            item->SetEnabled(ItemEnabledAt(m, TekSp) && ItemServes(m));
        }
    }
}

// Checks availability again because a double click on the grid comes here without going through
// the menu's enabled state.
void DrillDownWindow::RunItem(const DrillMenuItem& item) {
    if (!ItemEnabledAt(item, TekSp) || !ItemServes(item))
        return;
    AnalysisDocument doc;
    switch (item.Command) {
    case DrillCommand::PrintDocument:
    case DrillCommand::Entries:
    case DrillCommand::Reverse:
    case DrillCommand::Extract:
        RunDocumentAction(ActionOf(item.Command), CurrentRowDocument(doc), doc, Commands);
        break;
    case DrillCommand::PrintPosted:
        if (CurrentRowDocument(doc))
            RunAnalysisCommand([&] { Commands.PrintPostedDocument(doc); });
        break;
    case DrillCommand::Columns:
        // Column settings belong to a grouping, so there is nothing to choose before the first
        // level, while TekSp is negative.
        if (TekSp >= 0)
            GridBehaviour.ChooseColumns(TekSp, LockedColumns());
        break;
    case DrillCommand::ResetColumns:
        // A kind that doesn't give its number of groupings has as many as the radio group has
        // items.
        GridBehaviour.ResetColumnSettings(kind_.Groupings > 0 ? kind_.Groupings
                                                              : RGVid.Items().Count());
        break;
    case DrillCommand::Catalogue:
        ShowCatalogue();
        break;
    case DrillCommand::Own:
        break;
    }
}

// The code comes from the current row, so a closed or empty level does nothing. A catalogue whose
// field isn't in the level is skipped silently.
void DrillDownWindow::ShowCatalogue() {
    data::DataSet* ds = LevelRows();
    if (ds == nullptr || !ds->Active() || ds->RecordCount() == 0)
        return;
    for (const DrillCatalogue& c : kind_.Catalogues)
        if (c.Grouping == TekSp)
            if (data::Field* f = ds->FindField(c.Field)) {
                const std::string code = core::Trim(f->AsString());
                RunAnalysisCommand([&] { Commands.ShowCatalogue(c.Catalogue, code); });
            }
}

bool DrillDownWindow::CurrentRowDocument(AnalysisDocument& doc) {
    return CurrentDocument(*level_, doc);
}

// Gives null while the level query is closed, so callers must test the result before using it.
data::DataSet* DrillDownWindow::LevelRows() {
    return level_->Active() ? level_.get() : nullptr;
}

std::string DrillDownWindow::GridOrderText() const {
    const std::string order = GridSortList(DBGrid1);
    return order.empty() ? std::string() : "Order By " + order;
}

// Taken when a level is about to be left, so that Back can put back its sort marks, order and row.
// Without a dataset in the grid the row is 0.
LeftLevel DrillDownWindow::LeftNow() const {
    return {DBGrid1.SortIndicatorsText(), GridOrderText(),
            DBGrid1.GetDataSet() ? DBGrid1.Row() : 0};
}

// Compares the typed texts with the remembered period, so the table is fetched again only when a
// date has changed; new groupings over the same period reuse the loaded one.
bool DrillDownWindow::TableStale(const common::TypedPeriod&) {
    return core::Trim(Bdate.Text()) != BData || core::Trim(EDate.Text()) != EData;
}

// A missing stream or a failed load gives null, so a partly filled table is never handed on.
std::unique_ptr<data::MemTable> DrillDownWindow::StreamTable(std::unique_ptr<data::Stream>& stream,
                                                             std::int64_t size, std::int64_t idx) {
    std::unique_ptr<data::MemTable> rows;
    if (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true))
        rows.reset();
    return rows;
}

// Null means failure in every case, but `why` is written only when an exception was caught. A call
// that merely returns false leaves it as it was, so the caller should clear it beforehand.
std::unique_ptr<data::MemTable> DrillDownWindow::FetchTable(const TableCall& call,
                                                            std::string& why) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    try {
        if (call(stream, size, idx))
            return StreamTable(stream, size, idx);
    } catch (const std::exception& e) {
        why = e.what();
    }
    return nullptr;
}

int DrillDownWindow::TopRows::Width() const {
    return std::max(Buttons.Width(), Rows.Width());
}

// The two layouts stand one above the other, so their heights add up while the width is that of
// the wider one.
int DrillDownWindow::TopRows::Height() const {
    return Buttons.Height() + Rows.Height();
}

DrillDownWindow::TopRows
DrillDownWindow::PlaceTopRows(ui::SpeedButton* refresh,
                              std::initializer_list<ui::RowLayout::Cell> more) {
    ui::RowLayout first(Panel2);
    if (refresh != nullptr) {
        refresh->SetCaption("Рефреш");
        refresh->OnClick = [this](ui::Component&) { RefreshClick(); };
        first.PlaceFree({{&BitBtnSpr}, {&SBBack}, {refresh}, {&SpeedButton1}, {&SpeedButton3}}, 0);
    } else {
        first.PlaceFree({{&BitBtnSpr}, {&SBBack}, {&SpeedButton1}, {&SpeedButton3}}, 0);
    }
    if (more.size() > 0)
        first.PlaceFree(more, 0, 1);
    // The lower layout starts at the height of the buttons, so it may be created only after all
    // the button cells have been placed.
    TopRows t{first, ui::RowLayout(Panel2, first.Height())};
    t.PeriodRows = t.Rows.RowsFor(GroupBox1.Height());
    t.FilterRows = t.Rows.RowsFor(GroupBox2.Height());
    t.Rows.PlaceFree({{&GroupBox1, ui::RowLayout::kOwnSize}}, 0, 0, t.PeriodRows);
    // Starts at the row just after the period box, so the filter box lies below it however many
    // rows the period takes.
    t.Rows.PlaceFree({{&GroupBox2, ui::RowLayout::kOwnSize}}, t.PeriodRows, 0, t.FilterRows);
    return t;
}

// The grid gets what the panels leave of 740, kept between the two limits. With panels of 200 and
// limits of 150 and 400, the remaining 540 is cut to 400 and the height is 600; with panels of
// 650, the remaining 90 is raised to 150 and the height is 800. `minGrid` must not exceed
// `maxGrid`, as std::clamp requires.
void DrillDownWindow::StackPanels(int width, ui::Panel* totals, int minGrid, int maxGrid) {
    // The client height that fits an 800-pixel screen under the title bar and the task bar.
    constexpr int kClientHeight = 740;
    Panel2.SetAlign(ui::Align::Top);
    int panels = Panel2.Height();
    if (kind_.SettingsPanel) {
        Panel3.SetAlign(ui::Align::Top);
        panels += Panel3.Height();
    }
    if (totals != nullptr) {
        totals->SetAlign(ui::Align::Bottom);
        panels += totals->Height();
    }
    DBGrid1.SetAlign(ui::Align::Client);
    SetWidth(width);
    SetHeight(panels + std::clamp(kClientHeight - panels, minGrid, maxGrid));
}

// The order matters: the grid lets go of the level, the queries close and the old name is
// unregistered before the old table is destroyed, so nothing still refers to it. `rows` must not
// be null, so a result of FetchTable has to be tested first. Only the pointer to `source` is kept,
// so the text has to outlive its registration.
void DrillDownWindow::TakeTable(std::unique_ptr<data::MemTable> rows, const char* source) {
    DBGrid1.SetDataSet(nullptr);
    level_->Close();
    totals_->Close();
    if (source_ != nullptr)
        sql_.Unregister(source_);
    table_ = std::move(rows);
    source_ = source;
    sql_.Register(source_, *table_);
}

// The failure branches of BitBtnSprClick and SBBackClick don't close the progress window, so a
// BuildLevel that returns false must have closed it, as is done here. It closes before the message
// is shown.
void DrillDownWindow::LevelFailed() {
    shownGrouping_ = -1;
    DBGrid1.SetDataSet(nullptr);
    level_->Close();
    AScrool = true;
    ui::CloseProgress();
    ui::ShowPlainMessage(kDrillFailed);
}

// Builds "title - path->level" from Titl and the names in the top history entry. With an empty
// path the arrow appears only if the kind asks for it. The level's words are repeated as the hint.
void DrillDownWindow::LevelCaptions() {
    Label10.SetCaption(History.LevelWords());
    Label10.SetHint(Label10.Caption());
    const HistoryEntry* top = History.Top();
    const bool path = top && (kind_.EmptyPathArrow || !top->Names.empty());
    SetCaption(Titl + " - " + (path ? top->Names + "->" : std::string()) +
               (kind_.LevelNameInCaption ? LevelName() : std::string()));
}

void DrillDownWindow::PeriodCaption() {
    Label8.SetCaption("от: " + Bdate.Text() + " до: " + EDate.Text());
}

// BitBtnSprClick calls this before History.AfterLevel, so the filter label is set from the words
// as they stand for the level just built.
void DrillDownWindow::AfterLevel() {
    LevelCaptions();
    LFil.SetCaption(History.Filtar2.empty() ? "Всичко" : History.Filtar2);
    PeriodCaption();
    DBGrid1.ClearSelection();
}

// Builds a new level from the controls. Everything that can refuse the request is checked first,
// then the table is fetched if the period changed, and only then do the history and the grouping
// move on, so an early return leaves both untouched. After success the button stays disabled,
// which also turns F12 off, until a handler such as those clearing the filters enables it.
void DrillDownWindow::BitBtnSprClick() {
    RequestStarts();
    const auto period = common::CheckTypedPeriod(Bdate.Text(), EDate.Text());
    if (!period)
        return;
    if (kind_.LimitPeriod && PeriodTooLong(period->From, period->To)) {
        ui::ShowPlainMessage("Прекалено дълъг период");
        return;
    }
    if (RGVid.ItemIndex() < 0)
        RGVid.SetItemIndex(0);
    if (!CanRequest())
        return;
    BitBtnSpr.SetEnabled(false);
    // Read before the table is filled, because TakeTable detaches the grid and the row would then
    // be 0.
    const LeftLevel left = LeftNow();
    if (TableStale(*period) && !FillTable(*period)) {
        BitBtnSpr.SetEnabled(true);
        return;
    }
    ui::ShowProgress(kDrillProgress, 5);
    // BuildLevel works with the new history and grouping, so they are changed first; the copies
    // put them back when it fails.
    const DrillHistory before = History;
    const int oldTek = TekSp, oldOld = OldSp;
    BeforeNewLevel();
    OldSp = TekSp;
    TekSp = RGVid.ItemIndex();
    History.Request(GroupingEntryOf(TekSp), left);
    AfterRequest();
    if (!BuildLevel("", true)) {
        History = before;
        TekSp = oldTek;
        OldSp = oldOld;
        BitBtnSpr.SetEnabled(true);
        return;
    }
    AfterLevel();
    History.AfterLevel();
    ui::CloseProgress();
}

// The second argument, the mask taken from the history entry, has no effect here; only the radio
// group is set.
void DrillDownWindow::BackToGrouping(int grouping, int) {
    RGVid.SetItemIndex(grouping);
}

void DrillDownWindow::SBBackClick() {
    // Copied before Back changes the history, so a level that can't be built leaves the user where
    // they were.
    const DrillHistory before = History;
    const auto restore = History.Back();
    if (!restore)
        return;
    if (kind_.BackProgress)
        ui::ShowProgress(kDrillProgress, 5);
    int mask = 0;
    const int g = EntryGrouping(restore->Grouping, mask);
    BackToGrouping(g, mask);
    const int oldTek = TekSp, oldOld = OldSp;
    OldSp = TekSp;
    TekSp = g;
    // The remembered order is used only by kinds that keep the sort; for the others the level is
    // built with an empty order text.
    if (!BuildLevel(kind_.BackKeepsSort ? restore->Left.Order : std::string(), true)) {
        History = before;
        TekSp = oldTek;
        OldSp = oldOld;
        return;
    }
    if (kind_.BackKeepsSort) {
        LevelCaptions();
        // The rows were already ordered by BuildLevel; this puts the matching sort marks back on
        // the column titles.
        DBGrid1.SetSortIndicatorsText(restore->Left.Sort);
    } else {
        AfterLevel();
    }
    // The rebuilt level may have fewer rows than when it was left, so the position is capped at
    // the last one. An empty level has no row to go to.
    if (data::DataSet* ds = LevelRows(); ds != nullptr && ds->RecordCount() > 0)
        ds->SetRecNo(std::min(restore->Left.Row + 1, ds->RecordCount()));
    if (kind_.BackKeepsSort) {
        History.AfterBack();
        LFil.SetCaption("Всичко");
        PeriodCaption();
    } else {
        // The restored condition stays in force: the next request keeps it as a step of its own.
        History.AfterLevel();
    }
    // The level shown is now the one asked for, so there is nothing to request until a filter or
    // another choice changes.
    BitBtnSpr.SetEnabled(false);
    AfterBackLevel();
    ui::CloseProgress();
}

void DrillDownWindow::SpeedButton1Click() {
    ClearAllFilters(History, LFil);
    BitBtnSpr.SetEnabled(true);
}

// Rebuilds nothing by itself: the grid keeps its rows until the next request, which the enabled
// button now allows. The grid's search gets this same action as its callback.
void DrillDownWindow::SpeedButton3Click() {
    ClearCurrentFilter(History, LFil, Label10);
    BitBtnSpr.SetEnabled(true);
}

// Calls the request directly, so it works even while the request button is disabled.
void DrillDownWindow::RefreshClick() {
    RefreshKeepingSort(DBGrid1, BData, EData, [this] { BitBtnSprClick(); });
}

void DrillDownWindow::SpeedButton2Click() {
    GridBehaviour.Search([this] { SpeedButton3Click(); });
    SS = GridBehaviour.SearchText();
}

void DrillDownWindow::Sledvasht1Click() {
    GridBehaviour.FindNext([this] { SpeedButton3Click(); });
}

// Does nothing before the first level. The order text is read inside the callback, when
// SortByTitle has already given the grid its new sort; reading it earlier would rebuild with the
// old one.
void DrillDownWindow::DBGrid1TitleClick(int col) {
    if (TekSp < 0)
        return;
    SortByTitle(DBGrid1, col, [this] { return BuildLevel(GridOrderText(), false); });
}

// Rows count from 1 here, so 0 or less is no data row. The first print command in the menu's order
// runs, and RunItem still decides whether it applies to the current grouping.
void DrillDownWindow::DBGrid1DblClick() {
    if (DBGrid1.Row() <= 0)
        return;
    for (const DrillMenuItem& m : kind_.Menu)
        if (m.Command == DrillCommand::PrintDocument || m.Command == DrillCommand::PrintPosted) {
            RunItem(m);
            return;
        }
}

// The common keys come first and end the handling. F12 depends on the request button being
// enabled; Ctrl+F and F3 serve only kinds with search keys.
void DrillDownWindow::FormKeyDown(ui::Component&, int& key, ui::ShiftState shift) {
    if (AnalysisWindowKey(*this, key, Bdate, EDate, BitBtnSpr.Enabled(),
                          [this] { BitBtnSprClick(); }))
        return;
    if (!kind_.SearchKeys)
        return;
    if (key == 'F' && (shift & ui::ssCtrl) != 0)
        SpeedButton2Click();
    else if (key == ui::VK_F3)
        Sledvasht1Click();
}

// BeforeClose needs the grouping on show, so it runs before that is reset and while the grid still
// has its data. The grid is then detached, the queries closed and the table unregistered before it
// is replaced by an empty one. The action Free has the form destroyed after closing, so it can't
// be shown again.
void DrillDownWindow::FormClose(ui::Component&, ui::CloseAction& action) {
    GridBehaviour.BeforeClose(shownGrouping_);
    shownGrouping_ = -1;
    DBGrid1.SetDataSet(nullptr);
    level_->Close();
    totals_->Close();
    CloseSources();
    if (source_ != nullptr)
        sql_.Unregister(source_);
    source_ = nullptr;
    table_ = std::make_unique<data::MemTable>();
    action = ui::CloseAction::Free;
}

} // namespace analysis
