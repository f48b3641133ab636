// TfmMovement: the articles moved between warehouses, one group per pair of warehouses with the
// column captions under it, numbered rows and the pair's totals.
#pragma once
#include <memory>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

// Prints the transfers held in RepCDS, split into one section per pair of source and destination
// warehouse. Each section runs from PairBand through its child band of captions and the detail
// rows to PairFooter with the sums. The constructor wires all of this and the row counter, which
// starts over with each run of the report. Records should come ordered by the pair, since a change
// of pair is what opens a section.
class TfmMovement : public ui::Form {
public:
    explicit TfmMovement(ui::Component* owner);

    // Holds the value and quantity of each row; the unit price is computed from them in print.
    data::MemTable RepCDS;

    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader{this, "PageHeader", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &PageHeader};
    report::QRLabel PageL{this, "PageL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};
    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};
    report::QRLabel QRLabel1{this, "QRLabel1", &TitleBand};
    report::QRLabel PeriodL{this, "PeriodL", &TitleBand};
    report::QRLabel MOLFilt{this, "MOLFilt", &TitleBand};
    report::QRGroup PairBand{this, "PairBand", &QuickRep1};
    report::QRExpr OtSkladL{this, "OtSkladL", &PairBand};
    report::QRExpr VSkladL{this, "VSkladL", &PairBand};
    report::QRChildBand ChildBand1{this, "ChildBand1", &QuickRep1, &PairBand};
    report::QRBand Detail{this, "Detail", &QuickRep1, report::BandType::Detail};
    // A plain label, not a data field: the detail band's handler writes the number into it.
    report::QRLabel Rcap{this, "Rcap", &Detail};
    report::QRDBText MatN{this, "MatN", &Detail};
    report::QRDBText MatName{this, "MatName", &Detail};
    report::QRDBText MiarkaName{this, "MiarkaName", &Detail};
    report::QRDBText Kol{this, "Kol", &Detail};
    // An expression, because it is a quotient of two fields.
    report::QRExpr Price{this, "Price", &Detail};
    report::QRDBText Stoin{this, "Stoin", &Detail};
    report::QRBand PairFooter{this, "PairFooter", &QuickRep1, report::BandType::GroupFooter};
    report::QRExpr SumKol{this, "SumKol", &PairFooter};
    report::QRExpr SumStoin{this, "SumStoin", &PairFooter};
    report::QRBand PageFooter{this, "PageFooter", &QuickRep1, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel Tel{this, "Tel", &PageFooter};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooter};
    report::QRSysData PrintDate{this, "PrintDate", &PageFooter};

private:
    // Number of the last row printed in the current run; it is state of the form, so the two
    // handlers share it.
    int rows_ = 0;
    // Keeps the captions of ChildBand1 alive as long as the form.
    std::vector<std::unique_ptr<report::QRLabel>> captions_;
};

} // namespace stock
