// The layout of the analytic reports and cuts.
#include "ledger/reports/registers/TRazrezRUF.h"

#include "common/ClientSession.h"
#include "ledger/posting/AnalyticCuts.h"
#include "ledger/posting/TurnoverColumns.h"
#include "ledger/reports/registers/TFormR845.h"
#include "platform/core/Format.h"
#include "platform/report/NumberMasks.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// Prints the analytic cuts as blocks, each with a head, its detail lines and a totals footer. The
// constructor fixes geometry, expressions and print events once; SetData then copies the lines
// into Body, files a Head per block in heads_ and fits captions and masks to the view, so it has
// to run before the preview. While printing, HeadKey builds a key from the current Body row: a
// change of key opens a new block, and the same key finds its Head. The key built in SetData must
// therefore match HeadKey part for part.
constexpr int kCutCodeWidth = 70;
constexpr int kCutAmountsLeft = 252;
constexpr int kCutHeadingsHeight = 66;

// Stems of the five column pairs in print order. The constructor puts "Dt" or "Kt" before a stem
// and, for the value row of a two-kind layout, "St" after it: "M1" becomes "KtM1St".
const char* const kCutPairFields[] = {"Nach", "M1", "M2", "M3", "M4"};

// SetData finds the headings to switch to a period by comparing them with the month texts of pairs
// 1 and 3, so a change of wording here has to be made there too.
std::string PairCaption(int pair, bool period) {
    switch (pair) {
    case 0:
        return "Салдо в началото на годината";
    case 1:
        return period ? "Салдо в началото на периода" : "Салдо в началото на месеца";
    case 2:
        return "Обороти за годината";
    case 3:
        return period ? "Обороти за периода" : "Обороти за месеца";
    default:
        return "Салдо в момента";
    }
}

} // namespace

std::string LevelCaption(int levels) {
    static const char* const kRoman[] = {"I", "II", "III", "IV", "V"};
    return levels >= 1 && levels <= 5 ? std::string(kRoman[levels - 1]) + " НИВО" : std::string();
}

TRazrezRUF::TRazrezRUF(ui::Component* owner, bool bothKinds, std::string name)
    : report::TFormR_M(owner, std::move(name)), both_(bothKinds) {
    // The SUM expressions below address the dataset by this name.
    Body.Name = "Body";
    R833.SetDataSet(&Body);
    const int w = R833.PrintableWidth();
    // Ten equal amount columns share what the code and text columns leave. The division drops the
    // remainder: a printable width of 1000 gives (1000 - 252) / 10 = 74 and leaves 8 units unused
    // at the right.
    const int cw = (w - kCutAmountsLeft) / 10;
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6})
        l->SetEnabled(false);
    Year.SetEnabled(false);
    Mon.SetEnabled(false);
    QRBand1.SetHeight(46);
    QRL.SetCaption("АНАЛИТИЧНА СПРАВКА");

    PageHeads.SetHeight(kCutHeadingsHeight + 20);
    // Off at the start because the head block carries its own headings. HeadBand.AfterPrint turns
    // this band on and Footer.AfterPrint turns it off, so these headings are available only while
    // a block is open.
    PageHeads.SetEnabled(false);

    // Evaluated against the current Body row, so the group breaks when the account or an upper
    // level changes. Rows with equal keys have to stand together in Body, or one block would be
    // printed in several parts under the same head.
    R833.SetVariable("HeadKey", [this] { return report::ExprValue::Text(HeadKey()); });
    HeadBand.SetExpression("HeadKey");
    HeadBand.SetFooterBand(&Footer);
    // The four total rows start at 98 and step by 18, so the last ends at 98 + 54 + 16 = 168,
    // above the headings placed at 176.
    HeadBand.SetHeight(176 + kCutHeadingsHeight);
    HeadBand.FrameRef().Top = true;
    YearL.SetBounds(2, 2, 110, 16);
    MonthL.SetBounds(116, 2, 170, 16);
    KindCap.SetBounds(290, 2, 200, 16);
    FilterCap.SetBounds(494, 2, 260, 16);
    LevelL.SetBounds(2, 22, 80, 16);
    AccountL.SetBounds(86, 22, w - 88, 16);
    UpperL.SetBounds(2, 40, w - 4, 34);
    UpperL.SetWordWrap(true);
    CutL.SetBounds(2, 78, w - 4, 16);
    for (std::size_t i = 0; i < TotalCaps.size(); ++i) {
        const int top = 98 + static_cast<int>(i) * 18;
        TotalCaps[i] =
            std::make_unique<report::QRLabel>(this, "TotalCap" + std::to_string(i), &HeadBand);
        TotalCaps[i]->SetBounds(2, top, 230, 16);
        for (int side = 0; side < 2; ++side) {
            auto& t = Totals[i * 2 + static_cast<std::size_t>(side)];
            t = std::make_unique<report::QRLabel>(
                this, "Total" + std::to_string(i * 2 + static_cast<std::size_t>(side)), &HeadBand);
            t->SetAlignment(ui::TextAlignment::Right);
            t->SetBounds(236 + side * 120, top, 116, 16);
        }
    }
    TotalCaps[0]->SetCaption("Салдо в началото на годината:");
    TotalCaps[1]->SetCaption("Обороти за годината:");
    TotalCaps[2]->SetCaption("Обороти за месеца:");
    TotalCaps[3]->SetCaption("Салдо в момента:");
    PlaceHeadings(HeadBand, 176, "H");
    PlaceHeadings(PageHeads, 20, "P");
    HeadBand.BeforePrint = [this](report::QRBand&, bool&) {
        const auto it = heads_.find(HeadKey());
        // A block with no matching head still prints, with empty texts and zero sums.
        const Head h = it == heads_.end() ? Head{} : it->second;
        AccountL.SetCaption("Счетоводна сметка: " + h.Account);
        UpperL.SetCaption(h.Upper);
        CutL.SetCaption(
            "В разрез по: " +
            RowText(Body,
                    LevelKodTextField(view_.Levels.empty() ? std::string() : view_.Levels.back())));
        const common::ClientSession& s = common::CurrentSession();
        std::string mask = view_.Kind == 2 ? s.QuantityMask : s.AmountMask;
        if (mask.empty())
            mask = view_.Kind == 2 ? "0.000" : "0.00";
        // Only the opening and closing balances go through NetBalancePair; the turnovers in
        // Sums[2..5] are shown on both sides as they came.
        const TurnoverPair open = NetBalancePair({h.Sums[0], h.Sums[1]});
        const TurnoverPair end = NetBalancePair({h.Sums[6], h.Sums[7]});
        const double values[8] = {open.Dt,   open.Kt,   h.Sums[2], h.Sums[3],
                                  h.Sums[4], h.Sums[5], end.Dt,    end.Kt};
        for (std::size_t i = 0; i < Totals.size(); ++i)
            Totals[i]->SetCaption(core::FormatFloat(mask, values[i]));
    };
    HeadBand.AfterPrint = [this](report::QRBand&, bool printed) {
        if (printed)
            PageHeads.SetEnabled(true);
    };

    const int rows = both_ ? 2 : 1;
    Detail.SetHeight(18 * rows);
    Code.SetDataSet(&Body);
    Code.SetBounds(2, 1, kCutCodeWidth - 4, 16);
    Code.SetShrinkFloor(5);
    CodeText.SetDataSet(&Body);
    // The text column gives way to the kind labels in a two-kind layout: it is 252 - 70 - 76 = 106
    // wide and ends at 178, where those labels begin. With one kind it is 178 wide and ends at
    // 250.
    CodeText.SetBounds(kCutCodeWidth + 2, 1, kCutAmountsLeft - kCutCodeWidth - (both_ ? 76 : 4),
                       16);
    CodeText.SetShrinkFloor(5);
    Footer.SetHeight(18 * rows + 2);
    Footer.FrameRef().Top = true;
    TotalL.SetCaption("ОБЩО:");
    TotalL.SetBounds(2, 2, 100, 16);
    for (int r = 0; r < rows; ++r) {
        const std::string suffix = r == 1 ? "St" : "";
        if (both_) {
            for (report::QRBand* band : {static_cast<report::QRBand*>(&Detail), &Footer}) {
                auto l = std::make_unique<report::QRLabel>(
                    this, std::string(band == &Detail ? "D" : "F") + "Kind" + std::to_string(r),
                    band);
                l->SetCaption(r == 0 ? "Количество:" : "Стойност:");
                l->SetBounds(kCutAmountsLeft - 74, 1 + 18 * r + (band == &Footer ? 1 : 0), 72, 16);
                KindLabels.push_back(std::move(l));
            }
        }
        for (int p = 0; p < 5; ++p) {
            for (int side = 0; side < 2; ++side) {
                const std::string field =
                    std::string(side == 0 ? "Dt" : "Kt") + kCutPairFields[p] + suffix;
                const int left = kCutAmountsLeft + (p * 2 + side) * cw;
                auto a = std::make_unique<report::QRDBText>(this, field, &Detail);
                a->SetDataSet(&Body);
                a->SetDataField(field);
                a->SetAlignment(ui::TextAlignment::Right);
                a->SetBounds(left + 1, 1 + 18 * r, cw - 2, 16);
                a->SetShrinkFloor(5);
                Amounts.push_back(std::move(a));
                auto e = std::make_unique<report::QRExpr>(this, "Sum" + field, &Footer);
                e->SetExpression("SUM(Body." + field + ")");
                // Each block's sum starts again from zero after its footer; without this the
                // totals would run on from block to block.
                e->SetResetAfterPrint(true);
                e->SetAlignment(ui::TextAlignment::Right);
                e->SetBounds(left + 1, 2 + 18 * r, cw - 2, 16);
                e->SetShrinkFloor(5);
                // Amounts and Sums grow together, ten entries per kind row, and SetData relies on
                // both the shared index and that order.
                Sums.push_back(std::move(e));
            }
        }
    }
    Footer.AfterPrint = [this](report::QRBand&, bool) { PageHeads.SetEnabled(false); };

    const std::string chief = "ГЛАВЕН СЧЕТОВОДИТЕЛ: ...........................................";
    ChiefBand.SetHeight(30);
    ChiefL.SetBounds(2, 8, w - 4, 16);
    ChiefL.SetCaption(chief);
    // Both chief accountant lines are built here and SetData chooses between them: ChiefBand goes
    // with the footer of a block, while Summary closes the whole report.
    Summary.SetHeight(30);
    Summary.SetEnabled(false);
    SummaryChiefL.SetBounds(2, 8, w - 4, 16);
    SummaryChiefL.SetCaption(chief);
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

std::string TRazrezRUF::HeadKey() {
    std::string key = RowText(Body, "Smetka");
    // The last level is left out because it varies from line to line inside a block: with levels
    // An2 and An1 the key is the account, the separator and the An2 code. The separator keeps
    // codes "1", "23" apart from "12", "3". Writing i + 1 < size() also keeps an empty list from
    // wrapping below zero.
    for (std::size_t i = 0; i + 1 < view_.Levels.size(); ++i)
        key += "\x1f" + RowText(Body, view_.Levels[i]);
    return key;
}

// Runs once for the head block and once for PageHeads, with both sets kept in headings_. Names use
// the running size, so the second set goes on from number 29 after the 29 labels of the first. cw
// repeats the constructor's formula and must stay equal to it, or headings and amounts drift
// apart.
void TRazrezRUF::PlaceHeadings(report::QRBand& band, int top, const std::string& prefix) {
    const int cw = (R833.PrintableWidth() - kCutAmountsLeft) / 10;
    const auto add = [&](const std::string& caption, int left, int t, int width, int height) {
        auto l = std::make_unique<report::QRLabel>(
            this, prefix + "Heading" + std::to_string(headings_.size()), &band);
        l->SetCaption(caption);
        l->SetAlignment(ui::TextAlignment::Center);
        l->SetWordWrap(true);
        l->SetShrinkFloor(5);
        l->SetBounds(left, top + t, width, height);
        headings_.push_back(std::move(l));
    };
    add("Шифър", 0, 0, kCutCodeWidth, 48);
    add("Текст", kCutCodeWidth, 0, kCutAmountsLeft - kCutCodeWidth, 48);
    add("1", 0, 50, kCutCodeWidth, 14);
    add("2", kCutCodeWidth, 50, kCutAmountsLeft - kCutCodeWidth, 14);
    for (int p = 0; p < 5; ++p) {
        const int left = kCutAmountsLeft + p * 2 * cw;
        add(PairCaption(p, false), left, 0, 2 * cw, 32);
        add("Дт", left, 32, cw, 16);
        add("Кт", left + cw, 32, cw, 16);
        add(std::to_string(3 + p * 2), left, 50, cw, 14);
        add(std::to_string(4 + p * 2), left + cw, 50, cw, 14);
    }
}

void TRazrezRUF::SetData(const data::DataSet& bodies, data::DataSet& heads,
                         const AnalyticReportView& view) {
    view_ = view;
    Body.CopyDataSet(bodies, true);
    Body.First();
    const std::size_t upper = view.Levels.empty() ? 0 : view.Levels.size() - 1;
    heads_.clear();
    for (heads.First(); !heads.Eof(); heads.Next()) {
        std::string key = RowText(heads, "Smetka");
        Head h;
        h.Account = RowText(heads, "Smetka") + " - " + RowText(heads, "MS_Text");
        for (std::size_t i = 0; i < upper; ++i) {
            const std::string& level = view.Levels[i];
            key += "\x1f" + RowText(heads, level);
            h.Upper += std::string(h.Upper.empty() ? "" : "   ") +
                       RowText(heads, LevelKodTextField(level)) + " " + RowText(heads, level) +
                       " " + RowText(heads, LevelTextField(level));
        }
        const char* const fields[8] = {"DtNach", "KtNach", "DtM2", "KtM2",
                                       "DtM3",   "KtM3",   "DtM4", "KtM4"};
        for (std::size_t i = 0; i < 8; ++i) {
            // A column the heads do not have counts as zero.
            const data::Field* f = heads.FindField(fields[i]);
            h.Sums[i] = f ? f->AsFloat() : 0;
        }
        // Two head rows with the same key leave only the later one.
        heads_[key] = h;
    }
    const std::string& last = view.Levels.empty() ? std::string() : view.Levels.back();
    Code.SetDataField(last);
    CodeText.SetDataField(LevelTextField(last));
    LevelL.SetCaption(LevelCaption(static_cast<int>(view.Levels.size())));
    YearL.SetCaption("Година: " + std::to_string(view.Year));
    MonthL.SetCaption("Месец: " + (view.Period ? "от " + std::to_string(view.Month) + " до " +
                                                     std::to_string(view.MonthTo)
                                               : std::to_string(view.Month)));
    KindCap.SetCaption(view.Kind == 2 ? "(В КОЛИЧЕСТВО)" : view.Kind == 1 ? "(В СТОЙНОСТ)" : "");
    if (view.ReportType == 2) {
        FilterCap.SetCaption("");
        ChiefBand.SetEnabled(false);
        Summary.SetEnabled(true);
    } else {
        FilterCap.SetCaption(view.Filter == 2   ? "(БЕЗ СТАРИ НУЛЕВИ САЛДА)"
                             : view.Filter == 3 ? "(БЕЗ НУЛЕВИ САЛДА)"
                                                : "(ВСИЧКИ)");
    }
    if (view.Period) {
        QRL.SetCaption(QRL.Caption() + " ЗА ПЕРИОД");
        TotalCaps[2]->SetCaption("Обороти за периода:");
        // headings_ holds the labels of both bands, so one pass switches the head block and the
        // page headings alike.
        for (auto& h : headings_) {
            if (h->Caption() == "Салдо в началото на месеца")
                h->SetCaption("Салдо в началото на периода");
            else if (h->Caption() == "Обороти за месеца")
                h->SetCaption("Обороти за периода");
        }
    }
    const common::ClientSession& s = common::CurrentSession();
    const auto chief = s.FirmData.find("fschet_text");
    if (chief != s.FirmData.end()) {
        ChiefL.SetCaption(ChiefL.Caption() + " " + chief->second);
        SummaryChiefL.SetCaption(SummaryChiefL.Caption() + " " + chief->second);
    }
    // The first row of amounts is of the kind shown (quantities with both kinds), the second
    // the values.
    const int perRow = 10;
    for (std::size_t i = 0; i < Amounts.size(); ++i) {
        // With both kinds, entries 0..9 are quantities and 10..19 values; with one kind the whole
        // row follows view.Kind.
        const bool quantity = (view.Kind == 2) || (both_ && static_cast<int>(i) < perRow);
        Amounts[i]->SetTag(quantity ? 99 : 999);
        Sums[i]->SetTag(quantity ? 77 : 777);
    }
    const core::DisplayMasks masks{s.AmountMask, s.QuantityMask, s.PriceMask, s.RateMask,
                                   s.CurrencyAmountMask};
    report::ApplyReportNumberMasks(*this, masks, s.LongCodesInReports);
}

} // namespace ledger
