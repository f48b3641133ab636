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
    YearL.SetCaption("Година :");
    YearL.SetBounds(0, 26, 60, 16);
    QRLabel4.SetBounds(62, 26, 60, 16);
    MonthL.SetCaption("Месец :");
    MonthL.SetBounds(130, 26, 60, 16);
    QRLabel8.SetBounds(192, 26, 40, 16);
    ApprovedL.SetCaption("Утвърдил: ______________");
    ApprovedL.SetAlignment(ui::TextAlignment::Right);
    ApprovedL.SetBounds(w - 240, 46, 240, 16);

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
    SkladL.SetCaption("Склад:");
    SkladL.SetFont(bold);
    SkladL.SetBounds(0, 2, 60, 16);
    SkladExpr.SetExpression("'№' + TbDanni.Sklad + '-' + TbDanni.SKLADNAME");
    SkladExpr.SetFont(bold);
    SkladExpr.SetBounds(62, 2, w - 62, 16);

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
    SchetL.SetCaption("Счетоводител: ................................");
    SchetL.SetBounds(0, 28, 300, 16);
    FSchet_Text.SetBounds(302, 28, w - 302, 16);

    PlaceStockPageFooter(PageFooter, PelvaLogo, Tel, PrintedL, PrintDate, w);
    StockLayoutOptions options;
    options.ChiefAccountantLabel = "FSchet_Text";
    options.TelephoneLabel = "Tel";
    ApplyStockLayoutOptions(QuickRep1, options);
}

} // namespace stock
