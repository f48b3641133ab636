// TS9SForm717: the printed stock list by warehouse and group (normal detail), the minimum
// quantities (the KolsBand detail with the shortage), and, as TS9SForm717_2M, the stock with its
// second-measure line.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

class TS9SForm717 : public ui::Form {
public:
    explicit TS9SForm717(ui::Component* owner, bool secondMeasure = false);

    // The rows of the list (the stock list's columns).
    data::MemTable Table1;

    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader{this, "PageHeader", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel QRLabel17{this, "QRLabel17", &PageHeader};
    report::QRLabel PageL{this, "PageL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};

    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};
    report::QRLabel QRLabel1{this, "QRLabel1", &TitleBand};
    report::QRLabel QRLabel2{this, "QRLabel2", &TitleBand};
    report::QRLabel QRLabel3{this, "QRLabel3", &TitleBand};
    report::QRLabel QRLabel4{this, "QRLabel4", &TitleBand};
    report::QRLabel QRLabel5{this, "QRLabel5", &TitleBand};
    report::QRLabel LastImportL{this, "LastImportL", &TitleBand};

    report::QRBand NormalTitleBand{this, "NormalTitleBand", &QuickRep1,
                                   report::BandType::ColumnHeader};
    report::QRLabel NCodeH{this, "NCodeH", &NormalTitleBand};
    report::QRLabel NNameH{this, "NNameH", &NormalTitleBand};
    report::QRLabel NMeasureH{this, "NMeasureH", &NormalTitleBand};
    report::QRLabel NPriceH{this, "NPriceH", &NormalTitleBand};
    report::QRLabel NSaldoH{this, "NSaldoH", &NormalTitleBand};
    report::QRLabel QRLabel33{this, "QRLabel33", &NormalTitleBand};
    report::QRLabel QRLabel34{this, "QRLabel34", &NormalTitleBand};

    report::QRBand KolsBandTitle{this, "KolsBandTitle", &QuickRep1, report::BandType::ColumnHeader};
    report::QRLabel KNoH{this, "KNoH", &KolsBandTitle};
    report::QRLabel KNameH{this, "KNameH", &KolsBandTitle};
    report::QRLabel KMeasureH{this, "KMeasureH", &KolsBandTitle};
    report::QRLabel KPriceH{this, "KPriceH", &KolsBandTitle};
    report::QRLabel KMinKolH{this, "KMinKolH", &KolsBandTitle};
    report::QRLabel KAmountH{this, "KAmountH", &KolsBandTitle};
    report::QRLabel KRazlikaH{this, "KRazlikaH", &KolsBandTitle};
    report::QRLabel KValueH{this, "KValueH", &KolsBandTitle};

    report::QRGroup SkladGroup{this, "SkladGroup", &QuickRep1};
    report::QRLabel SkladL{this, "SkladL", &SkladGroup};
    report::QRExpr SkladExpr{this, "SkladExpr", &SkladGroup};
    report::QRGroup GrupaGroup{this, "GrupaGroup", &QuickRep1};
    report::QRLabel GrupaL{this, "GrupaL", &GrupaGroup};
    report::QRExpr GrupaExpr{this, "GrupaExpr", &GrupaGroup};

    report::QRBand NormalDetailBand{this, "NormalDetailBand", &QuickRep1, report::BandType::Detail};
    report::QRDBText NoMat{this, "NoMat", &NormalDetailBand};
    report::QRDBText MatName{this, "MatName", &NormalDetailBand};
    report::QRDBText Measure{this, "Measure", &NormalDetailBand};
    report::QRExpr PriceExpr{this, "PriceExpr", &NormalDetailBand};
    report::QRDBText Amount{this, "Amount", &NormalDetailBand};
    report::QRDBText Value{this, "Value", &NormalDetailBand};

    // Off unless the list shows minimums or the second measure.
    report::QRBand KolsBand{this, "KolsBand", &QuickRep1, report::BandType::Detail};
    report::QRDBText KNoMat{this, "KNoMat", &KolsBand};
    report::QRDBText KMatName{this, "KMatName", &KolsBand};
    report::QRDBText KMeasure{this, "KMeasure", &KolsBand};
    report::QRExpr KPriceExpr{this, "KPriceExpr", &KolsBand};
    report::QRDBText KMinKol{this, "KMinKol", &KolsBand};
    report::QRDBText KAmount{this, "KAmount", &KolsBand};
    report::QRDBText KValue{this, "KValue", &KolsBand};
    report::QRExpr RazlikaExp{this, "RazlikaExp", &KolsBand};
    report::QRShape RazlikaLine{this, "RazlikaLine", &KolsBand};
    report::QRDBText Measure2{this, "Measure2", &KolsBand};
    report::QRExpr KoefExpr{this, "KoefExpr", &KolsBand};
    report::QRDBText Amount2{this, "Amount2", &KolsBand};

    report::QRBand QRBand5{this, "QRBand5", &QuickRep1, report::BandType::GroupFooter};
    report::QRExpr SkladTotalL{this, "SkladTotalL", &QRBand5};
    report::QRExpr SkladKol{this, "SkladKol", &QRBand5};
    report::QRExpr SkladSt{this, "SkladSt", &QRBand5};

    report::QRBand SummaryBand{this, "SummaryBand", &QuickRep1, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};
    report::QRExpr SumKol{this, "SumKol", &SummaryBand};
    report::QRExpr SumSt{this, "SumSt", &SummaryBand};
    report::QRLabel SchetL{this, "SchetL", &SummaryBand};
    report::QRLabel GlavSchet{this, "GlavSchet", &SummaryBand};
    report::QRLabel PrintedByL{this, "PrintedByL", &SummaryBand};

    report::QRBand PageFooter{this, "PageFooter", &QuickRep1, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel Tel{this, "Tel", &PageFooter};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooter};
    report::QRSysData PrintDate{this, "PrintDate", &PageFooter};

    // The minimum-quantity arrangement: KolsBand in place of the normal detail and header.
    void ShowMinimums();
    // Value and price columns, value totals and their captions print nothing.
    void HideValues();

private:
    void BuildTitle(int w);
    void BuildNormalHeads(int w);
    void BuildMinimumHeads(int w);
    void BuildGroups(int w);
    void BuildNormalRows(int w);
    void BuildMinimumRows(int w);
    void BuildTotals(int w);

    bool secondMeasure_;
};

// The second-measure list: KolsBand prints the second unit, "x <coefficient> =" and the
// quantity in it under each row.
class TS9SForm717_2M : public TS9SForm717 {
public:
    explicit TS9SForm717_2M(ui::Component* owner) : TS9SForm717(owner, true) {}
};

} // namespace stock
