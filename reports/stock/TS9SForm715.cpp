// The layout of an article's stock by warehouses.
#include "reports/stock/TS9SForm715.h"

#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

// Warehouse, name, unit price, quantity, value.
constexpr int kCols715[] = {0, 70, 330, 420, 520};

// The common grid of headings, cells and totals, with indexes 0 to 4.
constexpr StockColumns kColumns715{kCols715};

} // namespace

// Sets up one line per warehouse with a computed unit price, and totals for quantity and value.
// The labels for the article, year and month are only placed here; their texts must be filled in
// before printing.
TS9SForm715::TS9SForm715(ui::Component* owner) : ui::Form(owner, "S9SForm715") {
    // The price and total expressions refer to the table by this name.
    Table1.Name = "Table1";
    QuickRep1.SetDataSet(&Table1);
    QuickRep1.PrintIfEmpty = false;
    const int w = QuickRep1.PrintableWidth();
    const auto [bold, title] = MakeStockLayoutFonts();

    PlaceStockPageHeader(PageHeader, PathL, PageL, "Стр.", PageNo, F_Text, w);
    // Follows the header helper, so this caption is the final one.
    PathL.SetCaption("(3-312-715). Наличност на материал по складове");

    TitleBand.SetHeight(88);
    PlaceStockTitle(QRLabel14, title, w);
    MatNameLB.SetAlignment(ui::TextAlignment::Center);
    MatNameLB.SetFont(bold);
    MatNameLB.SetBounds(0, 26, w, 16);
    QRLabel16.SetAlignment(ui::TextAlignment::Center);
    QRLabel16.SetBounds(0, 44, w, 16);
    YearL.SetCaption("Година :");
    YearL.SetBounds(0, 66, 60, 16);
    QRLabel3.SetBounds(62, 66, 50, 16);
    MonthL.SetCaption("Месец :");
    MonthL.SetBounds(120, 66, 60, 16);
    QRLabel6.SetBounds(182, 66, 30, 16);
    MatL.SetCaption("№ Материал :");
    MatL.SetBounds(230, 66, 100, 16);
    // Takes what is left of the line after 332.
    QRLabel7.SetBounds(332, 66, w - 332, 16);

    const char* heads[] = {"№ склад", "Наименование", "Ед. Цена", "Количество", "Стойност"};
    HeadBand.SetHeight(22);
    HeadBand.FrameRef().Top = true;
    HeadBand.FrameRef().Bottom = true;
    for (int i = 0; i < 5; ++i) {
        auto l = std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i), &HeadBand);
        l->SetCaption(heads[i]);
        l->SetFont(bold);
        kColumns715.Place(*l, i, w, 3);
        // Price, quantity and value are right-aligned, as are their cells below.
        if (i >= 2)
            l->SetAlignment(ui::TextAlignment::Right);
        // The form takes ownership here, and l is empty from then on.
        heads_.push_back(std::move(l));
    }

    Detail.SetHeight(18);
    An1.SetDataField("An1");
    SklName.SetDataField("SklName");
    // The price is not stored but derived from the row: a value of 150 for a quantity of 12 gives
    // 12.5. A quantity of 0 gives 0 instead of a division by zero.
    PriceExpr.SetExpression("IF(Table1.NalKol <> 0, Table1.NalSum / Table1.NalKol, 0)");
    PriceExpr.SetTag(7);
    NalKol.SetDataField("NalKol");
    NalKol.SetTag(99);
    NalSum.SetDataField("NalSum");
    NalSum.SetTag(999);
    // Array order is column order. The common base type lets field cells and expressions be placed
    // by the same loop.
    report::QRPrintable* cells[] = {&An1, &SklName, &PriceExpr, &NalKol, &NalSum};
    for (int i = 0; i < 5; ++i)
        kColumns715.Place(*cells[i], i, w);
    // The casts are needed because a braced list in a range for must have a single element type,
    // and these are pointers to two different classes.
    for (report::QRCustomLabel* l : {static_cast<report::QRCustomLabel*>(&PriceExpr),
                                     static_cast<report::QRCustomLabel*>(&NalKol),
                                     static_cast<report::QRCustomLabel*>(&NalSum)})
        l->SetAlignment(ui::TextAlignment::Right);

    SummaryBand.SetHeight(22);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("Общо :");
    TotalL.SetFont(bold);
    TotalL.SetBounds(0, 3, 120, 16);
    // Sums the warehouses' rows; the tags 77 and 777 pair with 99 and 999 on the cells above.
    SumKol.SetExpression("SUM(Table1.NalKol)");
    SumKol.SetTag(77);
    SumSt.SetExpression("SUM(Table1.NalSum)");
    SumSt.SetTag(777);
    for (report::QRExpr* e : {&SumKol, &SumSt}) {
        e->SetFont(bold);
        e->SetAlignment(ui::TextAlignment::Right);
    }
    // Column 2 stays empty in the total line, as unit prices of different warehouses can't be
    // added up.
    kColumns715.Place(SumKol, 3, w, 3);
    kColumns715.Place(SumSt, 4, w, 3);

    PlaceStockPageFooter(PageFooter, PelvaLogo, Tel, PrintedL, PrintDate, w);

    StockLayoutOptions options;
    options.TelephoneLabel = "Tel";
    // Left to the end, so that the options are applied to a report whose items are all in place.
    ApplyStockLayoutOptions(QuickRep1, options);
}

} // namespace stock
