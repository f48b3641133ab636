// The movement of materials' layout: the numbered column captions, the four grouping levels with
// their totals, the article rows with the second-measure line, and the signature.
#include "reports/stock/TDvijMatRF.h"

#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

// Article, name, unit, average price; then quantity and value of the opening, the receipts, the
// issues and the closing balance.
constexpr int kMoveCols[] = {0, 80, 290, 340, 410, 490, 575, 650, 735, 810, 895, 970};

// Columns are counted from 0 to 11 here, while the numbers printed under the captions run from 1
// to 12.
constexpr StockColumns kMoveColumns{kMoveCols};

// The brackets are part of the text because it is pasted into larger expressions. With 10, 4 and a
// coefficient of 2, (10 - 4) * 2 gives 12, but without them 10 - 4 * 2 would give 2.
constexpr const char* kOpening = "(REPCDS.DtK1 - REPCDS.KtK1)";
constexpr const char* kClosing = "(REPCDS.DtK4 - REPCDS.KtK4)";

// The figures of columns 5..12 of a row (masks: tag 77 quantities, 777 values).
constexpr const char* kFigures[] = {"REPCDS.DtK1 - REPCDS.KtK1",
                                    "REPCDS.DtS1 - REPCDS.KtS1",
                                    "REPCDS.DtK3",
                                    "REPCDS.DtS3",
                                    "REPCDS.KtK3",
                                    "REPCDS.KtS3",
                                    "REPCDS.DtK4 - REPCDS.KtK4",
                                    "REPCDS.DtS4 - REPCDS.KtS4"};

void Right(report::QRCustomLabel& l) {
    l.SetAlignment(ui::TextAlignment::Right);
}

} // namespace

TDvijMatRF::TDvijMatRF(ui::Component* owner) : ui::Form(owner, "DvijMatRF") {
    // The expressions and group fields address the data set by this name, so the two must stay the
    // same.
    REPCDS.Name = "REPCDS";
    DvijMatQR.Page.PageOrientation = report::Orientation::Landscape;
    DvijMatQR.SetDataSet(&REPCDS);
    DvijMatQR.PrintIfEmpty = false;
    // Taken after the orientation is set, since the printable width depends on it and the placing
    // below is measured by it.
    const int w = DvijMatQR.PrintableWidth();
    PlaceStockPageHeader(PageHeader, PathL, PageL, "стр.", PageNo, F_Text, w);
    PathL.SetCaption("3-312.705. Движение на материали");
    BuildHead(w);
    BuildGroups(w);
    BuildDetail(w);
    // Each prefix goes with the footer band that BuildGroups ties to the same level, from the
    // innermost level out to the warehouse.
    BuildTotals(QRBand8, "Kind", w);
    BuildTotals(QRBand7, "Subgroup", w);
    BuildTotals(QRBand6, "Group", w);
    BuildTotals(QRBand2, "Sklad", w);

    const auto [bold, title] = MakeStockLayoutFonts();
    SummaryBand.SetHeight(40);
    SchetL.SetCaption("СЧЕТОВОДИТЕЛ: ...........................................");
    SchetL.SetFont(bold);
    kMoveColumns.Place(SchetL, 1, w, 18);
    // Place gives the label the width of one column, so the wider span has to be set after it. The
    // same order is used wherever a text crosses columns.
    SchetL.SetWidth(kMoveCols[5] - kMoveCols[1] - 2);
    GlavSchet.SetFont(bold);
    kMoveColumns.Place(GlavSchet, 5, w, 18);
    GlavSchet.SetWidth(kMoveCols[9] - kMoveCols[5] - 2);
    PlaceStockPageFooter(PageFooter, PelvaLogo, Tel, PrintedL, PrintDate, w);

    StockLayoutOptions options;
    options.ChiefAccountantLabel = "GlavSchet";
    options.TelephoneLabel = "Tel";
    // The labels are found by the names given here. No bands are passed, so this layout gets the
    // captions but not the column header swap.
    ApplyStockLayoutOptions(DvijMatQR, options);
    // The starting arrangement: warehouses, groups and article rows on; the second measure,
    // subgroups and kinds off. A later call of Arrange replaces it whole.
    Arrange(true, true, false, true, false, false);
}

void TDvijMatRF::BuildHead(int w) {
    const auto [bold, title] = MakeStockLayoutFonts();
    TitleBand.SetHeight(48);
    QRMemo1.SetCaption("Движение на материалите");
    PlaceStockTitle(QRMemo1, title, w);
    MesGodL.SetAlignment(ui::TextAlignment::Center);
    MesGodL.SetFont(bold);
    kMoveColumns.Place(MesGodL, 0, w, 26);
    MesGodL.SetWidth(w);

    HeadBand.SetHeight(56);
    HeadBand.FrameRef().Top = true;
    HeadBand.FrameRef().Bottom = true;
    const char* names[] = {"N  материал", "Наименование", "Мярка",      "Средна цена",
                           "Количество",  "Стойност",     "Количество", "Стойност",
                           "Количество",  "Стойност",     "Количество", "Стойност"};
    // Two labels per column: the caption at 20 and the column's number at 38. From the average
    // price on, both are right-aligned to stand over the figures.
    for (int i = 0; i < 12; ++i) {
        auto name = std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i), &HeadBand);
        name->SetCaption(names[i]);
        name->SetFont(bold);
        kMoveColumns.Place(*name, i, w, 20);
        auto number =
            std::make_unique<report::QRLabel>(this, "HeadNo" + std::to_string(i), &HeadBand);
        number->SetCaption(std::to_string(i + 1));
        kMoveColumns.Place(*number, i, w, 38);
        if (i >= 3) {
            Right(*name);
            Right(*number);
        }
        // cells_ takes ownership of the labels made here; without it they would be destroyed at
        // the end of each pass.
        cells_.push_back(std::move(name));
        cells_.push_back(std::move(number));
    }
    const std::pair<report::QRLabel*, const char*> pairs[] = {
        {&OpeningCaption, "Салдо в началото на месеца"},
        {&ReceiptsCaption, "Приход"},
        {&IssuesCaption, "Разход"},
        {&ClosingCaption, "Салдо в момента"}};
    for (int i = 0; i < 4; ++i) {
        report::QRLabel& l = *pairs[i].first;
        l.SetCaption(pairs[i].second);
        l.SetFont(bold);
        l.SetAlignment(ui::TextAlignment::Center);
        kMoveColumns.Place(l, 4 + 2 * i, w, 2);
        // A caption covers a quantity and a value column with the gap of 2 between them. For the
        // receipts these are columns 6 and 7, from 575 to 735: 73 + 83 + 2 = 158, which ends at
        // 733.
        l.SetWidth(kMoveColumns.Width(4 + 2 * i, w) + kMoveColumns.Width(5 + 2 * i, w) + 2);
    }
}

void TDvijMatRF::BuildGroups(int w) {
    const ui::Font bold = MakeStockLayoutFonts().Bold;
    QRGroup1.SetExpression("REPCDS.AnSklad");
    QRGroup1.SetFooterBand(&QRBand2);
    QRGroup1.SetHeight(20);
    SkladNoL.SetCaption("Склад N:");
    SkladNoL.SetFont(bold);
    kMoveColumns.Place(SkladNoL, 0, w, 2);
    SkladNo.SetDataField("AnSklad");
    SkladNo.SetFont(bold);
    kMoveColumns.Place(SkladNo, 1, w, 2);
    SkladIme.SetDataField("Sklad");
    SkladIme.SetFont(bold);
    kMoveColumns.Place(SkladIme, 2, w, 2);
    SkladIme.SetWidth(kMoveCols[8] - kMoveCols[2] - 2);
    SklNomAndName.SetExpression("REPCDS.AnSklad + ' - ' + REPCDS.Sklad");
    SklNomAndName.SetFont(bold);
    kMoveColumns.Place(SklNomAndName, 1, w, 2);
    SklNomAndName.SetWidth(kMoveCols[8] - kMoveCols[1] - 2);
    // The joined text starts where the separate number stands, so only one of the two forms may be
    // on. JoinWarehouseNumberAndName switches over.
    SklNomAndName.SetEnabled(false);

    // Sets up one level under the warehouse: the field whose change starts a new group, the footer
    // for its totals and a heading that ends 2 points before column 8.
    const auto level = [&](report::QRGroup& g, report::QRExpr& e, const char* field,
                           const char* text, report::QRBand& footer) {
        g.SetExpression(field);
        g.SetFooterBand(&footer);
        g.SetHeight(20);
        e.SetExpression(text);
        e.SetFont(bold);
        kMoveColumns.Place(e, 0, w, 2);
        e.SetWidth(kMoveCols[8] - 2);
    };
    // Called from the outer level to the inner, while the footers print the other way round: kind,
    // subgroup, group.
    level(QRGroup2, GroupExpr, "REPCDS.IDGr", "'Група: '+ REPCDS.IDGr +'-'+REPCDS.MatGr", QRBand6);
    level(QRGroup3, SubgroupExpr, "REPCDS.IDGrCh",
          "'Подгрупа: '+ REPCDS.IDGrCh +'-'+REPCDS.MatGrCh", QRBand7);
    level(QRGroup4, KindExpr, "REPCDS.IDGrChCh", "'Вид: '+ REPCDS.IDGrChCh +'-'+REPCDS.MatGrChCh",
          QRBand8);
    KindTotalL.SetExpression("'Общо за вид '+ REPCDS.IDGrChCh +'-'+REPCDS.MatGrChCh");
    SubgroupTotalL.SetExpression("'Общо за подгрупа '+ REPCDS.IDGrCh +'-'+REPCDS.MatGrCh");
    GroupTotalL.SetExpression("'Общо за група '+ REPCDS.IDGr +'-'+REPCDS.MatGr");
    SkladTotalL.SetCaption("Всичко(за склада):");
    SkladTotalName.SetDataField("Sklad");
    for (report::QRCustomLabel* l : std::initializer_list<report::QRCustomLabel*>{
             &KindTotalL, &SubgroupTotalL, &GroupTotalL, &SkladTotalL}) {
        l->SetFont(bold);
        kMoveColumns.Place(*l, 0, w, 3);
        l->SetWidth(kMoveCols[4] - 2);
    }
    // Replaces the width set in the loop, so the caption stops at 80 + 208 = 288 and leaves column
    // 2, at 290, for the warehouse's name.
    SkladTotalL.SetWidth(kMoveCols[1] + kMoveColumns.Width(1, w));
    SkladTotalName.SetFont(bold);
    kMoveColumns.Place(SkladTotalName, 2, w, 3);
    SkladTotalName.SetWidth(kMoveCols[4] - kMoveCols[2] - 2);
}

void TDvijMatRF::BuildDetail(int w) {
    Detail.SetHeight(18);
    AnMat.SetDataField("AnMat");
    Mat.SetDataField("Mat");
    Miarka1.SetDataField("Miarka1");
    kMoveColumns.Place(AnMat, 0, w);
    kMoveColumns.Place(Mat, 1, w);
    kMoveColumns.Place(Miarka1, 2, w);
    auto price = std::make_unique<report::QRExpr>(this, "PriceExpr", &Detail);
    // The average price is the closing value over the closing quantity: 50 over 20 prints 2.50
    // with a mask of two decimals. The test keeps a closing quantity of 0 from being a divisor and
    // prints 0 instead.
    price->SetExpression(std::string("IF(") + kClosing + " <> 0, (REPCDS.DtS4 - REPCDS.KtS4) / " +
                         kClosing + ", 0)");
    price->SetTag(7);
    Right(*price);
    kMoveColumns.Place(*price, 3, w);
    cells_.push_back(std::move(price));
    for (int i = 0; i < 8; ++i) {
        auto e = std::make_unique<report::QRExpr>(this, "Fig" + std::to_string(i), &Detail);
        e->SetExpression(kFigures[i]);
        // kFigures alternates quantity and value, so an even index takes the quantity mask and an
        // odd one the value mask. A figure inserted singly would shift the masks after it.
        e->SetTag(i % 2 == 0 ? 77 : 777);
        Right(*e);
        kMoveColumns.Place(*e, 4 + i, w);
        cells_.push_back(std::move(e));
    }

    ChildBand2.SetHeight(18);
    SecondL.SetCaption("Втора мярка");
    kMoveColumns.Place(SecondL, 1, w);
    Mqrka2.SetDataField("Mqrka2");
    kMoveColumns.Place(Mqrka2, 2, w);
    // Quantities only: opening, receipts, issues and closing times the coefficient.
    const std::pair<int, std::string> second[] = {
        {4, kOpening}, {6, "REPCDS.DtK3"}, {8, "REPCDS.KtK3"}, {10, kClosing}};
    // The number is both the column to print in and part of the component's name. The value
    // columns 5, 7, 9 and 11 stay blank on this line.
    for (const auto& [col, figure] : second) {
        auto e =
            std::make_unique<report::QRExpr>(this, "Second" + std::to_string(col), &ChildBand2);
        // An article without the KolMr2 flag gives 0. With it, receipts of 30 and a coefficient of
        // 0.5 print 15.
        e->SetExpression("IF(REPCDS.KolMr2, " + figure + " * REPCDS.Koef, 0)");
        e->SetTag(77);
        Right(*e);
        kMoveColumns.Place(*e, col, w);
        cells_.push_back(std::move(e));
    }
}

void TDvijMatRF::BuildTotals(report::QRBand& band, const std::string& prefix, int w) {
    const ui::Font bold = MakeStockLayoutFonts().Bold;
    band.SetHeight(22);
    band.FrameRef().Top = true;
    for (int i = 0; i < 8; ++i) {
        // The prefix keeps the names apart between the four bands, as in KindSum0 and GroupSum0.
        auto e = std::make_unique<report::QRExpr>(this, prefix + "Sum" + std::to_string(i), &band);
        // Sums the same expressions the article rows print, so a change in kFigures reaches the
        // rows and the totals of every level together.
        e->SetExpression(std::string("SUM(") + kFigures[i] + ")");
        e->SetTag(i % 2 == 0 ? 77 : 777);
        // Starts the next group from zero. Without it, warehouses with 30 and 20 would print 30
        // and then 50.
        e->SetResetAfterPrint(true);
        e->SetFont(bold);
        Right(*e);
        kMoveColumns.Place(*e, 4 + i, w, 3);
        cells_.push_back(std::move(e));
    }
}

void TDvijMatRF::JoinWarehouseNumberAndName() {
    SkladNo.SetEnabled(false);
    SkladIme.SetEnabled(false);
    SklNomAndName.SetEnabled(true);
}

// Replaces the captions set for a month in BuildHead; the receipts and issues read the same for
// both.
void TDvijMatRF::CaptionsForPeriod() {
    OpeningCaption.SetCaption("Салдо в началото на периода");
    ClosingCaption.SetCaption("Салдо в края на периода");
}

void TDvijMatRF::Arrange(bool byWarehouse, bool detail, bool secondMeasure, bool group,
                         bool subgroup, bool kind) {
    QRGroup1.SetEnabled(byWarehouse);
    // The expression is cleared together with the switch, so a level that is off has no field to
    // break on. It is set again when a later call turns the level on.
    QRGroup1.SetExpression(byWarehouse ? "REPCDS.AnSklad" : "");
    QRBand2.SetEnabled(byWarehouse);
    Detail.SetEnabled(detail);
    // The second-measure line belongs to an article row, so it stays off when the rows are off,
    // whatever secondMeasure says.
    ChildBand2.SetEnabled(detail && secondMeasure);
    const std::tuple<report::QRGroup*, report::QRBand*, bool, const char*> levels[] = {
        {&QRGroup2, &QRBand6, group, "REPCDS.IDGr"},
        {&QRGroup3, &QRBand7, subgroup, "REPCDS.IDGrCh"},
        {&QRGroup4, &QRBand8, kind, "REPCDS.IDGrChCh"}};
    // The levels are independent of each other: a subgroup can be on without its group. The footer
    // follows its group, so totals don't appear for a level without a heading.
    for (const auto& [g, footer, on, field] : levels) {
        g->SetEnabled(on);
        g->SetExpression(on ? field : "");
        footer->SetEnabled(on);
    }
}

} // namespace stock
