// The layout of the goods received on consignment at a date.
#include "reports/trade/consignment/TConsiNal.h"

#include <string>

#include "reporting/TPreview_form.h"
#include "reports/trade/LayoutMasks.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace consi_nal {

// Code, name, quantity, price, value.
constexpr std::array<std::array<int, 2>, 5> kCols{
    {{0, 100}, {102, 300}, {404, 100}, {506, 100}, {608, 110}}};

} // namespace consi_nal

// The constructor builds the whole layout and hangs its print-time work on band events, so it
// needs no rows yet. SetRows fills QR afterwards, and the report then walks QR: GrGroup prints a
// caption whenever GR changes and Detail fills the five cells from the current row. No running
// sums are kept, so nothing has to be reset between runs.
TConsiNal::TConsiNal(ui::Component* owner) : report::TFormR_M(owner, "ConsiNal") {
    namespace cn = consi_nal;
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    QR.Name = "QR";
    R833.SetDataSet(&QR);
    // Read after the orientation and margin are set, since the full-width captions below take
    // their size from it.
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 420);
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon, &QRL})
        l->SetEnabled(false);
    PathL.SetEnabled(false);
    SprName.SetCaption("(3.500).508 Наличност на получени стоки на консигнация");
    SprName.SetBounds(0, 2, w, 16);
    CAP.SetCaption("Наличност на стоки получени на консигнация");
    CAP.SetAlignment(ui::TextAlignment::Center);
    CAP.SetBounds(0, 20, w, 22);
    CAP.FontRef().Bold = true;
    period.SetAlignment(ui::TextAlignment::Center);
    period.SetBounds(0, 44, w, 16);
    ColumnHeader.SetHeight(20);
    const char* const heads[5] = {"Означение", "Наименование на стоката", "Количество", "Ед. цена",
                                  "Стойност"};
    for (std::size_t i = 0; i < 5; ++i) {
        Heads[i] =
            std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i + 1), &ColumnHeader);
        Heads[i]->SetCaption(heads[i]);
        Cells[i] = std::make_unique<report::QRLabel>(this, "Cell" + std::to_string(i + 1), &Detail);
        for (auto* l : {Heads[i].get(), Cells[i].get()}) {
            // Each label is inset by one unit on both sides of its column: the value column {608,
            // 110} gives left 609 and width 108. Head and cell share the same bounds, so they stay
            // aligned.
            l->SetBounds(cn::kCols[i][0] + 1, 2, cn::kCols[i][1] - 2, 16);
            l->SetShrinkFloor(5);
            if (i >= 2)
                l->SetAlignment(ui::TextAlignment::Right);
        }
    }
    // The prefix must match QR.Name set above.
    GrGroup.SetExpression("QR.GR");
    GrGroup.SetHeight(20);
    GRNM.SetCaption("Група ");
    GRNM.SetBounds(2, 2, 80, 16);
    GrCap.SetBounds(84, 2, w - 86, 16);
    GrCap.FontRef().Bold = true;
    GrGroup.BeforePrint = [this](report::QRBand&, bool&) {
        GrCap.SetCaption(QR.FieldByName("GR").AsString() + " - " +
                         QR.FieldByName("GRName").AsString());
    };
    Detail.SetHeight(18);
    Detail.BeforePrint = [this](report::QRBand&, bool& print) {
        const double nal = masks::Number(QR, "Nal"), price = masks::Number(QR, "valcena");
        // An article with zero quantity prints no line, while a negative quantity still does. Only
        // the line is suppressed; the group caption has no such test.
        print = nal != 0;
        Cells[0]->SetCaption(QR.FieldByName("An1").AsString());
        Cells[1]->SetCaption(QR.FieldByName("Name").AsString());
        Cells[2]->SetCaption(masks::Quantity(nal));
        Cells[3]->SetCaption(masks::Price(price));
        Cells[4]->SetCaption(masks::Amount(nal * price));
    };
    R833.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, ""); };
}

void TConsiNal::SetRows(const data::DataSet& rows) {
    QR.CopyDataSet(rows, true);
    // Grouping breaks on a change of GR, so the rows of a group must be adjacent; the index
    // ensures this whatever order they arrive in.
    QR.SetIndexFieldNames("GR;An1");
    QR.First();
}

} // namespace trade
