// The finished-goods stock analysis: its three levels as data, the pieces read through
// LoadFinishedPieces with the cities in upper case, each level built as a structured query over
// them (the path's values bound) and the selected rows taken as the next level's condition.
#include "custom/furniture/TInteraktiv_Vuskel_frm.h"

#include <algorithm>
#include <exception>

#include "analysis/accounts/shared/FieldCaptions.h"
#include "analysis/trade/AnalysisWindowParts.h"
#include "analysis/trade/LevelQuery.h"
#include "analysis/trade/OrdersRecipe.h"
#include "analysis/trade/RowCondition.h"
#include "custom/furniture/FinishedStock.h"
#include "features/FeatureForms.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace custom {

namespace {

using analysis::Grouping;
using analysis::Part;
using analysis::RowKind;

// Drives a drill-down over one in-memory table of finished pieces. FillTable loads the table,
// BuildLevel runs the grouping query of the level in TekSp over it, and ApplyRowSelection hands
// the chosen rows to History, whose conditions the next query takes. On the product level the
// selection also opens a second grid of single pieces, and the piece under its cursor decides
// which recipe and needs are shown. Grids are detached from a data set before it is closed or
// replaced, and the code relies on that order throughout.
constexpr int kLevels = 3;
constexpr int kProductLevel = 2;
// FillTable hands the table over under this name and the level queries select from it, so both
// must use the same constant.
constexpr const char* kSource = "MemTable";
const char* const kLevelWords[kLevels] = {"Град", "Складове", "Стока"};

// The grouping column is also the default order, so a level comes sorted by its key until another
// order is asked for. OneRow follows from the row kind and isn't passed separately.
Grouping Level(int index, std::string item, std::vector<analysis::SelectItem> select,
               std::string groupBy, std::string caption, RowKind row, std::string prefix,
               std::string word, analysis::RowColumn column) {
    Grouping g;
    g.Index = index;
    g.Item = std::move(item);
    g.Parts = {Part{analysis::Block::Items, std::move(select)}};
    g.GroupBy = {groupBy};
    g.Order = {groupBy};
    g.Caption = std::move(caption);
    g.Row = row;
    g.OneRow = row == RowKind::One;
    g.WordsPrefix = std::move(prefix);
    g.WordFields = {std::move(word)};
    g.RowColumns = {std::move(column)};
    g.Name = g.Item;
    return g;
}

// The left name of each pair is a column or expression of the loaded table, the right one its
// alias in the level's result; the words' field and the row column rely on those aliases. Names
// come through Max or Min because only the code is grouped, so a customer spelled two ways stays
// one row. The sum multiplies row by row: 3 pieces at 10 and 2 at 20 give 70. An index outside 0
// to 2 is clamped, so -1 gives the city level.
const Grouping& StockLevel(int index) {
    static const Grouping levels[kLevels] = {
        Level(0, "Град",
              {{"DostCity", "Sity"}, {"Sum(NalKol)", "Nalicnost"}, {"Sum(NalKol * ZEdC)", "Suma"}},
              "DostCity", "Справка по Градове", RowKind::List, "Град: ", "Sity",
              {"DostCity", "Sity"}),
        Level(1, "Клиент",
              {{"CustId", "ID_Klient"},
               {"Max(Cust)", "Ime_Klient"},
               {"Sum(NalKol)", "Nalicnost"},
               {"Sum(NalKol * ZEdC)", "Suma"}},
              "CustId", "Справка по Клиенти", RowKind::One, "Клиент: ", "ID_Klient",
              {"CustId", "ID_Klient"}),
        Level(2, "Стока",
              {{"Smetka", "Id_mat"},
               {"Min(Mat)", "Stoka"},
               {"Sum(NalKol)", "Nalicnost"},
               {"Min(Mrka)", "Mqrka"},
               {"Sum(NalKol * ZEdC)", "Suma"}},
              "Smetka", "Справка по Стоки", RowKind::One, "Стока: ", "Stoka", {"Smetka", "Id_mat"}),
    };
    return levels[std::clamp(index, 0, kLevels - 1)];
}

// Static, so the reference passed to the base window stays valid for the whole run.
const analysis::DrillDownKind& StockKind() {
    static const analysis::DrillDownKind kind{.Name = "TInteraktiv_Vuskel_frm",
                                              .Title =
                                                  "Анализ на наличността на готовата продукция",
                                              .Menu = {},
                                              .Catalogues = {},
                                              .Groupings = kLevels,
                                              .LimitPeriod = false};
    return kind;
}

} // namespace

TInteraktiv_Vuskel_frm::TInteraktiv_Vuskel_frm(ui::Component* owner)
    : DrillDownWindow(owner, StockKind()), detail_(std::make_unique<data::Query>(sql_)) {
    GridBehaviour.SetFeatureNo(702);
    BuildPanels();
    BindCommonEvents();
    OnShow = [this](ui::Component&) { FormShow(); };
    // BuildPanels disables the button; choosing a level enables it.
    RGVid.OnClick = [this](ui::Component&) { BitBtnSpr.SetEnabled(true); };
    Sklad.OnEnter = [this](ui::Component&) { OldSklad = core::Trim(Sklad.Text()); };
    // Leaving the field reloads only if its text changed since it was entered and a level is
    // already on display; before that there is nothing to refresh.
    Sklad.OnExit = [this](ui::Component&) {
        if (core::Trim(Sklad.Text()) != OldSklad && TekSp >= 0)
            RefreshClick();
    };
    DBGrid2.OnClick = [this](ui::Component&) { ShowDetailRecipe(); };
    // Arrow keys move the cursor without a click, so the recipe has to follow the keyboard too.
    DBGrid2.OnKeyUp = [this](ui::Component&, int&, ui::ShiftState) { ShowDetailRecipe(); };
}

// The query and the needs table are declared after the grids and so are destroyed before them;
// detaching first keeps the grids from pointing at freed data.
TInteraktiv_Vuskel_frm::~TInteraktiv_Vuskel_frm() {
    DBGrid2.SetDataSet(nullptr);
    DBAdvGrid1.SetDataSet(nullptr);
}

void TInteraktiv_Vuskel_frm::BuildPanels() {
    BuildCommonControls();
    Label1.SetCaption("Към дата:");
    Label2.SetVisible(false);
    EDate.SetVisible(false);
    // Added in level order, so the index of a choice is the index of its level.
    for (int i = 0; i < kLevels; ++i)
        RGVid.Items().Add(StockLevel(i).Item);
    RGVid.SetColumns(3);
    BitBtnSpr.SetEnabled(false);
    Sklad.SetText("300");
    TopRows top = PlaceTopRows(&SpeedButton4, {});
    top.Rows.Place(SkladL, "За склад №", Sklad, 8, 0, 1);
    top.Rows.PlaceFree({{&RGVid, 30}}, 1, 1, top.PeriodRows + top.FilterRows - 1);
    // The level's title and period, then its caption, its filter's words and the search.
    ui::RowLayout settings(Panel3);
    settings.PlaceFree({{&Label7, 44}, {&Label8, 44}}, 0);
    settings.PlaceFree({{&Label9, 36}, {&Label10, 48}, {&SpeedButton2}}, 1);
    // The pieces beside the recipe of the one under the cursor.
    DBGrid2.SetReadOnly(true);
    DBAdvGrid1.SetReadOnly(true);
    ui::RowLayout detail(Panel11);
    detail.PlaceFree({{&DBGrid2, 70}}, 0, 0, 6);
    detail.PlaceFree({{&RecNum, 12}, {&RecName, 40}}, 0, 1);
    detail.PlaceFree({{&RecDsc, 54}}, 1, 1);
    detail.PlaceFree({{&DBAdvGrid1, 54}}, 2, 1, 4);
    // The widest of the three panels sets the common width, so the controls of each one fit.
    const int width = std::max({top.Width(), settings.Width(), detail.Width()});
    Panel3.SetHeight(settings.Height());
    Panel2.SetHeight(top.Height());
    Panel11.SetHeight(detail.Height());
    StackPanels(width, &Panel11, 200, 320);
    // Hidden until RunLevelQuery reaches the product level, the one level with a piece list.
    Panel11.SetVisible(false);
}

// Each showing sets the date back to today and the choice to the first level, replacing what was
// entered before.
void TInteraktiv_Vuskel_frm::FormShow() {
    const std::string today = core::FormatDateTime("dd.mm.yyyy", core::Date());
    Bdate.SetText(today);
    EDate.SetText(today);
    RGVid.SetItemIndex(0);
    BitBtnSpr.SetEnabled(true);
}

// The date is the period's both ends.
void TInteraktiv_Vuskel_frm::RequestStarts() {
    // EDate is hidden, so the user can't set it and it has to be copied from the visible date.
    EDate.SetText(Bdate.Text());
}

// Adds two reasons for a new load to the base window's own: no table yet, or a warehouse text that
// differs from OldSklad.
bool TInteraktiv_Vuskel_frm::TableStale(const common::TypedPeriod& period) {
    return DrillDownWindow::TableStale(period) || !table_ || core::Trim(Sklad.Text()) != OldSklad;
}

// Loads into a table of its own and hands it over at the end. If the load fails, the message is
// shown and the previous table, dates and OldSklad stay as they were. Only the start of the period
// is used, as the stock is that of a single day.
bool TInteraktiv_Vuskel_frm::FillTable(const common::TypedPeriod& period) {
    CountFill();
    auto rows = std::make_unique<data::MemTable>();
    std::string msg;
    if (!LoadFinishedStock(Sklad.Text(), period.From, *rows, msg)) {
        ui::ShowPlainMessage(msg);
        return false;
    }
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const std::string city = core::Trim(rows->FieldByName("DostCity").AsString());
        // Each piece without a city brings its own message. The piece stays in the table with its
        // blank city; just the change to upper case is skipped.
        if (city.empty()) {
            ui::ShowPlainMessage("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nОткрит е наличен артикул "
                                 "без посочена заявка или град:\r\n" +
                                 rows->FieldByName("An2").AsString() + " - " +
                                 rows->FieldByName("Mat").AsString());
            continue;
        }
        rows->Edit();
        // Stored trimmed and in upper case, so "Варна" and " ВАРНА" fall into one group of the
        // city level.
        rows->FieldByName("DostCity").SetValue(data::Value(core::UpperCase(city)));
        rows->Post();
    }
    rows->First();
    // Ownership passes on here, so rows must not be used below this line.
    TakeTable(std::move(rows), kSource);
    BData = EData = core::Trim(Bdate.Text());
    OldSklad = core::Trim(Sklad.Text());
    return true;
}

std::string TInteraktiv_Vuskel_frm::LevelName() const {
    return kLevelWords[std::clamp(TekSp, 0, kLevels - 1)];
}

// The level of TekSp over the pieces in stock under the history's condition.
void TInteraktiv_Vuskel_frm::RunLevelQuery(const std::string& order) {
    const Grouping& g = StockLevel(TekSp);
    analysis::LevelQuery q;
    q.Select = g.Parts[0].Items;
    q.Source = kSource;
    // The table already holds the stock of one day, so the query gets no period condition.
    q.PeriodColumn.clear();
    // Rows of another RowType are kept out, so they don't enter the sums.
    q.Base = {"RowType = 0"};
    q.Path = History.Filtar;
    q.GroupBy = g.GroupBy;
    q.DefaultOrder = g.Order;
    if (!order.empty())
        q.OrderBy = analysis::ParseOrderText(order);
    analysis::RunRendered(*level_, analysis::Render(q));
    Label9.SetCaption(g.Caption);
    // The pieces listed belong to an earlier selection. With the query closed, ShowDetailRecipe
    // finds no row and just clears the recipe.
    DBGrid2.SetDataSet(nullptr);
    detail_->Close();
    ShowDetailRecipe();
    Panel11.SetVisible(TekSp == kProductLevel);
    // The city level allows several rows at once; the customer and product levels take one.
    DBGrid1.SetMultiSelect(!g.OneRow);
}

// Closes the shown level, queries the one in TekSp and attaches the grid again only on success. An
// exception from the query ends in LevelFailed and false, with the grid left detached. Without
// reset the sort marks stay, as for the same level in another order.
bool TInteraktiv_Vuskel_frm::BuildLevel(const std::string& order, bool reset) {
    if (reset) {
        DBGrid1.SetSortIndicators({});
        // While this is false ApplyRowSelection does nothing, so a half-built level can't filter
        // the next one. It is set again after the grid is attached; if a reset build fails it
        // stays false.
        AScrool = false;
    }
    // Gets the level that was on display and not TekSp, which may already name the next one. The
    // -1 then records that no level is shown until the query succeeds.
    GridBehaviour.BeforeClose(shownGrouping_);
    shownGrouping_ = -1;
    DBGrid1.SetDataSet(nullptr);
    level_->Close();
    bool built = true;
    try {
        RunLevelQuery(order);
    } catch (const std::exception&) {
        built = false;
    }
    if (!built) {
        LevelFailed();
        return false;
    }
    shownGrouping_ = TekSp;
    DBGrid1.SetDataSet(level_.get());
    AScrool = AScrool || reset;
    SBBack.SetEnabled(!History.Empty());
    GridBehaviour.AfterOpen(*level_, TekSp, true);
    return true;
}

void TInteraktiv_Vuskel_frm::ApplyRowSelection() {
    if (!AScrool || TekSp < 0 || !level_->Active() || level_->RecordCount() == 0)
        return;
    const Grouping& g = StockLevel(TekSp);
    const analysis::RowSelection sel =
        analysis::SelectRows(g, *level_, analysis::RowsMeant(DBGrid1, *level_), 0, 0);
    // The words are optional: without them the filter's label keeps its text.
    if (const auto words = analysis::TakeSelection(History, g, sel))
        LFil.SetCaption(*words);
    // No level follows this one, so the selection goes straight to the list of pieces.
    if (TekSp == kProductLevel)
        ShowDetail(sel.Path);
}

// The pieces in stock of the selected product under the condition of the history's top.
void TInteraktiv_Vuskel_frm::ShowDetail(const std::vector<analysis::DrillStep>& selection) {
    DBGrid2.SetDataSet(nullptr);
    detail_->Close();
    analysis::LevelQuery q;
    // ShowDetailRecipe reads Id_mat and Damas by these aliases. Id_mat is the piece's own code An2
    // here, while on the product level the same alias stands for Smetka.
    q.Select = {{"An2", "Id_mat"},        {"Mat", "Stoka"},          {"NalKol", "Nalicnost"},
                {"Mrka", "Mqrka"},        {"NalKol * ZEdC", "Suma"}, {"KursNom", "KursNom"},
                {"KursZNum", "KursZNum"}, {"ZData", "ZData"},        {"Exped_Date", "DATAEKSP"},
                {"CuItemID", "KODKL"},    {"PONum", "NDOSTPOTR"},    {"Perfo", "Damas"}};
    q.Source = kSource;
    q.PeriodColumn.clear();
    q.Base = {"RowType = 0"};
    // With an empty history the selection is the only path condition. With city and customer in
    // the top entry's path, the chosen product is added as a third.
    if (const analysis::HistoryEntry* top = History.Top())
        q.Path = top->Path;
    q.Path.insert(q.Path.end(), selection.begin(), selection.end());
    q.DefaultOrder = {"An2"};
    try {
        analysis::RunRendered(*detail_, analysis::Render(q));
        analysis::ApplyInteractiveFieldCaptions(*detail_, "");
        detail_->First();
        DBGrid2.SetDataSet(detail_.get());
    } catch (const std::exception&) {
        // A failed query gives no message: the list stays empty and the call below clears the
        // recipe.
        detail_->Close();
    }
    ShowDetailRecipe();
}

// Clears first and fills afterwards, so a return halfway never leaves the previous piece's recipe
// on screen. The grid is detached before the needs are freed, because it points at them.
void TInteraktiv_Vuskel_frm::ShowDetailRecipe() {
    RecNum.SetCaption("Код рецепта:");
    RecName.SetCaption("");
    RecDsc.SetCaption("Описание :");
    DBAdvGrid1.SetDataSet(nullptr);
    needs_.reset();
    if (!detail_->Active() || detail_->IsEmpty())
        return;
    const std::string recipe = core::Trim(detail_->FieldByName("Damas").AsString());
    analysis::OrdersRecipe r =
        analysis::LoadOrdersRecipe(detail_->FieldByName("Id_mat").AsString(), recipe, false);
    RecNum.SetCaption("Код рецепта: " + recipe);
    RecName.SetCaption(r.Name);
    RecDsc.SetCaption("Описание : " + r.Description);
    needs_ = std::move(r.Needs);
    // Without needs the code, name and description still show, over an empty grid.
    if (!needs_)
        return;
    analysis::CaptionRecipeNeeds(*needs_);
    DBAdvGrid1.SetDataSet(needs_.get());
}

void RegisterFinishedStockAnalysis() {
    features::RegisterFeatureForm(
        "TInteraktiv_Vuskel_frm",
        [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            auto& f = features::CreateFeatureForm<TInteraktiv_Vuskel_frm>(owner);
            // Only a form with an owner becomes an MDI child; without one it keeps the style it
            // was created with.
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            f.SetTitl(call.Caption);
            return f;
        });
}

} // namespace custom
