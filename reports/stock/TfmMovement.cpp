// The layout of the articles moved between warehouses.
#include "reports/stock/TfmMovement.h"

#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

// Number, article, name, unit, quantity, unit price, value.
constexpr int kMovementCols[] = {0, 34, 110, 300, 370, 460, 540};
// Seven columns by index; the row cells, the captions and the pair's sums all refer to it.
constexpr StockColumns kMovementColumns{kMovementCols};

} // namespace

// Lays out the bands and installs two handlers that number the rows: one on the report that clears
// rows_, and one on the detail band that counts it up.
TfmMovement::TfmMovement(ui::Component* owner) : ui::Form(owner, "fmMovement") {
    RepCDS.Name = "RepCDS";
    QuickRep1.SetDataSet(&RepCDS);
    QuickRep1.PrintIfEmpty = false;
    const int w = QuickRep1.PrintableWidth();
    const auto [bold, title] = MakeStockLayoutFonts();

    PlaceStockPageHeader(PageHeader, PathL, PageL, "стр.", PageNo, F_Text, w);
    TitleBand.SetHeight(64);
    PlaceStockTitle(QRLabel1, title, w);
    PeriodL.SetAlignment(ui::TextAlignment::Center);
    PeriodL.SetBounds(0, 26, w, 16);
    MOLFilt.SetAlignment(ui::TextAlignment::Center);
    MOLFilt.SetBounds(0, 44, w, 16);
    // Off by default; code that gives it a text must also enable it.
    MOLFilt.SetEnabled(false);

    PairBand.SetExpression("RepCDS.OtSklad + RepCDS.VSklad");
    // Ties the totals to this group, so they print when the pair of warehouses ends.
    PairBand.SetFooterBand(&PairFooter);
    PairBand.SetHeight(40);
    OtSkladL.SetExpression("'От склад: '+RepCDS.OtSklad+' - '+RepCDS.OtSkladName");
    OtSkladL.SetFont(bold);
    OtSkladL.SetBounds(0, 2, w, 16);
    VSkladL.SetExpression("'В склад: '+RepCDS.VSklad+' - '+RepCDS.VSkladName");
    VSkladL.SetFont(bold);
    VSkladL.SetBounds(0, 20, w, 16);

    // A child of PairBand, so the captions come under each pair's two lines and not once per page.
    ChildBand1.SetHeight(22);
    ChildBand1.FrameRef().Top = true;
    ChildBand1.FrameRef().Bottom = true;
    int col = 0;
    for (const char* text :
         {"№", "Шифър", "Наименование", "Мярка", "Количество", "Ед. цена", "Стойност"}) {
        auto l = std::make_unique<report::QRLabel>(this, "Head" + std::to_string(col), &ChildBand1);
        l->SetCaption(text);
        l->SetFont(bold);
        kMovementColumns.Place(*l, col, w, 3);
        if (col >= 4)
            l->SetAlignment(ui::TextAlignment::Right);
        ++col;
        captions_.push_back(std::move(l));
    }

    Detail.SetHeight(18);
    kMovementColumns.Place(Rcap, 0, w);
    Rcap.SetAlignment(ui::TextAlignment::Right);
    report::QRDBText* cells[] = {&MatN, &MatName, &MiarkaName, &Kol};
    const char* fields[] = {"MatN", "MatName", "MiarkaName", "Kol"};
    // Column 0 belongs to the row number, hence i + 1: MatN goes to column 1 and Kol to column 4.
    for (int i = 0; i < 4; ++i) {
        cells[i]->SetDataField(fields[i]);
        kMovementColumns.Place(*cells[i], i + 1, w);
    }
    Stoin.SetDataField("Stoin");
    kMovementColumns.Place(Price, 5, w);
    kMovementColumns.Place(Stoin, 6, w);
    // The unit price is derived, not stored: a value of 150 for 30 pieces gives 5. The condition
    // keeps a row with quantity 0 from dividing by zero and prints 0.
    Price.SetExpression("IF(RepCDS.Kol<>0,RepCDS.Stoin/RepCDS.Kol,0)");
    MatName.SetWordWrap(true);
    MatName.SetAutoStretch(true);
    Kol.SetTag(99);
    Price.SetTag(7);
    Stoin.SetTag(999);
    // The list type is spelled out because the three pointers have different types and a plain
    // braced list could not be deduced.
    for (report::QRCustomLabel* l :
         std::initializer_list<report::QRCustomLabel*>{&Kol, &Price, &Stoin})
        l->SetAlignment(ui::TextAlignment::Right);
    // Counts before each row prints, so the first is 1. Numbers run on across the pairs, since no
    // group clears them.
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        Rcap.SetCaption(std::to_string(++rows_));
    };

    PairFooter.SetHeight(22);
    PairFooter.FrameRef().Top = true;
    SumKol.SetExpression("SUM(RepCDS.Kol)");
    SumKol.SetTag(77);
    SumStoin.SetExpression("SUM(RepCDS.Stoin)");
    SumStoin.SetTag(777);
    for (report::QRExpr* e : {&SumKol, &SumStoin}) {
        // Each pair starts from zero; otherwise its footer would add the earlier pairs.
        e->SetResetAfterPrint(true);
        e->SetFont(bold);
        e->SetAlignment(ui::TextAlignment::Right);
    }
    // Only columns 4 and 6 are totalled, as a sum of unit prices would mean nothing.
    kMovementColumns.Place(SumKol, 4, w, 3);
    kMovementColumns.Place(SumStoin, 6, w, 3);

    PlaceStockPageFooter(PageFooter, PelvaLogo, Tel, PrintedL, PrintDate, w);

    // A copy of the handler already set, so the new one can call it instead of displacing it.
    auto before = QuickRep1.BeforePrint;
    QuickRep1.BeforePrint = [this, before](report::Report& r, bool& print) {
        // Cleared at the start of each run, so a second printing of the same form begins at 1
        // again.
        rows_ = 0;
        if (before)
            before(r, print);
    };
    StockLayoutOptions options;
    options.TelephoneLabel = "Tel";
    ApplyStockLayoutOptions(QuickRep1, options);
}

} // namespace stock
