// The print layout of a level of the trade analyses: the firm, the page and the title lines,
// the three money columns "Сума", "ДДС", "Общо" at the right with their sums; the print adds
// the level's own columns to the left (on one line or several) and fills MemTable.
#pragma once
#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace analysis {

class TIntrProd : public ui::Form {
public:
    explicit TIntrProd(ui::Component* owner);

    data::MemTable MemTable;
    report::Report BalansQR{this, "BalansQR"};

    report::QRBand PageHeaderBand1{this, "PageHeaderBand1", &BalansQR,
                                   report::BandType::PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeaderBand1};
    report::QRLabel QRLabel3{this, "QRLabel3", &PageHeaderBand1};
    report::QRSysData QRSysData2{this, "QRSysData2", &PageHeaderBand1};

    report::QRBand QRBand1{this, "QRBand1", &BalansQR, report::BandType::Title};
    report::QRLabel QRLabel4{this, "QRLabel4", &QRBand1};
    report::QRLabel QRLabel7{this, "QRLabel7", &QRBand1};
    report::QRLabel QRLabel8{this, "QRLabel8", &QRBand1};
    report::QRLabel QRLabel18{this, "QRLabel18", &QRBand1};
    report::QRLabel QRLabel5{this, "QRLabel5", &QRBand1};

    report::QRBand QRBand2{this, "QRBand2", &BalansQR, report::BandType::ColumnHeader};
    report::QRShape QRShape9{this, "QRShape9", &QRBand2};
    report::QRLabel QRLabel6{this, "QRLabel6", &QRBand2};
    report::QRShape QRShape11{this, "QRShape11", &QRBand2};
    report::QRLabel QRLabel33{this, "QRLabel33", &QRBand2};
    report::QRShape QRShape12{this, "QRShape12", &QRBand2};
    report::QRLabel QRLabel34{this, "QRLabel34", &QRBand2};

    report::QRBand QRBand3{this, "QRBand3", &BalansQR, report::BandType::Detail};
    report::QRDBText QRDBText1{this, "QRDBText1", &QRBand3};
    report::QRDBText QRDBText2{this, "QRDBText2", &QRBand3};
    report::QRDBText QRDBText3{this, "QRDBText3", &QRBand3};

    report::QRBand SummaryBand1{this, "SummaryBand1", &BalansQR, report::BandType::Summary};
    report::QRLabel QRLabel1{this, "QRLabel1", &SummaryBand1};
    report::QRExpr QRExpr1{this, "QRExpr1", &SummaryBand1};
    report::QRExpr QRExpr2{this, "QRExpr2", &SummaryBand1};
    report::QRExpr QRExpr3{this, "QRExpr3", &SummaryBand1};

    report::QRBand PageFooterBand1{this, "PageFooterBand1", &BalansQR,
                                   report::BandType::PageFooter};
    report::QRLabel QRLabel22{this, "QRLabel22", &PageFooterBand1};
    report::QRLabel QRLabel2{this, "QRLabel2", &PageFooterBand1};
    report::QRLabel QRLabel25{this, "QRLabel25", &PageFooterBand1};
    report::QRSysData QRSysData3{this, "QRSysData3", &PageFooterBand1};

    // The preview handler: the program's preview window captioned with the title line.
    void BalansQRPreview(report::Report& Sender);

    // The serif face with Cyrillic of the columns the print adds.
    static ui::Font ColumnFont(bool bold = false);
};

} // namespace analysis
