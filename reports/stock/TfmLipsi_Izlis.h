// TfmLipsi_Izlis: the protocol of the shortages or of the surpluses an inventory found, one
// quantity column, grouped by warehouse, with the report's totals.
#pragma once
#include <memory>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

// Prints one kind of inventory difference at a time from tbDanni, whose records carry both a Lipsa
// and an Izlisak quantity field to choose from. The constructor leaves the form ready for
// shortages, and ShowSurpluses turns the same layout to surpluses, so it has to be called between
// construction and printing. Title texts and period values are public labels, open to the code
// that creates the form.
class TfmLipsi_Izlis : public ui::Form {
public:
    explicit TfmLipsi_Izlis(ui::Component* owner);

    // The quantity column and its total on Izlisak in place of Lipsa.
    void ShowSurpluses();

    // Named in the constructor, because the group and total expressions address their fields
    // through that name.
    data::MemTable tbDanni;

    // Comes before its bands, which are built with a pointer to it.
    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader{this, "PageHeader", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &PageHeader};
    report::QRLabel PageL{this, "PageL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};
    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};
    report::QRLabel QRLabel1{this, "QRLabel1", &TitleBand};
    report::QRLabel YearL{this, "YearL", &TitleBand};
    report::QRLabel QRLabel4{this, "QRLabel4", &TitleBand};
    report::QRLabel MonthL{this, "MonthL", &TitleBand};
    report::QRLabel QRLabel8{this, "QRLabel8", &TitleBand};
    report::QRLabel ApprovedL{this, "ApprovedL", &TitleBand};
    report::QRBand ColumnHeader{this, "ColumnHeader", &QuickRep1, report::BandType::ColumnHeader};
    // Opens a new section when the warehouse changes, so the records should arrive ordered by
    // Sklad; otherwise a warehouse would appear more than once.
    report::QRGroup SkladBand{this, "SkladBand", &QuickRep1};
    report::QRLabel SkladL{this, "SkladL", &SkladBand};
    report::QRExpr SkladExpr{this, "SkladExpr", &SkladBand};
    report::QRBand Detail{this, "Detail", &QuickRep1, report::BandType::Detail};
    report::QRDBText Mat{this, "Mat", &Detail};
    report::QRDBText MatName{this, "MatName", &Detail};
    report::QRDBText MiarkaName{this, "MiarkaName", &Detail};
    // Shows Lipsa until ShowSurpluses is called; SumKol follows the same field.
    report::QRDBText Kol{this, "Kol", &Detail};
    report::QRDBText Stoinost{this, "Stoinost", &Detail};
    report::QRBand SummaryBand{this, "SummaryBand", &QuickRep1, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};
    report::QRExpr SumKol{this, "SumKol", &SummaryBand};
    report::QRExpr SumStoinost{this, "SumStoinost", &SummaryBand};
    report::QRLabel SchetL{this, "SchetL", &SummaryBand};
    report::QRLabel FSchet_Text{this, "FSchet_Text", &SummaryBand};
    report::QRBand PageFooter{this, "PageFooter", &QuickRep1, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel Tel{this, "Tel", &PageFooter};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooter};
    report::QRSysData PrintDate{this, "PrintDate", &PageFooter};

private:
    // Owns the five column captions, which need no access by name once placed.
    std::vector<std::unique_ptr<report::QRLabel>> captions_;
};

} // namespace stock
