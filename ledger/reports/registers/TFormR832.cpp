// The turnover sheet by groups of accounts.
#include "ledger/reports/registers/TFormR832.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"

namespace ledger {

namespace {

// The balance pairs are netted over the group; the turnover pairs (ObDay, ObNM) are summed.
constexpr std::array<bool, 5> kNetted{true, true, false, false, true};

} // namespace

TFormR832::TFormR832(ui::Component* owner)
    : TurnoverSheetLayout(owner, "FormR832",
                          {{{"Салдо в началото на месеца", "SNM"},
                            {"Салдо в началото на деня", "SNDay"},
                            {"Обороти за деня", "ObDay"},
                            {"Обороти от началото на месеца", "ObNM"},
                            {"Салдо в края на деня", "SEDay"}}}) {
    QRL.SetCaption("ОБОРОТНА ВЕДОМОСТ ПО ГРУПИ СМЕТКИ");
    GroupBand.SetExpression("CDS_OV.Gr");
    GroupBand.SetFooterBand(&GroupFooter);
    GroupBand.BeforePrint = [](report::QRBand&, bool& print) { print = false; };
    GroupFooter.SetHeight(18);
    Gr.SetDataSet(&CDS_OV);
    Gr.SetDataField("Gr");
    Gr.SetBounds(2, 1, 30, 16);
    T.SetBounds(34, 1, ColumnLeft(0) - 36, 16);
    T.SetWordWrap(false);
    for (std::size_t i = 0; i < GroupAmounts.size(); ++i) {
        GroupAmounts[i] =
            std::make_unique<report::QRLabel>(this, "G" + Amounts[i]->Name(), &GroupFooter);
        GroupAmounts[i]->SetAlignment(ui::TextAlignment::Right);
        GroupAmounts[i]->SetBounds(Amounts[i]->Left(), 1, Amounts[i]->Width(), 16);
        GroupAmounts[i]->SetShrinkFloor(5);
    }
    // The accounts are not printed; their amounts are gathered for the group line.
    Detail.BeforePrint = [this](report::QRBand&, bool& print) {
        for (std::size_t i = 0; i < sums_.size(); ++i)
            sums_[i] += CDS_OV.FieldByName(Amounts[i]->DataField()).AsFloat();
        print = false;
    };
    GroupFooter.BeforePrint = [this](report::QRBand&, bool&) {
        const auto g = GroupNames.find(CDS_OV.FieldByName("Gr").AsString());
        T.SetCaption(g == GroupNames.end() ? std::string() : g->second);
        const std::string mask = common::CurrentSession().AmountMask;
        for (std::size_t p = 0; p < 5; ++p) {
            double dt = sums_[p * 2], kt = sums_[p * 2 + 1];
            if (kNetted[p]) {
                const double v = dt - kt;
                dt = v >= 0 ? v : 0;
                kt = v < 0 ? -v : 0;
            }
            GroupAmounts[p * 2]->SetCaption(core::FormatFloat(mask.empty() ? "0.00" : mask, dt));
            GroupAmounts[p * 2 + 1]->SetCaption(
                core::FormatFloat(mask.empty() ? "0.00" : mask, kt));
        }
        sums_.fill(0);
    };
    R833.BeforePrint = [this](report::Report&, bool&) { sums_.fill(0); };
}

} // namespace ledger
