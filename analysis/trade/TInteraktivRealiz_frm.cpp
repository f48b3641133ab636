// The realisation analysis window: its groupings, options and totals, the request of the
// realisation table and the build of a level over the window's local SQL.
#include "analysis/trade/TInteraktivRealiz_frm.h"

#include <algorithm>

#include "analysis/trade/AnalysisWindowParts.h"
#include "analysis/trade/LevelPrint.h"
#include "analysis/trade/RealisationGroupings.h"
#include "analysis/trade/RowCondition.h"
#include "analysis/trade/posting/SalesAnalysisTable.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/data/Stream.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace analysis {

namespace {

constexpr const char* kRealisationFailed = "Справката не може да бъде изпълнена!";

// The descriptor is a function-local static, built on the first call and shared by every later
// one, so the reference handed to the base constructor stays valid for as long as windows exist.
const DrillDownKind& RealisationKind() {
    static const DrillDownKind kind{.Name = "TInteraktivRealiz_frm",
                                    .Title = "Анализ на Реализациите",
                                    .Menu = DocumentMenu({0}, "N9"),
                                    .Catalogues = {{1, 756, "ID_Sklad", "Картотека Складове"},
                                                   {2, 755, "ID_Mat", "Картотека Стоки"}},
                                    .Groupings = kRealisationGroupingCount,
                                    .BackKeepsSort = false};
    return kind;
}

} // namespace

// The order matters: the panels are filled before the totals are cleared and the handlers bound,
// and ISession is set before Table_Name, which is built from it. FillTable later sends both to the
// server.
TInteraktivRealiz_frm::TInteraktivRealiz_frm(ui::Component* owner)
    : SalesDrillDownWindow(owner, RealisationKind()) {
    BuildPanels();
    ClearTotals();
    BindEvents();
    std::string id;
    common::NewSessionId("", id);
    ISession = id;
    Table_Name = "GlavaRealiz" + ISession;
}

void TInteraktivRealiz_frm::BuildPanels() {
    BuildCommonControls();
    RGVid.SetColumns(3);
    // Items are added in grouping order, so the item at index g is grouping g; inserting an item
    // elsewhere would break that match.
    for (int g = 0; g < kRealisationGroupingCount; ++g)
        RGVid.Items().Add(RealisationGrouping(g).Item);
    // Stays disabled until a change to the period, grouping, Partidi or RG_Broia4 runs the pending
    // handler in BindEvents.
    BitBtnSpr.SetEnabled(false);
    Panel2.SetHint("Настройка за справката");
    TopRows top = PlaceTopRows(&SpeedButton4, {});
    top.Rows.PlaceFree({{&RGVid, 54}}, 0, 1, top.PeriodRows + top.FilterRows);

    Panel3.SetHint("Показва настройките за текущата справка");
    ui::Font bold = Label7.GetFont();
    bold.Bold = true;
    Label7.SetFont(bold);
    Partidi.SetCaption("Без партиди");
    for (const char* item : {"Всички", "1-ви брояч", "2-ри брояч"})
        RG_Broia4.Items().Add(item);
    RG_Broia4.SetItemIndex(0);
    RG_Broia4.SetColumns(3);
    // Hidden until FormShow reads the setting. Visibility also decides in BuildLevel whether the
    // chosen index counts.
    RG_Broia4.SetVisible(false);
    ui::RowLayout settings(Panel3);
    settings.PlaceFree({{&Label7, 40}, {&Label8, 40}, {&SpeedButton2}}, 0);
    settings.PlaceFree({{&Label9, 36}, {&Label10, 56}}, 1);
    settings.PlaceFree({{&Partidi}, {&RG_Broia4, 36}}, 2);

    ui::RowLayout sums(Panel1);
    PlaceSalesSums(sums);
    sums.Place(Label11, "Кол.", EKol, 11, 1, 1);
    sums.Place(Label13, "Кол.2", EKol2, 11, 1, 2);
    sums.PlaceFree({{&XlsBtn, 8}, {&BitBtn1, 10}}, 1, 3);

    Panel2.SetHeight(top.Height());
    Panel3.SetHeight(settings.Height());
    Panel1.SetHeight(sums.Height());
    // The widest of the three rows of controls sets the common width, so none of them is cut off.
    StackPanels(std::max({top.Width(), settings.Width(), sums.Width()}), &Panel1, 160, 320);
}

void TInteraktivRealiz_frm::BindEvents() {
    BindCommonEvents();
    OnShow = [this](ui::Component&) { FormShow(); };
    const auto pending = [this] { BitBtnSpr.SetEnabled(true); };
    BindPeriodFields(Bdate, EDate, pending);
    RGVid.OnClick = [pending](ui::Component&) { pending(); };
    Partidi.OnClick = [pending](ui::Component&) { pending(); };
    RG_Broia4.OnClick = [pending](ui::Component&) { pending(); };
    XlsBtn.OnClick = [this](ui::Component&) { GridBehaviour.ExportXlsx(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

void TInteraktivRealiz_frm::FormShow() {
    RG_Broia4.SetVisible(common::ReadBoolSetting(1, 703, 789, 723));
}

// Part holds the Partidi state of the last successful load. With Part false, ticking the box makes
// the table stale, and unticking it before a request makes it match again. RG_Broia4 is not
// compared because it only affects the level query, not the loaded table.
bool TInteraktivRealiz_frm::TableStale(const common::TypedPeriod& period) {
    return DrillDownWindow::TableStale(period) || Partidi.Checked() != Part;
}

// Loads the table for the typed period. On failure it returns false before TakeTable, so the
// previous rows, BData, EData and Part stay as they were, though Doc has already been replaced.
bool TInteraktivRealiz_frm::FillTable(const common::TypedPeriod&) {
    ui::ShowProgress("Попълва таблицата", 3);
    CountFill();
    const std::string kinds = core::Trim(common::GetNastr(1, 313, 3139, 1));
    // 301 is always in the list: a setting of "5,7" gives "5,7,301", and an empty or blank one
    // gives just "301", with no leading comma.
    Doc = kinds.empty() ? std::string("301") : kinds + ",301";
    std::string why, leftOut;
    auto rows = FetchTable(
        [&](std::unique_ptr<data::Stream>& stream, std::int64_t& size, std::int64_t& idx) {
            return common::ConnectedServer().Popylvane_Tabl_InterktvRealiz(
                core::Trim(Bdate.Text()), core::Trim(EDate.Text()), Doc, Table_Name, ISession, 0,
                Partidi.Checked(), stream, size, idx, leftOut);
        },
        why);
    // Closed before either message below, on success and failure alike, so the progress window
    // does not stay up behind a dialog.
    ui::CloseProgress();
    if (!rows) {
        ui::ShowPlainMessage(why.empty() ? kRealisationFailed : why);
        return false;
    }
    // The documents the table leaves out, each with its reason.
    if (!leftOut.empty())
        ui::ShowPlainMessage(leftOut);
    TakeTable(std::move(rows), kSalesAnalysisSource);
    // The period and option are recorded only now, so they describe the rows actually held.
    BData = core::Trim(Bdate.Text());
    EData = core::Trim(EDate.Text());
    Part = Partidi.Checked();
    return true;
}

// The history entry of a grouping: 1 and 2 carry ",0".
std::string TInteraktivRealiz_frm::GroupingEntryOf(int grouping) const {
    return GroupingEntry(grouping, 0, 0);
}

std::string TInteraktivRealiz_frm::LevelName() const {
    return RealisationGrouping(TekSp).Name;
}

// Returns false without touching captions, buttons or selection mode when the level cannot be
// shown. The pointer g is set inside the callback and read only after success, so ShowSalesLevel
// must have run the callback whenever it returns true.
bool TInteraktivRealiz_frm::BuildLevel(const std::string& order, bool reset) {
    const Grouping* g = nullptr;
    if (!ShowSalesLevel(
            [&] {
                g = &RealisationGrouping(TekSp);
                // A hidden RG_Broia4 counts as index 0, whatever item is selected in it.
                return BuildRealisationLevelQuery(TekSp,
                                                  RG_Broia4.Visible() ? RG_Broia4.ItemIndex() : 0);
            },
            order, reset))
        return false;
    Label9.SetCaption(g->Caption);
    SBBack.SetEnabled(!History.Empty());
    EnableCommands();
    ShowQuantities(g->Totals == QtyTotals::Shown);
    // ApplyRowSelection does nothing until this flag is set; a build without reset leaves it
    // unchanged.
    if (reset)
        AScrool = true;
    GridBehaviour.AfterOpen(*level_, TekSp, false);
    DBGrid1.SetMultiSelect(!g->OneRow);
    return true;
}

// Turns the rows meant in the grid into a filter step in History. The guards run first because a
// negative TekSp has no grouping to look up and an empty level has no row to select.
void TInteraktivRealiz_frm::ApplyRowSelection() {
    if (!AScrool || TekSp < 0 || !level_->Active() || level_->RecordCount() == 0)
        return;
    const Grouping& g = RealisationGrouping(TekSp);
    // A plain click leaves no row marked: the clicked row is the one meant.
    const RowSelection sel = SelectRows(g, *level_, RowsMeant(DBGrid1, *level_), 0, 0);
    // When TakeSelection returns nothing, the filter caption keeps its earlier text.
    if (const auto words = TakeSelection(History, g, sel))
        LFil.SetCaption(*words);
}

// Prints the open level under the captions now on screen. The lambda holds t by reference, so the
// command has to finish before this method returns.
void TInteraktivRealiz_frm::BitBtn1Click() {
    if (TekSp < 0 || !level_->Active())
        return;
    LevelPrintTitles t{Label7.Caption(), Label8.Caption(), Label9.Caption(), Label10.Caption(), {}};
    t.ReportCode = 5;
    RunAnalysisCommand([&] { PrintLevel(*level_, DBGrid1, t); });
}

} // namespace analysis
