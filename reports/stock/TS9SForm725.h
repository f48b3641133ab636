// TS9SForm725: the receipts of articles from suppliers, in a list, by supplier, or by date and
// supplier within it, with the quantity and value totals of each group.
#pragma once
#include <memory>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

// Holds the records and the full band layout of a printed report of receipts, which ArrangeKind
// then fits to the grouping wanted. Each band is constructed with the address of QuickRep1, and
// each printed field with that of its band, so the order of declaration is also the order of
// construction. Captions created at run time are kept apart in captions_. The form owns all of it,
// so nothing of the report may be used after the form is gone.
class TS9SForm725 : public ui::Form {
public:
    explicit TS9SForm725(ui::Component* owner);

    // The groups of the kind: 1 none, 2 the supplier's, 3 the date's and the supplier's in it.
    void ArrangeKind(int kind);

    // Declared ahead of the report, so it is built first and destroyed after it.
    data::MemTable MemTb;

    // Must stay above the bands: members are constructed in declaration order, and each band takes
    // this address.
    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader{this, "PageHeader", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &PageHeader};
    report::QRLabel PageL{this, "PageL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};
    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};
    report::QRLabel TitleL{this, "TitleL", &TitleBand};
    report::QRLabel PerCap{this, "PerCap", &TitleBand};
    report::QRBand QRBand7{this, "QRBand7", &QuickRep1, report::BandType::ColumnHeader};
    // The fourth argument ties this band to PageHeader as its parent.
    report::QRChildBand ChildBand1{this, "ChildBand1", &QuickRep1, &PageHeader};
    report::QRGroup DataBnd{this, "DataBnd", &QuickRep1};
    report::QRLabel DataL{this, "DataL", &DataBnd};
    report::QRDBText DataT{this, "DataT", &DataBnd};
    report::QRGroup CuBnd{this, "CuBnd", &QuickRep1};
    report::QRLabel DostL{this, "DostL", &CuBnd};
    report::QRExpr DostExpr{this, "DostExpr", &CuBnd};
    report::QRBand Detail{this, "Detail", &QuickRep1, report::BandType::Detail};
    report::QRDBText NoMat{this, "NoMat", &Detail};
    report::QRDBText NameMat{this, "NameMat", &Detail};
    report::QRDBText Mesure{this, "Mesure", &Detail};
    report::QRDBText Price{this, "Price", &Detail};
    report::QRDBText Amount{this, "Amount", &Detail};
    report::QRDBText Value{this, "Value", &Detail};
    report::QRDBText Sklad{this, "Sklad", &Detail};
    report::QRDBText NDoc{this, "NDoc", &Detail};
    // The GroupFooter type names no group by itself; SetFooterBand on a group makes that link, as
    // the sibling forms do.
    report::QRBand FtBnd{this, "FtBnd", &QuickRep1, report::BandType::GroupFooter};
    // An expression, not a plain label, so its text can be computed from the data.
    report::QRExpr FtL{this, "FtL", &FtBnd};
    report::QRExpr FtAmount{this, "FtAmount", &FtBnd};
    report::QRExpr FtValue{this, "FtValue", &FtBnd};
    report::QRBand FDataBnd{this, "FDataBnd", &QuickRep1, report::BandType::GroupFooter};
    report::QRExpr FDataL{this, "FDataL", &FDataBnd};
    report::QRExpr FDataAmount{this, "FDataAmount", &FDataBnd};
    report::QRExpr FDataValue{this, "FDataValue", &FDataBnd};
    report::QRBand SummaryBand{this, "SummaryBand", &QuickRep1, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};
    report::QRExpr SumAmount{this, "SumAmount", &SummaryBand};
    report::QRExpr SumValue{this, "SumValue", &SummaryBand};
    report::QRLabel SchetL{this, "SchetL", &SummaryBand};
    report::QRLabel FSchet_Text{this, "FSchet_Text", &SummaryBand};
    report::QRBand PageFooter{this, "PageFooter", &QuickRep1, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel Tel{this, "Tel", &PageFooter};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooter};
    report::QRSysData PrintDate{this, "PrintDate", &PageFooter};

private:
    // Owns the labels that have no member of their own; being last, it is destroyed first, while
    // the bands still exist.
    std::vector<std::unique_ptr<report::QRLabel>> captions_;
};

} // namespace stock
