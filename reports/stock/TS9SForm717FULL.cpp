// The stock by levels' layout and the gross profit's layout built on it.
#include "reports/stock/TS9SForm717FULL.h"

#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

// Code, name, unit, price, quantity, value (and the right edge).
constexpr int kFullCols[] = {0, 100, 332, 382, 462, 562};
// Code, name, unit, quantity, revenue, cost, profit, percent.
constexpr int kProfitCols[] = {0, 70, 230, 270, 330, 430, 530, 630};

void FullRight(report::QRCustomLabel& l) {
    l.SetAlignment(ui::TextAlignment::Right);
}

ui::Font FullBold() {
    return MakeStockLayoutFonts().Bold;
}

} // namespace

TS9SForm717FULL::TS9SForm717FULL(ui::Component* owner)
    : TS9SForm717FULL(owner, "S9SForm717FULL", true) {}

report::QRLabel* TS9SForm717FULL::Caption(report::QRBand& band, const std::string& text, int left,
                                          int top, int width) {
    const ui::Font bold = FullBold();
    auto l = std::make_unique<report::QRLabel>(
        this, band.Name() + "Head" + std::to_string(captions_.size()), &band);
    l->SetCaption(text);
    l->SetFont(bold);
    l->SetWordWrap(true);
    l->SetBounds(left, top, width, 34);
    captions_.push_back(std::move(l));
    return captions_.back().get();
}

void TS9SForm717FULL::RemoveGroup(report::QRGroup& group, Footer& footer) {
    group.SetReport(nullptr);
    footer.Band->SetReport(nullptr);
}

TS9SForm717FULL::TS9SForm717FULL(ui::Component* owner, std::string name, bool withStockColumns)
    : ui::Form(owner, std::move(name)) {
    CDS_Qr.Name = "CDS_Qr";
    QuickRep1.SetDataSet(&CDS_Qr);
    QuickRep1.PrintIfEmpty = false;
    const int w = QuickRep1.PrintableWidth();
    BuildTitle(w);
    BuildColumnHeads(w, withStockColumns);
    BuildGroups(w);
    const AmountColumns amounts = BuildDetail(w, withStockColumns);
    BuildFooters(amounts);
    BuildSummary(w, amounts, withStockColumns);
    PlaceStockPageFooter(PageFooter, PelvaLogo, Tel, PrintedL, PrintDate, w);

    StockLayoutOptions options;
    options.ChiefAccountantLabel = "FSchet_Text";
    options.TelephoneLabel = "Tel";
    options.ColumnHeader = &QRBand7;
    options.Continuation = &ChildBand1;
    ApplyStockLayoutOptions(QuickRep1, options);
}

void TS9SForm717FULL::BuildTitle(int w) {
    const ui::Font title = MakeStockLayoutFonts().Title;
    PlaceStockPageHeader(PageHeader, QRLabel17, PageL, "Стр.", PageNo, F_Text, w);
    QRLabel17.SetCaption("(3-312-718). Подробна наличност");

    TitleBand.SetHeight(50);
    QRLabel1.SetCaption("Наличност на ");
    PlaceStockTitle(QRLabel1, title, w);
    YearL.SetCaption("Година :");
    YearL.SetBounds(0, 28, 60, 16);
    QRLabel3.SetBounds(62, 28, 200, 16);
    MonthL.SetCaption("Месец :");
    MonthL.SetBounds(270, 28, 60, 16);
    QRLabel5.SetBounds(332, 28, 40, 16);
}

// The column captions on the first page and on each page after it.
void TS9SForm717FULL::BuildColumnHeads(int w, bool withStockColumns) {
    for (report::QRBand* band :
         {static_cast<report::QRBand*>(&QRBand7), static_cast<report::QRBand*>(&ChildBand1)}) {
        band->SetHeight(40);
        band->FrameRef().Top = true;
        band->FrameRef().Bottom = true;
        if (!withStockColumns)
            continue;
        const int* c = kFullCols;
        Caption(*band, "Материал Код/Означение", c[0], 2, c[1] - 2);
        Caption(*band, "Наименование", c[1], 2, c[2] - c[1] - 2);
        Caption(*band, "Мярка", c[2], 2, c[3] - c[2] - 2);
        PriceCaptions.push_back(Caption(*band, "Цена", c[3], 2, c[4] - c[3] - 2));
        report::QRLabel* saldo = Caption(*band, "Салдо към момента", c[4], 2, w - c[4]);
        saldo->SetAlignment(ui::TextAlignment::Center);
        saldo->SetHeight(16);
        report::QRLabel* qty = Caption(*band, "Количество", c[4], 20, c[5] - c[4] - 2);
        report::QRLabel* value = Caption(*band, "Стойност", c[5], 20, w - c[5]);
        for (report::QRLabel* l : {qty, value}) {
            FullRight(*l);
            l->SetHeight(16);
        }
    }
}

// The warehouse, customer, group, subgroup, kind and location headers.
void TS9SForm717FULL::BuildGroups(int w) {
    const ui::Font bold = FullBold();
    const auto group = [&](report::QRGroup& g, const char* expr, report::QRLabel& label,
                           const char* caption, int indent) {
        g.SetExpression(expr);
        g.SetHeight(20);
        label.SetCaption(caption);
        label.SetFont(bold);
        label.SetBounds(indent, 2, 110, 16);
    };
    group(SkladGroup, "CDS_Qr.Sklad", QRLabel6, "Склад:", 0);
    QRLabel6.SetBounds(0, 2, w, 16);
    SkladGroup.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string code = CDS_Qr.FieldByName("Sklad").AsString();
        const std::string name = CDS_Qr.FieldByName("SKLD_Name").AsString();
        QRLabel6.SetCaption("Склад № : " + code + (name.empty() ? "" : " - " + name));
    };
    group(QRGroup1, "CDS_Qr.Miasto", ClientL, "Клиент:", 10);
    ClientExpr.SetExpression("'№' + CDS_Qr.Miasto");
    ClientExpr.SetBounds(122, 2, w - 122, 16);
    group(Grupa, "CDS_Qr.Grupa", GrupaL, "Група:", 10);
    GrupaExpr.SetExpression("'№' + CDS_Qr.Grupa + '-' + CDS_Qr.MatGrupaName");
    GrupaExpr.SetBounds(122, 2, w - 122, 16);
    group(PodGrupa, "CDS_Qr.PodGrupa", PodGrupaL, "Подгрупа:", 20);
    PodGrupaExpr.SetExpression("'№' + CDS_Qr.PodGrupa + '-' + CDS_Qr.MatPodGrupaName");
    PodGrupaExpr.SetBounds(132, 2, w - 132, 16);
    group(Vid, "CDS_Qr.PodPodGrupa", VidL, "Вид:", 30);
    VidExpr.SetExpression("'№' + CDS_Qr.PodPodGrupa + '-' + CDS_Qr.MatPodPodGrupaName");
    VidExpr.SetBounds(142, 2, w - 142, 16);
    group(QRGroup2, "CDS_Qr.Miasto", MiastoL, "Местоположение:", 10);
    MiastoText.SetDataField("Miasto");
    MiastoText.SetBounds(122, 2, w - 122, 16);
}

// The article's row; the quantity and value columns it places serve the footers as well.
TS9SForm717FULL::AmountColumns TS9SForm717FULL::BuildDetail(int w, bool withStockColumns) {
    Detail.SetHeight(18);
    NoMat.SetDataField("NoMat");
    Mat_Name.SetDataField("Mat_Name");
    Mat_Name.SetWordWrap(true);
    Mat_Name.SetAutoStretch(true);
    Measurename.SetDataField("Measurename");
    PriceExpr.SetExpression("IF(CDS_Qr.Amount <> 0, CDS_Qr.Value / CDS_Qr.Amount, 0)");
    PriceExpr.SetTag(7);
    Amount.SetDataField("Amount");
    Amount.SetTag(99);
    Value.SetDataField("Value");
    Value.SetTag(999);
    const int* c = withStockColumns ? kFullCols : kProfitCols;
    NoMat.SetBounds(c[0], 1, c[1] - 2, 16);
    Mat_Name.SetBounds(c[1], 1, c[2] - c[1] - 2, 16);
    Measurename.SetBounds(c[2], 1, c[3] - c[2] - 2, 16);
    // The stock's price, quantity and value; the profit's quantity and cost.
    const int qtyLeft = withStockColumns ? c[4] : c[3];
    const int qtyWidth = withStockColumns ? c[5] - c[4] - 2 : c[4] - c[3] - 2;
    const int valueLeft = withStockColumns ? c[5] : c[5];
    const int valueWidth = withStockColumns ? w - c[5] : c[6] - c[5] - 2;
    PriceExpr.SetBounds(c[3], 1, c[4] - c[3] - 2, 16);
    PriceExpr.SetEnabled(withStockColumns);
    Amount.SetBounds(qtyLeft, 1, qtyWidth, 16);
    Value.SetBounds(valueLeft, 1, valueWidth, 16);
    for (report::QRCustomLabel* l : {static_cast<report::QRCustomLabel*>(&PriceExpr),
                                     static_cast<report::QRCustomLabel*>(&Amount),
                                     static_cast<report::QRCustomLabel*>(&Value)})
        FullRight(*l);
    return {qtyLeft, qtyWidth, valueLeft, valueWidth};
}

void TS9SForm717FULL::BuildFooters(const AmountColumns& amounts) {
    const ui::Font bold = FullBold();
    const int qtyLeft = amounts.qtyLeft, qtyWidth = amounts.qtyWidth;
    const int valueLeft = amounts.valueLeft, valueWidth = amounts.valueWidth;
    const auto footer = [&](Footer& f, const char* bandName, report::QRGroup* owner,
                            const char* caption) {
        f.Band = std::make_unique<report::QRBand>(this, bandName, &QuickRep1,
                                                  report::BandType::GroupFooter);
        f.Band->SetHeight(22);
        f.Caption =
            std::make_unique<report::QRExpr>(this, std::string(bandName) + "L", f.Band.get());
        f.Caption->SetExpression(caption);
        f.Caption->SetFont(bold);
        f.Caption->SetBounds(0, 3, qtyLeft - 2, 16);
        f.Amount =
            std::make_unique<report::QRExpr>(this, std::string(bandName) + "Kol", f.Band.get());
        f.Amount->SetExpression("SUM(CDS_Qr.Amount)");
        f.Amount->SetTag(77);
        f.Amount->SetBounds(qtyLeft, 3, qtyWidth, 16);
        f.Value =
            std::make_unique<report::QRExpr>(this, std::string(bandName) + "St", f.Band.get());
        f.Value->SetExpression("SUM(CDS_Qr.Value)");
        f.Value->SetTag(777);
        f.Value->SetBounds(valueLeft, 3, valueWidth, 16);
        for (report::QRExpr* e : {f.Amount.get(), f.Value.get()}) {
            e->SetResetAfterPrint(true);
            e->SetFont(bold);
            FullRight(*e);
        }
        owner->SetFooterBand(f.Band.get());
    };
    // Innermost first, so that each footer prints before the one around it.
    footer(QRBand8, "QRBand8", &QRGroup2, "'Общо  '  + CDS_Qr.Miasto");
    footer(FVid, "FVid", &Vid, "'Общо за вид: '  + CDS_Qr.PodPodGrupa");
    footer(FPodGrupa, "FPodGrupa", &PodGrupa, "'Общо за подгрупа: '  + CDS_Qr.PodGrupa");
    footer(FGrupa, "FGrupa", &Grupa, "'Общо за група '  + CDS_Qr.Grupa");
    footer(QRBand6, "QRBand6", &QRGroup1, "'Общо  за '  +CDS_Qr.Miasto");
    footer(QRBand5, "QRBand5", &SkladGroup,
           "'Общо  за склад '  +CDS_Qr.Sklad+'-' + CDS_Qr.SKLD_NAME");
    QRBand5.Band->FrameRef().Top = true;
}

void TS9SForm717FULL::BuildSummary(int w, const AmountColumns& amounts, bool withStockColumns) {
    const ui::Font bold = FullBold();
    const int qtyLeft = amounts.qtyLeft, qtyWidth = amounts.qtyWidth;
    const int valueLeft = amounts.valueLeft, valueWidth = amounts.valueWidth;
    SummaryBand.SetHeight(50);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("Общо :");
    TotalL.SetFont(bold);
    TotalL.SetBounds(0, 3, 120, 16);
    SumKol.SetExpression("SUM(CDS_Qr.Amount)");
    SumKol.SetTag(77);
    SumKol.SetBounds(qtyLeft, 3, qtyWidth, 16);
    SumKol.SetEnabled(!withStockColumns);
    SumSt.SetExpression("SUM(CDS_Qr.Value)");
    SumSt.SetTag(777);
    SumSt.SetBounds(valueLeft, 3, valueWidth, 16);
    for (report::QRExpr* e : {&SumKol, &SumSt}) {
        e->SetFont(bold);
        FullRight(*e);
    }
    SchetL.SetCaption("Счетоводител: ................................");
    SchetL.SetBounds(0, 28, 300, 16);
    FSchet_Text.SetBounds(302, 28, w - 302, 16);
}

TS9SForm717Profit::TS9SForm717Profit(ui::Component* owner)
    : TS9SForm717FULL(owner, "S9SForm717Profit", false) {
    const int w = QuickRep1.PrintableWidth();
    const int* c = kProfitCols;
    QRLabel17.SetCaption("(3-313).");
    YearL.SetCaption("Период:");
    MonthL.SetEnabled(false);
    QRLabel5.SetEnabled(false);
    QRGroup2.SetReport(nullptr);
    QRBand8.Band->SetReport(nullptr);
    ClientExpr.SetExpression("'№' + CDS_Qr.Miasto + '-' + CDS_Qr.KL_NAME");
    QRBand6.Caption->SetExpression("'Общо  за '  +CDS_Qr.Miasto+'-' + CDS_Qr.KL_NAME");
    for (report::QRBand* band :
         {static_cast<report::QRBand*>(&QRBand7), static_cast<report::QRBand*>(&ChildBand1)}) {
        Caption(*band, "Материал Код/Означение", c[0], 2, c[1] - c[0] - 2);
        Caption(*band, "Наименование", c[1], 2, c[2] - c[1] - 2);
        Caption(*band, "Мярка", c[2], 2, c[3] - c[2] - 2);
        FullRight(*Caption(*band, "Количество", c[3], 2, c[4] - c[3] - 2));
        FullRight(*Caption(*band, "Приход от продажбата", c[4], 2, c[5] - c[4] - 2));
        FullRight(*Caption(*band, "Стойност на продадената стока", c[5], 2, c[6] - c[5] - 2));
        FullRight(*Caption(*band, "Брутна печалба стойност", c[6], 2, c[7] - c[6] - 2));
        FullRight(*Caption(*band, "Брутна печалба (%)", c[7], 2, w - c[7]));
    }
    const auto at = [&](report::QRCustomLabel& l, int col, int top) {
        l.SetBounds(c[col], top, (col == 7 ? w : c[col + 1]) - c[col] - 2, 16);
        FullRight(l);
    };
    // A percent of a zero revenue is 0.
    const char* percent = "IF(CDS_Qr.Price <> 0, (CDS_Qr.Price - CDS_Qr.Value) / CDS_Qr.Price "
                          "* 100, 0)";
    const char* sumPercent = "IF(SUM(CDS_Qr.Price) <> 0, (SUM(CDS_Qr.Price) - SUM(CDS_Qr.Value)) "
                             "/ SUM(CDS_Qr.Price) * 100, 0)";
    Price.SetDataField("Price");
    Price.SetTag(999);
    at(Price, 4, 1);
    ProfitExpr.SetExpression("CDS_Qr.Price - CDS_Qr.Value");
    ProfitExpr.SetTag(777);
    at(ProfitExpr, 6, 1);
    PercentExpr.SetExpression(percent);
    PercentExpr.SetMask("#,##0.00");
    at(PercentExpr, 7, 1);
    const ui::Font bold = FullBold();
    SumPrice.SetExpression("SUM(CDS_Qr.Price)");
    SumPrice.SetTag(777);
    at(SumPrice, 4, 3);
    SumProfit.SetExpression("SUM(CDS_Qr.Price - CDS_Qr.Value)");
    SumProfit.SetTag(777);
    at(SumProfit, 6, 3);
    SumPercent.SetExpression(sumPercent);
    SumPercent.SetMask("#,##0.00");
    at(SumPercent, 7, 3);
    for (report::QRExpr* e : {&SumPrice, &SumProfit, &SumPercent})
        e->SetFont(bold);
    // The group footers add the revenue, the profit and its percent.
    for (Footer* f : {&FVid, &FPodGrupa, &FGrupa, &QRBand6, &QRBand5}) {
        const struct {
            const char* Name;
            const char* Expr;
            int Col;
        } sums[] = {{"Price", "SUM(CDS_Qr.Price)", 4},
                    {"Profit", "SUM(CDS_Qr.Price - CDS_Qr.Value)", 6},
                    {"Percent", sumPercent, 7}};
        for (const auto& s : sums) {
            auto e =
                std::make_unique<report::QRExpr>(this, f->Band->Name() + s.Name, f->Band.get());
            e->SetExpression(s.Expr);
            if (s.Col == 7)
                e->SetMask("#,##0.00");
            else
                e->SetTag(777);
            e->SetResetAfterPrint(true);
            e->SetFont(bold);
            at(*e, s.Col, 3);
            footerSums_.push_back(std::move(e));
        }
    }
}

} // namespace stock
