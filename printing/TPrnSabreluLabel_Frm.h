// The product labels of an issue request for the thermal label printer: one label per print
// (QRep, its texts filled by the caller) or a sheet of labels over the caller's rows
// (QuickRep1, each row with its material's alternative name), both on 69 x 39 mm labels with
// 0.5 mm at the left and the right.
#pragma once
#include <string>

#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

class TPrnSabreluLabel_Frm : public ui::Form {
public:
    explicit TPrnSabreluLabel_Frm(ui::Component* owner);

    report::Report QRep{this, "QRep"};
    report::QRBand QRepBand{this, "QRepBand", &QRep, report::BandType::Summary};
    report::QRLabel QRLabel1{this, "QRLabel1", &QRepBand};
    report::QRLabel OrderLB{this, "OrderLB", &QRepBand};
    report::QRLabel QTYLb{this, "QTYLb", &QRepBand};
    report::QRLabel QRLabel2{this, "QRLabel2", &QRepBand};
    report::QRLabel Name1{this, "Name1", &QRepBand};
    report::QRLabel Name2{this, "Name2", &QRepBand};
    report::QRLabel OrderNum{this, "OrderNum", &QRepBand};
    report::QRLabel ZVName{this, "ZVName", &QRepBand};
    report::QRLabel RefLB{this, "RefLB", &QRepBand};
    report::QRLabel QTY{this, "QTY", &QRepBand};

    // Its dataset is the caller's, with NoMat, NameMat and Amount.
    report::Report QuickRep1{this, "QuickRep1"};
    // Every label of the sheet carries the receiver and the document number.
    report::QRBand DetailBand1{this, "DetailBand1", &QuickRep1, report::BandType::Detail};
    report::QRLabel QRLabel5{this, "QRLabel5", &DetailBand1};
    report::QRLabel QRLabel3{this, "QRLabel3", &DetailBand1};
    report::QRLabel QRLabel4{this, "QRLabel4", &DetailBand1};
    report::QRLabel QRLabel12{this, "QRLabel12", &DetailBand1};
    report::QRLabel QRLabel11{this, "QRLabel11", &DetailBand1};
    report::QRLabel QRLabel6{this, "QRLabel6", &DetailBand1};
    report::QRDBText NoMat{this, "NoMat", &DetailBand1};
    report::QRDBText NameMat{this, "NameMat", &DetailBand1};
    report::QRLabel QRLabel9{this, "QRLabel9", &DetailBand1};
    report::QRExpr Amount{this, "Amount", &DetailBand1};

    // Points the sheet's row texts at its dataset (set before).
    void BindSheetRows();

private:
    void DetailBeforePrint();
};

} // namespace printing
