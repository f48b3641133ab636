// TS9SForm717Smet: the month-end stock of one account, grouped by its first analytic level, by a
// further grouping level and by article group, one line per article with its price, quantity and
// value and the totals of each group.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

class TS9SForm717Smet : public ui::Form {
public:
    explicit TS9SForm717Smet(ui::Component* owner);

    // The group of the grouping level captioned with its name g (an account of more than two
    // levels), or, without it, the first level's group captioned with g.
    void ArrangeLevels(bool groupingLevel, const std::string& g);
    // The article groups' band and its footer taken off.
    void RemoveGroups();

    data::MemTable qrMain;

    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader{this, "PageHeader", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &PageHeader};
    report::QRLabel PageL{this, "PageL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};
    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};
    report::QRLabel TitleL{this, "TitleL", &TitleBand};
    report::QRLabel YearL{this, "YearL", &TitleBand};
    report::QRLabel QRLabel3{this, "QRLabel3", &TitleBand};
    report::QRLabel MonthL{this, "MonthL", &TitleBand};
    report::QRLabel QRLabel5{this, "QRLabel5", &TitleBand};
    report::QRBand ColumnHeader{this, "ColumnHeader", &QuickRep1, report::BandType::ColumnHeader};
    report::QRGroup QRGroup1{this, "QRGroup1", &QuickRep1};
    report::QRLabel QRLabel6{this, "QRLabel6", &QRGroup1};
    report::QRExpr SkladExpr{this, "SkladExpr", &QRGroup1};
    report::QRGroup QRGroup2{this, "QRGroup2", &QuickRep1};
    report::QRExpr FaktExpr{this, "FaktExpr", &QRGroup2};
    report::QRGroup GrupiBand{this, "GrupiBand", &QuickRep1};
    report::QRExpr GrExpr{this, "GrExpr", &GrupiBand};
    report::QRBand Detail{this, "Detail", &QuickRep1, report::BandType::Detail};
    report::QRDBText NoMat{this, "NoMat", &Detail};
    report::QRDBText MatName{this, "MatName", &Detail};
    report::QRDBText Measure_name{this, "Measure_name", &Detail};
    report::QRExpr Price{this, "Price", &Detail};
    report::QRDBText Amount{this, "Amount", &Detail};
    report::QRDBText Value{this, "Value", &Detail};
    report::QRBand QRBand7{this, "QRBand7", &QuickRep1, report::BandType::GroupFooter};
    report::QRExpr GrTotalL{this, "GrTotalL", &QRBand7};
    report::QRExpr GrTotal{this, "GrTotal", &QRBand7};
    report::QRBand QRBand4{this, "QRBand4", &QuickRep1, report::BandType::GroupFooter};
    report::QRExpr FaktTotalL{this, "FaktTotalL", &QRBand4};
    report::QRExpr FaktTotal{this, "FaktTotal", &QRBand4};
    report::QRBand SkladFooter{this, "SkladFooter", &QuickRep1, report::BandType::GroupFooter};
    report::QRExpr SkladTotalL{this, "SkladTotalL", &SkladFooter};
    report::QRExpr SkladTotal{this, "SkladTotal", &SkladFooter};
    report::QRBand SummaryBand{this, "SummaryBand", &QuickRep1, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};
    report::QRExpr SumValue{this, "SumValue", &SummaryBand};
    report::QRLabel SchetL{this, "SchetL", &SummaryBand};
    report::QRLabel FSchet_Text{this, "FSchet_Text", &SummaryBand};
    report::QRBand PageFooter{this, "PageFooter", &QuickRep1, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel Telefon{this, "Telefon", &PageFooter};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooter};
    report::QRSysData PrintDate{this, "PrintDate", &PageFooter};

private:
    std::vector<std::unique_ptr<report::QRLabel>> captions_;
};

} // namespace stock
