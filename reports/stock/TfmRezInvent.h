// TfmRezInvent: the result of an inventory, the shortages and surpluses of each warehouse with
// their values and the warehouse's and the report's totals.
#pragma once
#include <memory>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

class TfmRezInvent : public ui::Form {
public:
    explicit TfmRezInvent(ui::Component* owner);

    data::MemTable tbDanni;

    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader{this, "PageHeader", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &PageHeader};
    report::QRLabel PageL{this, "PageL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};
    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};
    report::QRLabel TitleL{this, "TitleL", &TitleBand};
    report::QRLabel YearL{this, "YearL", &TitleBand};
    report::QRLabel QRLabel4{this, "QRLabel4", &TitleBand};
    report::QRLabel MonthL{this, "MonthL", &TitleBand};
    report::QRLabel QRLabel8{this, "QRLabel8", &TitleBand};
    report::QRLabel ApprovedL{this, "ApprovedL", &TitleBand};
    report::QRBand ColumnHeader{this, "ColumnHeader", &QuickRep1, report::BandType::ColumnHeader};
    report::QRGroup SkladBand{this, "SkladBand", &QuickRep1};
    report::QRLabel SkladL{this, "SkladL", &SkladBand};
    report::QRExpr SkladExpr{this, "SkladExpr", &SkladBand};
    report::QRBand Detail{this, "Detail", &QuickRep1, report::BandType::Detail};
    report::QRDBText Mat{this, "Mat", &Detail};
    report::QRDBText MatName{this, "MatName", &Detail};
    report::QRDBText MiarkaName{this, "MiarkaName", &Detail};
    report::QRDBText Lipsa{this, "Lipsa", &Detail};
    report::QRDBText Izlisak{this, "Izlisak", &Detail};
    report::QRDBText Stoinost{this, "Stoinost", &Detail};
    report::QRBand SkladFooter{this, "SkladFooter", &QuickRep1, report::BandType::GroupFooter};
    report::QRLabel SkladTotalL{this, "SkladTotalL", &SkladFooter};
    report::QRDBText SkladTotalNo{this, "SkladTotalNo", &SkladFooter};
    report::QRExpr SkladLipsa{this, "SkladLipsa", &SkladFooter};
    report::QRExpr SkladIzlisak{this, "SkladIzlisak", &SkladFooter};
    report::QRExpr SkladStoinost{this, "SkladStoinost", &SkladFooter};
    report::QRBand SummaryBand{this, "SummaryBand", &QuickRep1, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};
    report::QRExpr SumLipsa{this, "SumLipsa", &SummaryBand};
    report::QRExpr SumIzlisak{this, "SumIzlisak", &SummaryBand};
    report::QRExpr SumStoinost{this, "SumStoinost", &SummaryBand};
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

// The parts the inventory result and its protocols of shortages and surpluses share: the year
// and month line with the approver under the title, the warehouse group's heading and the
// accountant's line of the summary.
void PlaceInventoryPeriod(report::QRLabel& yearL, report::QRLabel& year, report::QRLabel& monthL,
                          report::QRLabel& month, report::QRLabel& approved, int width);
void PlaceInventoryWarehouse(report::QRLabel& label, report::QRExpr& name, const ui::Font& bold,
                             int width);
void PlaceInventoryAccountant(report::QRLabel& label, report::QRLabel& name, int width);

} // namespace stock
