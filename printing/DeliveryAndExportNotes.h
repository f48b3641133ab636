// The Kaufland delivery note (with a second band set for Carrefour) and the banded part of the
// English export invoice. Both read the print tables: the head HeadTb and the rows RPrn.
#pragma once
#include <string>

#include "platform/data/Table.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

// Declares two report forms whose members are the report itself: every band and printable
// registers with its parent as it is constructed. Members are initialised in the order of
// declaration, so the tables come before the report, the report before its bands and each band
// before what it holds; keep that order when adding one. Callers construct a form, open its
// tables, adjust the public captions and bands, and then preview it. The members are public
// because the preparing code outside the class sets them directly.
class TPrnSklKaufland_Frm : public ui::Form {
public:
    explicit TPrnSklKaufland_Frm(ui::Component* owner);
    // Has to run before PreviewDocument and before any code that edits the head or the rows. The
    // names are those of the filled print tables, the head first.
    void OpenPrintTables(const std::string& headTable, const std::string& rowsTable);
    // The preview in the layout's own window with its print-history key; "Няма  данни" instead
    // without rows.
    bool PreviewDocument();

    // Handed to the preview window as it opens, so a caller sets it at any time before
    // PreviewDocument.
    std::string HStr;
    bool NoPrices = false;
    // Read from the settings in FormCreate; until then it is false.
    bool NoDiscountFl = false;
    bool ExitFl = false;
    // The width of Mat as laid out, taken in FormCreate: columns edged at 90 and 290 less the
    // inset of 4 give 196.
    int OrgWidth = 0;
    int MWidth = 0;

    // The tables stand before the report so that they are constructed ahead of the bands bound to
    // them and destroyed after them.
    data::Table HeadTb;
    data::Table RPrn;
    report::Report QRep{this, "QRep"};
    report::QRBand QRBand1{this, "QRBand1", &QRep, report::BandType::Title};
    report::QRDBText WidDoc{this, "WidDoc", &QRBand1};
    report::QRDBText NoDoc{this, "NoDoc", &QRBand1};
    report::QRDBText DateDoc{this, "DateDoc", &QRBand1};
    report::QRDBText Zip{this, "Zip", &QRBand1};
    report::QRDBText Nm1{this, "Nm1", &QRBand1};
    report::QRDBText Address_Text{this, "Address_Text", &QRBand1}; // the delivery address
    report::QRDBText Nm2{this, "Nm2", &QRBand1};
    report::QRDBText Addr2{this, "Addr2", &QRBand1};
    report::QRImage Logo{this, "Logo", &QRBand1};
    report::QRLabel DostNum{this, "DostNum", &QRBand1}; // the supplier's number at the chain
    // The order reference and the chain's statement, off until the chain print fills them.
    report::QRChildBand KrIzvBnd{this, "KrIzvBnd", &QRep, &QRBand1};
    report::QRLabel KrCap{this, "KrCap", &KrIzvBnd};
    report::QRMemo QRMemo1{this, "QRMemo1", &KrIzvBnd};

    report::QRBand NormalHead{this, "NormalHead", &QRep, report::BandType::ColumnHeader};
    report::QRLabel ArtNomKauf{this, "ArtNomKauf", &NormalHead};
    report::QRBand Row{this, "Row", &QRep, report::BandType::Detail};
    // The frame of the row. RowHeight sizes it from the text first, and Mat and Row take their
    // heights from it.
    report::QRShape Shape{this, "Shape", &Row};
    report::QRDBText No{this, "No", &Row};
    report::QRDBText IDKauf{this, "IDKauf", &Row};
    report::QRDBText Mat{this, "Mat", &Row};
    report::QRDBText Mrka1{this, "Mrka1", &Row};
    report::QRDBText Kol1{this, "Kol1", &Row};
    report::QRDBText skod{this, "skod", &Row};
    report::QRDBText DostKod{this, "DostKod", &Row};
    report::QRDBText Kol2{this, "Kol2", &Row};
    report::QRDBText Mrka2{this, "Mrka2", &Row};
    report::QRDBText OtsGrp{this, "OtsGrp", &Row};
    report::QRBand NormalSummary{this, "NormalSummary", &QRep, report::BandType::Summary};
    // Adds up Kol2 in spite of its shorter name; the sum of Kol1 is in Kol1Sum.
    report::QRExpr KolSum{this, "KolSum", &NormalSummary};
    report::QRExpr Kol1Sum{this, "Kol1Sum", &NormalSummary};

    // From here on the second band set, with the same three band types as the first.
    // UseCarrefourBands keeps one of the two enabled.
    report::QRBand KarfurHead{this, "KarfurHead", &QRep, report::BandType::ColumnHeader};
    report::QRBand KarfurRow{this, "KarfurRow", &QRep, report::BandType::Detail};
    report::QRDBText KNo{this, "KNo", &KarfurRow};
    report::QRDBText KId{this, "KId", &KarfurRow};
    report::QRDBText KText{this, "KText", &KarfurRow};
    // An expression on the Koef field of the row, so its column is placed by hand and not with the
    // database texts.
    report::QRExpr KKoef{this, "KKoef", &KarfurRow};
    report::QRDBText KKol2{this, "KKol2", &KarfurRow};
    report::QRDBText KKol1{this, "KKol1", &KarfurRow};
    report::QRBand KarfurSummary{this, "KarfurSummary", &QRep, report::BandType::Summary};
    report::QRExpr KKol2Sum{this, "KKol2Sum", &KarfurSummary};
    report::QRExpr KKol1Sum{this, "KKol1Sum", &KarfurSummary};

    report::QRBand PHD{this, "PHD", &QRep, report::BandType::PageHeader};
    report::QRDBText PhdNoDoc{this, "PhdNoDoc", &PHD};
    report::QRLabel ProdLB{this, "ProdLB", &PHD};
    report::QRBand PFt{this, "PFt", &QRep, report::BandType::PageFooter};
    report::QRLabel MakerL{this, "MakerL", &PFt};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PFt};

    // Switches between the Kaufland bands (the laid-out state) and the Carrefour bands.
    void UseCarrefourBands(bool on);
    void FormCreate();

private:
    // Called before a row of either set prints; it works on Shape, Mat and Row.
    void RowHeight();
};

// The form holds the layout and little logic. EnglishInvoiceCheck drives it: it opens the tables,
// rewrites the head and the rows in place, fills the captions and then previews.
class TPrnInvoice_Frm : public ui::Form {
public:
    explicit TPrnInvoice_Frm(ui::Component* owner);
    // The preparing methods write into these tables, so they must be open before the first of them
    // runs.
    void OpenPrintTables(const std::string& headTable, const std::string& rowsTable);
    // The preview in the layout's own window; the layout prints its head and summary over no
    // rows.
    bool PreviewDocument();

    data::Table HeadTb;
    data::Table RPrn;
    report::Report QRep{this, "QRep"};
    report::QRBand QRBand1{this, "QRBand1", &QRep, report::BandType::Title};
    report::QRDBText SellerName{this, "SellerName", &QRBand1};
    report::QRDBText SellerAddr{this, "SellerAddr", &QRBand1};
    report::QRExpr InvoiceNo{this, "InvoiceNo", &QRBand1};
    report::QRDBText BuyerName{this, "BuyerName", &QRBand1};
    report::QRDBText BuyerAddr{this, "BuyerAddr", &QRBand1};
    report::QRLabel ConsigneeL{this, "ConsigneeL", &QRBand1};
    report::QRLabel TransportL{this, "TransportL", &QRBand1};
    report::QRLabel DeliveryL{this, "DeliveryL", &QRBand1};
    report::QRLabel PaymentL{this, "PaymentL", &QRBand1};
    report::QRLabel CurrencyL{this, "CurrencyL", &QRBand1};
    // The page line, suppressed on page 1 by its BeforePrint.
    report::QRBand QRBand2{this, "QRBand2", &QRep, report::BandType::PageHeader};
    report::QRExpr PageNoExpr{this, "PageNoExpr", &QRBand2};
    // Its headings are made at run time and named Columns_H0 to Columns_H6 from left to right. A
    // printable declared in this band would shift these numbers, and the code that renames
    // headings would hit the wrong ones.
    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    report::QRBand Row{this, "Row", &QRep, report::BandType::Detail};
    report::QRDBText DostKod{this, "DostKod", &Row};
    report::QRDBText Text{this, "Text", &Row};
    report::QRDBText SKod{this, "SKod", &Row};
    report::QRDBText Kol1{this, "Kol1", &Row};
    report::QRDBText Kol2{this, "Kol2", &Row};
    report::QRDBText EdCena{this, "EdCena", &Row};
    report::QRDBText SumBezDDS{this, "SumBezDDS", &Row};
    // An empty group over all the rows, needed so that Totals can be its footer.
    report::QRGroup AllRows{this, "AllRows", &QRep};
    report::QRBand Totals{this, "Totals", &QRep, report::BandType::GroupFooter};
    report::QRExpr TotalValue{this, "TotalValue", &Totals};
    report::QRExpr TotalKol1{this, "TotalKol1", &Totals};
    report::QRExpr TotalKol2{this, "TotalKol2", &Totals};
    report::QRExpr Vat{this, "Vat", &Totals};
    report::QRExpr WithVat{this, "WithVat", &Totals};
    report::QRBand BankDetail_BND{this, "BankDetail_BND", &QRep, report::BandType::Summary};
    report::QRLabel BankDetailL{this, "BankDetailL", &BankDetail_BND};
    // Follows the bank details as their child band. When those are switched off it has to be hung
    // on Totals, which PrepareBank does.
    report::QRChildBand WeightChild{this, "WeightChild", &QRep, &BankDetail_BND};
    report::QRExpr GrossWeight{this, "GrossWeight", &WeightChild};
    report::QRLabel BrutoL{this, "BrutoL", &WeightChild};
    report::QRLabel PalletsL{this, "PalletsL", &WeightChild};
};

} // namespace printing
