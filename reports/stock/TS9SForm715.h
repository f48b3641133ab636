// TS9SForm715: the stock of one article in every warehouse at a month's end, with its unit price.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

class TS9SForm715 : public ui::Form {
public:
    explicit TS9SForm715(ui::Component* owner);

    data::MemTable Table1;
    // The preview window's caption.
    std::string SprName;

    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader{this, "PageHeader", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &PageHeader};
    report::QRLabel PageL{this, "PageL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};
    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};
    report::QRLabel QRLabel14{this, "QRLabel14", &TitleBand};
    report::QRLabel MatNameLB{this, "MatNameLB", &TitleBand};
    report::QRLabel QRLabel16{this, "QRLabel16", &TitleBand};
    report::QRLabel YearL{this, "YearL", &TitleBand};
    report::QRLabel QRLabel3{this, "QRLabel3", &TitleBand};
    report::QRLabel MonthL{this, "MonthL", &TitleBand};
    report::QRLabel QRLabel6{this, "QRLabel6", &TitleBand};
    report::QRLabel MatL{this, "MatL", &TitleBand};
    report::QRLabel QRLabel7{this, "QRLabel7", &TitleBand};
    report::QRBand HeadBand{this, "HeadBand", &QuickRep1, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &QuickRep1, report::BandType::Detail};
    report::QRDBText An1{this, "An1", &Detail};
    report::QRDBText SklName{this, "SklName", &Detail};
    report::QRExpr PriceExpr{this, "PriceExpr", &Detail};
    report::QRDBText NalKol{this, "NalKol", &Detail};
    report::QRDBText NalSum{this, "NalSum", &Detail};
    report::QRBand SummaryBand{this, "SummaryBand", &QuickRep1, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};
    report::QRExpr SumKol{this, "SumKol", &SummaryBand};
    report::QRExpr SumSt{this, "SumSt", &SummaryBand};
    report::QRBand PageFooter{this, "PageFooter", &QuickRep1, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel Tel{this, "Tel", &PageFooter};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooter};
    report::QRSysData PrintDate{this, "PrintDate", &PageFooter};

private:
    std::vector<std::unique_ptr<report::QRLabel>> heads_;
};

} // namespace stock
