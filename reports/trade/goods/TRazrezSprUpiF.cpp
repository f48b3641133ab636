// The layout of the UPI turnover report.
#include "reports/trade/goods/TRazrezSprUpiF.h"

#include "common/ClientSession.h"
#include "reports/trade/LayoutMasks.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// Lays out and fills a printed turnover table with a code, a text and eight numbers. The
// constructor places the bands and labels and attaches the print handlers; SetRows then has to
// load the rows and choose the mode before printing. While printing, the detail handler formats
// the current row of ATb and adds it to two running sums, which the group footer and the summary
// band show. A position from 0 to 7 ties field, label and sum together, with quantities at even
// positions and values at odd ones.
constexpr int kUpiCode = 90, kUpiNumber = 78;
// The numbers in print order: quantity and value of the opening, receipts, issues, closing.
const char* const kUpiFields[8] = {"NachK", "NachSt", "PrK",  "PrSt",
                                   "RazK",  "RazSt",  "EndK", "EndSt"};

// A column the rows do not have is treated like a null one and prints as empty text.
std::string UpiText(data::DataSet& row, const char* name) {
    const data::Field* f = row.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

std::string UpiNumber(std::size_t i, double v) {
    return i % 2 == 0 ? masks::Quantity(v) : masks::Amount(v);
}

} // namespace

TRazrezSprUpiF::TRazrezSprUpiF(ui::Component* owner) : report::TFormR_M(owner, "RazrezSprUpiF") {
    // The group expression "ATb.Kod" in SetRows refers to the table by this name, so the two must
    // change together.
    ATb.Name = "ATb";
    R833.SetDataSet(&ATb);
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 300);
    F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    PathL.SetCaption("(3-330-3382). Справка УПИ");
    for (report::QRCustomLabel* l : {&QRL, &QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);

    QRBand1.SetHeight(50);
    ANTitleL.SetCaption("СПРАВКА УПИ");
    ANTitleL.SetAlignment(ui::TextAlignment::Center);
    ANTitleL.SetBounds(0, 2, w, 20);
    ANTitleL.SetShrinkFloor(5);
    const std::pair<report::QRLabel*, report::QRLabel*> pairs[] = {
        {&GodCap, &GodL}, {&MesCap, &MesL}, {&MesRCap, &MesR}};
    const char* const caps[] = {"Година:", "От месец:", "До месец:"};
    for (std::size_t i = 0; i < 3; ++i) {
        // The pairs start at 0, 180 and 360. The caption takes 80, the value 90 from offset 82,
        // which leaves 8 free before the next pair.
        const int x = static_cast<int>(i) * 180;
        pairs[i].first->SetCaption(caps[i]);
        pairs[i].first->SetBounds(x, 28, 80, 16);
        pairs[i].second->SetBounds(x + 82, 28, 90, 16);
        pairs[i].second->SetShrinkFloor(5);
    }

    // Code, text and the four pairs of quantity and value, with their numbers under them.
    const int text = w - kUpiCode - 8 * kUpiNumber;
    Captions.SetHeight(56);
    Captions.FrameRef().Top = true;
    Captions.FrameRef().Bottom = true;
    const auto caption = [&](const std::string& name, const std::string& t, int x, int top,
                             int width) {
        auto& l = Make<report::QRLabel>(name, &Captions);
        l.SetCaption(t);
        l.SetAlignment(ui::TextAlignment::Center);
        // x is the column's edge; the label is inset by 1 on both sides, so neighbouring captions
        // keep a gap of 2.
        l.SetBounds(x + 1, top, width - 2, 16);
        l.SetShrinkFloor(5);
    };
    caption("CodeCap", "", 0, 2, kUpiCode);
    caption("TextCap", "Текст", kUpiCode, 2, text);
    caption("CodeNo", "1", 0, 38, kUpiCode);
    caption("TextNo", "2", kUpiCode, 38, text);
    const char* const blocks[4] = {"Салдо в началото ", "Приход", "Разход", "Салдо в края"};
    for (int b = 0; b < 4; ++b) {
        const int x = kUpiCode + text + b * 2 * kUpiNumber;
        caption("BlockCap" + std::to_string(b + 1), blocks[b], x, 2, 2 * kUpiNumber);
        for (int k = 0; k < 2; ++k) {
            // Code and text are columns 1 and 2, so the numbers run from 3 to 10. The value of the
            // issues, with b = 2 and k = 1, gets 3 + 4 + 1 = 8.
            const int n = 3 + 2 * b + k;
            caption("KindCap" + std::to_string(n), k == 0 ? "Количество" : "Сума",
                    x + k * kUpiNumber, 20, kUpiNumber);
            caption("ColNo" + std::to_string(n), std::to_string(n), x + k * kUpiNumber, 38,
                    kUpiNumber);
        }
    }

    QRGroup1.SetHeight(20);
    QRGroup1.SetFooterBand(&GroupFooter);
    UpiCap.SetCaption("УПИ:");
    UpiCap.SetBounds(2, 2, 40, 16);
    An1QRE.SetBounds(44, 2, kUpiCode + 40, 16);
    An1QRE.SetShrinkFloor(5);
    GroupName.SetBounds(kUpiCode + 90, 2, text - 90, 16);
    GroupName.SetShrinkFloor(5);
    Detail.SetHeight(18);
    ShiffDBT.SetBounds(1, 1, kUpiCode - 2, 16);
    ShiffDBT.SetShrinkFloor(5);
    TextDBT.SetBounds(kUpiCode + 1, 1, text - 2, 16);
    TextDBT.SetShrinkFloor(5);
    GroupFooter.SetHeight(20);
    GroupFooter.FrameRef().Top = true;
    GroupTotalL.SetCaption("ОБЩО:");
    GroupTotalL.SetBounds(kUpiCode + 1, 2, text - 2, 16);
    SummaryBand.SetHeight(22);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("ВСИЧКО:");
    TotalL.SetBounds(kUpiCode + 1, 3, text - 2, 16);
    for (int i = 0; i < 8; ++i) {
        const int x = kUpiCode + text + i * kUpiNumber;
        // One pass makes column i on three bands at the same x, so the totals stand under their
        // numbers. The labels are added in order of i, which is what lets the handlers index the
        // lists from 0 to 7.
        for (auto* list : {&Numbers, &GroupSums, &TotalSums}) {
            report::QRBand& band =
                list == &Numbers ? Detail : (list == &GroupSums ? GroupFooter : SummaryBand);
            const std::string prefix =
                list == &Numbers ? "Num" : (list == &GroupSums ? "GroupSum" : "TotalSum");
            auto& l = Make<report::QRLabel>(prefix + std::to_string(i + 3), &band);
            l.SetAlignment(ui::TextAlignment::Right);
            l.SetBounds(x + 1, list == &Numbers ? 1 : 2, kUpiNumber - 2, 16);
            l.SetShrinkFloor(5);
            list->push_back(&l);
        }
    }

    // Both sums are cleared at the start of a print, so printing the same form again does not add
    // to the earlier totals.
    R833.BeforePrint = [this](report::Report&, bool&) { group_ = total_ = {}; };
    QRGroup1.BeforePrint = [this](report::QRBand&, bool&) {
        An1QRE.SetCaption(UpiText(ATb, "kod"));
        GroupName.SetCaption(UpiText(ATb, "ImeMat"));
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        // By expense, the group header already shows the article and the line shows the expense.
        // Without groups the line has to show the article itself.
        ShiffDBT.SetCaption(UpiText(ATb, byExpense_ ? "Razh" : "kod"));
        TextDBT.SetCaption(UpiText(ATb, byExpense_ ? "ImeRazh" : "ImeMat"));
        for (std::size_t i = 0; i < 8; ++i) {
            const double v = masks::Number(ATb, kUpiFields[i]);
            Numbers[i]->SetCaption(UpiNumber(i, v));
            // The sums add the number v and not its printed text, so a total can differ in the
            // last digit from the sum of the printed lines.
            group_[i] += v;
            total_[i] += v;
        }
    };
    GroupFooter.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 8; ++i)
            GroupSums[i]->SetCaption(UpiNumber(i, group_[i]));
    };
    // The group's sums are cleared once its footer has printed, so the next group starts from
    // zero, while total_ runs on to the summary.
    GroupFooter.AfterPrint = [this](report::QRBand&, bool) { group_ = {}; };
    SummaryBand.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 8; ++i)
            TotalSums[i]->SetCaption(UpiNumber(i, total_[i]));
    };
}

void TRazrezSprUpiF::SetRows(const data::DataSet& rows, bool ByExpense) {
    byExpense_ = ByExpense;
    QRGroup1.SetEnabled(ByExpense);
    GroupFooter.SetEnabled(ByExpense);
    // An empty expression leaves nothing to group by in the plain mode. Nothing here sorts, so by
    // expense the rows must come ordered by Kod, or one article's lines split into several groups
    // with partial totals.
    QRGroup1.SetExpression(ByExpense ? "ATb.Kod" : "");
    ATb.CopyDataSet(rows, true);
    ATb.First();
}

} // namespace trade
