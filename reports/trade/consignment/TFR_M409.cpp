// The layouts of the goods invoiced and not issued.
#include "reports/trade/consignment/TFR_M409.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "reporting/TPreview_form.h"
#include "reports/trade/LayoutMasks.h"

namespace trade {

namespace fr_m409 {

// Kind, code, name, unit, invoiced, issued, left (409); invoice, customer, name and the three
// quantities (500).
constexpr std::array<std::array<int, 2>, 7> kCols{
    {{0, 40}, {42, 90}, {134, 300}, {436, 60}, {498, 110}, {610, 110}, {722, 110}}};
// The three quantity columns have the same positions as in kCols, but start at index 3 instead of
// 4, which is why Make takes the first figure column as an argument.
constexpr std::array<std::array<int, 2>, 6> kMonthlyCols{
    {{0, 100}, {102, 90}, {194, 300}, {498, 110}, {610, 110}, {722, 110}}};

// Shared by both layouts: creates N labels over consecutive columns of cols, starting at firstCol.
// firstNumber is an index into cols, not into the labels, so the totals, which start at a figure
// column, are all aligned right. firstCol + N must not exceed M.
template <std::size_t N, std::size_t M>
void Make(report::TFormR_M& owner, std::array<std::unique_ptr<report::QRLabel>, N>& out,
          const std::string& prefix, report::QRBand& band,
          const std::array<std::array<int, 2>, M>& cols, std::size_t firstCol, int top,
          std::size_t firstNumber) {
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = std::make_unique<report::QRLabel>(&owner, prefix + std::to_string(i + 1), &band);
        const auto& c = cols[firstCol + i];
        out[i]->SetBounds(c[0] + 1, top, c[1] - 2, 16);
        out[i]->SetShrinkFloor(5);
        if (firstCol + i >= firstNumber)
            out[i]->SetAlignment(ui::TextAlignment::Right);
    }
}

// Takes the two edges, not a width: 498 and 832 give a width of 334. Top 22 leaves it between the
// group's caption row at 2 and the column heads at 40.
void QuantityHead(report::QRLabel& l, int left, int right) {
    l.SetCaption("Количество");
    l.SetAlignment(ui::TextAlignment::Center);
    l.SetBounds(left, 22, right - left, 16);
}

} // namespace fr_m409

// Turns an account into the kind of goods, in short form for a column or in full for a caption.
// Materials are tested before goods, and any account that matches neither counts as finished
// products, including an empty one.
std::string InvoicedNotIssuedKinds::Of(const std::string& account, bool shortName) const {
    // An account that is not set must match nothing; without the empty test, a row with an empty
    // account would be shown as material.
    if (!Materials.empty() && account == Materials)
        return shortName ? "M" : "Mатериали";
    if (!Goods.empty() && account == Goods)
        return shortName ? "С" : "Стоки";
    return shortName ? "ГП" : "Готова продукция";
}

// Lists the lines of each invoice under its customer. Detail fills the cells and adds to sums_,
// and the invoice footer prints the sums and clears them; customers have no total. Kinds is read
// while printing, so it has to be filled before the report runs, not before construction.
TFR_M409::TFR_M409(ui::Component* owner) : report::TFormR_M(owner, "FR_M409") {
    namespace fm = fr_m409;
    Temp_409.Name = "Temp_409";
    R833.SetDataSet(&Temp_409);
    const int w = R833.PrintableWidth();
    QRL.SetCaption("СТОКИ, МАТЕРИАЛИ И ГОТОВА ПРОДУКЦИЯ ПО ФАКТУРИ БЕЗ ИЗПИСВАНЕ");
    PathL.SetCaption("(3-405)№409 Стоки, материали и ГП по фактури без изписване");
    CustGroup.SetExpression("Temp_409.Cust");
    CustGroup.SetHeight(20);
    CustL.SetCaption("Клиент");
    CustL.SetBounds(2, 2, 70, 16);
    CustCap.SetBounds(74, 2, w - 76, 16);
    CustCap.FontRef().Bold = true;
    CustGroup.BeforePrint = [this](report::QRBand&, bool&) {
        CustCap.SetCaption(Temp_409.FieldByName("Cust").AsString() + " " +
                           Temp_409.FieldByName("KlT").AsString());
    };
    // Breaks on the invoice number and carries the column heads, so these are repeated for each
    // invoice.
    FaktGroup.SetExpression("Temp_409.Fakt");
    FaktGroup.SetFooterBand(&FaktFooter);
    FaktGroup.SetHeight(60);
    FaktL.SetCaption("Фактура");
    FaktL.SetBounds(2, 2, 70, 16);
    FaktCap.SetBounds(74, 2, 200, 16);
    fm::QuantityHead(KolHead, fm::kCols[4][0], fm::kCols[6][0] + fm::kCols[6][1]);
    fm::Make(*this, Heads, "Head", FaktGroup, fm::kCols, 0, 40, 4);
    const char* const heads[7] = {"",       "Код",         "Материал, стока, готова продукция",
                                  "Мярка",  "Фактурирано", "Изписано",
                                  "Остатък"};
    for (std::size_t i = 0; i < 7; ++i)
        Heads[i]->SetCaption(heads[i]);
    FaktGroup.BeforePrint = [this](report::QRBand&, bool&) {
        FaktCap.SetCaption(Temp_409.FieldByName("Fakt").AsString());
    };
    Detail.SetHeight(18);
    fm::Make(*this, Cells, "Cell", Detail, fm::kCols, 0, 1, 4);
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        // What was invoiced is the debit and what was issued the credit; the remainder is computed
        // here, not read from the row. ObDt 20 and ObKt 15 leave 5.
        const double dt = masks::Number(Temp_409, "ObDt"), kt = masks::Number(Temp_409, "ObKt");
        // The short form is used because the kind column is only 40 wide; the legend in the
        // summary explains it.
        Cells[0]->SetCaption(Kinds.Of(Temp_409.FieldByName("Smetka").AsString(), true));
        Cells[1]->SetCaption(Temp_409.FieldByName("Stoka").AsString());
        Cells[2]->SetCaption(Temp_409.FieldByName("StokaT").AsString());
        Cells[3]->SetCaption(Temp_409.FieldByName("MrkaTT").AsString());
        Cells[4]->SetCaption(masks::Quantity(dt));
        Cells[5]->SetCaption(masks::Quantity(kt));
        Cells[6]->SetCaption(masks::Quantity(dt - kt));
        sums_[0] += dt;
        sums_[1] += kt;
        sums_[2] += dt - kt;
    };
    FaktFooter.SetHeight(20);
    FaktFooter.FrameRef().Top = true;
    FaktTotalL.SetCaption("ОБЩО");
    FaktTotalL.SetBounds(2, 2, 100, 16);
    // Starting at column 4 puts the three totals under invoiced, issued and left, the same order
    // as in sums_.
    fm::Make(*this, Totals, "Total", FaktFooter, fm::kCols, 4, 2, 4);
    FaktFooter.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 3; ++i)
            Totals[i]->SetCaption(masks::Quantity(sums_[i]));
    };
    // Must follow the printing of the footer, whose BeforePrint still reads the sums.
    FaktFooter.AfterPrint = [this](report::QRBand&, bool) { sums_ = {}; };
    Summary.SetHeight(22);
    LegendL.SetCaption("Означения:");
    LegendL.SetBounds(2, 3, 100, 16);
    Legend.SetCaption("М - материал, С - Стока, ГП - Готова продукция");
    Legend.SetBounds(104, 3, 500, 16);
    // A new run must not inherit sums from one that stopped in the middle of an invoice.
    R833.BeforePrint = [this](report::Report&, bool&) { sums_ = {}; };
    R833.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, ""); };
}

// No order is imposed here, unlike in TFR_M409_1: the rows must come with each customer's invoices
// together and each invoice's lines adjacent.
void TFR_M409::SetRows(data::DataSet& rows) {
    Temp_409.CopyDataSet(rows, true);
    Temp_409.First();
}

// Turns the listing round: account kind outside, article inside, and one line per invoice. Each
// row is added to both the article's and the account's sums, and each footer prints and clears
// only its own. As in TFR_M409, Kinds must be filled before printing.
TFR_M409_1::TFR_M409_1(ui::Component* owner) : report::TFormR_M(owner, "FR_M409_1") {
    namespace fm = fr_m409;
    Query1.Name = "Query1";
    R833.SetDataSet(&Query1);
    const int w = R833.PrintableWidth();
    QRL.SetCaption("Стоки фактурирани без изписване");
    SmetkaGroup.SetExpression("Query1.Smetka");
    SmetkaGroup.SetFooterBand(&SmetkaFooter);
    SmetkaGroup.SetHeight(60);
    KindCap.SetBounds(2, 2, w - 4, 16);
    KindCap.FontRef().Bold = true;
    // From the left edge of column 3 to the right edge of column 5, that is 498 to 722 + 110 =
    // 832.
    fm::QuantityHead(KolHead, fm::kMonthlyCols[3][0],
                     fm::kMonthlyCols[5][0] + fm::kMonthlyCols[5][1]);
    fm::Make(*this, Heads, "Head", SmetkaGroup, fm::kMonthlyCols, 0, 40, 3);
    const char* const heads[6] = {"Номер фактура", "Клиент №", "Клиент",
                                  "Фактурирано",   "Изписано", "Остатък"};
    for (std::size_t i = 0; i < 6; ++i)
        Heads[i]->SetCaption(heads[i]);
    SmetkaGroup.BeforePrint = [this](report::QRBand&, bool&) {
        KindCap.SetCaption(Kinds.Of(Query1.FieldByName("Smetka").AsString(), false));
    };
    StokaGroup.SetExpression("Query1.Stoka");
    StokaGroup.SetFooterBand(&StokaFooter);
    StokaGroup.SetHeight(20);
    StokaCap.SetBounds(2, 2, w - 4, 16);
    StokaGroup.BeforePrint = [this](report::QRBand&, bool&) {
        StokaCap.SetCaption(Query1.FieldByName("Stoka").AsString() + " - " +
                            Query1.FieldByName("StokaT").AsString());
    };
    Detail.SetHeight(18);
    fm::Make(*this, Cells, "Cell", Detail, fm::kMonthlyCols, 0, 1, 3);
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        // The remainder is taken from the row's Ost field and not worked out from the other two,
        // so the three printed figures agree only as far as the rows do.
        const std::array<double, 3> v{masks::Number(Query1, "ObDt"), masks::Number(Query1, "ObKt"),
                                      masks::Number(Query1, "Ost")};
        Cells[0]->SetCaption(Query1.FieldByName("Fakt").AsString());
        Cells[1]->SetCaption(Query1.FieldByName("Cust").AsString());
        Cells[2]->SetCaption(Query1.FieldByName("KlientText").AsString());
        // Both levels are summed from the rows themselves. Two articles with 5 and 7 invoiced
        // print 5 and 7 in their footers and 12 in the account's, although stoka_ is cleared in
        // between.
        for (std::size_t i = 0; i < 3; ++i) {
            Cells[3 + i]->SetCaption(masks::Quantity(v[i]));
            stoka_[i] += v[i];
            smetka_[i] += v[i];
        }
    };
    StokaFooter.SetHeight(20);
    StokaTotalL.SetCaption("Сума за стоката:");
    StokaTotalL.SetBounds(2, 2, 300, 16);
    // Starts at column 3, the first figure column of this layout, so the totals stand under the
    // cells they sum.
    fm::Make(*this, StokaTotals, "StokaTotal", StokaFooter, fm::kMonthlyCols, 3, 2, 3);
    StokaFooter.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 3; ++i)
            StokaTotals[i]->SetCaption(masks::Quantity(stoka_[i]));
    };
    // Clears the article's sums only; smetka_ goes on gathering until the account changes.
    StokaFooter.AfterPrint = [this](report::QRBand&, bool) { stoka_ = {}; };
    SmetkaFooter.SetHeight(20);
    SmetkaFooter.FrameRef().Top = true;
    SmetkaTotalL.SetBounds(2, 2, 400, 16);
    fm::Make(*this, SmetkaTotals, "SmetkaTotal", SmetkaFooter, fm::kMonthlyCols, 3, 2, 3);
    SmetkaFooter.BeforePrint = [this](report::QRBand&, bool&) {
        SmetkaTotalL.SetCaption(std::string("Сума за") + " - " +
                                Kinds.Of(Query1.FieldByName("Smetka").AsString(), false) + ":");
        for (std::size_t i = 0; i < 3; ++i)
            SmetkaTotals[i]->SetCaption(masks::Quantity(smetka_[i]));
    };
    SmetkaFooter.AfterPrint = [this](report::QRBand&, bool) { smetka_ = {}; };
    // Both levels are cleared before a run, as their footers clear them only after being printed.
    R833.BeforePrint = [this](report::Report&, bool&) { stoka_ = smetka_ = {}; };
    R833.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, ""); };
}

// The index puts the rows in the order the nested groups need, account and then article, so the
// caller may pass them in any order.
void TFR_M409_1::SetRows(data::DataSet& rows) {
    Query1.CopyDataSet(rows, true);
    // Ordered by account, article and invoice.
    Query1.SetIndexFieldNames("Smetka;Stoka;Fakt");
    // Goes to the first row in the order just set, not in the order of arrival.
    Query1.First();
}

} // namespace trade
