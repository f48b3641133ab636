// The layout of debts in currency by invoice.
#include "reports/trade/settlements/TPrnZadaljValuta_Frm.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reporting/TPreview_form.h"

namespace trade {

namespace {

// Invoice, date, due date, currency, value, rate, leva, paid value, paid leva, rest value, rest
// leva.
constexpr std::array<std::array<int, 2>, 11> kValCols{{{0, 70},
                                                       {72, 72},
                                                       {146, 72},
                                                       {220, 48},
                                                       {270, 94},
                                                       {366, 74},
                                                       {442, 94},
                                                       {538, 94},
                                                       {634, 94},
                                                       {730, 94},
                                                       {826, 0}}};

// Formats with the session's currency mask or leva mask, chosen by the flag. An empty mask falls
// back to two decimals, so the amount still prints when the session sets none.
std::string ValAmountText(double v, bool currency) {
    const common::ClientSession& s = common::CurrentSession();
    const std::string& mask = currency ? s.CurrencyAmountMask : s.AmountMask;
    return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
}

// A column absent from the rows reads as 0, so such an amount adds nothing to the sums instead of
// failing the report.
double ValField(data::DataSet& row, const char* name) {
    const data::Field* f = row.FindField(name);
    return f ? f->AsFloat() : 0;
}

// A missing column and a null date both give an empty caption, so an invoice without a due date
// leaves its cell blank.
std::string ValDate(data::DataSet& row, const char* name) {
    const data::Field* f = row.FindField(name);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

} // namespace

// The layout is built once here, while the band handlers read MemTB, swapped_ and PreviewCaption
// when they run. SwapSides, SetRows and the captions can therefore be applied after construction,
// as long as that happens before printing.
TPrnZadaljValuta_Frm::TPrnZadaljValuta_Frm(ui::Component* owner)
    : report::TFormR_M(owner, "PrnZadaljValuta_Frm") {
    MemTB.Name = "MemTB";
    R833.SetDataSet(&MemTB);
    const int w = R833.PrintableWidth();
    // A table width of 0 marks the column that runs to the right edge: the last one starts at 826,
    // so on a printable width of 1000 it gets 174.
    const auto width = [&](std::size_t i) {
        return kValCols[i][1] ? kValCols[i][1] : w - kValCols[i][0];
    };
    PathL.SetCaption("(3-330)№3360 Задължения към доставчици - валута");
    F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    PelvaLogo.SetColor(ui::clBlack);
    PelvaLogo.FontRef().FontColor = ui::clWhite;
    QRL.SetCaption("ЗАДЪЛЖЕНИЯ КЪМ ДОСТАВЧИЦИ - ВАЛУТА");
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6})
        l->SetEnabled(false);
    Year.SetEnabled(false);
    Mon.SetEnabled(false);
    MesGodL.SetAlignment(ui::TextAlignment::Center);
    MesGodL.SetBounds(0, 40, w, 17);
    VidValutaL.SetBounds(2, 60, w / 3, 17);
    FilterCap.SetAlignment(ui::TextAlignment::Center);
    FilterCap.SetBounds(w / 3, 60, w / 3, 17);
    FilterCap.SetEnabled(false);
    ObhvatL.SetAlignment(ui::TextAlignment::Right);
    ObhvatL.SetBounds(2 * w / 3, 60, w / 3 - 2, 17);
    QRBand1.SetHeight(80);

    ColumnHeads.SetHeight(38);
    ColumnHeads.FrameRef().Top = true;
    // The label's number is taken before it is pushed, so the first heading is Head1. heads_ owns
    // the labels and must live as long as the band that shows them. The inset of 1 on each side
    // keeps neighbouring headings apart.
    const auto head = [&](const std::string& text, int left, int wide, int top) {
        heads_.push_back(std::make_unique<report::QRLabel>(
            this, "Head" + std::to_string(heads_.size() + 1), &ColumnHeads));
        heads_.back()->SetCaption(text);
        heads_.back()->SetAlignment(ui::TextAlignment::Center);
        heads_.back()->SetBounds(left + 1, top, wide - 2, 16);
        heads_.back()->SetShrinkFloor(5);
    };
    const char* const single[7] = {"Фактура №",           "Дата на издаване", "Дата на падеж",
                                   "Вид валута",          "Валутна стойност", "Валутен курс",
                                   "Левова равностойност"};
    for (std::size_t i = 0; i < 7; ++i)
        head(single[i], kValCols[i][0], width(i), 10);
    // The paid and remainder headings each span a currency and leva pair, with the pair's own
    // captions below at 20. In that lower row odd indexes are the currency columns (7 and 9) and
    // even ones the leva columns (8 and 10).
    head("Платено", kValCols[7][0], width(7) + width(8), 2);
    head("Остатък за плащане", kValCols[9][0], width(9) + width(10), 2);
    for (std::size_t i = 7; i < 11; ++i)
        head(i % 2 ? "валута" : "левова стойност", kValCols[i][0], width(i), 20);

    // A group is a run of rows with the same An1, so the rows have to arrive with each
    // contragent's invoices together; otherwise one contragent would get several headers and
    // partial sums.
    ContragentBand.SetExpression("MemTB.An1");
    ContragentBand.SetFooterBand(&ContragentFooter);
    ContragentBand.SetHeight(20);
    ContragentCap.SetCaption("N доставчик:");
    ContragentCap.SetBounds(2, 2, 90, 16);
    ContragentL.SetBounds(94, 2, w - 96, 16);
    ContragentBand.BeforePrint = [this](report::QRBand&, bool&) {
        ContragentL.SetCaption(MemTB.FieldByName("An1").AsString() + " - " +
                               MemTB.FieldByName("Text_Text").AsString());
    };

    Detail.SetHeight(18);
    // The order must follow kValCols, since the loop takes both position and width by index. From
    // index 4 on the cells hold numbers and are right aligned.
    report::QRCustomLabel* cells[11] = {&An2,       &OtDataL,  &SrokPlL,   &SText,
                                        &FktVal,    &ValKursL, &LevovaRSt, &PlatenoVal,
                                        &PlatenoLV, &OstVal,   &OstLv};
    for (std::size_t i = 0; i < 11; ++i) {
        cells[i]->SetBounds(kValCols[i][0] + 1, 1, width(i) - 2, 16);
        cells[i]->SetShrinkFloor(5);
        if (i >= 4)
            cells[i]->SetAlignment(ui::TextAlignment::Right);
    }
    for (report::QRLabel* bold : {&FktVal, &PlatenoVal, &OstVal})
        bold->FontRef().Bold = true;
    An2.SetDataSet(&MemTB);
    An2.SetDataField("An2");
    SText.SetDataSet(&MemTB);
    SText.SetDataField("SText");
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const double kolDt = ValField(MemTB, "KolDt"), kolKt = ValField(MemTB, "KolKt");
        const double sumDt = ValField(MemTB, "SumDt"), sumKt = ValField(MemTB, "SumKt");
        // The six values alternate currency and leva: invoice, paid, remainder. With KolDt 100,
        // KolKt 40, SumDt 195 and SumKt 78 the row is {100, 195, 40, 78, 60, 117}. Swapped, credit
        // is the invoice side, so KolKt 100 and KolDt 40 again leave 60.
        const Sums s = swapped_ ? Sums{kolKt, sumKt, kolDt, sumDt, kolKt - kolDt, sumKt - sumDt}
                                : Sums{kolDt, sumDt, kolKt, sumKt, kolDt - kolKt, sumDt - sumKt};
        OtDataL.SetCaption(ValDate(MemTB, "OtData"));
        SrokPlL.SetCaption(ValDate(MemTB, "SrokPL"));
        const std::string& rateMask = common::CurrentSession().RateMask;
        ValKursL.SetCaption(
            core::FormatFloat(rateMask.empty() ? "0.00000" : rateMask, ValField(MemTB, "ValKurs")));
        report::QRLabel* amounts[6] = {&FktVal,    &LevovaRSt, &PlatenoVal,
                                       &PlatenoLV, &OstVal,    &OstLv};
        // An even index takes the currency mask and an odd one the leva mask; the footers rely on
        // the same parity. The sums gather the unrounded values, so a printed total can differ
        // slightly from the sum of the printed, rounded lines.
        for (std::size_t i = 0; i < 6; ++i) {
            amounts[i]->SetCaption(ValAmountText(s[i], i % 2 == 0));
            contragent_[i] += s[i];
            total_[i] += s[i];
        }
    };

    const char* const footerNames[6] = {"VSum", "LvSum", "VPlOb", "LvPlSum", "VOst", "OstLvSum"};
    const char* const summaryNames[6] = {"ObValSum",  "ObLvSum",     "ObPlValSum",
                                         "ObPlLvSum", "ObOstValSum", "ObOstLvSum"};
    // Maps each sum to its column in kValCols. Column 5, the rate, is skipped because adding rates
    // has no meaning.
    const std::size_t sumCols[6] = {4, 6, 7, 8, 9, 10};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& c = kValCols[sumCols[i]];
        FooterSums[i] = std::make_unique<report::QRLabel>(this, footerNames[i], &ContragentFooter);
        SummarySums[i] = std::make_unique<report::QRLabel>(this, summaryNames[i], &Summary);
        // Both labels get the bounds of the detail column, so the contragent's sum and the
        // report's sum stand under the figures they add up.
        for (auto* l : {FooterSums[i].get(), SummarySums[i].get()}) {
            l->SetAlignment(ui::TextAlignment::Right);
            l->SetBounds(c[0] + 1, 2, width(sumCols[i]) - 2, 16);
            l->SetShrinkFloor(5);
        }
    }
    ContragentFooter.SetHeight(20);
    ContragentFooter.FrameRef().Top = true;
    FooterCap.SetCaption("Общо за доставчика:");
    FooterCap.SetBounds(2, 2, 260, 16);
    ContragentFooter.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 6; ++i)
            FooterSums[i]->SetCaption(ValAmountText(contragent_[i], i % 2 == 0));
    };
    // Cleared only after the footer has shown the sums, so the next contragent starts from zero.
    // total_ is left alone and keeps running to the summary.
    ContragentFooter.AfterPrint = [this](report::QRBand&, bool) { contragent_ = {}; };
    Summary.SetHeight(48);
    Summary.FrameRef().Top = true;
    SummaryCap.SetCaption("Общо за справката:");
    SummaryCap.SetBounds(2, 2, 260, 16);
    Summary.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 6; ++i)
            SummarySums[i]->SetCaption(ValAmountText(total_[i], i % 2 == 0));
    };
    AccountantL.SetCaption("СЧЕТОВОДИТЕЛ: ...........................................");
    AccountantL.SetBounds(2, 26, 400, 16);
    // A form that is run more than once, for instance for preview and then for print, would
    // otherwise add the second pass to the totals of the first.
    R833.BeforePrint = [this](report::Report&, bool&) { contragent_ = total_ = {}; };
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

// Copies the rows into the form's own table, sets the index when an order is given and returns to
// the first row. An empty order leaves the index untouched, so the rows must then already be
// grouped by An1.
void TPrnZadaljValuta_Frm::SetRows(const data::DataSet& rows, const std::string& order) {
    MemTB.CopyDataSet(rows, true);
    if (!order.empty())
        MemTB.SetIndexFieldNames(order);
    MemTB.First();
}

} // namespace trade
