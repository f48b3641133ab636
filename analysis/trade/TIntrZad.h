// The print layout of a level of the receivables and payables analysis: the firm and the page,
// the title lines (title, grouping, period, filter, overdue days); the column header, detail
// and summary bands are filled by the print with the chosen columns.
#pragma once
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace analysis {

class TIntrZad : public ui::Form {
public:
    explicit TIntrZad(ui::Component* owner);

    report::Report BalansQR{this, "BalansQR"};

    report::QRBand PageHeaderBand1{this, "PageHeaderBand1", &BalansQR,
                                   report::BandType::PageHeader};
    report::QRLabel QRLabel22{this, "QRLabel22", &PageHeaderBand1};
    report::QRLabel F_Text{this, "F_Text", &PageHeaderBand1};
    report::QRLabel QRLabel3{this, "QRLabel3", &PageHeaderBand1};
    report::QRSysData QRSysData2{this, "QRSysData2", &PageHeaderBand1};

    report::QRBand QRBand1{this, "QRBand1", &BalansQR, report::BandType::Title};
    report::QRLabel QRLabel4{this, "QRLabel4", &QRBand1};
    report::QRLabel QRLabel18{this, "QRLabel18", &QRBand1};
    report::QRLabel QRLabel7{this, "QRLabel7", &QRBand1};
    report::QRLabel QRLabel5{this, "QRLabel5", &QRBand1};
    report::QRLabel QRLabel6{this, "QRLabel6", &QRBand1};

    report::QRBand QRBand2{this, "QRBand2", &BalansQR, report::BandType::ColumnHeader};
    report::QRBand QRBand3{this, "QRBand3", &BalansQR, report::BandType::Detail};
    report::QRBand SummaryBand1{this, "SummaryBand1", &BalansQR, report::BandType::Summary};
    report::QRLabel QRLabel1{this, "QRLabel1", &SummaryBand1};

    report::QRBand PageFooterBand1{this, "PageFooterBand1", &BalansQR,
                                   report::BandType::PageFooter};
    report::QRLabel QRLabel25{this, "QRLabel25", &PageFooterBand1};
    report::QRSysData QRSysData3{this, "QRSysData3", &PageFooterBand1};

    void BalansQRPreview(report::Report& Sender);
};

} // namespace analysis
