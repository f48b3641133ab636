// The layout of the stock of an account by analytic levels.
#include "reports/stock/TS9SForm717Smet.h"

#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

// Article, name, unit, price, quantity, value.
constexpr int kSmetCols[] = {0, 70, 270, 330, 420, 520};
constexpr StockColumns kSmetColumns{kSmetCols};

// A group left out is taken off the report with its footer.
void RemoveGroup(report::QRGroup& group, report::QRBand& footer) {
    group.SetEnabled(false);
    footer.SetEnabled(false);
    group.SetFooterBand(nullptr);
    group.SetReport(nullptr);
    footer.SetReport(nullptr);
}

// A text as a quoted literal of the layout's expressions.
std::string SmetLiteral(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'')
            out += '\'';
        out += c;
    }
    return out + "'";
}

} // namespace

TS9SForm717Smet::TS9SForm717Smet(ui::Component* owner) : ui::Form(owner, "S9SForm717Smet") {
    qrMain.Name = "qrMain";
    QuickRep1.SetDataSet(&qrMain);
    QuickRep1.PrintIfEmpty = false;
    const int w = QuickRep1.PrintableWidth();
    const auto [bold, title] = MakeStockLayoutFonts();

    PlaceStockPageHeader(PageHeader, PathL, PageL, "Стр.", PageNo, F_Text, w);
    PathL.SetCaption("(3-312-717). Наличности");
    TitleBand.SetHeight(46);
    TitleL.SetCaption("Наличност");
    PlaceStockTitle(TitleL, title, w);
    YearL.SetCaption("Година :");
    YearL.SetBounds(0, 26, 60, 16);
    QRLabel3.SetBounds(62, 26, 60, 16);
    MonthL.SetCaption("Месец :");
    MonthL.SetBounds(130, 26, 60, 16);
    QRLabel5.SetBounds(192, 26, 40, 16);

    ColumnHeader.SetHeight(38);
    ColumnHeader.FrameRef().Top = true;
    ColumnHeader.FrameRef().Bottom = true;
    int col = 0;
    for (const char* text : {"№", "Наименование", "Мярка", "Цена", "Количество", "Стойност"}) {
        auto l =
            std::make_unique<report::QRLabel>(this, "Head" + std::to_string(col), &ColumnHeader);
        l->SetCaption(text);
        l->SetFont(bold);
        kSmetColumns.Place(*l, col, w, 19);
        if (col >= 3)
            l->SetAlignment(ui::TextAlignment::Right);
        ++col;
        captions_.push_back(std::move(l));
    }
    auto over = std::make_unique<report::QRLabel>(this, "HeadBalance", &ColumnHeader);
    over->SetCaption("Салдо към момента");
    over->SetFont(bold);
    over->SetAlignment(ui::TextAlignment::Center);
    over->SetBounds(kSmetCols[4], 2, w - kSmetCols[4], 16);
    captions_.push_back(std::move(over));

    QRGroup1.SetExpression("qrMain.Sklad");
    QRGroup1.SetFooterBand(&SkladFooter);
    QRGroup1.SetHeight(20);
    QRLabel6.SetCaption("Склад:");
    QRLabel6.SetFont(bold);
    QRLabel6.SetBounds(0, 2, 130, 16);
    SkladExpr.SetExpression("'№' +qrMain.Sklad + '-' + qrMain.Sklad_Name");
    SkladExpr.SetFont(bold);
    SkladExpr.SetBounds(132, 2, w - 132, 16);

    QRGroup2.SetExpression("qrMain.Fakt");
    QRGroup2.SetFooterBand(&QRBand4);
    QRGroup2.SetHeight(20);
    FaktExpr.SetFont(bold);
    FaktExpr.SetBounds(20, 2, w - 20, 16);

    GrupiBand.SetExpression("qrMain.Gr");
    GrupiBand.SetFooterBand(&QRBand7);
    GrupiBand.SetHeight(20);
    GrExpr.SetExpression("'№' + qrMain.Gr + '-' + qrMain.grName");
    GrExpr.SetFont(bold);
    GrExpr.SetBounds(40, 2, w - 40, 16);

    Detail.SetHeight(18);
    NoMat.SetDataField("NoMat");
    MatName.SetDataField("MatName");
    Measure_name.SetDataField("Measure_name");
    Price.SetExpression("IF(QRMain.Amount <> 0, QRMain.Value / QRMain.Amount, 0)");
    Amount.SetDataField("Amount");
    Value.SetDataField("Value");
    report::QRCustomLabel* cells[] = {&NoMat, &MatName, &Measure_name, &Price, &Amount, &Value};
    for (int i = 0; i < 6; ++i) {
        kSmetColumns.Place(*cells[i], i, w);
        if (i >= 3)
            cells[i]->SetAlignment(ui::TextAlignment::Right);
    }
    MatName.SetWordWrap(true);
    MatName.SetAutoStretch(true);
    Price.SetTag(7);
    Amount.SetTag(99);
    Value.SetTag(999);

    const auto footer = [&](report::QRBand& band, report::QRExpr& label, const std::string& text,
                            report::QRExpr& sum) {
        band.SetHeight(22);
        band.FrameRef().Top = true;
        if (!text.empty())
            label.SetExpression(text);
        label.SetFont(bold);
        label.SetBounds(0, 3, kSmetCols[5] - 2, 16);
        sum.SetExpression("SUM(qrMain.Value)");
        sum.SetTag(777);
        sum.SetResetAfterPrint(true);
        sum.SetFont(bold);
        sum.SetAlignment(ui::TextAlignment::Right);
        kSmetColumns.Place(sum, 5, w, 3);
    };
    footer(QRBand7, GrTotalL, "'Общо за група №' + qrMain.Gr + '-' + qrMain.grName", GrTotal);
    footer(QRBand4, FaktTotalL, "", FaktTotal);
    footer(SkladFooter, SkladTotalL, "'Общо за склад '+qrMain.Sklad", SkladTotal);

    SummaryBand.SetHeight(50);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("Общо :");
    TotalL.SetFont(bold);
    kSmetColumns.Place(TotalL, 0, w, 3);
    SumValue.SetExpression("SUM(QRMain.Value)");
    SumValue.SetTag(777);
    SumValue.SetFont(bold);
    SumValue.SetAlignment(ui::TextAlignment::Right);
    kSmetColumns.Place(SumValue, 5, w, 3);
    SchetL.SetCaption("Счетоводител: ................................");
    SchetL.SetBounds(0, 28, 300, 16);
    FSchet_Text.SetBounds(302, 28, w - 302, 16);

    PlaceStockPageFooter(PageFooter, PelvaLogo, Telefon, PrintedL, PrintDate, w);
    StockLayoutOptions options;
    options.ChiefAccountantLabel = "FSchet_Text";
    options.TelephoneLabel = "Telefon";
    ApplyStockLayoutOptions(QuickRep1, options);
}

void TS9SForm717Smet::ArrangeLevels(bool groupingLevel, const std::string& g) {
    if (groupingLevel) {
        FaktExpr.SetExpression(SmetLiteral(g + " ") + " + QRMain.Fakt");
        FaktTotalL.SetExpression(SmetLiteral("Общо за " + g + " ") + " + QRMain.Fakt");
        return;
    }
    RemoveGroup(QRGroup2, QRBand4);
    QRLabel6.SetCaption(g);
    SkladTotalL.SetExpression(SmetLiteral("Общо за " + g + " ") + " + QrMain.Sklad");
}

void TS9SForm717Smet::RemoveGroups() {
    RemoveGroup(GrupiBand, QRBand7);
}

} // namespace stock
