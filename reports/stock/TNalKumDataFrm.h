// TNalKumDataFrm: the stock at a date by warehouse, group, subgroup and kind, each with its
// totals of quantity and value.
#pragma once
#include <memory>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

// Members are constructed in the order of declaration, and each one is handed the address of its
// parent: the report before its bands, a band before its labels. Keep that order when adding or
// moving one.
class TNalKumDataFrm : public ui::Form {
public:
    // Names and attaches the table and lays out the bands, but loads no rows.
    explicit TNalKumDataFrm(ui::Component* owner);

    // The rows to print. The layout reads An1, Skld, Gr, Ime_Gr, GrCh, Ime_GrCh, GrChCh,
    // Ime_GrChCh, An2, Mat, NalKol, NalSum, Mrka and NalEdc. Declared ahead of the report that
    // points to it, it is also destroyed after it.
    data::MemTable CDS_Qr;

    report::Report QRep{this, "QRep"};
    report::QRBand QRBand5{this, "QRBand5", &QRep, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &QRBand5};
    report::QRLabel PageL{this, "PageL", &QRBand5};
    report::QRSysData PageNo{this, "PageNo", &QRBand5};
    report::QRLabel F_Text{this, "F_Text", &QRBand5};
    report::QRBand QRBand1{this, "QRBand1", &QRep, report::BandType::Title};
    report::QRLabel Cap{this, "Cap", &QRBand1};
    // Shows just a fixed word from the constructor until another caption is set.
    report::QRLabel period{this, "period", &QRBand1};
    report::QRBand QRBand2{this, "QRBand2", &QRep, report::BandType::ColumnHeader};

    // The numbers in the group names do not give the nesting: it is 4, 1, 3, 2, from warehouse to
    // kind.
    report::QRGroup QRGroup4{this, "QRGroup4", &QRep};
    report::QRLabel SkladL{this, "SkladL", &QRGroup4};
    report::QRExpr SkladNomAndName{this, "SkladNomAndName", &QRGroup4};
    report::QRGroup QRGroup1{this, "QRGroup1", &QRep};
    report::QRLabel GrupaL{this, "GrupaL", &QRGroup1};
    report::QRExpr GrupaNomAndName{this, "GrupaNomAndName", &QRGroup1};
    report::QRGroup QRGroup3{this, "QRGroup3", &QRep};
    report::QRLabel PodGrupaL{this, "PodGrupaL", &QRGroup3};
    report::QRExpr SubGrupaNumAndName{this, "SubGrupaNumAndName", &QRGroup3};
    report::QRGroup QRGroup2{this, "QRGroup2", &QRep};
    report::QRLabel VidL{this, "VidL", &QRGroup2};
    report::QRExpr VidNomAndName{this, "VidNomAndName", &QRGroup2};

    report::QRBand QRBand3{this, "QRBand3", &QRep, report::BandType::Detail};
    report::QRDBText MatCode{this, "MatCode", &QRBand3};
    report::QRDBText MatNameField{this, "MatNameField", &QRBand3};
    report::QRDBText Kol{this, "Kol", &QRBand3};
    report::QRDBText SSum{this, "SSum", &QRBand3};
    report::QRDBText QRDBText12{this, "QRDBText12", &QRBand3};
    report::QRDBText EdCena{this, "EdCena", &QRBand3};

    // The footers stand from the innermost level outwards. The constructor ties them to their
    // groups: 10 closes QRGroup2, 7 closes QRGroup3, 8 closes QRGroup1 and 4 closes QRGroup4.
    report::QRBand QRBand10{this, "QRBand10", &QRep, report::BandType::GroupFooter};
    report::QRLabel VidTotalL{this, "VidTotalL", &QRBand10};
    // An expression with the code and name of the kind, not the table field of the same name.
    report::QRExpr GrChCh{this, "GrChCh", &QRBand10};
    report::QRExpr VidSumKol{this, "VidSumKol", &QRBand10};
    report::QRExpr VidSumSum{this, "VidSumSum", &QRBand10};
    report::QRBand QRBand7{this, "QRBand7", &QRep, report::BandType::GroupFooter};
    report::QRLabel SubGrTotalL{this, "SubGrTotalL", &QRBand7};
    report::QRExpr PodGr{this, "PodGr", &QRBand7};
    report::QRExpr SubGrKol{this, "SubGrKol", &QRBand7};
    report::QRExpr SubGrSum{this, "SubGrSum", &QRBand7};
    report::QRBand QRBand8{this, "QRBand8", &QRep, report::BandType::GroupFooter};
    report::QRLabel GrpTotalL{this, "GrpTotalL", &QRBand8};
    report::QRExpr grupa{this, "grupa", &QRBand8};
    report::QRExpr GrpSumkol{this, "GrpSumkol", &QRBand8};
    report::QRExpr GrpSumSum{this, "GrpSumSum", &QRBand8};
    report::QRBand QRBand4{this, "QRBand4", &QRep, report::BandType::GroupFooter};
    report::QRLabel SklTotalL{this, "SklTotalL", &QRBand4};
    report::QRExpr SklSumKol{this, "SklSumKol", &QRBand4};
    report::QRExpr SklSumSt{this, "SklSumSt", &QRBand4};

    // Its two sums are the ones that do not reset after printing.
    report::QRBand QRBand9{this, "QRBand9", &QRep, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &QRBand9};
    report::QRExpr QRExpr1{this, "QRExpr1", &QRBand9};
    report::QRExpr QRExpr2{this, "QRExpr2", &QRBand9};

    report::QRBand QRBand6{this, "QRBand6", &QRep, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &QRBand6};
    report::QRLabel Telefon{this, "Telefon", &QRBand6};
    report::QRLabel PrintedL{this, "PrintedL", &QRBand6};
    report::QRSysData PrintDate{this, "PrintDate", &QRBand6};

    // Values, prices and the value totals print nothing.
    void HideValues();

private:
    // The column headings, created in a loop by the constructor. As the last member it is
    // destroyed first, while the band the labels were given still exists.
    std::vector<std::unique_ptr<report::QRLabel>> heads_;
};

} // namespace stock
