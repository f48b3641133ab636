// The summary chronological register's layout and the summing of its lines.
#include "ledger/reports/registers/TFormr847_N.h"

#include <map>
#include <tuple>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/report/NumberMasks.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// Condenses the month's postings and prints them as a portrait register. SummarizeChronoLines adds
// up the lines that share a date, archive number and NEkrDoc; its result is what SetRows expects,
// as SetRows copies lines without summing them. The constructor prepares the table RHO and places
// headings, cells, totals and sums from one column table. SetRows then fills RHO and the total
// labels, and must run before the preview.
struct SummaryColumn {
    const char* Field;
    const char* Heading;
    int Left, Width;
};
// The first three columns identify the line and the last four are amounts, which the constructor
// relies on through 3 + side, 3 + i and i >= 3. Inserting a column before SumDt means changing
// those indexes as well as the Left values.
constexpr std::array<SummaryColumn, 7> kSummaryColumns{{{"RepData", "Дата", 0, 80},
                                                        {"Arh", "Архивен номер", 82, 90},
                                                        {"NEkrDoc", "Номер екр. док.", 174, 70},
                                                        {"SumDt", "Сума Dt", 246, 100},
                                                        {"SumKt", "Сума Kt", 348, 100},
                                                        {"KolDt", "Колич. Dt", 450, 80},
                                                        {"KolKt", "Колич. Kt", 532, 80}}};

} // namespace

std::vector<ChronoLine> SummarizeChronoLines(const std::vector<ChronoLine>& lines) {
    // The map both groups and sorts: by date, then Sar1, Sar2 and NEkrDoc. Sar1 and Sar2 compare
    // as numbers, so 9 comes before 10, which the text in Arh would not give.
    std::map<std::tuple<double, long long, long long, int>, ChronoLine> groups;
    for (const auto& l : lines) {
        // A new key creates a line with zero amounts. Two lines with equal keys and SumDt of 100
        // and 50 thus end as one line with 150, while a different NEkrDoc keeps them apart.
        auto& g = groups[{l.RepData.value, l.Sar1, l.Sar2, l.NEkrDoc}];
        // An empty Arh marks a group that has not taken its identifying fields yet. Should a line
        // itself have no Arh, the block runs again for the next one, which does no harm because
        // the key fields are equal within the group. Text, document and correspondent account are
        // not copied, as they can differ between the postings.
        if (g.Arh.empty()) {
            g.RepData = l.RepData;
            g.Arh = l.Arh;
            g.Sar1 = l.Sar1;
            g.Sar2 = l.Sar2;
            g.NEkrDoc = l.NEkrDoc;
        }
        g.SumDt += l.SumDt;
        g.SumKt += l.SumKt;
        g.KolDt += l.KolDt;
        g.KolKt += l.KolKt;
    }
    std::vector<ChronoLine> out;
    // The map is discarded afterwards, so its lines can be moved out; walking it in key order
    // gives the result its sorting. No input lines give an empty result.
    for (auto& [key, g] : groups)
        out.push_back(std::move(g));
    return out;
}

TFormr847_N::TFormr847_N(ui::Component* owner) : report::TFormR_M(owner, "Formr847_N") {
    // Set before PrintableWidth is read below, as the positions computed from that width are meant
    // for the portrait page.
    R833.Page.PageOrientation = report::Orientation::Portrait;
    RHO.Name = "RHO";
    // These seven fields must stay in the order in which SetRows appends them.
    RHO.AddFieldDef("RepData", data::FieldType::Date);
    RHO.AddFieldDef("Arh", data::FieldType::String, 40);
    RHO.AddFieldDef("NEkrDoc", data::FieldType::Integer);
    for (const char* f : {"SumDt", "SumKt", "KolDt", "KolKt"})
        RHO.AddFieldDef(f, data::FieldType::Float);
    RHO.CreateDataSet();
    R833.SetDataSet(&RHO);
    PathL.SetCaption("(3-308)№846 Хронологичен опис - обобщен");
    QRL.SetCaption("ХРОНОЛОГИЧЕН ОПИС - ОБОБЩЕН");
    // The inherited controls at the right are placed from the page's right edge, and AccT takes
    // the space from 444 up to it.
    const int width = R833.PrintableWidth();
    QRL.SetWidth(width);
    QRSysData2.SetLeft(width - 40);
    QRLabel3.SetLeft(width - 74);
    PathL.SetLeft(width - 78 - 396);
    QRLabel7.SetLeft(width - 200);
    QRSysData1.SetLeft(width - 125);
    QRLabel5.SetCaption("Година:");
    QRLabel6.SetCaption("Месец:");
    AccL.SetCaption("Сметка:");
    AccL.SetBounds(300, 56, 56, 17);
    AccZ.SetBounds(360, 56, 80, 17);
    AccT.SetBounds(444, 56, width - 444, 17);
    TitleChild.SetHeight(150);
    // Two labels per row on the narrower page: i = 4 falls in row 2 at left 4 and top 38, and ends
    // at 54, just above the first total at 58.
    for (std::size_t i = 0; i < An.size(); ++i) {
        An[i] = std::make_unique<report::QRLabel>(this, "An" + std::to_string(i + 1), &TitleChild);
        An[i]->SetBounds(4 + static_cast<int>(i % 2) * 310, 2 + static_cast<int>(i / 2) * 18, 306,
                         16);
    }
    const char* totalTexts[] = {
        "Салдо в началото на месеца:", "Обороти за месеца:", "Салдо в края на месеца:"};
    for (std::size_t i = 0; i < 3; ++i) {
        const int top = 58 + static_cast<int>(i) * 18;
        auto& l = heads_.emplace_back(
            std::make_unique<report::QRLabel>(this, "TotalL" + std::to_string(i), &TitleChild));
        l->SetCaption(totalTexts[i]);
        l->SetBounds(4, top, 236, 16);
        for (std::size_t side = 0; side < 2; ++side) {
            // Dt and Kt alternate, row by row, as in the values of SetRows, and stand over the
            // SumDt and SumKt columns.
            auto& t = Totals[i * 2 + side];
            t = std::make_unique<report::QRLabel>(
                this, "Total" + std::to_string(i) + (side ? "Kt" : "Dt"), &TitleChild);
            t->SetAlignment(ui::TextAlignment::Right);
            const auto& c = kSummaryColumns[3 + side];
            t->SetBounds(c.Left, top, c.Width, 16);
        }
    }
    Detail.SetHeight(18);
    for (std::size_t i = 0; i < kSummaryColumns.size(); ++i) {
        const auto& c = kSummaryColumns[i];
        auto& h = heads_.emplace_back(
            std::make_unique<report::QRLabel>(this, std::string("H") + c.Field, &TitleChild));
        h->SetCaption(c.Heading);
        h->SetAlignment(ui::TextAlignment::Center);
        h->SetWordWrap(true);
        h->SetBounds(c.Left, 114, c.Width, 32);
        Cells[i] = std::make_unique<report::QRDBText>(this, std::string("D") + c.Field, &Detail);
        Cells[i]->SetDataSet(&RHO);
        Cells[i]->SetDataField(c.Field);
        Cells[i]->SetBounds(c.Left + 1, 1, c.Width - 2, 16);
        Cells[i]->SetShrinkFloor(5);
        // From column 3 on the cells hold numbers: 3 and 4 are sums, 5 and 6 quantities, told
        // apart by the tag.
        if (i >= 3) {
            Cells[i]->SetAlignment(ui::TextAlignment::Right);
            Cells[i]->SetTag(i < 5 ? 999 : 99);
        }
    }
    Summary.SetHeight(22);
    Summary.FrameRef().Top = true;
    // There are no groups here, so one set of sums over the whole table is enough.
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& c = kSummaryColumns[3 + i];
        ReportSums[i] =
            std::make_unique<report::QRExpr>(this, std::string("S") + c.Field, &Summary);
        ReportSums[i]->SetExpression(std::string("SUM(RHO.") + c.Field + ")");
        ReportSums[i]->SetAlignment(ui::TextAlignment::Right);
        ReportSums[i]->SetBounds(c.Left + 1, 2, c.Width - 2, 16);
        ReportSums[i]->SetTag(i < 2 ? 777 : 77);
    }
    R833.OnPreview = [](report::Report& r) {
        reporting::ShowPreviewModal(r, "Хронологичен опис - обобщен");
    };
}

void TFormr847_N::SetRows(const std::vector<ChronoLine>& summarized, const ChronoTotals& totals) {
    // Old rows go first, so a second call shows just the new ones.
    RHO.EmptyDataSet();
    for (const auto& l : summarized)
        RHO.AppendRecord({l.RepData, l.Arh, l.NEkrDoc, l.SumDt, l.SumKt, l.KolDt, l.KolKt});
    RHO.First();
    const common::ClientSession& cs = common::CurrentSession();
    const core::DisplayMasks masks{cs.AmountMask, cs.QuantityMask, cs.PriceMask, cs.RateMask,
                                   cs.CurrencyAmountMask};
    report::ApplyReportNumberMasks(*this, masks, cs.LongCodesInReports);
    const std::string mask = cs.AmountMask.empty() ? "0.00" : cs.AmountMask;
    // Values only, without the quantity totals; the order must match the pairs in Totals, with
    // index 2 as the Dt turnover.
    const double values[] = {totals.SNperDt, totals.SNperKt, totals.ObperDt,
                             totals.ObperKt, totals.SEperDt, totals.SEperKt};
    for (std::size_t i = 0; i < Totals.size(); ++i)
        Totals[i]->SetCaption(core::FormatFloat(mask, values[i]));
}

} // namespace ledger
