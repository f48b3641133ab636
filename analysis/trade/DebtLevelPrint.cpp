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

constexpr int kDebtLandscapeShift = 330;

} // namespace

LevelPrintPlan PlanDebtPrint(const std::vector<int>& widths, bool landscape) {
    LevelPrintPlan plan;
    const int W = landscape ? 1048 : 718;
    plan.LineWidth = W;
    int x = 0;
    for (int w : widths) {
        // A column wider than the page on an empty line takes that line, not a blank one more.
        if (x + w > W && x > 0) {
            ++plan.Lines;
            x = std::min(w, W);
        } else {
            x += w;
        }
    }
    x = 0;
    int line = 1;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        int w = std::min(widths[i], W);
        if (x + w > W) {
            ++line;
            x = 0;
        }
        if (i + 1 == widths.size())
            w = W - x;
        plan.Places.push_back({line, x, w});
        x = x + w > W ? 0 : x + w;
    }
    return plan;
}

std::string DebtDaysText(const std::string& item) {
    const std::string t = core::Trim(item);
    if (t.empty() || t == "*")
        return {};
    std::string out;
    for (char c : t)
        out += c == '&' ? std::string("и") : std::string(1, c);
    return "Просрочения " + out + " дни";
}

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
    layout.QRBand2.SetHeight(26 * p);
    layout.QRBand3.SetHeight(17 * p);
    if (landscape) {
        layout.BalansQR.Page.PageOrientation = report::Orientation::Landscape;
        for (report::QRPrintable* c : std::initializer_list<report::QRPrintable*>{
                 &layout.QRLabel1, &layout.QRLabel3, &layout.QRSysData2, &layout.QRLabel25,
                 &layout.QRSysData3})
            c->SetLeft(c->Left() + kDebtLandscapeShift);
        for (report::QRPrintable* c : std::initializer_list<report::QRPrintable*>{
                 &layout.QRLabel4, &layout.QRLabel18, &layout.QRLabel7, &layout.QRLabel5,
                 &layout.QRLabel6})
            c->SetWidth(c->Width() + kDebtLandscapeShift);
    }
    layout.SummaryBand1.SetHeight(std::max(40, 16 * p + 24));

    const auto& defs = level.FieldDefs();
    for (std::size_t i = 0; i < fields.size() && i < plan.Places.size(); ++i) {
        if (fields[i] < 0 || fields[i] >= static_cast<int>(defs.size()))
            continue;
        const data::FieldDef& d = defs[static_cast<std::size_t>(fields[i])];
        const PrintColumnPlace& at = plan.Places[i];
        const std::string n = std::to_string(i + 1);
        const bool number = data::IsNumericFieldType(d.Type);
        const auto align = number ? ui::TextAlignment::Right : ui::TextAlignment::Left;
        auto& frame = layout.Make<report::QRShape>("ColFrame" + n, &layout.QRBand2);
        frame.SetShape(report::ShapeKind::Rectangle);
        frame.SetBounds(at.Left, 25 * at.Line - 24, at.Width, 25);
        auto& caption = layout.Make<report::QRLabel>("ColCaption" + n, &layout.QRBand2);
        caption.SetBounds(at.Left + 1, 25 * at.Line - 19, at.Width - 2, 17);
        caption.SetCaption(FieldCaption(d));
        caption.SetAlignment(ui::TextAlignment::Center);
        caption.SetFont(TIntrProd::ColumnFont());
        caption.SetWordWrap(true);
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
            sum.SetBounds(at.Left, 16 * at.Line - 14 + 20, at.Width - 2, 16);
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

bool PrintDebtLevel(data::DataSet& level, const ui::DBGrid& grid, const DebtPrintTitles& titles,
                    int& orientation) {
    if (!level.Active())
        return false;
    auto dialog = ui::MakeForm<TInteraktivProd_ModalFrm>();
    dialog->Spr = 6;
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
    orientation = choice.RazpolStr;
    auto layout = ui::MakeForm<TIntrZad>();
    FillDebtLayout(*layout, level, choice.PrintPole, choice.WPrintPole, choice.RazpolStr == 1,
                   titles);
    reporting::ShowPreviewModal(layout->BalansQR, titles.Title);
    return true;
}

} // namespace analysis
