// TPVlMat: the materials put into products, by product (the product's output in its header, the
// quantities that count and the values in its footer) or as one summary with the output summed
// over the products in the title; lines of materials taken back print red.
#pragma once
#include <memory>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

class TPVlMat : public ui::Form {
public:
    explicit TPVlMat(ui::Component* owner);

    // The summary: no product groups; the output over the products of products (Izdelie, SDt,
    // KDt) in the title.
    void ArrangeSummary(data::MemTable& products);
    // Without batches the product header shows only the code and the name.
    void HideProductOutput();

    data::MemTable CDS;

    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand QRBand1{this, "QRBand1", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &QRBand1};
    report::QRLabel PageL{this, "PageL", &QRBand1};
    report::QRSysData PageNo{this, "PageNo", &QRBand1};
    report::QRLabel F_Text{this, "F_Text", &QRBand1};
    report::QRChildBand ChildBand1{this, "ChildBand1", &QuickRep1, &QRBand1};
    report::QRBand QRBand2{this, "QRBand2", &QuickRep1, report::BandType::Title};
    report::QRLabel TitleL{this, "TitleL", &QRBand2};
    report::QRLabel OtL{this, "OtL", &QRBand2};
    report::QRLabel OTData{this, "OTData", &QRBand2};
    report::QRLabel DoL{this, "DoL", &QRBand2};
    report::QRLabel DoData{this, "DoData", &QRBand2};
    report::QRLabel QRLabel2{this, "QRLabel2", &QRBand2};
    report::QRLabel QRDBText9{this, "QRDBText9", &QRBand2};
    report::QRLabel QRLabel6{this, "QRLabel6", &QRBand2};
    report::QRLabel QRDBText8{this, "QRDBText8", &QRBand2};
    report::QRGroup QRGroup1{this, "QRGroup1", &QuickRep1};
    report::QRDBText Izdelie{this, "Izdelie", &QRGroup1};
    report::QRDBText ImeIzdelie{this, "ImeIzdelie", &QRGroup1};
    report::QRDBText QRDBText10{this, "QRDBText10", &QRGroup1};
    report::QRDBText QRDBText6{this, "QRDBText6", &QRGroup1};
    report::QRBand DataBand{this, "DataBand", &QuickRep1, report::BandType::Detail};
    report::QRDBText An2{this, "An2", &DataBand};
    report::QRDBText MatIme{this, "MatIme", &DataBand};
    report::QRDBText KKt{this, "KKt", &DataBand};
    report::QRDBText SKt{this, "SKt", &DataBand};
    report::QRDBText Mqrka{this, "Mqrka", &DataBand};
    report::QRBand QRBand3{this, "QRBand3", &QuickRep1, report::BandType::GroupFooter};
    report::QRExpr GroupKol{this, "GroupKol", &QRBand3};
    report::QRExpr GroupSKt{this, "GroupSKt", &QRBand3};
    report::QRBand QRBand4{this, "QRBand4", &QuickRep1, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &QRBand4};
    report::QRExpr TotalSKt{this, "TotalSKt", &QRBand4};
    report::QRExpr TotalKol{this, "TotalKol", &QRBand4};
    report::QRBand QRBand5{this, "QRBand5", &QuickRep1, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &QRBand5};
    report::QRLabel Tel{this, "Tel", &QRBand5};
    report::QRLabel PrintedL{this, "PrintedL", &QRBand5};
    report::QRSysData PrintDate{this, "PrintDate", &QRBand5};

private:
    std::vector<std::unique_ptr<report::QRLabel>> captions_;
};

} // namespace stock
