// The print layout of a pick list: a title, the firm and the page number on every page, and the
// list's columns, which the pick-list window adds at run time.
#pragma once
#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace common {

// A4 portrait in millimetres, headers on the first page and footers on the last, printed also
// when empty. F_Text shows the firm's name; the preview opens the program's preview window.
class TPrintHelp_frm : public ui::Form {
public:
    explicit TPrintHelp_frm(ui::Component* owner);

    data::MemTable PrnCDS;
    report::Report QRep{this, "QRep"};
    report::QRBand TitleBand1{this, "TitleBand1", &QRep, report::BandType::Title};
    report::QRLabel HlpTitle{this, "HlpTitle", &TitleBand1};
    report::QRBand PageHeaderBand1{this, "PageHeaderBand1", &QRep, report::BandType::PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeaderBand1};
    report::QRLabel PathL{this, "PathL", &PageHeaderBand1};
    report::QRLabel PageL{this, "PageL", &PageHeaderBand1};
    report::QRSysData PageNo{this, "PageNo", &PageHeaderBand1};
    report::QRBand ColumnHeaderBand1{this, "ColumnHeaderBand1", &QRep,
                                     report::BandType::ColumnHeader};
    report::QRBand DetailBand1{this, "DetailBand1", &QRep, report::BandType::Detail};
    report::QRBand SummaryBand1{this, "SummaryBand1", &QRep, report::BandType::Summary};
    report::QRBand PageFooterBand1{this, "PageFooterBand1", &QRep, report::BandType::PageFooter};
    report::QRShape FooterLine{this, "FooterLine", &PageFooterBand1};
    report::QRLabel MakerL{this, "MakerL", &PageFooterBand1};
    report::QRLabel ProductL{this, "ProductL", &PageFooterBand1};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooterBand1};
    report::QRSysData PrintedAt{this, "PrintedAt", &PageFooterBand1};

    void QRepPreview(report::Report& Sender);
};

} // namespace common
