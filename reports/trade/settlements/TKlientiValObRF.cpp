// The customers' totals in currency.
#include "reports/trade/settlements/TKlientiValObRF.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"

namespace trade {

namespace {

// Picks the session's currency mask or its leva mask, each with its own fallback to "0.00", so one
// may be set while the other is empty.
std::string PairText(double v, bool currency) {
    const common::ClientSession& s = common::CurrentSession();
    const std::string& mask = currency ? s.CurrencyAmountMask : s.AmountMask;
    return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
}

// An absent field counts as 0 and so drops out of the sums in Current.
double PairField(data::DataSet& row, const std::string& name) {
    const data::Field* f = row.FindField(name);
    return f ? f->AsFloat() : 0;
}

} // namespace

// Starts from the complete base layout, switches off its header, detail and totals, and prints
// through two nested groups instead: the customer in QRGroup1 and one line per currency in the
// footer of QRGroup2.
TKlientiValObRF::TKlientiValObRF(ui::Component* owner) : TKlientiObRF(owner, "KlientiValObRF") {
    DostObTbSum.Name = "DostObTbSum";
    const int w = R833.PrintableWidth();
    PathL.SetCaption("(3-330) №3161 Задължения на клиенти във валута-общо");
    QRMemo1.SetCaption("ЗАДЪЛЖЕНИЯ НА КЛИЕНТИ ВЪВ ВАЛУТА - ОБЩО");
    // One group per customer and currency; no detail line and no column numbers.
    HeadGroup.SetEnabled(false);
    HeadFooter.SetEnabled(false);
    Detail.SetEnabled(false);
    // Replaces the base handler, which would turn the strip of column numbers on again from page
    // 2.
    R833.OnStartPage = [](report::Report&) {};
    // Integer division: with a printable width of 720 each of the six columns gets 520 / 6 = 86,
    // and the 4 units left over stay free at the right.
    const int left = 200, cw = (w - left) / 6;
    QRGroup1.SetExpression("DostObTb.NDost");
    QRGroup1.SetHeight(58);
    QRGroup1.FrameRef().Top = true;
    // The label's name takes its number from the current size of valCaptions_, which also owns the
    // label, so the names stay unique as captions are added.
    const auto caption = [&](const std::string& text, int x, int wide, int top) {
        valCaptions_.push_back(std::make_unique<report::QRLabel>(
            this, "ValCap" + std::to_string(valCaptions_.size() + 1), &QRGroup1));
        valCaptions_.back()->SetCaption(text);
        valCaptions_.back()->SetAlignment(ui::TextAlignment::Center);
        valCaptions_.back()->SetBounds(x + 1, top, wide - 2, 16);
        valCaptions_.back()->SetShrinkFloor(5);
    };
    const char* const tops[3] = {"Задължение", "Платено", "Остатък"};
    // Each upper caption spans a pair of columns, currency on the left and leva on the right. For
    // i = 1 the pair starts at left + 2 * cw, with its leva half at left + 3 * cw.
    for (int i = 0; i < 3; ++i) {
        caption(tops[i], left + 2 * i * cw, 2 * cw, 2);
        caption(i == 2 ? "Кол-во  валута" : "Кол-во валута", left + 2 * i * cw, cw, 20);
        caption(i == 2 ? "Стойност лв." : "Стойност лева", left + (2 * i + 1) * cw, cw, 20);
    }
    CustomerName.SetBounds(2, 40, w - 4, 16);
    CustomerName.FontRef().Bold = true;
    QRGroup1.BeforePrint = [this](report::QRBand&, bool&) {
        CustomerName.SetCaption(DostObTb.FieldByName("NDost").AsString() + " " +
                                DostObTb.FieldByName("Text_Text").AsString());
    };
    QRGroup2.SetExpression("DostObTb.VidValuta");
    // The header takes no height; the group exists for its footer, QRBand7, which prints the
    // currency's line.
    QRGroup2.SetHeight(0);
    QRGroup2.SetFooterBand(&QRBand7);
    QRBand7.SetHeight(20);
    CurrencyL.SetBounds(2, 2, left - 4, 16);
    for (std::size_t i = 0; i < 6; ++i) {
        Pairs[i] =
            std::make_unique<report::QRLabel>(this, "Pair" + std::to_string(i + 1), &QRBand7);
        Pairs[i]->SetAlignment(ui::TextAlignment::Right);
        Pairs[i]->SetBounds(left + static_cast<int>(i) * cw + 1, 2, cw - 2, 16);
        Pairs[i]->SetShrinkFloor(5);
        // Odd places are the leva amounts, which stand out in bold.
        Pairs[i]->FontRef().Bold = i % 2 == 1;
    }
    // The line is taken from the current row and not summed over the group, so it relies on one
    // row per customer and currency in DostObTb.
    QRBand7.BeforePrint = [this](report::QRBand&, bool&) {
        CurrencyL.SetCaption(DostObTb.FieldByName("VidValuta").AsString() + " - " +
                             DostObTb.FieldByName("ValutaIme").AsString());
        const std::array<double, 6> v = Current();
        for (std::size_t i = 0; i < 6; ++i)
            Pairs[i]->SetCaption(PairText(v[i], i % 2 == 0));
    };
}

// Returns the six amounts in the order of the printed columns, currency and leva in turn. It moves
// the cursor of DostObTbSum but only reads the current row of DostObTb.
std::array<double, 6> TKlientiValObRF::Current() {
    // The rows of one customer and currency: debt DtNach + DtM2, paid KtNach + KtM2.
    const auto sums = [](data::DataSet& t) {
        // For example, DtNach 100, DtM2 50, KtNach 20 and KtM2 30 give debt 150, paid 50,
        // remainder 100.
        const double dt = PairField(t, "DtNach") + PairField(t, "DtM2");
        const double kt = PairField(t, "KtNach") + PairField(t, "KtM2");
        return std::array<double, 3>{dt, kt, dt - kt};
    };
    // Stays at zeros when the currency table is not open or has no row for the same year, customer
    // and currency; the leva amounts still print.
    std::array<double, 3> currency{};
    if (DostObTbSum.Active() &&
        DostObTbSum.Locate("Godina;NDost;VidValuta", {DostObTb.FieldByName("Godina").AsValue(),
                                                      DostObTb.FieldByName("NDost").AsValue(),
                                                      DostObTb.FieldByName("VidValuta").AsValue()}))
        currency = sums(DostObTbSum);
    const std::array<double, 3> leva = sums(DostObTb);
    // Currency 100, 40, 60 and leva 195, 78, 117 come out as 100, 195, 40, 78, 60, 117. The
    // handler of QRBand7 picks the mask by even and odd place, so this order must hold.
    return {currency[0], leva[0], currency[1], leva[1], currency[2], leva[2]};
}

} // namespace trade
