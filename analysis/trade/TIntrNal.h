// The print layout of a stock availability level: the firm, the page and the title lines; the
// print adds the level's chosen columns (on one line or several) with a sum under each summable
// column, and the rows come from the level in place.
#pragma once
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace analysis {

class TIntrNal : public ui::Form {
public:
    explicit TIntrNal(ui::Component* owner);

    report::Report BalansQR{this, "BalansQR"};

    report::QRBand PageHeaderBand1{this, "PageHeaderBand1", &BalansQR,
                                   report::BandType::PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeaderBand1};
    report::QRLabel QRLabel3{this, "QRLabel3", &PageHeaderBand1};
    report::QRSysData QRSysData2{this, "QRSysData2", &PageHeaderBand1};

    report::QRBand QRBand1{this, "QRBand1", &BalansQR, report::BandType::Title};
    report::QRLabel QRLabel4{this, "QRLabel4", &QRBand1};
    report::QRLabel QRLabel18{this, "QRLabel18", &QRBand1};
    report::QRLabel QRLabel7{this, "QRLabel7", &QRBand1};
    report::QRLabel QRLabel5{this, "QRLabel5", &QRBand1};

    report::QRBand QRBand2{this, "QRBand2", &BalansQR, report::BandType::ColumnHeader};
    report::QRBand QRBand3{this, "QRBand3", &BalansQR, report::BandType::Detail};
    report::QRBand SummaryBand1{this, "SummaryBand1", &BalansQR, report::BandType::Summary};
    report::QRLabel QRLabel1{this, "QRLabel1", &SummaryBand1};
};

} // namespace analysis
