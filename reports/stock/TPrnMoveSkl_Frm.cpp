// The layout of the transfer documents of a period.
#include "reports/stock/TPrnMoveSkl_Frm.h"

#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

// Date, document, sending warehouse, receiving warehouse, quantity, value.
constexpr int kMoveSklCols[] = {0, 70, 150, 300, 450, 530};
// Headings, cells and totals are all placed through this one grid, so changing a start above moves
// the whole column. Valid column indexes are 0 to 5.
constexpr StockColumns kMoveSklColumns{kMoveSklCols};

} // namespace

// Builds the fixed layout from top to bottom. The text of Per is not set here, and the rows of
// RepCDS have to be supplied before printing.
TPrnMoveSkl_Frm::TPrnMoveSkl_Frm(ui::Component* owner) : ui::Form(owner, "PrnMoveSkl_Frm") {
    // The expressions below address the table as "RepCDS.", so this name and those strings must
    // change together.
    RepCDS.Name = "RepCDS";
    QuickRep1.SetDataSet(&RepCDS);
    QuickRep1.PrintIfEmpty = false;
    const int w = QuickRep1.PrintableWidth();
    const auto [bold, title] = MakeStockLayoutFonts();

    PlaceStockPageHeader(PageHeader, Arh, PageL, "стр.:", PageNo, F_Text, w);
    TitleBand.SetHeight(48);
    TitleL.SetCaption("Премествания за период");
    PlaceStockTitle(TitleL, title, w);
    Per.SetAlignment(ui::TextAlignment::Center);
    Per.SetBounds(0, 26, w, 16);

    ColumnHeader.SetHeight(38);
    ColumnHeader.FrameRef().Top = true;
    ColumnHeader.FrameRef().Bottom = true;
    // Serves both as column index and as name suffix, giving Head0 to Head5; the captions must be
    // as many as the starts in kMoveSklCols.
    int col = 0;
    for (const char* text :
         {"Дата", "Номер документ", "Склад предал - номер и наименование",
          "Склад приел - номер и наименование", "Преместено кол-во", "Обща стойност"}) {
        auto l =
            std::make_unique<report::QRLabel>(this, "Head" + std::to_string(col), &ColumnHeader);
        l->SetCaption(text);
        l->SetFont(bold);
        l->SetWordWrap(true);
        kMoveSklColumns.Place(*l, col, w, 3, 32);
        // Quantity and value are right-aligned to stand above their figures.
        if (col >= 4)
            l->SetAlignment(ui::TextAlignment::Right);
        ++col;
        // The label is empty after the move, so everything set on it has to come before.
        captions_.push_back(std::move(l));
    }

    Detail.SetHeight(18);
    Data.SetDataField("Data");
    NoIsk.SetDataField("NoIsk");
    // Joins number and name in one cell: warehouse 5 named Main prints as "5 - Main".
    OtSkl.SetExpression("RepCDS.OtSkl+' - '+RepCDS.OtSklName");
    ToSkl.SetExpression("RepCDS.ToSkl+' - '+RepCDS.ToSklName");
    SumKol.SetDataField("SumKol");
    // Quantities carry 99 in the rows and 77 in the total, values 999 and 777; the other stock
    // layouts here use the same pairs.
    SumKol.SetTag(99);
    SumST.SetDataField("SumST");
    SumST.SetTag(999);
    // The position in this array is the column, so the order must follow kMoveSklCols.
    report::QRCustomLabel* cells[] = {&Data, &NoIsk, &OtSkl, &ToSkl, &SumKol, &SumST};
    for (int i = 0; i < 6; ++i)
        kMoveSklColumns.Place(*cells[i], i, w);
    for (report::QRCustomLabel* l : {cells[4], cells[5]})
        l->SetAlignment(ui::TextAlignment::Right);

    SummaryBand.SetHeight(24);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("Общо за периода:");
    TotalL.SetFont(bold);
    // Spans the first four columns: 450 - 2 = 448 wide, ending just before the quantity total.
    TotalL.SetBounds(0, 3, kMoveSklCols[4] - 2, 16);
    TotalKol.SetExpression("Sum(RepCDS.SumKol)");
    TotalKol.SetTag(77);
    TotalSt.SetExpression("Sum(RepCDS.SumSt)");
    TotalSt.SetTag(777);
    for (report::QRExpr* e : {&TotalKol, &TotalSt}) {
        e->SetFont(bold);
        e->SetAlignment(ui::TextAlignment::Right);
    }
    kMoveSklColumns.Place(TotalKol, 4, w, 3);
    kMoveSklColumns.Place(TotalSt, 5, w, 3);

    PlaceStockPageFooter(PageFooter, PelvaLogo, Tel, PrintedL, PrintDate, w);
    StockLayoutOptions options;
    options.TelephoneLabel = "Tel";
    // Comes last, when all bands and items have been set up.
    ApplyStockLayoutOptions(QuickRep1, options);
}

} // namespace stock
