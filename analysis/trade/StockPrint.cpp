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

constexpr int kStockLandscapeShift = 330;

} // namespace

LevelPrintPlan PlanStockPrint(const std::vector<int>& widths, bool landscape) {
    LevelPrintPlan plan;
    const int W = landscape ? 1047 : 718;
    plan.LineWidth = W;
    int x = 0;
    for (const int width : widths) {
        const int w = std::clamp(width, 1, W);
        if (x + w > W) {
            ++plan.Lines;
            x = w;
        } else {
            x += w;
        }
    }
    x = 0;
    int line = 1;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        int w = std::clamp(widths[i], 1, W);
        if (x + w > W) {
            ++line;
            x = 0;
        }
        if (i + 1 == widths.size())
            w = W - x;
        plan.Places.push_back({line, x, w});
        x += w;
    }
    return plan;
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
    layout.QRBand2.SetHeight(40 * plan.Lines);
    layout.QRBand3.SetHeight(17 * plan.Lines);
    layout.SummaryBand1.SetHeight(std::max(40, 16 * plan.Lines + 24));
    if (landscape) {
        layout.BalansQR.Page.PageOrientation = report::Orientation::Landscape;
        for (report::QRLabel* l : {&layout.QRLabel4, &layout.QRLabel5, &layout.QRLabel7})
            l->SetWidth(l->Width() + kStockLandscapeShift);
    }
    const auto& defs = level.FieldDefs();
    for (std::size_t i = 0; i < fields.size() && i < plan.Places.size(); ++i) {
        if (fields[i] < 0 || fields[i] >= static_cast<int>(defs.size()))
            continue;
        const data::FieldDef& d = defs[static_cast<std::size_t>(fields[i])];
        const PrintColumnPlace& at = plan.Places[i];
        const std::string n = std::to_string(i + 1);
        const auto align =
            data::IsNumericFieldType(d.Type) ? ui::TextAlignment::Right : ui::TextAlignment::Left;
        auto& frame = layout.Make<report::QRShape>("ColFrame" + n, &layout.QRBand2);
        frame.SetShape(report::ShapeKind::Rectangle);
        frame.SetBounds(at.Left, 38 * at.Line - 37, at.Width, 38);
        auto& caption = layout.Make<report::QRLabel>("ColCaption" + n, &layout.QRBand2);
        caption.SetBounds(at.Left + 1, 38 * at.Line - 33, at.Width - 2, 30);
        caption.SetCaption(FieldCaption(d));
        caption.SetAlignment(ui::TextAlignment::Center);
        caption.SetFont(TIntrProd::ColumnFont());
        caption.SetAutoSize(false);
        caption.SetAutoStretch(true);
        auto& value = layout.Make<report::QRDBText>("ColData" + n, &layout.QRBand3);
        value.SetDataSet(&level);
        value.SetDataField(d.Name);
        value.SetBounds(at.Left, 16 * (at.Line - 1), at.Width - 2, 16);
        value.SetWordWrap(true);
        value.SetAlignment(align);
        value.SetFont(TIntrProd::ColumnFont());
        value.SetTag(d.Tag);
        if (d.Tag > 9) {
            auto& sum = layout.Make<report::QRExpr>("ColSum" + n, &layout.SummaryBand1);
            sum.SetBounds(at.Left, 16 * at.Line - 14, at.Width - 2, 16);
            sum.SetFont(TIntrProd::ColumnFont());
            sum.SetAlignment(align);
            if (!core::SameText(d.Name, "PrPechalba"))
                sum.SetExpression("SUM(MemTable." + d.Name + ")");
            sum.SetTag(d.Tag == 99 ? 77 : d.Tag == 999 ? 7777 : 0);
        }
    }
    if (const auto* s = common::InstalledSession()) {
        const core::DisplayMasks masks{s->AmountMask, s->QuantityMask, s->PriceMask, s->RateMask,
                                       s->CurrencyAmountMask};
        report::ApplyReportNumberMasks(layout, masks, false);
    }
    level.First();
}

bool PrintStockLevel(data::DataSet& level, const ui::DBGrid& grid, const LevelPrintTitles& titles) {
    if (!level.Active())
        return false;
    auto dialog = ui::MakeForm<TInteraktivProd_ModalFrm>();
    dialog->Spr = 4;
    const std::vector<ui::DBGridColumn> shown = grid.ShownColumns();
    const auto& defs = level.FieldDefs();
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const std::string label = FieldCaption(defs[i]);
        int width = 100;
        for (const ui::DBGridColumn& c : shown)
            if (c.Title == label)
                width = c.Width;
        dialog->AddField(label, static_cast<int>(i), true, width);
    }
    if (dialog->ShowModal() != ui::mrOk)
        return false;
    const PrintFieldsChoice choice = dialog->Result;
    auto layout = ui::MakeForm<TIntrNal>();
    FillStockLayout(*layout, level, choice.PrintPole, choice.WPrintPole, choice.RazpolStr == 1,
                    titles);
    reporting::ShowPreviewModal(layout->BalansQR, titles.Title);
    return true;
}

} // namespace analysis
