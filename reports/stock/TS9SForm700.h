// TS9SForm700: the printed card file of the articles: code, name, unit, group, subgroup, kind.
#pragma once
#include <memory>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

// Holds the card file's rows and the report that prints them, one Detail line per row of MemTb.
// The items are plain field cells with no groups or sums, so the order of the rows is the order on
// paper. Bands and items are linked by their initializers, and the constructor adds the layout.
class TS9SForm700 : public ui::Form {
public:
    explicit TS9SForm700(ui::Component* owner);

    data::MemTable MemTb;

    // Declared before the bands because they take its address while being constructed.
    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader{this, "PageHeader", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &PageHeader};
    report::QRLabel PageL{this, "PageL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};
    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};
    report::QRLabel TitleL{this, "TitleL", &TitleBand};
    report::QRBand HeadBand{this, "HeadBand", &QuickRep1, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &QuickRep1, report::BandType::Detail};
    report::QRDBText Id{this, "Id", &Detail};
    // Within this class a bare Name means this cell, while MemTb.Name is the table's own name.
    report::QRDBText Name{this, "Name", &Detail};
    report::QRDBText MrName{this, "MrName", &Detail};
    report::QRDBText Gr{this, "Gr", &Detail};
    report::QRDBText SubGr{this, "SubGr", &Detail};
    report::QRDBText Vid{this, "Vid", &Detail};
    report::QRBand PageFooter{this, "PageFooter", &QuickRep1, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel Tel{this, "Tel", &PageFooter};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooter};
    report::QRSysData PrintDate{this, "PrintDate", &PageFooter};

private:
    // Owns the six headings made by the constructor; being last, it releases them before HeadBand
    // is destroyed.
    std::vector<std::unique_ptr<report::QRLabel>> heads_;
};

} // namespace stock
