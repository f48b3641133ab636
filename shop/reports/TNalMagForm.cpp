// The shop stock's layout: the holder's and the group's bands, the material's row, the sums per
// group and in total, the accountant's line.
#include "shop/reports/TNalMagForm.h"

#include <array>

#include "reports/stock/StockReportFrame.h"
#include "shop/reports/ShopStockLayout.h"

namespace shop {

namespace {

// Value 24 with amount 2 gives 12; an amount of 0 gives 0 instead of a division by zero.
constexpr const char* kNalPrice = "IF(Mag_Nal.Amount <> 0, Mag_Nal.Value / Mag_Nal.Amount, 0)";
// The sign changes suit rows that hold markup and VAT as negative sums: with Value 24, Nadc -4 and
// DDS -4 the report prints 4, 4 and a delivery value of 24 - 4 - 4 = 16.
constexpr const char* kNalNadc = "0 - Mag_Nal.Nadc";
constexpr const char* kNalDDS = "0 - Mag_Nal.DDS";
constexpr const char* kNalDost = "Mag_Nal.Value + Mag_Nal.DDS + Mag_Nal.Nadc";

// №, name, unit, price, quantity, value.
constexpr int kNalCols[] = {0, 70, 300, 360, 450, 560};
// ... and markup, VAT, delivery value.
constexpr int kFullCols[] = {0, 50, 190, 236, 300, 370, 440, 510, 580};

constexpr stock::StockColumns kNalColumns{kNalCols};
constexpr stock::StockColumns kFullColumns{kFullCols};

} // namespace

TNalMagForm::TNalMagForm(ui::Component* owner, bool full)
    : ShopStockLayoutHead(owner, full ? "NalMagFULLForm" : "NalMagForm"), full_(full) {
    // The expressions of the layout refer to the fields through Mag_Nal, so a change of this name
    // must be made in them too.
    Temp.Name = "Mag_Nal";
    QRep.SetDataSet(&Temp);
    QRep.PrintIfEmpty = false;
    const int w = QRep.PrintableWidth();
    BuildTitle(w);
    BuildDetail(w);
    BuildTotals(w);
}

// The page header, the title with the period, the column captions and the two groups.
void TNalMagForm::BuildTitle(int w) {
    const auto fonts = stock::MakeStockLayoutFonts();
    const stock::StockColumns& cols = full_ ? kFullColumns : kNalColumns;
    const int* left = full_ ? kFullCols : kNalCols;
    PlaceShopStockFrame(*this, "Наличност на стоки в магазин", 50, w);
    const auto add = [&](const std::string& text, int left, int top, int width) {
        report::QRLabel& l = AddShopStockCaption(this, captions_, ColumnBand, text);
        l.SetBounds(left, top, width, 16);
        return &l;
    };
    const char* heads[] = {"№", "Наименование", "Мярка", "Цена"};
    for (int i = 0; i < 4; ++i)
        add(heads[i], left[i], 10, cols.Width(i, w));
    // Spans quantity and value, from the left edge of column 4 to the right edge of column 5,
    // above their own captions at 19.
    add("Салдо към момента", left[4], 1, left[5] + cols.Width(5, w) - left[4])
        ->SetAlignment(ui::TextAlignment::Center);
    AlignShopStockRight(*add("Количество", left[4], 19, cols.Width(4, w)));
    AlignShopStockRight(*add("Стойност", left[5], 19, cols.Width(5, w)));
    if (full_) {
        const char* more[] = {"Надценка", "ДДС", "Доставна стойност"};
        for (int i = 0; i < 3; ++i)
            AlignShopStockRight(*add(more[i], left[6 + i], 10, cols.Width(6 + i, w)));
    }
    ColumnBand.SetHeight(38);
    ColumnBand.FrameRef().Top = true;
    ColumnBand.FrameRef().Bottom = true;

    // Groups by holder, then by material group inside it. Only the inner group is given a footer
    // here, so the sums are per material group and not per holder. HolderExpr gets its expression
    // later, in Arrange.
    HolderGroup.SetExpression("Mag_Nal.Magazin");
    HolderGroup.SetHeight(20);
    HolderExpr.SetFont(fonts.Bold);
    HolderExpr.SetBounds(0, 2, w, 16);
    GrupaGroup.SetExpression("Mag_Nal.Grupa");
    GrupaGroup.SetFooterBand(&GrupaFooter);
    GrupaGroup.SetHeight(20);
    // Grupa is compared as text; the value '0' prints the words for no group instead of a code and
    // a name.
    GrupaExpr.SetExpression(
        "IF(Mag_Nal.Grupa = '0', 'Без зададена група', Mag_Nal.Grupa + ' - ' + Mag_Nal.GrName)");
    GrupaExpr.SetBounds(20, 2, w - 20, 16);
}

// The material's row.
void TNalMagForm::BuildDetail(int w) {
    const stock::StockColumns& cols = full_ ? kFullColumns : kNalColumns;
    DetailBand.SetHeight(18);
    NoMat.SetDataField("NoMat");
    MatName.SetDataField("MatName");
    MatName.SetWordWrap(true);
    MatName.SetAutoStretch(true);
    Measure.SetDataField("MeasureName");
    PriceExpr.SetExpression(kNalPrice);
    PriceExpr.SetTag(7);
    Amount.SetDataField("Amount");
    Amount.SetTag(99);
    Value.SetDataField("Value");
    Value.SetTag(999);
    NadcExpr.SetExpression(kNalNadc);
    DDSExpr.SetExpression(kNalDDS);
    DostExpr.SetExpression(kNalDost);
    for (report::QRExpr* e : {&NadcExpr, &DDSExpr, &DostExpr})
        e->SetTag(777);
    report::QRPrintable* row[] = {&NoMat, &MatName,  &Measure, &PriceExpr, &Amount,
                                  &Value, &NadcExpr, &DDSExpr, &DostExpr};
    // The position in row is the column number. The short layout has only columns 0 to 5, so the
    // last three controls are switched off and skipped before Place is asked for a column that
    // kNalCols lacks.
    for (int i = 0; i < 9; ++i) {
        if (i >= 6 && !full_) {
            row[i]->SetEnabled(false);
            continue;
        }
        cols.Place(*row[i], i, w);
    }
    for (report::QRCustomLabel* l :
         {static_cast<report::QRCustomLabel*>(&PriceExpr),
          static_cast<report::QRCustomLabel*>(&Amount), static_cast<report::QRCustomLabel*>(&Value),
          static_cast<report::QRCustomLabel*>(&NadcExpr),
          static_cast<report::QRCustomLabel*>(&DDSExpr),
          static_cast<report::QRCustomLabel*>(&DostExpr)}) {
        AlignShopStockRight(*l);
    }
}

// The sums of the group and of the whole report, and the accountant.
void TNalMagForm::BuildTotals(int w) {
    const auto fonts = stock::MakeStockLayoutFonts();
    const stock::StockColumns& cols = full_ ? kFullColumns : kNalColumns;
    const int* left = full_ ? kFullCols : kNalCols;
    // The array e holds value, markup, VAT and delivery value in the order of exprs. They go under
    // columns 5, 6, 7 and 8; the short layout keeps only the value.
    const auto sums = [&](const std::array<report::QRExpr*, 4>& e, bool reset, bool bold) {
        const char* exprs[] = {"SUM(Mag_Nal.Value)", "SUM(0 - Mag_Nal.Nadc)",
                               "SUM(0 - Mag_Nal.DDS)",
                               "SUM(Mag_Nal.Value + Mag_Nal.DDS + Mag_Nal.Nadc)"};
        for (int i = 0; i < 4; ++i) {
            e[i]->SetExpression(exprs[i]);
            e[i]->SetTag(777);
            // The group's sums restart after printing, so the next group begins at 0; the sums of
            // the whole report run on to the end.
            e[i]->SetResetAfterPrint(reset);
            if (bold)
                e[i]->SetFont(fonts.Bold);
            AlignShopStockRight(*e[i]);
            if (i > 0 && !full_)
                e[i]->SetEnabled(false);
            else
                cols.Place(*e[i], i == 0 ? 5 : 5 + i, w, 3);
        }
    };
    GrupaFooter.SetHeight(22);
    GrupaTotalL.SetCaption("Общо :");
    // Ends 2 before the quantity column: 20 + 450 - 22 = 448 in the short layout and 298 in the
    // full one.
    GrupaTotalL.SetBounds(20, 3, left[4] - 22, 16);
    sums({&GrupaValue, &GrupaNadc, &GrupaDDS, &GrupaDost}, true, false);

    SummaryBand.SetHeight(60);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("Общо ");
    TotalL.SetFont(fonts.Bold);
    TotalL.SetBounds(0, 3, left[4] - 2, 16);
    sums({&SumValue, &SumNadc, &SumDDS, &SumDost}, false, true);
    SchetL.SetCaption("Счетоводител: ................................");
    SchetL.SetBounds(0, 34, 300, 16);
    // PlaceShopStockFrame names F_Schet in its options as the chief accountant's label, so no text
    // is set here and the component's name must stay the same.
    F_Schet.SetBounds(302, 34, w - 302, 16);
}

// Call it after construction and before the preview, since the holder line has no expression until
// then. With holder Магазин, code 7 and name Център the line reads Магазин 7 - Център. The holder
// word goes into a quoted literal of the expression, so it must not contain a single quote.
void TNalMagForm::Arrange(int year, int month, const std::string& path, const std::string& holder) {
    PathL.SetCaption(path);
    YearV.SetCaption(std::to_string(year));
    MonthV.SetCaption(std::to_string(month));
    HolderExpr.SetExpression("'" + holder + " ' + Mag_Nal.Magazin + ' - ' + Mag_Nal.MagName");
}

} // namespace shop
