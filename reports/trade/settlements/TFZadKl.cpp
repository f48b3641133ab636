// The customers' invoice delays' layout.
#include "reports/trade/settlements/TFZadKl.h"

#include <array>
#include <string>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// Left edges of invoice, due date, amount, remainder and days.
constexpr std::array<int, 5> kDelayCols{0, 110, 210, 330, 450};

} // namespace

// The constructor only lays the form out. Texts that depend on the data are set in the BeforePrint
// handlers, so Query1 can be filled after construction but must be filled before printing.
TFZadKl::TFZadKl(ui::Component* owner) : report::TFormR_M(owner, "FZadKl") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    Query1.Name = "Query1";
    R833.SetDataSet(&Query1);
    const int w = R833.PrintableWidth();
    const auto left = [](std::size_t i) { return kDelayCols[i]; };
    // A column ends where the next begins: the due date gets 210 - 110 = 100. The last one, the
    // days, runs from 450 to the printable width.
    const auto width = [&](std::size_t i) {
        return (i + 1 < kDelayCols.size() ? kDelayCols[i + 1] : w) - kDelayCols[i];
    };
    PlaceHeaderForWidth(*this, 330);
    PathL.SetCaption("(3-313)№3135 Закъснения на клиенти по фактури");
    F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    PelvaLogo.SetColor(ui::clBlack);
    PelvaLogo.FontRef().FontColor = ui::clWhite;
    QRL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    flabel.SetCaption("Закъснения на клиенти по фактури към ");
    flabel.SetAlignment(ui::TextAlignment::Center);
    flabel.SetBounds(0, 4, w, 24);
    flabel.FontRef().Bold = true;
    QRBand1.SetHeight(30);

    const common::ClientSession& s = common::CurrentSession();
    const std::string mask = s.AmountMask.empty() ? "0.00" : s.AmountMask;
    // Makes a label in the given column, inset by 2 on each side. Headings and detail cells both
    // go through it, which keeps them aligned.
    const auto text = [&](const std::string& name, report::QRBand& band, std::size_t col, int top,
                          bool right) -> report::QRLabel& {
        auto& l = Make<report::QRLabel>(name, &band);
        l.SetBounds(left(col) + 2, top, width(col) - 4, 16);
        l.SetShrinkFloor(5);
        if (right)
            l.SetAlignment(ui::TextAlignment::Right);
        return l;
    };

    // The outer group breaks on KtM5 and the inner one on NDost. Nothing here sorts Query1, so the
    // rows have to arrive in that order; otherwise a bracket or customer would print in pieces,
    // each with its own partial sum.
    GrBand.SetExpression("Query1.KtM5");
    GrBand.SetFooterBand(&GrFooter);
    GrBand.SetHeight(42);
    GrName.SetBounds(2, 2, w - 4, 16);
    GrName.FontRef().Bold = true;
    GrBand.BeforePrint = [this](report::QRBand&, bool&) {
        GrName.SetCaption("Група: " + Query1.FieldByName("GrName").AsString());
    };
    const char* const heads[5] = {
        "N Фактура:", "Срок-дата:", "Сума по фактурата:", "Остатък:", "Дни закъснение:"};
    // Columns 2 to 4 are aligned right, like the figures below them.
    for (std::size_t i = 0; i < 5; ++i)
        text("Head" + std::to_string(i + 1), GrBand, i, 22, i >= 2).SetCaption(heads[i]);
    GrBand.FrameRef().Bottom = true;

    ClBand.SetExpression("Query1.NDost");
    ClBand.SetFooterBand(&ClFooter);
    ClBand.SetHeight(20);
    ClName.SetBounds(12, 2, w - 14, 16);
    ClBand.BeforePrint = [this](report::QRBand&, bool&) {
        ClName.SetCaption("За клиент: " + Query1.FieldByName("CustName").AsString());
    };

    Detail.SetHeight(18);
    // The order of the cells is the order of the columns, and the handler below fills them by the
    // same index.
    const std::array<report::QRLabel*, 5> cells{
        &text("NDoc", Detail, 0, 1, false), &text("SrokPl", Detail, 1, 1, false),
        &text("DtM6", Detail, 2, 1, true), &text("DtM4", Detail, 3, 1, true),
        &text("DtM5", Detail, 4, 1, true)};
    // The cell pointers and the mask are captured by value because both are locals of the
    // constructor and the handler runs long after it has returned.
    Detail.BeforePrint = [this, cells, mask](report::QRBand&, bool&) {
        cells[0]->SetCaption(Query1.FieldByName("NDoc").AsString());
        cells[1]->SetCaption(Query1.FieldByName("SrokPl").AsString());
        cells[2]->SetCaption(core::FormatFloat(mask, Query1.FieldByName("DtM6").AsFloat()));
        cells[3]->SetCaption(core::FormatFloat(mask, Query1.FieldByName("DtM4").AsFloat()));
        // The days are printed as they come, without the amount mask.
        cells[4]->SetCaption(Query1.FieldByName("DtM5").AsString());
    };

    // The sums of the remainder and of the invoice amounts.
    report::QRBand* footers[3] = {&ClFooter, &GrFooter, &SummaryBnd};
    const char* const names[3] = {"Cl", "Gr", "All"};
    // One pass per footer: customer, bracket, then the whole report. The names are put together
    // from both loops, for example ClSumDtM6 for the customer's invoice amounts.
    for (std::size_t b = 0; b < 3; ++b) {
        footers[b]->SetHeight(20);
        footers[b]->FrameRef().Top = true;
        const char* const fields[2] = {"DtM6", "DtM4"};
        for (std::size_t i = 0; i < 2; ++i) {
            auto& e = Make<report::QRExpr>(std::string(names[b]) + "Sum" + fields[i], footers[b]);
            e.SetExpression(std::string("SUM(Query1.") + fields[i] + ")");
            // The customer and bracket sums start again after each footer. The report's own sum, b
            // = 2, must not be reset.
            e.SetResetAfterPrint(b != 2);
            e.SetMask(mask);
            e.SetAlignment(ui::TextAlignment::Right);
            e.SetShrinkFloor(5);
            // i = 0 falls in column 2, the amount, and i = 1 in column 3, the remainder, so the
            // order of the fields must match the detail cells.
            e.SetBounds(left(2 + i) + 2, 2, width(2 + i) - 4, 16);
        }
    }
    for (report::QRLabel* l : {&ClTotal, &GrTotal, &AllTotal}) {
        // The width of 210 - 4 = 206 ends the text before the amount column, where the sums begin.
        l->SetBounds(2, 2, left(2) - 4, 16);
        l->SetShrinkFloor(5);
        l->FontRef().Bold = l != &ClTotal;
    }
    ClFooter.BeforePrint = [this](report::QRBand&, bool&) {
        ClTotal.SetCaption("Общо за клиент: " + Query1.FieldByName("NDost").AsString() + " " +
                           Query1.FieldByName("CustName").AsString());
    };
    // The bracket's name is read at print time, since it changes from group to group. The caption
    // for all groups is fixed and is set once below.
    GrFooter.BeforePrint = [this](report::QRBand&, bool&) {
        GrTotal.SetCaption("Общо за група: " + Query1.FieldByName("GrName").AsString());
    };
    AllTotal.SetCaption("Общо за всички групи:");
}

} // namespace trade
