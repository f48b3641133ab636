// The printed stock movement card by transactions: its bands and the sums of its days and of
// the period.
#include "reports/stock/TS9SForm710Tranz.h"

#include <array>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

// Prints the movement card through plain labels that handlers fill just before each band prints.
// The DataBand handler reads the current row of RepCDS and adds its figures to the sums of the day
// and of the period. DateFooter prints the day's sums and clears them afterwards, while Summary
// prints the period's. The report's own BeforePrint sets all sums to zero, so each run starts
// afresh. The helpers in front turn numbers and fields into text and tolerate missing data.
std::string Qty(double v) {
    return core::FormatFloat(common::CurrentSession().QuantityMask, v);
}
// Like Qty, reads the mask from the session at each call, so a changed mask takes effect at the
// next print.
std::string Amount(double v) {
    return core::FormatFloat(common::CurrentSession().AmountMask, v);
}

// A field that is absent or null counts as 0, so a row with only a receipt still adds cleanly to
// the issue sums.
double Number(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}

// An absent or null field gives empty text, leaving the cell blank.
std::string FieldText(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

} // namespace

// Places the items and installs the handlers. These capture this and run at print time, so
// ValuesHidden and NoMoveBand may still be set after construction, as long as it is before
// printing.
TS9SForm710Tranz::TS9SForm710Tranz(ui::Component* owner) : ui::Form(owner, "S9SForm710Tranz") {
    RepCDS.Name = "RepCDS";
    QuickRep1.SetDataSet(&RepCDS);
    const int w = QuickRep1.PrintableWidth();
    const auto [bold, title] = MakeStockLayoutFonts();

    TitleBand.SetHeight(100);
    PlaceStockTitle(QRLabel1, title, w);
    SKL.SetBounds(0, 28, w / 2 - 4, 17);
    MatN.SetBounds(w / 2, 28, w / 2, 17);
    OtL.SetCaption("От дата:");
    OtL.SetBounds(0, 50, 70, 17);
    OTData.SetBounds(72, 50, 90, 17);
    DoL.SetCaption("До дата:");
    DoL.SetBounds(170, 50, 70, 17);
    DoData.SetBounds(242, 50, 90, 17);
    BegL.SetCaption("Начално салдо:");
    BegL.SetBounds(0, 74, 130, 17);
    for (auto* l : {&KOlBeg, &StoBeg, &EdCenaNach})
        l->SetAlignment(ui::TextAlignment::Right);
    KOlBeg.SetBounds(140, 74, 120, 17);
    StoBeg.SetBounds(270, 74, 120, 17);
    EdCenaNach.SetBounds(400, 74, 120, 17);

    // Date, type, document, receipts (quantity, value), issues (quantity, value), direction.
    constexpr std::array<std::array<int, 2>, 8> cols{
        {{0, 80}, {82, 50}, {134, 110}, {246, 100}, {348, 110}, {460, 100}, {562, 110}, {674, 0}}};
    // A width of 0 means the rest of the line: the direction column gets w - 674.
    const auto width = [&](std::size_t i) { return cols[i][1] ? cols[i][1] : w - cols[i][0]; };
    const char* const heads[] = {"Дата",         "НЕД",           "Документ",     "Приход кол-во",
                                 "Приход ст-ст", "Разход кол-во", "Разход ст-ст", "Направление"};
    HeadBand.SetHeight(20);
    for (std::size_t i = 0; i < cols.size(); ++i) {
        auto& l = Heads[i];
        l = std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i), &HeadBand);
        l->SetCaption(heads[i]);
        l->SetFont(bold);
        l->SetBounds(cols[i][0], 2, width(i), 16);
    }
    DataBand.SetHeight(18);
    // Listed in the order of cols, since the index picks the position.
    report::QRLabel* line[] = {&DateL,     &NedL,    &DocL,      &PrihKol,
                               &PrihStoin, &RazhKol, &RazhStoin, &DescrL};
    for (std::size_t i = 0; i < cols.size(); ++i) {
        line[i]->SetBounds(cols[i][0], 1, width(i), 16);
        // Columns 3 to 6 hold the receipt and issue figures.
        if (i >= 3 && i <= 6)
            line[i]->SetAlignment(ui::TextAlignment::Right);
    }
    // Fills the line and adds to the sums in one step, so the totals are made up of the lines that
    // were prepared for printing.
    DataBand.BeforePrint = [this](report::QRBand&, bool&) {
        const double pk = Number(RepCDS, "PriKol"), ps = Number(RepCDS, "PriSto");
        const double rk = Number(RepCDS, "RazKol"), rs = Number(RepCDS, "RazSto");
        const data::Field* d = RepCDS.FindField("DataSch");
        DateL.SetCaption(d && !d->IsNull() ? core::DateToStr(d->AsDateTime()) : std::string());
        NedL.SetCaption(FieldText(RepCDS, "NED"));
        DocL.SetCaption(FieldText(RepCDS, "NDoc"));
        PrihKol.SetCaption(Qty(pk));
        RazhKol.SetCaption(Qty(rk));
        // Hiding values only blanks the text; the value sums below go on counting.
        PrihStoin.SetCaption(ValuesHidden ? std::string() : Amount(ps));
        RazhStoin.SetCaption(ValuesHidden ? std::string() : Amount(rs));
        DescrL.SetCaption(FieldText(RepCDS, "Descr"));
        // In these arrays index 0 is the quantity and index 1 the value.
        dayIn_[0] += pk;
        dayIn_[1] += ps;
        dayOut_[0] += rk;
        dayOut_[1] += rs;
        in_[0] += pk;
        in_[1] += ps;
        out_[0] += rk;
        out_[1] += rs;
    };

    // A new group starts when the accounting date changes, so the rows must be ordered by it; a
    // date that came back later would get a second footer with only part of its sum.
    DateBand.SetExpression("RepCDS.DataSch");
    DateBand.SetFooterBand(&DateFooter);
    // No height of its own: the group is there to bring up DateFooter.
    DateBand.SetHeight(0);
    DateFooter.SetHeight(20);
    DateFooter.FrameRef().Top = true;
    DateSumPrih.SetAlignment(ui::TextAlignment::Right);
    // Covers both receipt columns, 348 + 110 - 246 = 212 wide; the issues below get 562 + 110 -
    // 460 = 212.
    DateSumPrih.SetBounds(cols[3][0], 2, cols[4][0] + cols[4][1] - cols[3][0], 16);
    DateSumRazh.SetAlignment(ui::TextAlignment::Right);
    DateSumRazh.SetBounds(cols[5][0], 2, cols[6][0] + cols[6][1] - cols[5][0], 16);
    // Joins both sums in one label, quantity, two spaces, value; with values hidden the quantity
    // stands alone.
    DateFooter.BeforePrint = [this](report::QRBand&, bool&) {
        DateSumPrih.SetCaption(Qty(dayIn_[0]) +
                               (ValuesHidden ? std::string() : "  " + Amount(dayIn_[1])));
        DateSumRazh.SetCaption(Qty(dayOut_[0]) +
                               (ValuesHidden ? std::string() : "  " + Amount(dayOut_[1])));
    };
    // Cleared only after printing, because BeforePrint still needs the sums; without this each day
    // would include the days before it.
    DateFooter.AfterPrint = [this](report::QRBand&, bool) {
        dayIn_[0] = dayIn_[1] = dayOut_[0] = dayOut_[1] = 0;
    };

    Summary.SetHeight(44);
    Summary.FrameRef().Top = true;
    // Ends 4 before the receipt columns, 246 - 4 = 242.
    NoMoveL.SetBounds(0, 2, cols[3][0] - 4, 16);
    SumPrih.SetAlignment(ui::TextAlignment::Right);
    SumPrih.SetBounds(cols[3][0], 2, cols[4][0] + cols[4][1] - cols[3][0], 16);
    SumRazh.SetAlignment(ui::TextAlignment::Right);
    SumRazh.SetBounds(cols[5][0], 2, cols[6][0] + cols[6][1] - cols[5][0], 16);
    EndL.SetCaption("Крайно салдо:");
    EndL.SetBounds(0, 24, 130, 17);
    for (auto* l : {&KolEnd, &StoEnd, &EdCenaKrai})
        l->SetAlignment(ui::TextAlignment::Right);
    KolEnd.SetBounds(140, 24, 120, 17);
    StoEnd.SetBounds(270, 24, 120, 17);
    EdCenaKrai.SetBounds(400, 24, 120, 17);
    Summary.BeforePrint = [this](report::QRBand&, bool&) {
        // Goes by the flag and not by the row count, so whoever fills RepCDS must set it to match.
        NoMoveL.SetCaption(NoMoveBand ? "Няма движение" : "Общо");
        SumPrih.SetCaption(Qty(in_[0]) + (ValuesHidden ? std::string() : "  " + Amount(in_[1])));
        SumRazh.SetCaption(Qty(out_[0]) + (ValuesHidden ? std::string() : "  " + Amount(out_[1])));
    };
    // Without this reset a second run of the same form would add to the first: a period total of
    // 10 would come out as 20.
    QuickRep1.BeforePrint = [this](report::Report&, bool&) {
        dayIn_[0] = dayIn_[1] = dayOut_[0] = dayOut_[1] = 0;
        in_[0] = in_[1] = out_[0] = out_[1] = 0;
    };
}

} // namespace stock
