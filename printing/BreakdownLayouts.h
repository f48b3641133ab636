// What the breakdown prints compute: the preliminary breakdown's quantity and prices of a need
// from its recipe, and the share and unit price of the materials used over a period.
#pragma once
#include <string>

namespace printing {

struct PreliminaryNeed {
    double KolBrutto = 0; // Need_KolBrutto
    double Otpadak = 0;   // Need_Otpadak
    double Tocki = 0;     // Need_Tocki: points, or a price when negative
};

struct PreliminaryLine {
    double Kol = 0;
    double EdCena = 0;
    double ProdCena = 0;
};

// recKol is the product quantity the recipe is written for; kol the quantity to break down,
// pointPrice the price of one point, markUp the percent. Results are rounded up to the masks'
// decimals. A recipe quantity of 0 gives quantity 0.
PreliminaryLine ComputePreliminaryNeed(const PreliminaryNeed& need, double recKol, double kol,
                                       double pointPrice, double markUp,
                                       const std::string& quantityMask,
                                       const std::string& priceMask);

// Share of a material in its product's quantity (percent) and its unit price; 0 where the
// divisor is 0.
double BreakdownShare(double kol, double kolGl);
double BreakdownUnitPrice(double stoinost, double kol);

} // namespace printing

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

// The preliminary breakdown: the recipe's needs (Needs, filled by the caller with the stored
// fields of its rows) with quantity and prices computed for Kol products.
class TPrnPredRazpadF : public ui::Form {
public:
    explicit TPrnPredRazpadF(ui::Component* owner);
    // Takes the session's quantity and price masks, then previews in the shared window;
    // "Няма  данни" instead without rows.
    bool PreviewDocument();

    double Kol = 0;    // products to break down
    double EdCena = 0; // price of one point
    double Proc = 0;   // mark-up percent
    double RecKol = 0; // Rec_Kol of the recipe
    std::string QuantityMask = "0.00", PriceMask = "0.00";

    data::MemTable Needs;
    report::Report QRep{this, "QRep"};
    report::QRBand PageHeader{this, "PageHeader", &QRep, report::BandType::PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRBand Title{this, "Title", &QRep, report::BandType::Title};
    report::QRLabel QRL_Mat{this, "QRL_Mat", &Title};
    report::QRLabel QRL_Recepta{this, "QRL_Recepta", &Title};
    report::QRLabel QRL_Kol{this, "QRL_Kol", &Title};
    report::QRLabel QRL_Miarka{this, "QRL_Miarka", &Title};
    report::QRLabel QRL_EdCena{this, "QRL_EdCena", &Title};
    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &QRep, report::BandType::Detail};
    report::QRDBText NeedID{this, "NeedID", &Detail};
    report::QRDBText Need_Text{this, "Need_Text", &Detail};
    report::QRDBText MqrkaText{this, "MqrkaText", &Detail};
    report::QRLabel KolTxt{this, "KolTxt", &Detail};
    report::QRLabel EdCenaTxt{this, "EdCenaTxt", &Detail};
    report::QRLabel Prod_CenaTxt{this, "Prod_CenaTxt", &Detail};
    report::QRBand Summary{this, "Summary", &QRep, report::BandType::Summary};
    report::QRBand PageFooter{this, "PageFooter", &QRep, report::BandType::PageFooter};
    report::QRSysData Printed{this, "Printed", &PageFooter};
};

} // namespace printing
