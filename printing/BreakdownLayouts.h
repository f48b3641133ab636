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

#include <map>

#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace data {
class Session;
}

namespace printing {

// The breakdown document: its rows (RepCDS, filled by the caller: Kod, Text, Miarka, Kol, Cena,
// Suma) under the head labels the caller fills.
class TPrnRazpadF : public ui::Form {
public:
    explicit TPrnRazpadF(ui::Component* owner);
    // The preview in a window of its own captioned "Разпад"; "Няма  данни" instead without rows.
    bool PreviewDocument();

    data::MemTable RepCDS;
    report::Report QRep{this, "QRep"};
    report::QRBand PageHeader{this, "PageHeader", &QRep, report::BandType::PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRLabel QRLabel17{this, "QRLabel17", &PageHeader}; // "Разпад"
    report::QRBand Title{this, "Title", &QRep, report::BandType::Title};
    report::QRLabel TitleL{this, "TitleL", &Title};
    report::QRLabel QRLabel2{this, "QRLabel2", &Title}; // the caption of the article
    report::QRLabel QRL_Data{this, "QRL_Data", &Title};
    report::QRLabel QRL_NDoc{this, "QRL_NDoc", &Title};
    report::QRLabel QRL_Mat{this, "QRL_Mat", &Title};
    report::QRLabel QRL_Recepta{this, "QRL_Recepta", &Title};
    report::QRLabel QRL_Stoinost{this, "QRL_Stoinost", &Title};
    report::QRLabel QRL_KOl{this, "QRL_KOl", &Title};
    report::QRLabel QRL_Miarka{this, "QRL_Miarka", &Title};
    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &QRep, report::BandType::Detail};
    report::QRDBText Kod{this, "Kod", &Detail};
    report::QRDBText Text{this, "Text", &Detail};
    report::QRDBText Miarka{this, "Miarka", &Detail};
    report::QRDBText Kol{this, "Kol", &Detail};
    report::QRDBText Cena{this, "Cena", &Detail};
    report::QRDBText Suma{this, "Suma", &Detail};
    report::QRBand Summary{this, "Summary", &QRep, report::BandType::Summary};
    report::QRExpr SumSuma{this, "SumSuma", &Summary};
    report::QRExpr SumKol{this, "SumKol", &Summary};
    report::QRLabel Creator{this, "Creator", &Summary};
    report::QRLabel QRL_Skl_Pred{this, "QRL_Skl_Pred", &Summary};
    report::QRLabel QRL_Mol_Pred{this, "QRL_Mol_Pred", &Summary};
    report::QRLabel QRL_Skl_Priel{this, "QRL_Skl_Priel", &Summary};
    report::QRLabel QRL_Mol_Priel{this, "QRL_Mol_Priel", &Summary};
    report::QRBand PageFooter{this, "PageFooter", &QRep, report::BandType::PageFooter};
    report::QRSysData Printed{this, "Printed", &PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel TelefonL{this, "TelefonL", &PageFooter};

    void FormCreate();
};

// Makes the work tables of the period breakdown in the session's Temp, empty (replacing them):
// Razpad_Period2, a row per material used in a product's breakdown document (ID_Glava, Sar1,
// Sar2, NDok, ID_Mat, Mat_Name, ID_Miarka, Kol, Stoinost, Kol_Gl, Stoinost_Gl), and
// Razpad_Period3, a row per product and document (ID_Glava, Sar1, Sar2, NDok, Kol_Gl,
// Stoinost_Gl).
void CreateBreakdownPeriodTables(data::Session& work);

// The materials used by the breakdowns of a period, grouped by product (Query2 over the work
// tables of the work session). The column titles print in the title band and, from page 2 on,
// under the page header.
class TPRazpad_Per : public ui::Form {
public:
    explicit TPRazpad_Per(ui::Component* owner);
    // Reads the work tables into Query2.
    void OpenQuery();
    // The preview in the shared window; "Няма  данни" instead without rows.
    bool PreviewDocument();

    data::Query Query2;
    report::Report QRep{this, "QRep"};
    report::QRBand PageHeader{this, "PageHeader", &QRep, report::BandType::PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRChildBand TitlesChild{this, "TitlesChild", &QRep, &PageHeader};
    report::QRBand Title{this, "Title", &QRep, report::BandType::Title};
    report::QRLabel OTData{this, "OTData", &Title};
    report::QRLabel DoData{this, "DoData", &Title};
    report::QRLabel Klient{this, "Klient", &Title}; // "Доставчик: " and the contractor, or empty
    report::QRGroup GlavaGroup{this, "GlavaGroup", &QRep};
    report::QRLabel Glava{this, "Glava", &GlavaGroup};
    report::QRDBText ID_Glava{this, "ID_Glava", &GlavaGroup};
    report::QRDBText Kol_Gl{this, "Kol_Gl", &GlavaGroup};
    report::QRDBText Stoinost_Gl{this, "Stoinost_Gl", &GlavaGroup};
    report::QRBand Detail{this, "Detail", &QRep, report::BandType::Detail};
    report::QRDBText ID_Mat{this, "ID_Mat", &Detail};
    report::QRDBText Mat_Name{this, "Mat_Name", &Detail};
    report::QRDBText Kol{this, "Kol", &Detail};
    report::QRDBText Stoinost{this, "Stoinost", &Detail};
    report::QRLabel Miarka{this, "Miarka", &Detail};
    report::QRExpr Share{this, "Share", &Detail};
    report::QRExpr UnitPrice{this, "UnitPrice", &Detail};
    report::QRChildBand NoMovement{this, "NoMovement", &QRep, &Detail};
    report::QRBand GroupFooter{this, "GroupFooter", &QRep, report::BandType::GroupFooter};
    report::QRExpr SumStoinost{this, "SumStoinost", &GroupFooter};
    report::QRExpr SumKol{this, "SumKol", &GroupFooter};
    report::QRExpr SumShare{this, "SumShare", &GroupFooter};
    report::QRBand PageFooter{this, "PageFooter", &QRep, report::BandType::PageFooter};
    report::QRSysData Printed{this, "Printed", &PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel Tel1{this, "Tel1", &PageFooter};

    void FormCreate();

private:
    // Unit and product names by code, looked up once a run.
    std::string Lookup(const char* table, const std::string& id);
    std::map<std::string, std::string> names_;
};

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
