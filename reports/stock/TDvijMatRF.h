// TDvijMatRF: the movement of materials, by warehouse and by group, subgroup and kind: the
// balance at the start, receipts, issues and the balance at the end, in quantity and value, with
// an optional second-measure line under each article.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

class TDvijMatRF : public ui::Form {
public:
    explicit TDvijMatRF(ui::Component* owner);

    data::MemTable REPCDS;

    report::Report DvijMatQR{this, "DvijMatQR"};
    report::QRBand PageHeader{this, "PageHeader", &DvijMatQR, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &PageHeader};
    report::QRLabel PageL{this, "PageL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};

    report::QRBand TitleBand{this, "TitleBand", &DvijMatQR, report::BandType::Title};
    report::QRLabel QRMemo1{this, "QRMemo1", &TitleBand};
    report::QRLabel MesGodL{this, "MesGodL", &TitleBand};

    report::QRBand HeadBand{this, "HeadBand", &DvijMatQR, report::BandType::ColumnHeader};
    // The captions over the balance columns: at the start and at the end.
    report::QRLabel OpeningCaption{this, "OpeningCaption", &HeadBand};
    report::QRLabel ReceiptsCaption{this, "ReceiptsCaption", &HeadBand};
    report::QRLabel IssuesCaption{this, "IssuesCaption", &HeadBand};
    report::QRLabel ClosingCaption{this, "ClosingCaption", &HeadBand};

    report::QRGroup QRGroup1{this, "QRGroup1", &DvijMatQR};
    report::QRLabel SkladNoL{this, "SkladNoL", &QRGroup1};
    report::QRDBText SkladNo{this, "SkladNo", &QRGroup1};
    report::QRDBText SkladIme{this, "SkladIme", &QRGroup1};
    report::QRExpr SklNomAndName{this, "SklNomAndName", &QRGroup1};
    report::QRGroup QRGroup2{this, "QRGroup2", &DvijMatQR};
    report::QRExpr GroupExpr{this, "GroupExpr", &QRGroup2};
    report::QRGroup QRGroup3{this, "QRGroup3", &DvijMatQR};
    report::QRExpr SubgroupExpr{this, "SubgroupExpr", &QRGroup3};
    report::QRGroup QRGroup4{this, "QRGroup4", &DvijMatQR};
    report::QRExpr KindExpr{this, "KindExpr", &QRGroup4};

    report::QRBand Detail{this, "Detail", &DvijMatQR, report::BandType::Detail};
    report::QRDBText AnMat{this, "AnMat", &Detail};
    report::QRDBText Mat{this, "Mat", &Detail};
    report::QRDBText Miarka1{this, "Miarka1", &Detail};
    // The second measure under the article.
    report::QRChildBand ChildBand2{this, "ChildBand2", &DvijMatQR, &Detail};
    report::QRLabel SecondL{this, "SecondL", &ChildBand2};
    report::QRDBText Mqrka2{this, "Mqrka2", &ChildBand2};

    report::QRBand QRBand8{this, "QRBand8", &DvijMatQR, report::BandType::GroupFooter};
    report::QRExpr KindTotalL{this, "KindTotalL", &QRBand8};
    report::QRBand QRBand7{this, "QRBand7", &DvijMatQR, report::BandType::GroupFooter};
    report::QRExpr SubgroupTotalL{this, "SubgroupTotalL", &QRBand7};
    report::QRBand QRBand6{this, "QRBand6", &DvijMatQR, report::BandType::GroupFooter};
    report::QRExpr GroupTotalL{this, "GroupTotalL", &QRBand6};
    report::QRBand QRBand2{this, "QRBand2", &DvijMatQR, report::BandType::GroupFooter};
    report::QRLabel SkladTotalL{this, "SkladTotalL", &QRBand2};
    report::QRDBText SkladTotalName{this, "SkladTotalName", &QRBand2};

    report::QRBand SummaryBand{this, "SummaryBand", &DvijMatQR, report::BandType::Summary};
    report::QRLabel SchetL{this, "SchetL", &SummaryBand};
    report::QRLabel GlavSchet{this, "GlavSchet", &SummaryBand};

    report::QRBand PageFooter{this, "PageFooter", &DvijMatQR, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel Tel{this, "Tel", &PageFooter};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooter};
    report::QRSysData PrintDate{this, "PrintDate", &PageFooter};

    // The warehouse shown as "code - name" in one expression instead of its two fields.
    void JoinWarehouseNumberAndName();
    // The balance captions of a range of months: "... на периода".
    void CaptionsForPeriod();
    // Levels: which of the group (2), subgroup (3) and kind (4) headers and footers print;
    // byWarehouse: the warehouse group and its footer; detail: the article rows; secondMeasure:
    // the line under each article.
    void Arrange(bool byWarehouse, bool detail, bool secondMeasure, bool group, bool subgroup,
                 bool kind);

private:
    void BuildHead(int w);
    void BuildGroups(int w);
    void BuildDetail(int w);
    void BuildTotals(report::QRBand& band, const std::string& prefix, int w);

    std::vector<std::unique_ptr<report::QRPrintable>> cells_;
};

} // namespace stock
