// The debts analysis level on its layout.
#include "analysis/trade/DebtLevelPrint.h"

#include <algorithm>

#include "analysis/accounts/shared/FieldCaptions.h"
#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "analysis/accounts/shared/TIntrProd.h"
#include "analysis/trade/TIntrZad.h"
#include "common/ClientSession.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/report/NumberMasks.h"
#include "platform/ui/DBGrid.h"
#include "reporting/TPreview_form.h"

namespace analysis {

namespace {

// The difference between the two page widths used in PlanDebtPrint, 1048 - 718 = 330; if either
// width changes, this has to change with it.
constexpr int kDebtLandscapeShift = 330;

} // namespace

LevelPrintPlan PlanDebtPrint(const std::vector<int>& widths, bool landscape) {
    return PlanPrintColumns(widths, landscape ? 1048 : 718, 0);
}

// Each "&" becomes "и" and all other bytes are copied as they are, so operators, spaces and
// numbers stay as typed.
std::string DebtDaysText(const std::string& item) {
    const std::string t = core::Trim(item);
    if (t.empty() || t == "*")
        return {};
    std::string out;
    for (char c : t)
        out += c == '&' ? std::string("и") : std::string(1, c);
    return "Просрочения " + out + " дни";
}

// Moves and widens controls relative to where they stand, so it must run once per layout: a second
// landscape call would shift them by another 330. The layout refers to the level's rows, which
// have to stay available until the preview is closed.
void FillDebtLayout(TIntrZad& layout, data::DataSet& level, const std::vector<int>& fields,
                    const std::vector<int>& widths, bool landscape, const DebtPrintTitles& titles) {
    layout.QRLabel4.SetCaption(titles.Title);
    layout.QRLabel18.SetCaption(titles.Level);
    layout.QRLabel7.SetCaption(titles.Period);
    layout.QRLabel5.SetCaption(titles.Filter);
    layout.QRLabel6.SetCaption(DebtDaysText(titles.Days));
    layout.BalansQR.SetDataSet(&level);
    layout.BalansQR.AddDataSet(&level, "MemTable");

    const LevelPrintPlan plan = PlanDebtPrint(widths, landscape);
    const int p = plan.Lines;
    // Header and detail bands grow with the number of lines the columns wrap onto: two lines give
    // heights of 52 and 34.
    layout.QRBand2.SetHeight(26 * p);
    layout.QRBand3.SetHeight(17 * p);
    if (landscape) {
        layout.BalansQR.Page.PageOrientation = report::Orientation::Landscape;
        // These controls keep their size and move right with the wider page, while the title
        // labels after them keep their place and grow instead.
        for (report::QRPrintable* c : std::initializer_list<report::QRPrintable*>{
                 &layout.QRLabel1, &layout.QRLabel3, &layout.QRSysData2, &layout.QRLabel25,
                 &layout.QRSysData3})
            c->SetLeft(c->Left() + kDebtLandscapeShift);
        for (report::QRPrintable* c : std::initializer_list<report::QRPrintable*>{
                 &layout.QRLabel4, &layout.QRLabel18, &layout.QRLabel7, &layout.QRLabel5,
                 &layout.QRLabel6})
            c->SetWidth(c->Width() + kDebtLandscapeShift);
    }
    // One line needs 16 + 24 = 40, which is also the minimum; two lines give 56.
    layout.SummaryBand1.SetHeight(std::max(40, 16 * p + 24));

    PlacePrintColumns(layout, layout.QRBand2, layout.QRBand3, layout.SummaryBand1, level, fields,
                      plan, {25, 6, 17, true, 20});
}

// An inactive level also returns false, and in both false cases `orientation` keeps its earlier
// value. A new layout is made for each print, which FillDebtLayout relies on, and it lives until
// the modal preview returns.
bool PrintDebtLevel(data::DataSet& level, const ui::DBGrid& grid, const DebtPrintTitles& titles,
                    int& orientation) {
    if (!level.Active())
        return false;
    const std::optional<PrintFieldsChoice> chosen = AskPrintFields(level, grid, 6, false);
    if (!chosen)
        return false;
    const PrintFieldsChoice& choice = *chosen;
    orientation = choice.RazpolStr;
    auto layout = ui::MakeForm<TIntrZad>();
    FillDebtLayout(*layout, level, choice.PrintPole, choice.WPrintPole, choice.RazpolStr == 1,
                   titles);
    reporting::ShowPreviewModal(layout->BalansQR, titles.Title);
    return true;
}

} // namespace analysis
