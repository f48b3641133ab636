// The drill-down window over the sales analysis table: its totals and the build of a level.
#include "analysis/trade/SalesDrillDownWindow.h"

#include <exception>

#include "analysis/trade/AnalysisWindowParts.h"
#include "platform/ui/RowLayout.h"

namespace analysis {

// Lays out the totals panel and shows a level together with its totals, both rendered from one
// query object. ShowSalesLevel completes the caller's query with the period, path and order, runs
// the totals, lets the derived window adjust the query through TakeTotals, and only then refills
// the grid. A standard exception on the way ends in cleared totals, LevelFailed and false.
void SalesDrillDownWindow::PlaceSalesSums(ui::RowLayout& sums) {
    Label6.SetCaption("ВСИЧКО");
    ui::Font bold = Label6.GetFont();
    bold.Bold = true;
    Label6.SetFont(bold);
    for (ui::Edit* e : {&ESuma, &EDDS, &EObshto, &EKol, &EKol2})
        e->SetReadOnly(true);
    BitBtn1.SetCaption("Печат");
    XlsBtn.SetCaption("Excel");
    XlsBtn.SetHint("Експорт в Excel");
    sums.PlaceFree({{&Label6}}, 0, 0);
    sums.Place(Label3, "Сума", ESuma, 11, 0, 1);
    sums.Place(Label4, "ДДС", EDDS, 11, 0, 2);
    sums.Place(Label5, "Общо", EObshto, 11, 0, 3);
    ShowQuantities(false);
}

void SalesDrillDownWindow::ClearTotals() {
    for (ui::Edit* e : {&ESuma, &EDDS, &EObshto})
        e->SetText("0.00");
    EKol.SetText("0.000");
    EKol2.SetText("0.000");
}

void SalesDrillDownWindow::ShowQuantities(bool shown) {
    for (ui::Control* c : {static_cast<ui::Control*>(&EKol), static_cast<ui::Control*>(&Label11),
                           static_cast<ui::Control*>(&EKol2), static_cast<ui::Control*>(&Label13)})
        c->SetVisible(shown);
}

bool SalesDrillDownWindow::ShowSalesLevel(const std::function<LevelQuery()>& make,
                                          const std::string& order, bool reset) {
    try {
        // Called inside the try, so an error while the query is being made also counts as a failed
        // level.
        LevelQuery q = make();
        q.From = DrillIsoDate(Bdate);
        q.To = DrillIsoDate(EDate);
        q.Path = History.Filtar;
        // Without an order text the query keeps the order it came with.
        if (!order.empty())
            q.OrderBy = ParseOrderText(order);
        if (reset) {
            DBGrid1.SetSortIndicators({});
            AScrool = false;
        }
        ClearTotals();
        RunRendered(*totals_, RenderTotals(q));
        ESuma.SetText(TotalText(totals_->FieldByName("Suma").AsValue(), 2, "0.00"));
        EDDS.SetText(TotalText(totals_->FieldByName("DDS").AsValue(), 2, "0.00"));
        EObshto.SetText(TotalText(totals_->FieldByName("Obshto").AsValue(), 2, "0.00"));
        EKol.SetText(TotalText(totals_->FieldByName("Kol").AsValue(), 4, "0.000"));
        EKol2.SetText(TotalText(totals_->FieldByName("Kol2").AsValue(), 4, "0.000"));
        // Gets the query by reference before the level is rendered, so a change made here still
        // reaches the rows.
        TakeTotals(q);
        // Needs the index of the grouping still in the grid, so it runs before the dataset is
        // detached. The -1 that follows stays if the level's query fails, so no old index is left
        // behind.
        GridBehaviour.BeforeClose(shownGrouping_);
        shownGrouping_ = -1;
        // The grid is detached while level_ is refilled and attached again once the rows are
        // there.
        DBGrid1.SetDataSet(nullptr);
        RunRendered(*level_, Render(q));
        DBGrid1.SetDataSet(level_.get());
        shownGrouping_ = TekSp;
    } catch (const std::exception&) {
        ClearTotals();
        LevelFailed();
        return false;
    }
    return true;
}

} // namespace analysis
