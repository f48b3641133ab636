// The print of the clients' credit limits: title, the fixed feature line and the firm's name in
// the page header, the column titles, one line per client and the program's and maker's labels
// in the page footer. Letter, portrait, over the dataset Cust.
#pragma once
#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace sales {

class TSprLimiti_Frm : public ui::Form {
public:
    explicit TSprLimiti_Frm(ui::Component* owner);

    data::MemTable Cust;
    report::Report QRep{this, "QRep"};

    report::QRBand PageHeaderBand1{this, "PageHeaderBand1", &QRep, report::BandType::PageHeader};
    report::QRLabel QRLabel1{this, "QRLabel1", &PageHeaderBand1};
    report::QRLabel QRLabel2{this, "QRLabel2", &PageHeaderBand1};
    report::QRLabel F_Text{this, "F_Text", &PageHeaderBand1};

    report::QRBand ColumnHeaderBand1{this, "ColumnHeaderBand1", &QRep,
                                     report::BandType::ColumnHeader};
    report::QRLabel QRLabel3{this, "QRLabel3", &ColumnHeaderBand1};
    report::QRLabel QRLabel4{this, "QRLabel4", &ColumnHeaderBand1};
    report::QRLabel QRLabel5{this, "QRLabel5", &ColumnHeaderBand1};

    report::QRBand DetailBand1{this, "DetailBand1", &QRep, report::BandType::Detail};
    report::QRDBText QRDBText1{this, "QRDBText1", &DetailBand1};
    report::QRDBText QRDBText2{this, "QRDBText2", &DetailBand1};
    report::QRDBText QRDBText3{this, "QRDBText3", &DetailBand1};

    report::QRBand PageFooterBand1{this, "PageFooterBand1", &QRep, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooterBand1};
    report::QRLabel Telefon{this, "Telefon", &PageFooterBand1};

    void FormCreate();
    // Opens the program's preview window on the prepared report.
    void QRepPreview();
};

} // namespace sales
