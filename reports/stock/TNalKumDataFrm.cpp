// The stock-at-date layout: four nested groups, their totals and the report's total.
#include "reports/stock/TNalKumDataFrm.h"

#include "reports/stock/StockReportFrame.h"

namespace stock {

namespace {

// Code, name, quantity, value, unit, unit price.
constexpr int kNalCols[] = {0, 130, 400, 480, 580, 640};

// The width of column i: the distance to the next start less a gap of 10, so column 1 gets 400 -
// 130 - 10 = 260. The last column has no next start to read and takes what is left of w, which
// must therefore exceed 640.
int NalColWidth(int i, int w) {
    return i == 5 ? w - kNalCols[5] : kNalCols[i + 1] - kNalCols[i] - 10;
}

// Headings, cells and totals are all placed through this, so shifting a start in kNalCols moves
// the whole column together.
void NalPlace(report::QRPrintable& p, int col, int w, int top = 1) {
    p.SetBounds(kNalCols[col], top, NalColWidth(col, w), 16);
}

void NalRight(report::QRCustomLabel& l) {
    l.SetAlignment(ui::TextAlignment::Right);
}

} // namespace

TNalKumDataFrm::TNalKumDataFrm(ui::Component* owner) : ui::Form(owner, "NalKumDataFrm") {
    // The group and total expressions below address their fields through this name, so it has to
    // change together with them.
    CDS_Qr.Name = "CDS_Qr";
    QRep.SetDataSet(&CDS_Qr);
    QRep.PrintIfEmpty = false;
    const int w = QRep.PrintableWidth();
    const auto [bold, title] = MakeStockLayoutFonts();

    PlaceStockPageHeader(QRBand5, PathL, PageL, "стр.", PageNo, F_Text, w);
    PathL.SetCaption("(3-312) №713  Наличност на стоки - към дата");

    QRBand1.SetHeight(46);
    Cap.SetCaption("Наличност на ");
    PlaceStockTitle(Cap, title, w);
    period.SetCaption("Период");
    period.SetAlignment(ui::TextAlignment::Center);
    period.SetBounds(0, 26, w, 16);

    const char* heads[] = {"Код / Означение", "Наименование", "Кол-во",
                           "Стойност",        "Мярка",        "Ед. цена"};
    QRBand2.SetHeight(22);
    QRBand2.FrameRef().Top = true;
    QRBand2.FrameRef().Bottom = true;
    // The number columns 2, 3 and 5 have their headings set right, to line up with the
    // right-aligned figures under them. HideValues later finds these labels in heads_.
    for (int i = 0; i < 6; ++i) {
        auto l = std::make_unique<report::QRLabel>(this, "Head" + std::to_string(i), &QRBand2);
        l->SetCaption(heads[i]);
        l->SetFont(bold);
        NalPlace(*l, i, w, 3);
        if (i == 2 || i == 3 || i == 5)
            NalRight(*l);
        heads_.push_back(std::move(l));
    }

    // Prepares one group level: it breaks when expr changes and closes with footer. The caption
    // takes 80 from indent and the text runs from indent + 82 to the right edge; at indent 20 that
    // is 20 to 100 and then from 102.
    const auto header = [&](report::QRGroup& g, const char* expr, report::QRBand& footer,
                            report::QRLabel& label, const char* caption, report::QRExpr& text,
                            int indent) {
        g.SetExpression(expr);
        g.SetFooterBand(&footer);
        g.SetHeight(20);
        label.SetCaption(caption);
        label.SetFont(bold);
        label.SetBounds(indent, 2, 80, 16);
        text.SetFont(bold);
        text.SetBounds(indent + 82, 2, w - indent - 82, 16);
    };
    // From the outermost level to the innermost: An1, Gr, GrCh, GrChCh, each indented 10 more.
    // Rows must arrive sorted by these fields in this order, otherwise the same group opens again
    // and its total is split.
    header(QRGroup4, "CDS_Qr.An1", QRBand4, SkladL, "Склад №", SkladNomAndName, 0);
    SkladNomAndName.SetExpression("CDS_Qr.An1 + ' - ' + CDS_Qr.Skld");
    header(QRGroup1, "CDS_Qr.Gr", QRBand8, GrupaL, "Група:", GrupaNomAndName, 10);
    GrupaNomAndName.SetExpression("CDS_Qr.Gr + '- ' + CDS_Qr.Ime_Gr");
    header(QRGroup3, "CDS_Qr.GrCh", QRBand7, PodGrupaL, "Подгрупа", SubGrupaNumAndName, 20);
    SubGrupaNumAndName.SetExpression("CDS_Qr.GrCh + '- ' + CDS_Qr.Ime_GrCh");
    header(QRGroup2, "CDS_QR.GRCHCH", QRBand10, VidL, "Вид:", VidNomAndName, 30);
    VidNomAndName.SetExpression("CDS_QR.GrChCh+' - '+CDS_Qr.Ime_GrChCh");

    QRBand3.SetHeight(18);
    MatCode.SetDataField("An2");
    MatNameField.SetDataField("Mat");
    // A name wider than its column of 260 continues on further lines and stretches the row instead
    // of being cut off.
    MatNameField.SetWordWrap(true);
    MatNameField.SetAutoStretch(true);
    Kol.SetDataField("NalKol");
    Kol.SetTag(99);
    SSum.SetDataField("NalSum");
    SSum.SetTag(999);
    QRDBText12.SetDataField("Mrka");
    EdCena.SetDataField("NalEdc");
    EdCena.SetTag(9);
    report::QRDBText* cells[] = {&MatCode, &MatNameField, &Kol, &SSum, &QRDBText12, &EdCena};
    for (int i = 0; i < 6; ++i)
        NalPlace(*cells[i], i, w);
    for (report::QRCustomLabel* l : {&Kol, &SSum, &EdCena})
        NalRight(*l);
    // A row that reads as zero in quantity and in value is not printed.
    QRBand3.BeforePrint = [this](report::QRBand&, bool& print) {
        // One nonzero figure is enough: quantity 0 with value 12.50 still prints. The comparison
        // is exact, so a remainder such as 0.0001 also keeps the row.
        print = CDS_Qr.FieldByName("NalKol").AsFloat() != 0 ||
                CDS_Qr.FieldByName("NalSum").AsFloat() != 0;
    };

    // Builds a total line for a group or for the whole report, with the sums in the same columns
    // as the quantities and values of the rows.
    const auto footer = [&](report::QRBand& band, report::QRLabel& label, const char* caption,
                            report::QRExpr* name, const char* nameExpr, report::QRExpr& kol,
                            report::QRExpr& sum) {
        band.SetHeight(22);
        band.FrameRef().Top = true;
        label.SetCaption(caption);
        label.SetFont(bold);
        label.SetBounds(0, 3, 130, 16);
        // The warehouse and the report totals pass no name field. Where there is one, it runs from
        // 132 to 398, just short of the quantity column at 400.
        if (name) {
            name->SetExpression(nameExpr);
            name->SetBounds(132, 3, kNalCols[2] - 134, 16);
        }
        kol.SetExpression("SUM(CDS_Qr.NalKol)");
        kol.SetTag(77);
        sum.SetExpression("SUM(CDS_Qr.NalSum)");
        sum.SetTag(777);
        for (report::QRExpr* e : {&kol, &sum}) {
            e->SetFont(bold);
            // Clearing the sum after printing makes each footer count its own group alone.
            e->SetResetAfterPrint(true);
            NalRight(*e);
        }
        NalPlace(kol, 2, w, 3);
        NalPlace(sum, 3, w, 3);
    };
    footer(QRBand10, VidTotalL, "Общо за вид:", &GrChCh, "CDS_Qr.GrChCh + ' ' + CDS_Qr.Ime_GrChCh",
           VidSumKol, VidSumSum);
    footer(QRBand7, SubGrTotalL, "Общо за подгрупа", &PodGr, "CDS_Qr.GrCh + ' ' + CDS_Qr.Ime_GrCh",
           SubGrKol, SubGrSum);
    footer(QRBand8, GrpTotalL, "Общо за група", &grupa, "CDS_Qr.Gr + ' ' + CDS_Qr.Ime_Gr",
           GrpSumkol, GrpSumSum);
    footer(QRBand4, SklTotalL, "Общо за склада ", nullptr, "", SklSumKol, SklSumSt);
    footer(QRBand9, TotalL, "ОБЩО", nullptr, "", QRExpr1, QRExpr2);
    // The shared builder has just switched the reset on for these two as well; the report total
    // has to run over all groups, so this must stay after the call.
    QRExpr1.SetResetAfterPrint(false);
    QRExpr2.SetResetAfterPrint(false);

    PlaceStockPageFooter(QRBand6, PelvaLogo, Telefon, PrintedL, PrintDate, w);

    StockLayoutOptions options;
    // This is the name the label was constructed with, so renaming the label means changing the
    // text here too.
    options.TelephoneLabel = "Telefon";
    ApplyStockLayoutOptions(QRep, options);
}

// Leaves a quantity-only report. Fields are switched off but not moved, so the value columns stay
// blank, and nothing here switches them on again.
void TNalKumDataFrm::HideValues() {
    for (report::QRPrintable* p : std::initializer_list<report::QRPrintable*>{
             &EdCena, &SSum, &VidSumSum, &SubGrSum, &GrpSumSum, &SklSumSt, &QRExpr2})
        p->SetEnabled(false);
    // The headings are recognised by their caption, so a changed text in the constructor must be
    // changed here too, or the heading stays over an empty column.
    for (const auto& l : heads_)
        if (l->Caption() == "Стойност" || l->Caption() == "Ед. цена")
            l->SetEnabled(false);
}

} // namespace stock
