// TS9SForm720: the alphabetical stock index, one line per warehouse and article, grouped by the
// article's group and sorted by name.
#pragma once
#include <memory>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

class TS9SForm720 : public ui::Form {
public:
    explicit TS9SForm720(ui::Component* owner);

    data::MemTable Table1;

    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader{this, "PageHeader", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &PageHeader};
    report::QRLabel PageL{this, "PageL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};
    report::QRChildBand ChildBand1{this, "ChildBand1", &QuickRep1, &PageHeader};
    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};
    report::QRLabel QRLabel1{this, "QRLabel1", &TitleBand};
    report::QRLabel YearL{this, "YearL", &TitleBand};
    report::QRLabel QRLabel3{this, "QRLabel3", &TitleBand};
    report::QRLabel MonthL{this, "MonthL", &TitleBand};
    report::QRLabel QRLabel5{this, "QRLabel5", &TitleBand};
    report::QRBand QRBand7{this, "QRBand7", &QuickRep1, report::BandType::ColumnHeader};
    report::QRGroup GrupaGroup{this, "GrupaGroup", &QuickRep1};
    report::QRExpr GrupaExpr{this, "GrupaExpr", &GrupaGroup};
    report::QRBand Detail{this, "Detail", &QuickRep1, report::BandType::Detail};
    report::QRDBText NoMat{this, "NoMat", &Detail};
    report::QRDBText NameMat{this, "NameMat", &Detail};
    report::QRExpr PriceExpr{this, "PriceExpr", &Detail};
    report::QRDBText MiarkaName{this, "MiarkaName", &Detail};
    report::QRDBText Amount{this, "Amount", &Detail};
    report::QRDBText Value{this, "Value", &Detail};
    report::QRDBText Sklad{this, "Sklad", &Detail};
    report::QRBand GrupaFooter{this, "GrupaFooter", &QuickRep1, report::BandType::GroupFooter};
    report::QRExpr GrupaTotalL{this, "GrupaTotalL", &GrupaFooter};
    report::QRExpr GrupaSt{this, "GrupaSt", &GrupaFooter};
    report::QRBand SummaryBand{this, "SummaryBand", &QuickRep1, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};
    report::QRExpr SumSt{this, "SumSt", &SummaryBand};
    report::QRLabel SchetL{this, "SchetL", &SummaryBand};
    report::QRLabel FSchet_Text{this, "FSchet_Text", &SummaryBand};
    report::QRBand PageFooter{this, "PageFooter", &QuickRep1, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel Tel{this, "Tel", &PageFooter};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooter};
    report::QRSysData PrintDate{this, "PrintDate", &PageFooter};

private:
    std::vector<std::unique_ptr<report::QRLabel>> captions_;
};

} // namespace stock
