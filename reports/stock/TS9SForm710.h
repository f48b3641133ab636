// TS9SForm710: the movement card of a material in a warehouse over a period: the opening and
// closing balances, one row per document that moved it, the totals.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

class TS9SForm710 : public ui::Form {
public:
    explicit TS9SForm710(ui::Component* owner);

    // One row per archive number (ArhNo, NED, Sar1, Sar2, Potr, KVidDoc, Ndoc, DataDoc, DataSch,
    // DataW, Sarh, PriKol, PriSto, RazKol, RazSto).
    data::MemTable Table2;

    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand QRBand1{this, "QRBand1", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &QRBand1};
    report::QRLabel PageL{this, "PageL", &QRBand1};
    report::QRSysData PageNo{this, "PageNo", &QRBand1};
    report::QRLabel F_Text{this, "F_Text", &QRBand1};

    report::QRBand QRBand2{this, "QRBand2", &QuickRep1, report::BandType::Title};
    report::QRLabel QRLabel1{this, "QRLabel1", &QRBand2};
    report::QRLabel MatN{this, "MatN", &QRBand2};
    report::QRLabel SklL{this, "SklL", &QRBand2};
    report::QRLabel SKL{this, "SKL", &QRBand2};
    report::QRLabel OtL{this, "OtL", &QRBand2};
    report::QRLabel OTData{this, "OTData", &QRBand2};
    report::QRLabel DoL{this, "DoL", &QRBand2};
    report::QRLabel DoData{this, "DoData", &QRBand2};
    report::QRLabel BegL{this, "BegL", &QRBand2};
    report::QRLabel KOlBeg{this, "KOlBeg", &QRBand2};
    report::QRLabel StoBeg{this, "StoBeg", &QRBand2};
    report::QRLabel EndL{this, "EndL", &QRBand2};
    report::QRLabel KolEnd{this, "KolEnd", &QRBand2};
    report::QRLabel StoEnd{this, "StoEnd", &QRBand2};
    report::QRBand HeadBand{this, "HeadBand", &QuickRep1, report::BandType::ColumnHeader};

    report::QRBand DataBand{this, "DataBand", &QuickRep1, report::BandType::Detail};
    // In place of the rows when nothing moved.
    report::QRBand NoMoveBand{this, "NoMoveBand", &QuickRep1, report::BandType::Detail};
    report::QRLabel NoMoveL{this, "NoMoveL", &NoMoveBand};

    report::QRBand QRBand4{this, "QRBand4", &QuickRep1, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &QRBand4};

    report::QRBand QRBand5{this, "QRBand5", &QuickRep1, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &QRBand5};
    report::QRLabel Tel{this, "Tel", &QRBand5};
    report::QRLabel PrintedL{this, "PrintedL", &QRBand5};
    report::QRSysData PrintDate{this, "PrintDate", &QRBand5};

    // No document moved it: one empty row, the detail off and the no-movement line on.
    void ShowNoMovement();

private:
    std::vector<std::unique_ptr<report::QRPrintable>> cells_;
};

} // namespace stock
