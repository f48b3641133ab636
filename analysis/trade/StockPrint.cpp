// The print of a stock availability level on its layout.
#include "analysis/trade/StockPrint.h"

#include <algorithm>

#include "analysis/accounts/shared/FieldCaptions.h"
#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "analysis/accounts/shared/TIntrProd.h"
#include "analysis/trade/TIntrNal.h"
#include "common/ClientSession.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/report/NumberMasks.h"
#include "platform/ui/DBGrid.h"
#include "reporting/TPreview_form.h"

namespace analysis {

namespace {

// Turns an open stock level into a print preview. AskPrintFields supplies the chosen fields, their
// widths and the orientation; FillStockLayout plans the lines with PlanStockPrint, sizes the bands
// from that plan and places the columns; the preview then runs on the filled layout. The layout is
// bound to the level's own data set, not to a copy, so the level must stay open while the layout
// is in use.
constexpr int kStockLandscapeShift = 330;

} // namespace

LevelPrintPlan PlanStockPrint(const std::vector<int>& widths, bool landscape) {
    return PlanPrintColumns(widths, landscape ? 1047 : 718, 0);
}

void FillStockLayout(TIntrNal& layout, data::DataSet& level, const std::vector<int>& fields,
                     const std::vector<int>& widths, bool landscape,
                     const LevelPrintTitles& titles) {
    layout.QRLabel4.SetCaption(titles.Title);
    layout.QRLabel7.SetCaption(titles.Period);
    layout.QRLabel18.SetCaption(titles.Level);
    layout.QRLabel5.SetCaption(titles.Filter);
    layout.BalansQR.SetDataSet(&level);
    layout.BalansQR.AddDataSet(&level, "MemTable");
    const LevelPrintPlan plan = PlanStockPrint(widths, landscape);
    // The bands grow with the lines the columns wrap onto: one line gives 40, 17 and max(40, 40) =
    // 40, two give 80, 34 and max(40, 56) = 56.
    layout.QRBand2.SetHeight(40 * plan.Lines);
    layout.QRBand3.SetHeight(17 * plan.Lines);
    layout.SummaryBand1.SetHeight(std::max(40, 16 * plan.Lines + 24));
    if (landscape) {
        layout.BalansQR.Page.PageOrientation = report::Orientation::Landscape;
        // The shift is added to the current width, so a landscape fill needs a fresh layout;
        // filling the same one twice would widen the labels by 660.
        for (report::QRLabel* l : {&layout.QRLabel4, &layout.QRLabel5, &layout.QRLabel7})
            l->SetWidth(l->Width() + kStockLandscapeShift);
    }
    PlacePrintColumns(layout, layout.QRBand2, layout.QRBand3, layout.SummaryBand1, level, fields,
                      plan, {38, 5, 30, false, 0});
}

bool PrintStockLevel(data::DataSet& level, const ui::DBGrid& grid, const LevelPrintTitles& titles) {
    if (!level.Active())
        return false;
    const std::optional<PrintFieldsChoice> chosen = AskPrintFields(level, grid, 4, false);
    if (!chosen)
        return false;
    const PrintFieldsChoice& choice = *chosen;
    // Made anew for each print and owned here until the modal preview returns.
    auto layout = ui::MakeForm<TIntrNal>();
    FillStockLayout(*layout, level, choice.PrintPole, choice.WPrintPole, choice.RazpolStr == 1,
                    titles);
    reporting::ShowPreviewModal(layout->BalansQR, titles.Title);
    return true;
}

} // namespace analysis
