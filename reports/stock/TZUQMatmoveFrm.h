// TZUQMatmoveFrm: the movement of goods (materials) of a period by warehouse and article: the
// opening, purchases, sales, the other movements and the closing, in quantity and value.
#pragma once
#include <memory>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

// Keeps a table of movements and the landscape report that prints it, one group per account and
// warehouse. The constructor does the whole layout through BuildHead and BuildRows, so afterwards
// only the data and the texts of the title lines are left to supply. The fixed fields are members,
// while the column captions and the figures, which follow a regular pattern, are created in loops
// and kept in cells_.
class TZUQMatmoveFrm : public ui::Form {
public:
    explicit TZUQMatmoveFrm(ui::Component* owner);

    // Outlives Qrep on destruction, since the report reads from it.
    data::MemTable Qr;

    report::Report Qrep{this, "Qrep"};
    report::QRBand QRBand5{this, "QRBand5", &Qrep, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &QRBand5};
    report::QRLabel PageL{this, "PageL", &QRBand5};
    report::QRSysData PageNo{this, "PageNo", &QRBand5};
    report::QRLabel F_Text{this, "F_Text", &QRBand5};

    report::QRBand QRBand1{this, "QRBand1", &Qrep, report::BandType::Title};
    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    // Period, Skld and Stok get a place and a font in BuildHead but no text there.
    report::QRLabel Period{this, "Period", &QRBand1};
    report::QRLabel Skld{this, "Skld", &QRBand1};
    report::QRLabel Stok{this, "Stok", &QRBand1};

    report::QRBand QRBand2{this, "QRBand2", &Qrep, report::BandType::ColumnHeader};

    report::QRGroup QRGroup1{this, "QRGroup1", &Qrep};
    report::QRLabel SkladL{this, "SkladL", &QRGroup1};
    report::QRDBText An1{this, "An1", &QRGroup1};
    report::QRDBText SkladName{this, "SkladName", &QRGroup1};
    report::QRExpr SmetkaExpr{this, "SmetkaExpr", &QRGroup1};

    report::QRBand QRBand3{this, "QRBand3", &Qrep, report::BandType::Detail};
    report::QRDBText mt{this, "mt", &QRBand3};
    report::QRDBText MatName{this, "MatName", &QRBand3};

    // Becomes the footer of QRGroup1 in BuildRows; its sums are created there too.
    report::QRBand QRBand4{this, "QRBand4", &Qrep, report::BandType::GroupFooter};
    report::QRLabel TotalL{this, "TotalL", &QRBand4};

    report::QRBand QRBand6{this, "QRBand6", &Qrep, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &QRBand6};
    report::QRLabel Tel{this, "Tel", &QRBand6};
    report::QRLabel PrintedL{this, "PrintedL", &QRBand6};
    report::QRSysData PrintDate{this, "PrintDate", &QRBand6};

private:
    void BuildHead(int w);
    void BuildRows(int w);

    // Typed by the common base because it mixes header labels with expressions.
    std::vector<std::unique_ptr<report::QRPrintable>> cells_;
};

} // namespace stock
