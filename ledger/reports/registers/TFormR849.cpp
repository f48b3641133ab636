// The partial chronological register's layout.
#include "ledger/reports/registers/TFormR849.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/report/NumberMasks.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// Lays out the partial chronological register for a free period and fills it with the postings
// that pass an amount filter. The constructor defines the table RHOS, binds the report to it and
// places the account, the correspondent account, the period totals, a group per date and the sums,
// using one column table for the positions. SetRows reads the bounds FSuma1 and FSuma2, copies the
// matching lines into RHOS and writes the totals, so the bounds must be set before it is called.
// The preview has to follow SetRows, as the report prints from RHOS.
struct PartialColumn {
    const char* Field;
    const char* Heading;
    int Left, Width;
    bool Amount;
};
// The amounts must stay at 6 to 9, sums before quantities: totals, cells and sum expressions find
// them by 6 + k, i < 8 and 6 + i. Field must name a field of RHOS. Each Left after the first
// follows from the column before it, for example 652 + 90 + 2 = 744.
constexpr std::array<PartialColumn, 10> kPartialColumns{
    {{"NPotr", "Номер потр.", 0, 50, false},
     {"Arh", "Архивен номер ", 52, 80, false},
     {"TextStOp", "Текст", 134, 230, false},
     {"NDoc", "Номер док.", 366, 90, false},
     {"NEkrDoc", "Номер екр. док.", 458, 60, false},
     {"KSm", "Кореспондираща сметка", 520, 130, false},
     {"SumDt", "Сума Dt", 652, 90, true},
     {"SumKt", "Сума Kt", 744, 90, true},
     {"KolDt", "Колич. Dt", 836, 85, true},
     {"KolKt", "Колич. Kt", 923, 85, true}}};

} // namespace

TFormR849::TFormR849(ui::Component* owner) : report::TFormR_M(owner, "FormR849") {
    RHOS.Name = "RHOS";
    // The order of these fields is the order of the values in AppendRecord in SetRows; change both
    // together.
    RHOS.AddFieldDef("RepData", data::FieldType::Date);
    RHOS.AddFieldDef("NPotr", data::FieldType::Integer);
    for (const char* f : {"Arh", "TextStOp", "NDoc"})
        RHOS.AddFieldDef(f, data::FieldType::String, 250);
    RHOS.AddFieldDef("NEkrDoc", data::FieldType::Integer);
    RHOS.AddFieldDef("NDRed", data::FieldType::Integer);
    RHOS.AddFieldDef("KSm", data::FieldType::String, 200);
    for (const char* f : {"SumDt", "SumKt", "KolDt", "KolKt"})
        RHOS.AddFieldDef(f, data::FieldType::Float);
    RHOS.CreateDataSet();
    R833.SetDataSet(&RHOS);
    PathL.SetCaption("(3-308)№849 Хронологичен опис - частичен");
    QRL.SetCaption("ХРОНОЛОГИЧЕН ОПИС - ЧАСТИЧЕН");
    // The inherited year and month labels give way to the period, which may not coincide with a
    // single month.
    for (auto* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    PeriodL.SetCaption("За периода:");
    PeriodL.SetBounds(12, 56, 80, 17);
    Period.SetBounds(96, 56, 200, 17);
    ZaSuma.SetBounds(320, 56, 400, 17);

    Head.SetHeight(190);
    AccL.SetCaption("Сметка:");
    AccL.SetBounds(4, 2, 60, 16);
    AccZ.SetBounds(66, 2, 80, 16);
    AccT.SetBounds(150, 2, 400, 16);
    QRLPtr.SetBounds(560, 2, 90, 16);
    QRPtr.SetBounds(652, 2, 350, 16);
    QRK.SetBounds(4, 56, 160, 16);
    KAccZ.SetBounds(166, 56, 80, 16);
    KAccT.SetBounds(250, 56, 400, 16);
    // The two sets of five labels share a grid of three per row, under the account and under the
    // correspondent account. For i = 4 the left is 344 and the row offset 18, so AN lands at top
    // 38 and KAN at 92.
    for (std::size_t i = 0; i < 5; ++i) {
        const int left = 4 + static_cast<int>(i % 3) * 340, row = static_cast<int>(i / 3) * 18;
        AN[i] = std::make_unique<report::QRLabel>(this, "AN" + std::to_string(i + 1), &Head);
        AN[i]->SetBounds(left, 20 + row, 336, 16);
        KAN[i] = std::make_unique<report::QRLabel>(this, "KAN" + std::to_string(i + 1), &Head);
        KAN[i]->SetBounds(left, 74 + row, 336, 16);
    }
    const char* totalTexts[] = {
        "Салдо в началото на периода:", "Обороти за периода:", "Салдо в края на периода:"};
    // The captions start at the left edges of SumDt (652) and KolDt (836), so each stands over a
    // Dt and Kt pair of the totals.
    for (const auto& [text, left] : {std::pair{"стойност", 652}, std::pair{"количество", 836}}) {
        auto& l = heads_.emplace_back(
            std::make_unique<report::QRLabel>(this, std::string("H") + text, &Head));
        l->SetCaption(text);
        l->SetAlignment(ui::TextAlignment::Center);
        l->SetBounds(left, 112, 180, 16);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const int top = 130 + static_cast<int>(i) * 18;
        auto& l = heads_.emplace_back(
            std::make_unique<report::QRLabel>(this, "TotalL" + std::to_string(i), &Head));
        l->SetCaption(totalTexts[i]);
        l->SetBounds(300, top, 340, 16);
        for (std::size_t k = 0; k < 4; ++k) {
            // Four figures per row: value Dt, value Kt, quantity Dt, quantity Kt. Row 1 with k = 2
            // is index 6, the Dt quantity turnover, and takes the position of column 8, KolDt.
            // SetRows fills the labels by the same index.
            auto& t = Totals[i * 4 + k];
            t = std::make_unique<report::QRLabel>(
                this, "Total" + std::to_string(i) + "_" + std::to_string(k), &Head);
            t->SetAlignment(ui::TextAlignment::Right);
            const auto& c = kPartialColumns[6 + k];
            t->SetBounds(c.Left, top, c.Width, 16);
        }
    }

    // A group ends when the date changes, and SetRows does not sort, so the lines must arrive with
    // equal dates together.
    DateGroup.SetExpression("RHOS.RepData");
    DateGroup.SetFooterBand(&DateFooter);
    DateGroup.SetHeight(56);
    dateCh.SetBounds(2, 2, 140, 16);
    RepData.SetDataSet(&RHOS);
    RepData.SetDataField("RepData");
    RepData.SetBounds(146, 2, 100, 16);
    Detail.SetHeight(18);
    for (std::size_t i = 0; i < kPartialColumns.size(); ++i) {
        const auto& c = kPartialColumns[i];
        // The column headings belong to the group band, under the date, so they are printed again
        // for each date. At top 20 and height 34 they end at 54, inside the band's 56.
        auto& h = heads_.emplace_back(
            std::make_unique<report::QRLabel>(this, std::string("H") + c.Field, &DateGroup));
        h->SetCaption(c.Heading);
        h->SetAlignment(ui::TextAlignment::Center);
        h->SetWordWrap(true);
        h->SetBounds(c.Left, 20, c.Width, 34);
        Cells[i] = std::make_unique<report::QRDBText>(this, std::string("D") + c.Field, &Detail);
        Cells[i]->SetDataSet(&RHOS);
        Cells[i]->SetDataField(c.Field);
        Cells[i]->SetBounds(c.Left + 1, 1, c.Width - 2, 16);
        Cells[i]->SetShrinkFloor(5);
        // Columns 6 and 7 are sums and 8 and 9 quantities, and the tag keeps the two kinds apart.
        if (c.Amount) {
            Cells[i]->SetAlignment(ui::TextAlignment::Right);
            Cells[i]->SetTag(i < 8 ? 999 : 99);
        }
    }
    DateFooter.SetHeight(20);
    DateFooter.FrameRef().Top = true;
    Summary.SetHeight(22);
    Summary.FrameRef().Top = true;
    // The date's sums restart after they print; the report's sums carry on to the end. Both work
    // on the rows of RHOS, so lines dropped by the filter are not in them.
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& c = kPartialColumns[6 + i];
        const std::string expr = std::string("SUM(RHOS.") + c.Field + ")";
        DateSums[i] =
            std::make_unique<report::QRExpr>(this, std::string("G") + c.Field, &DateFooter);
        DateSums[i]->SetResetAfterPrint(true);
        ReportSums[i] =
            std::make_unique<report::QRExpr>(this, std::string("S") + c.Field, &Summary);
        for (auto* e : {DateSums[i].get(), ReportSums[i].get()}) {
            e->SetExpression(expr);
            e->SetAlignment(ui::TextAlignment::Right);
            e->SetBounds(c.Left + 1, 2, c.Width - 2, 16);
            e->SetTag(i < 2 ? 777 : 77);
        }
    }
    R833.OnPreview = [](report::Report& r) {
        reporting::ShowPreviewModal(r, "Хронологичен опис - частичен");
    };
}

void TFormR849::SetDateKind(bool byEntryDate) {
    dateCh.SetCaption(byEntryDate ? "Дата на въвеждане:" : "Счетоводна дата");
}

void TFormR849::SetRows(const std::vector<ChronoLine>& lines, const ChronoTotals& totals) {
    const auto& s = common::CurrentSession();
    // Built on each call from the current bounds, so changing FSuma1 or FSuma2 later has no effect
    // on the rows until SetRows runs again.
    const ChronoAmountFilter filter{FSuma1, FSuma2};
    RHOS.EmptyDataSet();
    // The filter decides what is printed but does not touch the totals, which come ready from the
    // caller. With a filter on, the turnover in the heading can therefore differ from the sums in
    // Summary.
    for (const auto& l : lines)
        if (filter.Passes(l, s.AmountMask, s.QuantityMask))
            RHOS.AppendRecord({l.RepData, l.NPotr, l.Arh, l.TextStOp, l.NDoc, l.NEkrDoc,
                               static_cast<std::int64_t>(l.NDRed), l.KSm, l.SumDt, l.SumKt, l.KolDt,
                               l.KolKt});
    RHOS.First();
    {
        const common::ClientSession& cs = common::CurrentSession();
        const core::DisplayMasks masks{cs.AmountMask, cs.QuantityMask, cs.PriceMask, cs.RateMask,
                                       cs.CurrencyAmountMask};
        report::ApplyReportNumberMasks(*this, masks, cs.LongCodesInReports);
    }
    // The labels are formatted here, so an empty session mask needs a fallback: two decimals for
    // values, up to three for quantities.
    const std::string amount = s.AmountMask.empty() ? "0.00" : s.AmountMask;
    const std::string qty = s.QuantityMask.empty() ? "0.###" : s.QuantityMask;
    const double values[] = {totals.SNperDt, totals.SNperKt, totals.SNperDtK, totals.SNperKtK,
                             totals.ObperDt, totals.ObperKt, totals.ObperDtK, totals.ObperKtK,
                             totals.SEperDt, totals.SEperKt, totals.SEperDtK, totals.SEperKtK};
    // The remainder by 4 gives the place in the row: i = 5 gives 1, a value, and i = 6 gives 2, a
    // quantity. The array above has to keep that order of two values, then two quantities.
    for (std::size_t i = 0; i < Totals.size(); ++i)
        Totals[i]->SetCaption(core::FormatFloat(i % 4 < 2 ? amount : qty, values[i]));
}

} // namespace ledger
