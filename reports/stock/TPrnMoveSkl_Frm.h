// TPrnMoveSkl_Frm: the transfer documents of a period, one line each with its warehouses, the
// quantity moved and its value, and the period's totals.
#pragma once
#include <memory>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

// Holds the rows, the report and the printable items for the transfer documents of a period.
// Member initializers attach the bands to QuickRep1 and the items to their bands; the constructor
// then gives them positions, captions and fields. At print time Detail repeats for the rows of
// RepCDS and SummaryBand sums the same rows, so no running totals are kept in the class.
class TPrnMoveSkl_Frm : public ui::Form {
public:
    explicit TPrnMoveSkl_Frm(ui::Component* owner);

    data::MemTable RepCDS;

    // Has to precede the bands, whose initializers take its address.
    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader{this, "PageHeader", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel Arh{this, "Arh", &PageHeader};
    report::QRLabel PageL{this, "PageL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};
    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};
    report::QRLabel TitleL{this, "TitleL", &TitleBand};
    // Gets a place but no text from the constructor; the period has to be written into it before
    // printing.
    report::QRLabel Per{this, "Per", &TitleBand};
    report::QRBand ColumnHeader{this, "ColumnHeader", &QuickRep1, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &QuickRep1, report::BandType::Detail};
    report::QRDBText Data{this, "Data", &Detail};
    report::QRDBText NoIsk{this, "NoIsk", &Detail};
    // An expression because it combines two columns, the warehouse's number and its name.
    report::QRExpr OtSkl{this, "OtSkl", &Detail};
    report::QRExpr ToSkl{this, "ToSkl", &Detail};
    report::QRDBText SumKol{this, "SumKol", &Detail};
    report::QRDBText SumST{this, "SumST", &Detail};
    report::QRBand SummaryBand{this, "SummaryBand", &QuickRep1, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};
    report::QRExpr TotalKol{this, "TotalKol", &SummaryBand};
    report::QRExpr TotalSt{this, "TotalSt", &SummaryBand};
    report::QRBand PageFooter{this, "PageFooter", &QuickRep1, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel Tel{this, "Tel", &PageFooter};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooter};
    report::QRSysData PrintDate{this, "PrintDate", &PageFooter};

private:
    // Owns the column headings, which are created in a loop. Declared last, so they are destroyed
    // before ColumnHeader.
    std::vector<std::unique_ptr<report::QRLabel>> captions_;
};

} // namespace stock
