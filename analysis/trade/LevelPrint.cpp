// The print of a trade analysis level on its layout.
#include "analysis/trade/LevelPrint.h"

#include <algorithm>

#include "analysis/accounts/shared/FieldCaptions.h"
#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "analysis/accounts/shared/TIntrProd.h"
#include "common/ClientSession.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/report/NumberMasks.h"
#include "platform/ui/DBGrid.h"
#include "reporting/TPreview_form.h"

namespace analysis {

namespace {

constexpr int kMoneyWidth = 210; // the three money columns at the right of the last line
// The difference between the landscape and portrait line widths, 1048 - 718. Controls at the right
// edge move by it and the titles widen by it, so it has to change together with those widths.
constexpr int kLandscapeShift = 330;
constexpr int kFixedColumnWidth = 76; // a column of the fixed block at the right of the last line

// The level's field captioned `label`; -1 when none.
int FieldByCaption(const data::DataSet& level, const std::string& label) {
    // The first match wins when two fields share a caption. The result is an index into FieldDefs,
    // the same numbering that the chosen fields use.
    const auto& defs = level.FieldDefs();
    for (std::size_t i = 0; i < defs.size(); ++i)
        if (FieldCaption(defs[i]) == label)
            return static_cast<int>(i);
    return -1;
}

bool IsMoneyColumn(const std::string& label) {
    return label == "Сума" || label == "ДДС" || label == "Общо";
}

} // namespace

LevelPrintPlan PlanLevelPrint(const std::vector<int>& widths, bool landscape) {
    return PlanPrintColumns(widths, landscape ? 1048 : 718, kMoneyWidth);
}

LevelPrintPlan PlanPrintColumns(const std::vector<int>& widths, int lineWidth, int reserve) {
    LevelPrintPlan plan;
    const int W = lineWidth;
    plan.LineWidth = W;
    int x = 0;
    for (const int width : widths) {
        // A width of zero or less becomes 1 and one wider than the page becomes the page, so a
        // column always fits on an empty line and wrapping it once is enough.
        const int w = std::clamp(width, 1, W);
        if (x + w > W) {
            ++plan.Lines;
            x = w;
        } else {
            x += w;
        }
    }
    // The reserved block needs room after the last column. Widths 300 and 300 end at 600, and 600
    // + 210 is over 718, so the block gets a second line to itself.
    if (reserve > 0 && x + reserve > W)
        ++plan.Lines;
    x = 0;
    int line = 1;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        int w = std::clamp(widths[i], 1, W);
        if (x + w > W) {
            ++line;
            x = 0;
        }
        // In that case, with 300 and 300, only 208 would be left before the block, less than the
        // column's 300, so it stretches to the end of its own line instead: 718 - 300 = 418.
        if (i + 1 == widths.size())
            w = reserve > 0 && w < W - x - reserve ? W - x - reserve : W - x;
        plan.Places.push_back({line, x, w});
        x += w;
    }
    return plan;
}

void PlacePrintColumns(ui::Component& layout, report::QRBand& header, report::QRBand& detail,
                       report::QRBand& summary, data::DataSet& level,
                       const std::vector<int>& fields, const LevelPrintPlan& plan,
                       const PrintColumnShape& shape) {
    const auto& defs = level.FieldDefs();
    const int row = shape.HeaderRow;
    for (std::size_t i = 0; i < fields.size() && i < plan.Places.size(); ++i) {
        // An index outside the level's fields is passed over, but its place stays reserved and
        // empty; the other columns do not move up.
        if (fields[i] < 0 || fields[i] >= static_cast<int>(defs.size()))
            continue;
        const data::FieldDef& d = defs[static_cast<std::size_t>(fields[i])];
        const PrintColumnPlace& at = plan.Places[i];
        // The number comes from the position in the list, which keeps the control names unique
        // within the layout even when a field is chosen twice.
        const std::string n = std::to_string(i + 1);
        const auto align =
            data::IsNumericFieldType(d.Type) ? ui::TextAlignment::Right : ui::TextAlignment::Left;
        auto& frame = layout.Make<report::QRShape>("ColFrame" + n, &header);
        frame.SetShape(report::ShapeKind::Rectangle);
        frame.SetBounds(at.Left, row * at.Line - row + 1, at.Width, row);
        auto& caption = layout.Make<report::QRLabel>("ColCaption" + n, &header);
        caption.SetBounds(at.Left + 1, row * (at.Line - 1) + shape.CaptionInset, at.Width - 2,
                          shape.CaptionHeight);
        caption.SetCaption(FieldCaption(d));
        caption.SetAlignment(ui::TextAlignment::Center);
        caption.SetFont(TIntrProd::ColumnFont());
        if (shape.WrapCaption)
            caption.SetWordWrap(true);
        else
            caption.SetAutoSize(false);
        caption.SetAutoStretch(true);
        auto& value = layout.Make<report::QRDBText>("ColData" + n, &detail);
        value.SetDataSet(&level);
        value.SetDataField(d.Name);
        value.SetBounds(at.Left, 16 * (at.Line - 1), at.Width - 2, 16);
        value.SetWordWrap(true);
        value.SetAlignment(align);
        value.SetFont(TIntrProd::ColumnFont());
        value.SetTag(d.Tag);
        // Only a field with a Tag above 9 gets a sum in the summary band; the other columns leave
        // their place there blank.
        if (d.Tag > 9) {
            auto& sum = layout.Make<report::QRExpr>("ColSum" + n, &summary);
            sum.SetBounds(at.Left, 16 * at.Line - 14 + shape.SumShift, at.Width - 2, 16);
            sum.SetFont(TIntrProd::ColumnFont());
            sum.SetAlignment(align);
            // PrPechalba is a percentage, and percentages of separate rows do not add up: 10 and
            // 30 would print 40. Its control is made without an expression. The other sums read
            // the rows under the name "MemTable", which the caller must have given to the level.
            if (!core::SameText(d.Name, "PrPechalba"))
                sum.SetExpression("SUM(MemTable." + d.Name + ")");
            sum.SetTag(d.Tag == 99 ? 77 : d.Tag == 999 ? 7777 : 0);
        }
    }
    // Runs after the loop, so that the controls just made are already in the layout when the masks
    // go over it. Without a session the masks are left alone.
    if (const auto* s = common::InstalledSession()) {
        const core::DisplayMasks masks{s->AmountMask, s->QuantityMask, s->PriceMask, s->RateMask,
                                       s->CurrencyAmountMask};
        report::ApplyReportNumberMasks(layout, masks, false);
    }
    level.First();
}

std::optional<PrintFieldsChoice> AskPrintFields(data::DataSet& level, const ui::DBGrid& grid,
                                                int spr, bool withoutMoney,
                                                const std::vector<std::string>& fixed) {
    auto dialog = ui::MakeForm<TInteraktivProd_ModalFrm>();
    dialog->Spr = spr;
    const std::vector<ui::DBGridColumn> shown = grid.ShownColumns();
    const auto& defs = level.FieldDefs();
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const std::string label = FieldCaption(defs[i]);
        // Columns that the layout prints by itself are not offered, otherwise they could appear
        // twice on a line. They are recognised by caption, so the captions have to match to the
        // letter.
        if ((withoutMoney && IsMoneyColumn(label)) ||
            std::find(fixed.begin(), fixed.end(), label) != fixed.end())
            continue;
        int width = 100;
        // Looks the width up by title, because the grid's columns may be hidden or reordered and
        // need not follow the field order. A field that the grid does not show keeps 100.
        for (const ui::DBGridColumn& c : shown)
            if (c.Title == label)
                width = c.Width;
        dialog->AddField(label, static_cast<int>(i), true, width);
    }
    if (dialog->ShowModal() != ui::mrOk)
        return std::nullopt;
    return dialog->Result;
}

// The order of work matters: the title band first, then the plan of lines, the landscape shift,
// the vertical places of the fixed controls, and last the chosen columns. `fields` and `widths`
// must run in parallel, one width for each field.
void FillLevelLayout(TIntrProd& layout, data::DataSet& level, const std::vector<int>& fields,
                     const std::vector<int>& widths, bool landscape,
                     const LevelPrintTitles& titles) {
    layout.QRLabel4.SetCaption(titles.Title);
    layout.QRLabel7.SetCaption(titles.Period);
    layout.QRLabel8.SetCaption(titles.PreFilter);
    layout.QRLabel18.SetCaption(titles.Level);
    layout.QRLabel5.SetCaption(titles.Filter);
    // Without the pre-filter line the labels beneath it move up. This has to come before the bar
    // code, which is placed from the band's height at that moment.
    if (titles.PreFilter.empty()) {
        layout.QRBand1.SetHeight(94);
        layout.QRLabel18.SetTop(74);
        layout.QRLabel5.SetTop(74);
    }
    if (!titles.Barcode.empty()) {
        // From a band of 94 the bars start at 96 and the band grows to 138. They end 10 pixels
        // short of the right edge in either orientation.
        const int top = layout.QRBand1.Height() + 2;
        auto& bars = layout.Make<report::QRBarcode>("BarCode", &layout.QRBand1);
        bars.SetType(report::BarcodeType::Code128);
        bars.SetText(titles.Barcode);
        bars.SetShowText(true);
        bars.SetBounds((landscape ? 1048 : 718) - 200, top, 190, 40);
        layout.QRBand1.SetHeight(top + 42);
    }
    // The layout prints the level's rows where they are, in the level's order, under the name
    // its sums read ("MemTable"): no copy that grows with the rows.
    layout.BalansQR.SetDataSet(&level);
    layout.BalansQR.AddDataSet(&level, "MemTable");
    for (report::QRDBText* t : {&layout.QRDBText1, &layout.QRDBText2, &layout.QRDBText3})
        t->SetDataSet(titles.MoneyBlock ? &level : nullptr);
    if (!titles.MoneyBlock)
        for (report::QRPrintable* c : std::initializer_list<report::QRPrintable*>{
                 &layout.QRShape9, &layout.QRShape11, &layout.QRShape12, &layout.QRLabel6,
                 &layout.QRLabel33, &layout.QRLabel34, &layout.QRDBText1, &layout.QRDBText2,
                 &layout.QRDBText3, &layout.QRExpr1, &layout.QRExpr2, &layout.QRExpr3})
            c->SetEnabled(false);
    // The disabled sums also get a constant, so that they no longer refer to fields which this
    // level may not have.
    if (!titles.MoneyBlock)
        for (report::QRExpr* e : {&layout.QRExpr1, &layout.QRExpr2, &layout.QRExpr3})
            e->SetExpression("0");

    const int fixedWidth = kFixedColumnWidth * static_cast<int>(titles.FixedColumns.size());
    LevelPrintPlan plan = titles.FixedColumns.empty()
                              ? PlanLevelPrint(widths, landscape)
                              : PlanPrintColumns(widths, landscape ? 1048 : 718, fixedWidth);
    const int p = plan.Lines;
    // The fixed block closes the last line; the landscape page's extra width lies left of it.
    std::vector<int> printed(
        fields.begin(),
        fields.begin() + static_cast<std::ptrdiff_t>(std::min(fields.size(), plan.Places.size())));
    // A caption the level lacks is passed over, yet its slot stays empty, because the left edge is
    // counted from k. Each field is added to `printed` together with its place in the plan, as the
    // two lists are read by the same index below.
    for (std::size_t k = 0; k < titles.FixedColumns.size(); ++k) {
        const int field = FieldByCaption(level, titles.FixedColumns[k]);
        if (field < 0)
            continue;
        printed.push_back(field);
        plan.Places.push_back(
            {p, plan.LineWidth - fixedWidth + kFixedColumnWidth * static_cast<int>(k),
             kFixedColumnWidth});
    }
    // Header frames take 25 pixels a line from 1 on and values 16 a line, so 26 and 17 for each
    // line leave the bands enough height for any number of lines.
    layout.QRBand2.SetHeight(26 * p);
    layout.QRBand3.SetHeight(17 * p);
    if (landscape) {
        layout.BalansQR.Page.PageOrientation = report::Orientation::Landscape;
        for (report::QRPrintable* c : std::initializer_list<report::QRPrintable*>{
                 &layout.QRShape9, &layout.QRShape11, &layout.QRShape12, &layout.QRLabel6,
                 &layout.QRLabel33, &layout.QRLabel34, &layout.QRDBText1, &layout.QRDBText2,
                 &layout.QRDBText3, &layout.QRExpr1, &layout.QRExpr2, &layout.QRExpr3,
                 &layout.QRLabel1, &layout.QRLabel3, &layout.QRSysData2, &layout.QRLabel25,
                 &layout.QRSysData3})
            c->SetLeft(c->Left() + kLandscapeShift);
        for (report::QRPrintable* c : std::initializer_list<report::QRPrintable*>{
                 &layout.QRLabel4, &layout.QRLabel7, &layout.QRLabel5})
            c->SetWidth(c->Width() + kLandscapeShift);
    }
    // The money block goes on the last line. The numbers 25, 24 and 19 follow from the header row
    // of 25 and the caption inset of 6 passed to PlacePrintColumns at the end: for two lines the
    // frame is at 26 and the caption at 31.
    for (report::QRShape* s : {&layout.QRShape9, &layout.QRShape11, &layout.QRShape12})
        s->SetTop(25 * p - 24);
    for (report::QRLabel* l : {&layout.QRLabel6, &layout.QRLabel33, &layout.QRLabel34})
        l->SetTop(25 * p - 19);
    for (report::QRDBText* t : {&layout.QRDBText1, &layout.QRDBText2, &layout.QRDBText3})
        t->SetTop(16 * (p - 1));
    // A column sum that would print over "ВСИЧКО:" moves every sum a row lower.
    const report::QRLabel& total = layout.QRLabel1;
    // Measured after the landscape shift, because the label of the total is one of the shifted
    // controls and its old left edge would give a wrong answer.
    int below = 0;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const PrintColumnPlace& at = plan.Places[i];
        // The top a sum would have without any shift: 2 on the first line, 18 on the second. It
        // repeats the formula of PlacePrintColumns and has to change with it.
        const int top = 16 * at.Line - 14;
        if (printed[i] >= 0 && printed[i] < static_cast<int>(level.FieldDefs().size()) &&
            level.FieldDefs()[static_cast<std::size_t>(printed[i])].Tag > 9 &&
            at.Left < total.Left() + total.Width() && top < total.Top() + total.Height())
            below = 18;
    }
    // Equal to 16 * p - 14 + below, so the money sums stand level with the column sums of the last
    // line, moved or not.
    for (report::QRExpr* e : {&layout.QRExpr1, &layout.QRExpr2, &layout.QRExpr3})
        e->SetTop(16 * (p - 1) + 2 + below);
    // One line without a shift needs 24 and gets the minimum of 40; two lines with the shift need
    // 58.
    layout.SummaryBand1.SetHeight(std::max(40, 16 * p + 8 + below));

    PlacePrintColumns(layout, layout.QRBand2, layout.QRBand3, layout.SummaryBand1, level, printed,
                      plan, {25, 6, 17, true, below});
}

bool PrintLevel(data::DataSet& level, const ui::DBGrid& grid, const LevelPrintTitles& titles) {
    // A level that is not open has no rows to print, so the user is not asked for fields first.
    if (!level.Active())
        return false;
    const std::optional<PrintFieldsChoice> chosen =
        AskPrintFields(level, grid, titles.ReportCode, titles.MoneyBlock, titles.FixedColumns);
    if (!chosen)
        return false;
    const PrintFieldsChoice& choice = *chosen;
    auto layout = ui::MakeForm<TIntrProd>();
    FillLevelLayout(*layout, level, choice.PrintPole, choice.WPrintPole, choice.RazpolStr == 1,
                    titles);
    // The layout reads the level's own rows, so the preview is modal and the layout lives until it
    // closes; the level must stay open meanwhile.
    reporting::ShowPreviewModal(layout->BalansQR, titles.Title);
    return true;
}

} // namespace analysis
