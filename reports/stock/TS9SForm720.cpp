// The alphabetical stock index's layout.
#include "reports/stock/TS9SForm720.h"

#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

// Code, name, price, unit, quantity, value, warehouse.
constexpr int kCols720[] = {0, 80, 330, 400, 450, 530, 620};
constexpr StockColumns kColumns720{kCols720};

} // namespace

TS9SForm720::TS9SForm720(ui::Component* owner) : ui::Form(owner, "S9SForm720") {
    Table1.Name = "Table1";
    QuickRep1.SetDataSet(&Table1);
    QuickRep1.PrintIfEmpty = false;
    const int w = QuickRep1.PrintableWidth();
    const auto [bold, title] = MakeStockLayoutFonts();

    PlaceStockPageHeader(PageHeader, PathL, PageL, "Стр.", PageNo, F_Text, w);
    PathL.SetCaption("(3-312-720). Азбучник на наличностите");
    TitleBand.SetHeight(50);
    QRLabel1.SetCaption("Азбучник на наличностите");
    PlaceStockTitle(QRLabel1, title, w);
    YearL.SetCaption("Година :");
    YearL.SetBounds(0, 28, 60, 16);
    QRLabel3.SetBounds(62, 28, 50, 16);
    MonthL.SetCaption("Месец :");
    MonthL.SetBounds(120, 28, 60, 16);
    QRLabel5.SetBounds(182, 28, 40, 16);

    int n = 0;
    for (report::QRBand* band :
         {static_cast<report::QRBand*>(&QRBand7), static_cast<report::QRBand*>(&ChildBand1)}) {
        band->SetHeight(40);
        band->FrameRef().Top = true;
        band->FrameRef().Bottom = true;
        const auto add = [&](const char* text, int left, int top, int width, bool right) {
            auto l = std::make_unique<report::QRLabel>(this, "Head" + std::to_string(n++), band);
            l->SetCaption(text);
            l->SetFont(bold);
            l->SetBounds(left, top, width, 16);
            if (right)
                l->SetAlignment(ui::TextAlignment::Right);
            captions_.push_back(std::move(l));
        };
        add("№", kCols720[0], 11, kColumns720.Width(0, w), false);
        add("Наименование", kCols720[1], 11, kColumns720.Width(1, w), false);
        add("Цена", kCols720[2], 11, kColumns720.Width(2, w), true);
        add("Мярка", kCols720[3], 11, kColumns720.Width(3, w), false);
        add("Салдо към момента", kCols720[4], 2, kCols720[6] - kCols720[4] - 2, false);
        add("Количество", kCols720[4], 20, kColumns720.Width(4, w), true);
        add("Стойност", kCols720[5], 20, kColumns720.Width(5, w), true);
        add("Склад", kCols720[6], 11, kColumns720.Width(6, w), false);
    }

    GrupaGroup.SetExpression("Table1.Grupa");
    GrupaGroup.SetFooterBand(&GrupaFooter);
    GrupaGroup.SetHeight(20);
    GrupaExpr.SetExpression(
        "IF(Table1.Grupa <> '', '№'+Table1.Grupa+'-'+Table1.GrupName,'Без зададена група' )");
    GrupaExpr.SetFont(bold);
    GrupaExpr.SetBounds(0, 2, w, 16);

    Detail.SetHeight(18);
    NoMat.SetDataField("NoMat");
    NameMat.SetDataField("NameMat");
    NameMat.SetWordWrap(true);
    NameMat.SetAutoStretch(true);
    PriceExpr.SetExpression("IF(Table1.Amount <> 0, Table1.Value / Table1.Amount, 0)");
    PriceExpr.SetTag(7);
    MiarkaName.SetDataField("MiarkaName");
    Amount.SetDataField("Amount");
    Amount.SetTag(99);
    Value.SetDataField("Value");
    Value.SetTag(999);
    Sklad.SetDataField("Sklad");
    report::QRPrintable* cells[] = {&NoMat,  &NameMat, &PriceExpr, &MiarkaName,
                                    &Amount, &Value,   &Sklad};
    for (int i = 0; i < 7; ++i)
        kColumns720.Place(*cells[i], i, w);
    for (report::QRCustomLabel* l : {static_cast<report::QRCustomLabel*>(&PriceExpr),
                                     static_cast<report::QRCustomLabel*>(&Amount),
                                     static_cast<report::QRCustomLabel*>(&Value)})
        l->SetAlignment(ui::TextAlignment::Right);

    GrupaFooter.SetHeight(22);
    GrupaTotalL.SetExpression(
        "'ОБЩО '+IF(Table1.Grupa <> '',Table1.GrupName,'Без зададена група' )");
    GrupaTotalL.SetFont(bold);
    GrupaTotalL.SetBounds(0, 3, kCols720[5] - 2, 16);
    GrupaSt.SetExpression("SUM(Table1.Value)");
    GrupaSt.SetTag(777);
    GrupaSt.SetResetAfterPrint(true);
    GrupaSt.SetFont(bold);
    GrupaSt.SetAlignment(ui::TextAlignment::Right);
    kColumns720.Place(GrupaSt, 5, w, 3);

    SummaryBand.SetHeight(50);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("Общо :");
    TotalL.SetFont(bold);
    TotalL.SetBounds(0, 3, 120, 16);
    SumSt.SetExpression("SUM(Table1.Value)");
    SumSt.SetTag(777);
    SumSt.SetFont(bold);
    SumSt.SetAlignment(ui::TextAlignment::Right);
    kColumns720.Place(SumSt, 5, w, 3);
    SchetL.SetCaption("Счетоводител: ................................");
    SchetL.SetBounds(0, 28, 300, 16);
    FSchet_Text.SetBounds(302, 28, w - 302, 16);

    PlaceStockPageFooter(PageFooter, PelvaLogo, Tel, PrintedL, PrintDate, w);

    StockLayoutOptions options;
    options.ChiefAccountantLabel = "FSchet_Text";
    options.TelephoneLabel = "Tel";
    options.ColumnHeader = &QRBand7;
    options.Continuation = &ChildBand1;
    ApplyStockLayoutOptions(QuickRep1, options);
}

} // namespace stock
