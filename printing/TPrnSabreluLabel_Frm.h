// The product labels of an issue request for the thermal label printer: one label per print
// (QRep, its texts filled by the caller) or a sheet of labels over the caller's rows
// (QuickRep1, each row with its material's alternative name).
#pragma once
#include <string>

#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

class TPrnSabreluLabel_Frm : public ui::Form {
public:
    explicit TPrnSabreluLabel_Frm(ui::Component* owner);

    report::Report QRep{this, "QRep"};
    report::QRBand QRepBand{this, "QRepBand", &QRep, report::BandType::Title};
    report::QRLabel Name1{this, "Name1", &QRepBand};
    report::QRLabel Name2{this, "Name2", &QRepBand};
    report::QRLabel OrderNum{this, "OrderNum", &QRepBand};
    report::QRLabel ZVName{this, "ZVName", &QRepBand};
    report::QRLabel RefLB{this, "RefLB", &QRepBand};
    report::QRLabel QTY{this, "QTY", &QRepBand};

    // Its dataset is the caller's, with NoMat, NameMat and Amount.
    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};
    report::QRLabel QRLabel12{this, "QRLabel12", &TitleBand};
    report::QRLabel QRLabel5{this, "QRLabel5", &TitleBand};
    report::QRBand DetailBand1{this, "DetailBand1", &QuickRep1, report::BandType::Detail};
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
