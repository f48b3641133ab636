// The print of the clients' discounts by goods groups: A4 portrait over ReportCDS, a group per
// client with the column heads, a group per goods group with its percentage, and one line per
// subgroup row.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace sales {

class TOtsPoGrupi_Frm : public ui::Form {
public:
    explicit TOtsPoGrupi_Frm(ui::Component* owner);

    data::MemTable ReportCDS;
    std::string RepSQL;
    report::Report QRep{this, "QRep"};

    report::QRBand PageHeaderBand1{this, "PageHeaderBand1", &QRep, report::BandType::PageHeader};
    report::QRSysData QRSysData1{this, "QRSysData1", &PageHeaderBand1};
    report::QRLabel F_Text{this, "F_Text", &PageHeaderBand1};

    report::QRBand TitleBand1{this, "TitleBand1", &QRep, report::BandType::Title};
    report::QRLabel QRLabel1{this, "QRLabel1", &TitleBand1};
    report::QRLabel Period{this, "Period", &TitleBand1};

    report::QRGroup QRGroup1{this, "QRGroup1", &QRep};
    report::QRLabel QRLabel2{this, "QRLabel2", &QRGroup1};
    report::QRExpr QRExpr1{this, "QRExpr1", &QRGroup1};
    report::QRChildBand ChildBand1{this, "ChildBand1", &QRep, &QRGroup1};
    report::QRLabel QRLabel3{this, "QRLabel3", &ChildBand1};
    report::QRLabel QRLabel4{this, "QRLabel4", &ChildBand1};
    report::QRLabel QRLabel5{this, "QRLabel5", &ChildBand1};

    report::QRGroup QRGroup2{this, "QRGroup2", &QRep};
    report::QRLabel QRLabel6{this, "QRLabel6", &QRGroup2};
    report::QRExpr QRExpr2{this, "QRExpr2", &QRGroup2};
    report::QRDBText GrPrc{this, "GrPrc", &QRGroup2};

    report::QRBand DetailBand1{this, "DetailBand1", &QRep, report::BandType::Detail};
    report::QRDBText QRDBText1{this, "QRDBText1", &DetailBand1};
    report::QRDBText QRDBText2{this, "QRDBText2", &DetailBand1};
    report::QRDBText SubPrc{this, "SubPrc", &DetailBand1};

    report::QRBand PageFooterBand1{this, "PageFooterBand1", &QRep, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooterBand1};
    report::QRLabel Telefon{this, "Telefon", &PageFooterBand1};
    report::QRSysData QRSysData2{this, "QRSysData2", &PageFooterBand1};

    void FormCreate();
    // Opens the program's preview window on the prepared report.
    void QrepPreview();
};

} // namespace sales
