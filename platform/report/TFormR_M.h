// TFormR_M: the base layout of report forms. Its report R833 (A4 landscape) has a page header
// with the firm's name, the path label and the page number, a title band with the report title,
// year and month, and a page footer with the program's mark and the printing date and time.
// Derived forms add their bands and data, set their own title in QRL (empty by default), Year,
// Mon and PathL, and preview or print.
#pragma once
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace report {

class TFormR_M : public ui::Form {
public:
    explicit TFormR_M(ui::Component* owner, std::string name = "FormR_M");

    Report R833{this, "R833"};

    QRBand QRBand2{this, "QRBand2", &R833, BandType::PageHeader};
    QRLabel F_Text{this, "F_Text", &QRBand2};
    QRLabel PathL{this, "PathL", &QRBand2};
    QRLabel QRLabel3{this, "QRLabel3", &QRBand2};
    QRSysData QRSysData2{this, "QRSysData2", &QRBand2};
    ui::Label Label1{this, "Label1"};

    QRBand QRBand1{this, "QRBand1", &R833, BandType::Title};
    QRLabel QRL{this, "QRL", &QRBand1};
    QRLabel QRLabel5{this, "QRLabel5", &QRBand1};
    QRLabel Year{this, "Year", &QRBand1};
    QRLabel QRLabel6{this, "QRLabel6", &QRBand1};
    QRLabel Mon{this, "Mon", &QRBand1};

    QRBand PageFooterBand1{this, "PageFooterBand1", &R833, BandType::PageFooter};
    QRLabel PelvaLogo{this, "PelvaLogo", &PageFooterBand1};
    QRLabel Telefon{this, "Telefon", &PageFooterBand1};
    QRLabel QRLabel7{this, "QRLabel7", &PageFooterBand1};
    QRSysData QRSysData1{this, "QRSysData1", &PageFooterBand1};

    void FormCreate(ui::Component& sender);
    // Opens the program's preview window, owned by this form, on the prepared report.
    void R833Preview(Report& sender);
};

} // namespace report
