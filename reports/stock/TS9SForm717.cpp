// The stock list's layout: bands, columns, the shortage's colours and the hidden values.
#include "reports/stock/TS9SForm717.h"

#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

constexpr const char* kPrice = "IF(Table1.Amount <> 0, Table1.Value / Table1.Amount, 0)";

void Place(report::QRPrintable& p, int left, int width, int top = 1, int height = 16) {
    p.SetBounds(left, top, width, height);
}

void Right(report::QRCustomLabel& l) {
    l.SetAlignment(ui::TextAlignment::Right);
}

void Field(report::QRDBText& t, const char* field, int tag = 0) {
    t.SetDataField(field);
    if (tag)
        t.SetTag(tag);
}

ui::Font StockListBold() {
    return MakeStockLayoutFonts().Bold;
}

// Normal columns: code, name, unit, price, quantity, value; the last one runs to the edge.
constexpr int kStockListCols[] = {0, 92, 340, 390, 480, 590};
int StockListWidth(int w, int i) {
    return i == 5 ? w - kStockListCols[5] : kStockListCols[i + 1] - kStockListCols[i] - 2;
}

// Minimum columns: no., name, unit, price, minimum, stock, shortage, value.
constexpr int kStockMinimumCols[] = {0, 72, 262, 302, 372, 452, 532, 612};
int StockMinimumWidth(int w, int i) {
    return i == 7 ? w - kStockMinimumCols[7] : kStockMinimumCols[i + 1] - kStockMinimumCols[i] - 2;
}

} // namespace

TS9SForm717::TS9SForm717(ui::Component* owner, bool secondMeasure)
    : ui::Form(owner, secondMeasure ? "S9SForm717_2M" : "S9SForm717"),
      secondMeasure_(secondMeasure) {
    Table1.Name = "Table1";
    QuickRep1.SetDataSet(&Table1);
    QuickRep1.PrintIfEmpty = false;
    const int w = QuickRep1.PrintableWidth();
    BuildTitle(w);
    BuildNormalHeads(w);
    BuildMinimumHeads(w);
    BuildGroups(w);
    BuildNormalRows(w);
    BuildMinimumRows(w);
    BuildTotals(w);
    PlaceStockPageFooter(PageFooter, PelvaLogo, Tel, PrintedL, PrintDate, w);
}

void TS9SForm717::BuildTitle(int w) {
    const ui::Font title = MakeStockLayoutFonts().Title;
    QRLabel17.SetCaption("(3-312-717). Наличности");
    PlaceStockPageHeader(PageHeader, QRLabel17, PageL, "Стр.", PageNo, F_Text, w);

    TitleBand.SetHeight(70);
    QRLabel1.SetCaption("Наличност на ");
    PlaceStockTitle(QRLabel1, title, w);
    QRLabel2.SetCaption("Година :");
    Place(QRLabel2, 0, 70, 30);
    Place(QRLabel3, 72, 60, 30);
    QRLabel4.SetCaption("Месец :");
    Place(QRLabel4, 140, 60, 30);
    Place(QRLabel5, 202, 40, 30);
    LastImportL.SetCaption("последен импорт");
    LastImportL.SetEnabled(false);
    Place(LastImportL, 0, w, 50);
}

void TS9SForm717::BuildNormalHeads(int w) {
    const int* nc = kStockListCols;
    const auto nWidth = [w](int i) { return StockListWidth(w, i); };
    const ui::Font bold = StockListBold();
    NormalTitleBand.SetHeight(38);
    NormalTitleBand.FrameRef().Top = true;
    NormalTitleBand.FrameRef().Bottom = true;
    report::QRLabel* nh[] = {&NCodeH, &NNameH, &NMeasureH, &NPriceH};
    const char* nhText[] = {"Означение ( шифър )", "Наименование", "Мярка", "Цена"};
    for (int i = 0; i < 4; ++i) {
        nh[i]->SetCaption(nhText[i]);
        nh[i]->SetFont(bold);
        nh[i]->SetWordWrap(true);
        Place(*nh[i], nc[i], nWidth(i), 2, 34);
    }
    Right(NPriceH);
    NSaldoH.SetCaption("Салдо към момента");
    NSaldoH.SetFont(bold);
    NSaldoH.SetAlignment(ui::TextAlignment::Center);
    Place(NSaldoH, nc[4], w - nc[4], 1);
    QRLabel33.SetCaption("Количество");
    QRLabel34.SetCaption("Стойност");
    for (auto* l : {&QRLabel33, &QRLabel34}) {
        l->SetFont(bold);
        Right(*l);
    }
    Place(QRLabel33, nc[4], nWidth(4), 19);
    Place(QRLabel34, nc[5], nWidth(5), 19);
}

void TS9SForm717::BuildMinimumHeads(int w) {
    const int* kc = kStockMinimumCols;
    const auto kWidth = [w](int i) { return StockMinimumWidth(w, i); };
    const ui::Font bold = StockListBold();
    KolsBandTitle.SetHeight(38);
    KolsBandTitle.FrameRef().Top = true;
    KolsBandTitle.FrameRef().Bottom = true;
    report::QRLabel* kh[] = {&KNoH,     &KNameH,   &KMeasureH, &KPriceH,
                             &KMinKolH, &KAmountH, &KRazlikaH, &KValueH};
    const char* khText[] = {"№",        "Наименование",      "Мярка",
                            "Цена",     "Миним. количество", "Налично количество",
                            "Недостиг", "Стойност"};
    for (int i = 0; i < 8; ++i) {
        kh[i]->SetCaption(khText[i]);
        kh[i]->SetFont(bold);
        kh[i]->SetWordWrap(true);
        Place(*kh[i], kc[i], kWidth(i), 2, 34);
    }
}

// The warehouse and the group headers; the warehouse's footer is the totals band.
void TS9SForm717::BuildGroups(int w) {
    const ui::Font bold = StockListBold();
    SkladGroup.SetExpression("Table1.Sklad");
    SkladGroup.SetFooterBand(&QRBand5);
    SkladGroup.SetHeight(20);
    SkladL.SetCaption("Склад:");
    SkladL.SetFont(bold);
    Place(SkladL, 0, 60, 2);
    SkladExpr.SetExpression("'№' + Table1.Sklad + '-' + Table1.SKLD_NAME");
    SkladExpr.SetFont(bold);
    Place(SkladExpr, 62, w - 62, 2);
    GrupaGroup.SetExpression("Table1.Grupa");
    GrupaGroup.SetHeight(20);
    GrupaL.SetCaption("Група:");
    Place(GrupaL, 20, 60, 2);
    GrupaExpr.SetExpression("'№' + Table1.Grupa + '-' + Table1.grName");
    Place(GrupaExpr, 82, w - 82, 2);
}

void TS9SForm717::BuildNormalRows(int w) {
    const int* nc = kStockListCols;
    const auto nWidth = [w](int i) { return StockListWidth(w, i); };
    NormalDetailBand.SetHeight(18);
    Field(NoMat, "NoMat");
    Field(MatName, "MatName");
    MatName.SetWordWrap(true);
    MatName.SetAutoStretch(true);
    Field(Measure, "Measure_name");
    PriceExpr.SetExpression(kPrice);
    PriceExpr.SetTag(7);
    Field(Amount, "Amount", 99);
    Field(Value, "Value", 999);
    report::QRCustomLabel* nd[] = {&NoMat, &MatName, &Measure, &PriceExpr, &Amount, &Value};
    for (int i = 0; i < 6; ++i)
        Place(*nd[i], nc[i], nWidth(i));
    for (report::QRCustomLabel* l : {static_cast<report::QRCustomLabel*>(&PriceExpr),
                                     static_cast<report::QRCustomLabel*>(&Amount),
                                     static_cast<report::QRCustomLabel*>(&Value)})
        Right(*l);
}

// The minimum's rows: the shortage in red, crossed out when there is only one measure; the
// second measure's line in place of the rest.
void TS9SForm717::BuildMinimumRows(int w) {
    const int* nc = kStockListCols;
    const int* kc = kStockMinimumCols;
    const auto nWidth = [w](int i) { return StockListWidth(w, i); };
    const auto kWidth = [w](int i) { return StockMinimumWidth(w, i); };
    KolsBand.SetHeight(18);
    KolsBand.SetEnabled(false);
    Field(KNoMat, "NoMat");
    Field(KMatName, "MatName");
    KMatName.SetWordWrap(true);
    KMatName.SetAutoStretch(true);
    Field(KMeasure, "Measure_name");
    KPriceExpr.SetExpression(kPrice);
    KPriceExpr.SetTag(7);
    Field(KMinKol, "MinKol", 99);
    Field(KAmount, "Amount", 99);
    RazlikaExp.SetExpression("IF((Table1.MinKol <> 0) And (Table1.Amount < Table1.MinKol),"
                             "Table1.MinKol - Table1.Amount,0)");
    RazlikaExp.SetTag(77);
    Field(KValue, "Value", 999);
    report::QRCustomLabel* kd[] = {&KNoMat,  &KMatName, &KMeasure,   &KPriceExpr,
                                   &KMinKol, &KAmount,  &RazlikaExp, &KValue};
    for (int i = 0; i < 8; ++i) {
        Place(*kd[i], kc[i], kWidth(i));
        if (i >= 3)
            Right(*kd[i]);
    }
    RazlikaLine.SetShape(report::ShapeKind::HorLine);
    RazlikaLine.SetPenColor(ui::clRed);
    Place(RazlikaLine, kc[6], kWidth(6), 16, 1);
    RazlikaLine.SetEnabled(false);
    Field(Measure2, "Measure2_name");
    KoefExpr.SetExpression("'x ' + Table1.Koef + ' = '");
    Field(Amount2, "Amount2", 99);
    Place(Measure2, nc[2], nWidth(2));
    Place(KoefExpr, nc[3], nWidth(3));
    Place(Amount2, nc[4], nWidth(4));
    Right(Amount2);
    for (report::QRPrintable* p : KolsBand.Printables()) {
        const bool measureLine = p == &Measure2 || p == &KoefExpr || p == &Amount2;
        if (p != &RazlikaLine)
            p->SetEnabled(measureLine == secondMeasure_);
    }
    KolsBand.BeforePrint = [this](report::QRBand&, bool&) {
        const double minKol = Table1.FieldByName("MinKol").AsFloat();
        const double amount = Table1.FieldByName("Amount").AsFloat();
        const bool shortage = minKol > amount && amount > 0;
        const bool none = !shortage && minKol > 0 && amount == 0;
        for (report::QRPrintable* p : KolsBand.Printables())
            if (auto* l = dynamic_cast<report::QRCustomLabel*>(p)) {
                ui::Font f = l->GetFont();
                f.FontColor = none ? ui::clRed : ui::clBlack;
                f.Bold = false;
                l->SetFont(f);
            }
        ui::Font f = RazlikaExp.GetFont();
        f.FontColor = shortage || none ? ui::clRed : ui::clBlack;
        f.Bold = shortage;
        RazlikaExp.SetFont(f);
        RazlikaLine.SetEnabled(shortage && !secondMeasure_);
    };
}

// The warehouse's totals and the report's summary.
void TS9SForm717::BuildTotals(int w) {
    const int* nc = kStockListCols;
    const auto nWidth = [w](int i) { return StockListWidth(w, i); };
    const ui::Font bold = StockListBold();
    QRBand5.SetHeight(22);
    QRBand5.FrameRef().Top = true;
    SkladTotalL.SetExpression("'Общо за склад '+Table1.Sklad");
    SkladTotalL.SetFont(bold);
    Place(SkladTotalL, 0, nc[4] - 2, 3);
    SkladKol.SetExpression("SUM(Table1.Amount)");
    SkladSt.SetExpression("SUM(Table1.Value)");
    SkladKol.SetTag(77);
    SkladSt.SetTag(777);
    for (auto* e : {&SkladKol, &SkladSt}) {
        e->SetResetAfterPrint(true);
        e->SetFont(bold);
        Right(*e);
    }
    Place(SkladKol, nc[4], nWidth(4), 3);
    Place(SkladSt, nc[5], nWidth(5), 3);

    SummaryBand.SetHeight(80);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("Общо :");
    TotalL.SetFont(bold);
    Place(TotalL, 0, 120, 3);
    SumKol.SetExpression("SUM(Table1.Amount)");
    SumSt.SetExpression("SUM(Table1.Value)");
    SumKol.SetTag(77);
    SumSt.SetTag(777);
    for (auto* e : {&SumKol, &SumSt}) {
        e->SetFont(bold);
        Right(*e);
    }
    Place(SumKol, nc[4], nWidth(4), 3);
    Place(SumSt, nc[5], nWidth(5), 3);
    SchetL.SetCaption("Счетоводител: ................................");
    Place(SchetL, 0, 300, 34);
    Place(GlavSchet, 302, w - 302, 34);
    PrintedByL.SetCaption("Разпечатал: ................................");
    Place(PrintedByL, 0, 300, 56);
}

void TS9SForm717::ShowMinimums() {
    NormalTitleBand.SetReport(nullptr);
    NormalDetailBand.SetEnabled(false);
    KolsBand.SetEnabled(true);
}

void TS9SForm717::HideValues() {
    for (report::QRPrintable* p : std::initializer_list<report::QRPrintable*>{
             &QRLabel34, &TotalL, &SumSt, &SkladSt, &Value, &PriceExpr, &KValue, &KPriceExpr})
        p->SetEnabled(false);
}

} // namespace stock
