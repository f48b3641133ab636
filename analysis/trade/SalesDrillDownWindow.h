// The drill-down window over the sales analysis table (the realisation and the sales and
// purchases analyses): the totals panel of sums and quantities, and the build of a level with
// its totals from one level query.
#pragma once
#include <functional>
#include <string>

#include "analysis/trade/DrillDownWindow.h"
#include "analysis/trade/LevelQuery.h"
#include "platform/ui/Controls.h"

namespace ui {
class RowLayout;
}

namespace analysis {

class SalesDrillDownWindow : public DrillDownWindow {
public:
    // The totals panel.
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label6{this, "Label6", &Panel1};
    ui::Label Label3{this, "Label3", &Panel1};
    ui::Edit ESuma{this, "ESuma", &Panel1};
    ui::Label Label4{this, "Label4", &Panel1};
    ui::Edit EDDS{this, "EDDS", &Panel1};
    ui::Label Label5{this, "Label5", &Panel1};
    ui::Edit EObshto{this, "EObshto", &Panel1};
    ui::Label Label11{this, "Label11", &Panel1};
    ui::Edit EKol{this, "EKol", &Panel1};
    ui::Label Label13{this, "Label13", &Panel1};
    ui::Edit EKol2{this, "EKol2", &Panel1};
    ui::BitBtn BitBtn1{this, "BitBtn1", &Panel1};
    ui::SpeedButton XlsBtn{this, "XlsBtn", &Panel1};

protected:
    using DrillDownWindow::DrillDownWindow;

    // "ВСИЧКО" in bold and the sums on the first row of `sums`; the totals read-only, the print
    // and the export captioned, the quantities hidden.
    void PlaceSalesSums(ui::RowLayout& sums);
    virtual void ClearTotals();
    // The quantities and their captions.
    void ShowQuantities(bool shown);
    // The level of the query `make` gives over the period under the history's condition, in
    // the order text's order, with its totals; false (the grid cleared, the message shown) when
    // it cannot run.
    bool ShowSalesLevel(const std::function<LevelQuery()>& make, const std::string& order,
                        bool reset);
    // The totals the analysis adds from the totals query, before the level runs.
    virtual void TakeTotals(LevelQuery&) {}
};

} // namespace analysis
