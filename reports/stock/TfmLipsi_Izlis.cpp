// The layout of the protocols of shortages and surpluses.
#include "reports/stock/TfmLipsi_Izlis.h"

#include "reports/stock/StockReportFrame.h"
#include "reports/stock/TfmRezInvent.h"

namespace stock {

namespace {

// Article, name, unit, quantity, value.
constexpr int kLipsiCols[] = {0, 80, 330, 400, 490};
// Shared by the captions, the row cells and the totals, so the three stay in line when an offset
// changes.
constexpr StockColumns kLipsiColumns{kLipsiCols};

} // namespace

// Lays out the whole protocol, with the shortages as the starting state; ShowSurpluses may then
// switch the quantity. PrintIfEmpty is off, so an inventory without such records gives no pages.
TfmLipsi_Izlis::TfmLipsi_Izlis(ui::Component* owner) : ui::Form(owner, "fmLipsi_Izlis") {
    tbDanni.Name = "tbDanni";
    QuickRep1.SetDataSet(&tbDanni);
    QuickRep1.PrintIfEmpty = false;
    const int w = QuickRep1.PrintableWidth();
    const auto [bold, title] = MakeStockLayoutFonts();

    PlaceStockPageHeader(PageHeader, PathL, PageL, "стр.", PageNo, F_Text, w);
    TitleBand.SetHeight(66);
    PlaceStockTitle(QRLabel1, title, w);
    PlaceInventoryPeriod(YearL, QRLabel4, MonthL, QRLabel8, ApprovedL, w);

    ColumnHeader.SetHeight(22);
    ColumnHeader.FrameRef().Top = true;
    ColumnHeader.FrameRef().Bottom = true;
    // Counts along with the texts: it picks the column, makes the label names Head0 to Head4
    // unique, and right-aligns from 3 on, the quantity and the value.
    int col = 0;
    for (const char* text : {"№", "Наименование", "Мярка", "Количество", "Стойност"}) {
        auto l =
            std::make_unique<report::QRLabel>(this, "Head" + std::to_string(col), &ColumnHeader);
        l->SetCaption(text);
        l->SetFont(bold);
        kLipsiColumns.Place(*l, col, w, 3);
        if (col >= 3)
            l->SetAlignment(ui::TextAlignment::Right);
        ++col;
        captions_.push_back(std::move(l));
    }

    // The group has a header but no footer band, so no totals are printed per warehouse.
    SkladBand.SetExpression("tbDanni.Sklad");
    SkladBand.SetHeight(20);
    PlaceInventoryWarehouse(SkladL, SkladExpr, bold, w);

    Detail.SetHeight(18);
    report::QRDBText* cells[] = {&Mat, &MatName, &MiarkaName, &Kol, &Stoinost};
    // Entry i feeds cell i in column i; Lipsa is the one that ShowSurpluses replaces.
    const char* fields[] = {"Mat", "MatName", "MiarkaName", "Lipsa", "Stoinost"};
    for (int i = 0; i < 5; ++i) {
        cells[i]->SetDataField(fields[i]);
        kLipsiColumns.Place(*cells[i], i, w);
        if (i >= 3)
            cells[i]->SetAlignment(ui::TextAlignment::Right);
    }
    // A name too long for its column, 80 to 330, wraps and makes the row taller.
    MatName.SetWordWrap(true);
    MatName.SetAutoStretch(true);
    Kol.SetTag(99);
    Stoinost.SetTag(999);

    SummaryBand.SetHeight(50);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("Общо :");
    TotalL.SetFont(bold);
    kLipsiColumns.Place(TotalL, 0, w, 3);
    // Not reset after printing, so the sum runs across the warehouses to the end of the report.
    SumKol.SetExpression("SUM(TbDanni.Lipsa)");
    SumKol.SetTag(77);
    SumStoinost.SetExpression("SUM(TbDanni.Stoinost)");
    SumStoinost.SetTag(777);
    for (report::QRExpr* e : {&SumKol, &SumStoinost}) {
        e->SetFont(bold);
        e->SetAlignment(ui::TextAlignment::Right);
    }
    kLipsiColumns.Place(SumKol, 3, w, 3);
    kLipsiColumns.Place(SumStoinost, 4, w, 3);
    PlaceInventoryAccountant(SchetL, FSchet_Text, w);

    PlaceStockPageFooter(PageFooter, PelvaLogo, Tel, PrintedL, PrintDate, w);
    StockLayoutOptions options;
    // Both options find their label by its component name, so renaming one in the header means
    // changing it here.
    options.ChiefAccountantLabel = "FSchet_Text";
    options.TelephoneLabel = "Tel";
    ApplyStockLayoutOptions(QuickRep1, options);
}

// Changes the column and its total together, as they would otherwise disagree. The value column
// stays on Stoinost. Call it before printing; nothing here switches back to Lipsa.
void TfmLipsi_Izlis::ShowSurpluses() {
    Kol.SetDataField("Izlisak");
    SumKol.SetExpression("SUM(TBDanni.Izlisak)");
}

} // namespace stock
