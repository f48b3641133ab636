// TfmOpisMat: the printed inventory list by warehouse and by group or location, with an empty
// column for the counted quantity and the commission's signatures.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

class TfmOpisMat : public ui::Form {
public:
    explicit TfmOpisMat(ui::Component* owner);

    data::MemTable CDS_SQr;
    // The preview window's caption.
    std::string SprCap;

    report::Report QRep{this, "QRep"};
    report::QRBand PageHeader{this, "PageHeader", &QRep, report::BandType::PageHeader};
    report::QRLabel QRLabel17{this, "QRLabel17", &PageHeader};
    report::QRLabel PageL{this, "PageL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};
    // The column captions of the pages after the first.
    report::QRChildBand ChildBand1{this, "ChildBand1", &QRep, &PageHeader};

    report::QRBand TitleBand{this, "TitleBand", &QRep, report::BandType::Title};
    report::QRLabel QRLabel1{this, "QRLabel1", &TitleBand};
    report::QRLabel QRLabel2{this, "QRLabel2", &TitleBand};
    report::QRLabel QRLabel3{this, "QRLabel3", &TitleBand};
    report::QRLabel QRLabel4{this, "QRLabel4", &TitleBand};
    report::QRLabel QRLabel5{this, "QRLabel5", &TitleBand};
    report::QRLabel PrcCap{this, "PrcCap", &TitleBand};
    report::QRLabel MOST{this, "MOST", &TitleBand};

    report::QRBand QRBand7{this, "QRBand7", &QRep, report::BandType::ColumnHeader};

    report::QRGroup QRGroup1{this, "QRGroup1", &QRep};
    report::QRLabel SkladL{this, "SkladL", &QRGroup1};
    report::QRExpr SkladExpr{this, "SkladExpr", &QRGroup1};
    report::QRGroup QRGroup2{this, "QRGroup2", &QRep};
    report::QRLabel GrupaL{this, "GrupaL", &QRGroup2};
    report::QRExpr GrupaExpr{this, "GrupaExpr", &QRGroup2};
    report::QRGroup QRGroup3{this, "QRGroup3", &QRep};
    report::QRExpr MiastoExpr{this, "MiastoExpr", &QRGroup3};

    report::QRBand DetailBand{this, "DetailBand", &QRep, report::BandType::Detail};
    report::QRDBText NoMat{this, "NoMat", &DetailBand};
    report::QRDBText MatName{this, "MatName", &DetailBand};
    report::QRDBText Measure{this, "Measure", &DetailBand};
    report::QRExpr PriceExpr{this, "PriceExpr", &DetailBand};
    report::QRDBText Amount{this, "Amount", &DetailBand};
    report::QRDBText Value{this, "Value", &DetailBand};
    report::QRShape FoundBox{this, "FoundBox", &DetailBand};

    report::QRBand QRBand8{this, "QRBand8", &QRep, report::BandType::GroupFooter};
    report::QRExpr MiastoTotalL{this, "MiastoTotalL", &QRBand8};
    report::QRExpr MiastoKol{this, "MiastoKol", &QRBand8};
    report::QRExpr MiastoSt{this, "MiastoSt", &QRBand8};
    report::QRBand QRBand9{this, "QRBand9", &QRep, report::BandType::GroupFooter};
    report::QRExpr GrupaTotalL{this, "GrupaTotalL", &QRBand9};
    report::QRExpr GrupaKol{this, "GrupaKol", &QRBand9};
    report::QRBand QRBand5{this, "QRBand5", &QRep, report::BandType::GroupFooter};
    report::QRLabel SkladTotalL{this, "SkladTotalL", &QRBand5};
    report::QRDBText SkladTotalNo{this, "SkladTotalNo", &QRBand5};
    report::QRExpr SkladKol{this, "SkladKol", &QRBand5};
    report::QRExpr SkladSt{this, "SkladSt", &QRBand5};

    // Three rules under the last record.
    report::QRBand LoopBand{this, "LoopBand", &QRep, report::BandType::Detail};
    report::QRShape Rule1{this, "Rule1", &LoopBand};
    report::QRShape Rule2{this, "Rule2", &LoopBand};
    report::QRShape Rule3{this, "Rule3", &LoopBand};

    report::QRBand SummaryBand{this, "SummaryBand", &QRep, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};
    report::QRExpr SumSt{this, "SumSt", &SummaryBand};
    report::QRExpr SumKol{this, "SumKol", &SummaryBand};
    report::QRLabel SchetL{this, "SchetL", &SummaryBand};
    report::QRLabel F_Schet{this, "F_Schet", &SummaryBand};
    report::QRLabel KomisiaL{this, "KomisiaL", &SummaryBand};
    report::QRLabel Member1{this, "Member1", &SummaryBand};
    report::QRLabel Member2{this, "Member2", &SummaryBand};
    report::QRLabel Member3{this, "Member3", &SummaryBand};

    report::QRBand PageFooter{this, "PageFooter", &QRep, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooter};
    report::QRSysData PrintDate{this, "PrintDate", &PageFooter};
    report::QRLabel Tel{this, "Tel", &PageFooter};

    // Kind 2 or 7, the subject (MOST names it for kind 2), and the grouping by location.
    void Arrange(int kind, int subject, bool byLocation);
    // Value and price columns, value totals and their captions print nothing.
    void HideValues();

private:
    // The column captions on a band: "№", "Артикул", "Наименование", "Мярка", "Цена",
    // "Налично" over "Количество" and "Стойност", "Намерено".
    void ColumnCaptions(report::QRBand& band, const std::string& prefix);
    void BuildTitle(int w);
    void BuildGroups(int w);
    void BuildDetail(int w);
    void BuildGroupTotals(int w);
    void BuildSummary(int w);
    std::vector<std::unique_ptr<report::QRLabel>> captions_;
};

} // namespace stock
