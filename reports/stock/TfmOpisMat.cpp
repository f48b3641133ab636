// The inventory list's layout: its groups by warehouse and by group or location, the rules
// under the last record, the commission's lines, and the column captions from page 2.
#include "reports/stock/TfmOpisMat.h"

#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

// Lays out an inventory list that serves both for printing the booked stock and for writing in the
// stock found. The constructor builds the bands with both possible inner groups, by group and by
// location, and Arrange then detaches the one not wanted. HideValues is an optional further step
// that switches off prices and values for a count by quantity. The two calls work on the finished
// layout and may come in either order, but before printing.
constexpr const char* kOpisPrice = "IF(CDS_Sqr.Amount <> 0, CDS_Sqr.Value / CDS_Sqr.Amount, 0)";
// №, article, name, unit, price, quantity, value, found.
constexpr int kOpisCols[] = {0, 30, 120, 360, 410, 480, 560, 640};

// The eight columns by index. Some widths below are taken straight from kOpisCols where a text
// spans several columns.
constexpr StockColumns kOpisColumns{kOpisCols};

void OpisRight(report::QRCustomLabel& l) {
    l.SetAlignment(ui::TextAlignment::Right);
}

ui::Font OpisBold() {
    return MakeStockLayoutFonts().Bold;
}

} // namespace

// Builds one full set of captions on the given band. It runs twice, for the first header and for
// the continuation, so the prefix must differ: it gives Head0 and ChildHead0.
void TfmOpisMat::ColumnCaptions(report::QRBand& band, const std::string& prefix) {
    const int w = QRep.PrintableWidth();
    const ui::Font bold = OpisBold();
    int n = 0;
    const auto add = [&](const std::string& text, int left, int top, int width) {
        auto l = std::make_unique<report::QRLabel>(this, prefix + std::to_string(n++), &band);
        l->SetCaption(text);
        l->SetFont(bold);
        l->SetBounds(left, top, width, 16);
        captions_.push_back(std::move(l));
        // The raw pointer stays valid when captions_ grows, as the vector moves only the owning
        // pointers, not the labels.
        return captions_.back().get();
    };
    const char* heads[] = {"№", "Артикул", "Наименование", "Мярка", "Цена"};
    for (int i = 0; i < 5; ++i)
        add(heads[i], kOpisCols[i], 10, kOpisColumns.Width(i, w));
    // Upper caption over quantity and value, 640 - 480 - 2 = 158 wide; their own captions stand
    // below it at 19, the single ones halfway at 10.
    add("Налично", kOpisCols[5], 1, kOpisCols[7] - kOpisCols[5] - 2)
        ->SetAlignment(ui::TextAlignment::Center);
    OpisRight(*add("Количество", kOpisCols[5], 19, kOpisColumns.Width(5, w)));
    auto* value = add("Стойност", kOpisCols[6], 19, kOpisColumns.Width(6, w));
    OpisRight(*value);
    add("Намерено", kOpisCols[7], 10, kOpisColumns.Width(7, w));
    band.SetHeight(38);
    band.FrameRef().Top = true;
    band.FrameRef().Bottom = true;
}

TfmOpisMat::TfmOpisMat(ui::Component* owner) : ui::Form(owner, "fmOpisMat") {
    // The expressions find the table under this name, whose spelling differs from the member's.
    CDS_SQr.Name = "CDS_Sqr";
    QRep.SetDataSet(&CDS_SQr);
    QRep.PrintIfEmpty = false;
    const int w = QRep.PrintableWidth();
    BuildTitle(w);
    BuildGroups(w);
    BuildDetail(w);
    BuildGroupTotals(w);
    BuildSummary(w);
    PlaceStockPageFooter(PageFooter, PelvaLogo, Tel, PrintedL, PrintDate, w);

    StockLayoutOptions options;
    options.ChiefAccountantLabel = "F_Schet";
    options.TelephoneLabel = "Tel";
    // The two bands with equal captions are passed as a pair, one as the column header and one as
    // its continuation.
    options.ColumnHeader = &QRBand7;
    options.Continuation = &ChildBand1;
    ApplyStockLayoutOptions(QRep, options);
}

// The page header, the title with the period and the column captions.
void TfmOpisMat::BuildTitle(int w) {
    const ui::Font title = MakeStockLayoutFonts().Title;
    PlaceStockPageHeader(PageHeader, QRLabel17, PageL, "Стр.", PageNo, F_Text, w);
    ColumnCaptions(ChildBand1, "ChildHead");

    TitleBand.SetHeight(74);
    QRLabel1.SetCaption("Инвентаризационен опис");
    PlaceStockTitle(QRLabel1, title, w);
    MOST.SetAlignment(ui::TextAlignment::Center);
    MOST.SetBounds(0, 26, w, 16);
    // Stays hidden unless Arrange finds a stock type to show.
    MOST.SetEnabled(false);
    QRLabel2.SetCaption("Година :");
    QRLabel2.SetBounds(0, 50, 70, 16);
    QRLabel3.SetBounds(72, 50, 60, 16);
    QRLabel4.SetCaption("Месец :");
    QRLabel4.SetBounds(140, 50, 60, 16);
    QRLabel5.SetBounds(202, 50, 40, 16);
    PrcCap.SetBounds(260, 50, w - 260, 16);
    PrcCap.SetEnabled(false);

    ColumnCaptions(QRBand7, "Head");
}

// The warehouse, the group and the location.
void TfmOpisMat::BuildGroups(int w) {
    const ui::Font bold = OpisBold();
    // Each of the three groups gets its own footer: QRBand5 for the warehouse, QRBand9 for the
    // group and QRBand8 for the location. Arrange must remove a group and its footer together.
    QRGroup1.SetExpression("CDS_Sqr.Sklad");
    QRGroup1.SetFooterBand(&QRBand5);
    QRGroup1.SetHeight(20);
    SkladL.SetCaption("Склад:");
    SkladL.SetFont(bold);
    SkladL.SetBounds(0, 2, 60, 16);
    SkladExpr.SetExpression("'№' + CDS_Sqr.Sklad + '-' + CDS_Sqr.SKLD_NAME");
    SkladExpr.SetFont(bold);
    SkladExpr.SetBounds(62, 2, w - 62, 16);
    QRGroup2.SetExpression("CDS_Sqr.Grupa");
    QRGroup2.SetFooterBand(&QRBand9);
    QRGroup2.SetHeight(20);
    GrupaL.SetCaption("Група:");
    GrupaL.SetBounds(20, 2, 60, 16);
    GrupaExpr.SetExpression("'№' + CDS_Sqr.Grupa + '-' + CDS_Sqr.grName");
    GrupaExpr.SetBounds(82, 2, w - 82, 16);
    QRGroup3.SetExpression("CDS_Sqr.Miasto");
    QRGroup3.SetFooterBand(&QRBand8);
    QRGroup3.SetHeight(20);
    MiastoExpr.SetExpression("IF(CDS_Sqr.Miasto <> '', 'Местоположение '+CDS_Sqr.Miasto,"
                             "'Без зададенo местоположение' )");
    MiastoExpr.SetBounds(20, 2, w - 20, 16);
}

// The article's row with the line for what was found.
void TfmOpisMat::BuildDetail(int w) {
    DetailBand.SetHeight(18);
    NoMat.SetDataField("NoMat");
    MatName.SetDataField("MatName");
    MatName.SetWordWrap(true);
    MatName.SetAutoStretch(true);
    Measure.SetDataField("Measure_name");
    // Price is value over quantity: 45 for 9 pieces shows 5, and a quantity of 0 shows 0 without
    // dividing.
    PriceExpr.SetExpression(kOpisPrice);
    PriceExpr.SetTag(7);
    Amount.SetDataField("Amount");
    Amount.SetTag(99);
    Value.SetDataField("Value");
    Value.SetTag(999);
    kOpisColumns.Place(NoMat, 1, w);
    kOpisColumns.Place(MatName, 2, w);
    kOpisColumns.Place(Measure, 3, w);
    kOpisColumns.Place(PriceExpr, 4, w);
    kOpisColumns.Place(Amount, 5, w);
    kOpisColumns.Place(Value, 6, w);
    for (report::QRCustomLabel* l : {static_cast<report::QRCustomLabel*>(&PriceExpr),
                                     static_cast<report::QRCustomLabel*>(&Amount),
                                     static_cast<report::QRCustomLabel*>(&Value)})
        OpisRight(*l);
    FoundBox.SetShape(report::ShapeKind::HorLine);
    kOpisColumns.Place(FoundBox, 7, w, 16, 1);
}

// The totals of the location, the group and the warehouse.
void TfmOpisMat::BuildGroupTotals(int w) {
    const ui::Font bold = OpisBold();
    // Common setup of a group sum. The reset after printing makes each footer cover its own group
    // alone.
    const auto total = [&](report::QRExpr& e, const char* text, int col, int tag) {
        e.SetExpression(text);
        e.SetTag(tag);
        e.SetResetAfterPrint(true);
        OpisRight(e);
        kOpisColumns.Place(e, col, w, 3);
    };
    QRBand8.SetHeight(22);
    MiastoTotalL.SetExpression("'Общо '+CDS_Sqr.Miasto");
    // Ends at 478, just short of the quantity column at 480.
    MiastoTotalL.SetBounds(0, 3, kOpisCols[5] - 2, 16);
    total(MiastoKol, "SUM(CDS_Sqr.Amount)", 5, 77);
    total(MiastoSt, "SUM(CDS_Sqr.Value)", 6, 777);
    QRBand9.SetHeight(22);
    GrupaTotalL.SetExpression("'Общо за група ' + CDS_Sqr.Grupa + '-' + CDS_Sqr.grName");
    GrupaTotalL.SetBounds(0, 3, kOpisCols[5] - 2, 16);
    // The group's footer totals the quantity only, so HideValues has no value to switch off here.
    total(GrupaKol, "SUM(CDS_Sqr.Amount)", 5, 77);
    QRBand5.SetHeight(22);
    QRBand5.FrameRef().Top = true;
    SkladTotalL.SetCaption("Общо за склад");
    SkladTotalL.SetFont(bold);
    SkladTotalL.SetBounds(0, 3, 120, 16);
    SkladTotalNo.SetDataField("Sklad");
    SkladTotalNo.SetFont(bold);
    SkladTotalNo.SetBounds(122, 3, kOpisCols[5] - 124, 16);
    total(SkladKol, "SUM(CDS_Sqr.Amount)", 5, 77);
    total(SkladSt, "SUM(CDS_Sqr.Value)", 6, 777);
}

// The empty rules under the last record, the totals and the commission's lines.
void TfmOpisMat::BuildSummary(int w) {
    const ui::Font bold = OpisBold();
    LoopBand.SetHeight(60);
    int top = 14;
    for (report::QRShape* r : {&Rule1, &Rule2, &Rule3}) {
        r->SetShape(report::ShapeKind::HorLine);
        r->SetBounds(0, top, w, 1);
        top += 18;
    }
    // Lets the rules through only at the end of the data: with 12 records the band is suppressed
    // at record 11 and printed at 12. The count is read at print time, so the table may be filled
    // after construction.
    LoopBand.BeforePrint = [this](report::QRBand&, bool& print) {
        print = QRep.RecordNumber() >= CDS_SQr.RecordCount();
    };

    SummaryBand.SetHeight(130);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("Общо :");
    TotalL.SetFont(bold);
    TotalL.SetBounds(0, 3, 120, 16);
    // Covers the whole list, so unlike the group sums it is not reset.
    SumSt.SetExpression("SUM(CDS_Sqr.Value)");
    SumSt.SetTag(777);
    SumKol.SetExpression("SUM(CDS_Sqr.Amount)");
    SumKol.SetTag(77);
    for (auto* e : {&SumSt, &SumKol}) {
        e->SetFont(bold);
        OpisRight(*e);
    }
    kOpisColumns.Place(SumKol, 5, w, 3);
    kOpisColumns.Place(SumSt, 6, w, 3);
    SchetL.SetCaption("Счетоводител: ................................");
    SchetL.SetBounds(0, 30, 300, 16);
    F_Schet.SetBounds(302, 30, w - 302, 16);
    KomisiaL.SetCaption("КОМИСИЯ");
    KomisiaL.SetFont(bold);
    KomisiaL.SetBounds(w / 2, 52, 200, 16);
    Member1.SetCaption("1. _________________");
    Member2.SetCaption("2. _________________");
    Member3.SetCaption("3. _________________");
    // The three signature lines fall at 72, 90 and 108, within the height of 130.
    top = 72;
    for (report::QRLabel* m : {&Member1, &Member2, &Member3}) {
        m->SetBounds(w / 2, top, 200, 16);
        top += 18;
    }
}

// Chooses the inner grouping. Call it once per form: detaching is not undone here, so calls with
// both values of byLocation would leave neither group.
void TfmOpisMat::Arrange(int kind, int subject, bool byLocation) {
    QRLabel17.SetCaption("(3-313-719) Инвентаризационен опис");
    // The range check guards the index subject - 1: subject 2 picks "( Стоки )", while 0 or 4, or
    // another kind, leaves the line hidden.
    if (kind == 2 && subject >= 1 && subject <= 3) {
        const char* most[] = {"( Материали )", "( Стоки )", "( Готова продукция )"};
        MOST.SetCaption(most[subject - 1]);
        MOST.SetEnabled(true);
    }
    if (byLocation) {
        // Without a report the band no longer prints; the object itself remains a member of the
        // form.
        QRGroup2.SetReport(nullptr);
        QRBand9.SetReport(nullptr);
    } else {
        QRGroup3.SetReport(nullptr);
        QRBand8.SetReport(nullptr);
    }
}

// Switches off prices, values and their totals, leaving the quantities. Nothing here turns them on
// again.
void TfmOpisMat::HideValues() {
    for (report::QRPrintable* p : std::initializer_list<report::QRPrintable*>{
             &TotalL, &SumSt, &SkladSt, &MiastoSt, &Value, &PriceExpr})
        p->SetEnabled(false);
    // Captions are recognised by their text, in both sets, so a new wording in ColumnCaptions must
    // be repeated here or the heading would stay over an empty column.
    for (const auto& l : captions_)
        if (l->Caption() == "Стойност" || l->Caption() == "Цена")
            l->SetEnabled(false);
}

} // namespace stock
