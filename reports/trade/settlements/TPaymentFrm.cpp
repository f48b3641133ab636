// The late payments' layout.
#include "reports/trade/settlements/TPaymentFrm.h"

#include <string>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// The order is that of the columns from the third on, and of the captions above them; the detail
// handler puts field i into cell 2 + i.
const char* const kAgeFields[5] = {"Zapl0", "Zapl30", "Zapl60", "Zapl90", "Zapl100"};
// Left edges of the code, the name, the five age columns and the total.
constexpr std::array<int, 8> kAgeCols{0, 70, 300, 390, 480, 570, 660, 750};

} // namespace

// Builds the whole layout and the handlers that fill it. The row totals and the currency sums are
// computed while printing, in cells_, sums_ and totals_, so CDS needs only the five remainders.
TPaymentFrm::TPaymentFrm(ui::Component* owner) : report::TFormR_M(owner, "PaymentFrm") {
    R833.Page.PageOrientation = report::Orientation::Landscape;
    CDS.Name = "CDS";
    R833.SetDataSet(&CDS);
    const int w = R833.PrintableWidth();
    const auto left = [](std::size_t i) { return kAgeCols[i]; };
    // A column runs to the left edge of the next one, and the last to the printable width: the
    // name gets 300 - 70 = 230, the total w - 750.
    const auto width = [&](std::size_t i) {
        return (i + 1 < kAgeCols.size() ? kAgeCols[i + 1] : w) - kAgeCols[i];
    };
    PlaceHeaderForWidth(*this, 330);
    QRLabel11.SetCaption("(3.3122).3271 Закъснели  плащания по клиенти ");
    // Takes over the place of PathL, so it has to come after PlaceHeaderForWidth has laid out the
    // header.
    QRLabel11.SetBounds(PathL.Left(), PathL.Top(), PathL.Width(), PathL.Height());
    QRLabel11.SetShrinkFloor(5);
    PathL.SetEnabled(false);
    F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    PelvaLogo.SetColor(ui::clBlack);
    PelvaLogo.FontRef().FontColor = ui::clWhite;
    QRL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    TitleL.SetCaption("Закъснели плащания по клиенти ");
    TitleL.SetAlignment(ui::TextAlignment::Center);
    TitleL.SetBounds(0, 4, w, 24);
    TitleL.FontRef().Bold = true;
    Data.SetAlignment(ui::TextAlignment::Center);
    Data.SetBounds(0, 30, w, 17);
    QRBand1.SetHeight(50);

    ColumnHeader.SetHeight(40);
    ColumnHeader.FrameRef().Top = true;
    ColumnHeader.FrameRef().Bottom = true;
    QRLabel1.SetCaption("Клиент №");
    QRLabel2.SetCaption("Клиент - наименование");
    QRLabel1.SetBounds(left(0) + 1, 12, width(0) - 2, 16);
    QRLabel2.SetBounds(left(1) + 1, 12, width(1) - 2, 16);
    // Numbers the labels by the current size of heads_, which owns them. The top is a parameter
    // because the overdue columns have two rows of captions and the others a single one set
    // between them.
    const auto head = [&](const std::string& text, int x, int wide, int top) {
        heads_.push_back(std::make_unique<report::QRLabel>(
            this, "Head" + std::to_string(heads_.size() + 1), &ColumnHeader));
        heads_.back()->SetCaption(text);
        heads_.back()->SetAlignment(ui::TextAlignment::Center);
        heads_.back()->SetBounds(x + 1, top, wide - 2, 16);
        heads_.back()->SetShrinkFloor(5);
    };
    head("Текущи задължения", left(2), width(2), 12);
    // Spans the four overdue columns, from 390 to 750, above their own captions at 21.
    head("Закъснения", left(3), left(7) - left(3), 2);
    const char* const ages[4] = {"До 30 дни", "До 60 дни", "До 90 дни", "Над 90 дни"};
    for (std::size_t i = 0; i < 4; ++i)
        head(ages[i], left(3 + i), width(3 + i), 21);
    head("Сума", left(7), width(7), 12);

    const common::ClientSession& s = common::CurrentSession();
    // Copied by value, as the handlers below run long after this constructor and its locals are
    // gone. A mask changed later in the session does not reach a form already built.
    const std::string mask = s.AmountMask.empty() ? "0.00" : s.AmountMask;
    Detail.SetHeight(18);
    // Cells 0 and 1 are texts and stay left-aligned; from 2 on they are amounts. cells_ keeps
    // plain pointers to labels made through the form's Make.
    for (std::size_t i = 0; i < 8; ++i) {
        auto& cell = Make<report::QRLabel>("Cell" + std::to_string(i + 1), &Detail);
        cell.SetBounds(left(i) + 2, 1, width(i) - 4, 16);
        cell.SetShrinkFloor(5);
        if (i >= 2)
            cell.SetAlignment(ui::TextAlignment::Right);
        cells_[i] = &cell;
    }
    cells_[7]->FontRef().Bold = true;
    // Fills a line and adds it to the sums of its currency. Remainders of 100, 50, 0, 20 and 0
    // print a total of 170, and the same 170 goes into sums_[5], so the last footer sum equals the
    // sum of the other five.
    Detail.BeforePrint = [this, mask](report::QRBand&, bool&) {
        cells_[0]->SetCaption(CDS.FieldByName("Cust").AsString());
        cells_[1]->SetCaption(CDS.FieldByName("ImeKl").AsString());
        double total = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            const double v = CDS.FieldByName(kAgeFields[i]).AsFloat();
            cells_[2 + i]->SetCaption(core::FormatFloat(mask, v));
            sums_[i] += v;
            total += v;
        }
        cells_[7]->SetCaption(core::FormatFloat(mask, total));
        sums_[5] += total;
    };

    // The group breaks on VidVal while the header shows ImeVal. The rows must arrive ordered by
    // VidVal, or one currency would print as several groups.
    Val.SetExpression("CDS.VidVal");
    Val.SetFooterBand(&QRBand6);
    Val.SetHeight(20);
    ValL.SetBounds(2, 2, w - 4, 16);
    ValL.FontRef().Bold = true;
    Val.BeforePrint = [this](report::QRBand&, bool&) {
        ValL.SetCaption("Вид валута " + CDS.FieldByName("ImeVal").AsString());
    };
    QRBand6.SetHeight(20);
    QRBand6.FrameRef().Top = true;
    TotalL.SetCaption("Общо ");
    TotalL.SetBounds(left(1), 2, width(1) - 2, 16);
    TotalL.FontRef().Bold = true;
    // Sum i stands under column 2 + i, so totals_[5] falls under the row total in column 7.
    for (std::size_t i = 0; i < 6; ++i) {
        auto& t = Make<report::QRLabel>("Total" + std::to_string(i + 1), &QRBand6);
        t.SetBounds(left(2 + i) + 2, 2, width(2 + i) - 4, 16);
        t.SetAlignment(ui::TextAlignment::Right);
        t.SetShrinkFloor(5);
        t.FontRef().Bold = true;
        totals_[i] = &t;
    }
    // The footer shows its group's sums, then they start again.
    QRBand6.BeforePrint = [this, mask](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 6; ++i)
            totals_[i]->SetCaption(core::FormatFloat(mask, sums_[i]));
        // The captions already hold the formatted text, so the sums can be cleared before the band
        // prints. Without this the second currency would include the first.
        sums_.fill(0);
    };
}

// To be called before printing, and with rows in a single currency, since the sums then run over
// all of them.
void TPaymentFrm::WithoutCurrencyGroup() {
    // One group over all the rows: its header hidden, its footer the report's sums.
    Val.SetExpression("");
    // Only the header band is disabled; QRBand6 stays on to print the sums.
    Val.SetEnabled(false);
}

} // namespace trade
