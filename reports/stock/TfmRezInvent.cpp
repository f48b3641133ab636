// The layout of the inventory result.
#include "reports/stock/TfmRezInvent.h"

#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

// Article, name, unit, shortage, surplus, value.
constexpr int kRezInventCols[] = {0, 80, 290, 350, 430, 510};
constexpr StockColumns kRezInventColumns{kRezInventCols};

} // namespace

TfmRezInvent::TfmRezInvent(ui::Component* owner) : ui::Form(owner, "fmRezInvent") {
    tbDanni.Name = "tbDanni";
    QuickRep1.SetDataSet(&tbDanni);
    QuickRep1.PrintIfEmpty = false;
    const int w = QuickRep1.PrintableWidth();
    const auto [bold, title] = MakeStockLayoutFonts();

    PlaceStockPageHeader(PageHeader, PathL, PageL, "стр.", PageNo, F_Text, w);
    TitleBand.SetHeight(66);
    TitleL.SetCaption("РЕЗУЛТАТ ОТ ИНВЕНТАРИЗАЦИЯТА");
    PlaceStockTitle(TitleL, title, w);
    PlaceInventoryPeriod(YearL, QRLabel4, MonthL, QRLabel8, ApprovedL, w);

    ColumnHeader.SetHeight(22);
    ColumnHeader.FrameRef().Top = true;
    ColumnHeader.FrameRef().Bottom = true;
    int col = 0;
    for (const char* text : {"№", "Наименование", "Мярка", "Липса", "Излишък", "Стойност"}) {
        auto l =
            std::make_unique<report::QRLabel>(this, "Head" + std::to_string(col), &ColumnHeader);
        l->SetCaption(text);
        l->SetFont(bold);
        kRezInventColumns.Place(*l, col, w, 3);
        if (col >= 3)
            l->SetAlignment(ui::TextAlignment::Right);
        ++col;
        captions_.push_back(std::move(l));
    }

    SkladBand.SetExpression("tbDanni.Sklad");
    SkladBand.SetFooterBand(&SkladFooter);
    SkladBand.SetHeight(20);
    PlaceInventoryWarehouse(SkladL, SkladExpr, bold, w);

    Detail.SetHeight(18);
    report::QRDBText* cells[] = {&Mat, &MatName, &MiarkaName, &Lipsa, &Izlisak, &Stoinost};
    const char* fields[] = {"Mat", "MatName", "MiarkaName", "Lipsa", "Izlisak", "Stoinost"};
    for (int i = 0; i < 6; ++i) {
        cells[i]->SetDataField(fields[i]);
        kRezInventColumns.Place(*cells[i], i, w);
        if (i >= 3)
            cells[i]->SetAlignment(ui::TextAlignment::Right);
    }
    MatName.SetWordWrap(true);
    MatName.SetAutoStretch(true);
    Lipsa.SetTag(99);
    Izlisak.SetTag(99);
    Stoinost.SetTag(999);

    const auto sums = [&](report::QRExpr& lipsa, report::QRExpr& izlisak, report::QRExpr& value,
                          bool reset) {
        lipsa.SetExpression("SUM(TbDanni.Lipsa)");
        izlisak.SetExpression("SUM(TbDanni.Izlisak)");
        value.SetExpression("SUM(TbDanni.Stoinost)");
        int c = 3;
        for (report::QRExpr* e : {&lipsa, &izlisak, &value}) {
            e->SetTag(e == &value ? 777 : 77);
            e->SetResetAfterPrint(reset);
            e->SetFont(bold);
            e->SetAlignment(ui::TextAlignment::Right);
            kRezInventColumns.Place(*e, c++, w, 3);
        }
    };
    SkladFooter.SetHeight(22);
    SkladFooter.FrameRef().Top = true;
    SkladTotalL.SetCaption("Общо за склад");
    SkladTotalL.SetFont(bold);
    SkladTotalL.SetBounds(0, 3, 110, 16);
    SkladTotalNo.SetDataField("Sklad");
    SkladTotalNo.SetFont(bold);
    SkladTotalNo.SetBounds(112, 3, kRezInventCols[3] - 114, 16);
    sums(SkladLipsa, SkladIzlisak, SkladStoinost, true);

    SummaryBand.SetHeight(50);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("Общо :");
    TotalL.SetFont(bold);
    kRezInventColumns.Place(TotalL, 0, w, 3);
    sums(SumLipsa, SumIzlisak, SumStoinost, false);
    PlaceInventoryAccountant(SchetL, FSchet_Text, w);

    PlaceStockPageFooter(PageFooter, PelvaLogo, Tel, PrintedL, PrintDate, w);
    StockLayoutOptions options;
    options.ChiefAccountantLabel = "FSchet_Text";
    options.TelephoneLabel = "Tel";
    ApplyStockLayoutOptions(QuickRep1, options);
}

void PlaceInventoryPeriod(report::QRLabel& yearL, report::QRLabel& year, report::QRLabel& monthL,
                          report::QRLabel& month, report::QRLabel& approved, int width) {
    yearL.SetCaption("Година :");
    yearL.SetBounds(0, 26, 60, 16);
    year.SetBounds(62, 26, 60, 16);
    monthL.SetCaption("Месец :");
    monthL.SetBounds(130, 26, 60, 16);
    month.SetBounds(192, 26, 40, 16);
    approved.SetCaption("Утвърдил: ______________");
    approved.SetAlignment(ui::TextAlignment::Right);
    approved.SetBounds(width - 240, 46, 240, 16);
}

void PlaceInventoryWarehouse(report::QRLabel& label, report::QRExpr& name, const ui::Font& bold,
                             int width) {
    label.SetCaption("Склад:");
    label.SetFont(bold);
    label.SetBounds(0, 2, 60, 16);
    name.SetExpression("'№' + TbDanni.Sklad + '-' + TbDanni.SKLADNAME");
    name.SetFont(bold);
    name.SetBounds(62, 2, width - 62, 16);
}

void PlaceInventoryAccountant(report::QRLabel& label, report::QRLabel& name, int width) {
    label.SetCaption("Счетоводител: ................................");
    label.SetBounds(0, 28, 300, 16);
    name.SetBounds(302, 28, width - 302, 16);
}

} // namespace stock
