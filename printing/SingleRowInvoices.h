// The single-row sales invoice layouts: every document row on one line of fixed height that
// grows for long product texts, an optional note under a goods row, columns by the row's kind
// ("22" goods, "23" service, "24" text), continuation texts on multi-page documents. They read
// the print tables: the head HeadTb (one row) and the rows RPrn.
#pragma once
#include <string>

#include "platform/data/Table.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

// The bands and fields the single-row layouts share.
class TSingleRowInvoice : public ui::Form {
public:
    // Points HeadTb and RPrn at the print tables of the work session's Temp and opens them.
    void OpenPrintTables(const std::string& headTable, const std::string& rowsTable);
    // The preview of the layout (its own window, with the print-history key): "Няма  данни"
    // instead when there are no rows; a print table without a field the layout needs stops it
    // with a message naming both. True when previewed.
    bool PreviewDocument();

    // Public fields that the print procedure sets.
    std::string PrnHStr;
    bool NoPrices = false;
    bool NoDiscountFl = false; // setting 1/703/789/907, read at creation
    bool ExitFl = false;
    int OrgWidth = 0;
    int MWidth = 0;
    bool PrnVuskel = false;

    data::Table HeadTb;
    data::Table RPrn;
    report::Report QRep{this, "QRep"};

    report::QRBand QRBand1{this, "QRBand1", &QRep, report::BandType::Title};
    report::QRLabel PolHead{this, "PolHead", &QRBand1};
    report::QRDBText Nm1{this, "Nm1", &QRBand1};
    report::QRLabel Addr1Cap{this, "Addr1Cap", &QRBand1};
    report::QRDBText Addr1{this, "Addr1", &QRBand1};
    report::QRLabel DanN1Cap{this, "DanN1Cap", &QRBand1};
    report::QRDBText DanN1{this, "DanN1", &QRBand1};
    report::QRLabel Bul1Cap{this, "Bul1Cap", &QRBand1};
    report::QRDBText BULSTAT1{this, "BULSTAT1", &QRBand1};
    report::QRLabel BankCode1Cap{this, "BankCode1Cap", &QRBand1};
    report::QRDBText BankCode1{this, "BankCode1", &QRBand1};
    report::QRLabel Bank1Cap{this, "Bank1Cap", &QRBand1};
    report::QRDBText Bank1{this, "Bank1", &QRBand1};
    report::QRLabel MOL1Cap{this, "MOL1Cap", &QRBand1};
    report::QRDBText MOL1{this, "MOL1", &QRBand1};
    report::QRLabel IzpCap{this, "IzpCap", &QRBand1};
    report::QRDBText Nm2{this, "Nm2", &QRBand1};
    report::QRLabel Addr2Cap{this, "Addr2Cap", &QRBand1};
    report::QRDBText Addr2{this, "Addr2", &QRBand1};
    report::QRLabel DanN2Cap{this, "DanN2Cap", &QRBand1};
    report::QRDBText DanN2{this, "DanN2", &QRBand1};
    report::QRLabel Bul2Cap{this, "Bul2Cap", &QRBand1};
    report::QRDBText BULSTAT2{this, "BULSTAT2", &QRBand1};
    report::QRLabel BankCode2Cap{this, "BankCode2Cap", &QRBand1};
    report::QRDBText BankCode2{this, "BankCode2", &QRBand1};
    report::QRLabel Bank2Cap{this, "Bank2Cap", &QRBand1};
    report::QRDBText Bank2{this, "Bank2", &QRBand1};
    report::QRLabel MOL2Cap{this, "MOL2Cap", &QRBand1};
    report::QRDBText MOL2{this, "MOL2", &QRBand1};
    report::QRLabel ArhCap{this, "ArhCap", &QRBand1};
    report::QRDBText ARH{this, "ARH", &QRBand1};
    report::QRImage Logo{this, "Logo", &QRBand1};
    report::QRLabel PageCap{this, "PageCap", &QRBand1};
    report::QRSysData PageNo{this, "PageNo", &QRBand1};

    report::QRChildBand ChildBand1{this, "ChildBand1", &QRep, &QRBand1};
    report::QRDBText WidDoc{this, "WidDoc", &ChildBand1};
    report::QRLabel NoCap{this, "NoCap", &ChildBand1};
    report::QRDBText NoDoc{this, "NoDoc", &ChildBand1};
    report::QRLabel DateCap{this, "DateCap", &ChildBand1};
    report::QRDBText DateDoc{this, "DateDoc", &ChildBand1};
    report::QRDBText Info{this, "Info", &ChildBand1};
    report::QRLabel PoProfN{this, "PoProfN", &ChildBand1};
    report::QRLabel DogLabel{this, "DogLabel", &ChildBand1};
    report::QRLabel ValutaTextL{this, "ValutaTextL", &ChildBand1};

    report::QRChildBand KrIzvBnd{this, "KrIzvBnd", &QRep, &ChildBand1};
    report::QRLabel KrCap{this, "KrCap", &KrIzvBnd};

    report::QRBand QRBand3{this, "QRBand3", &QRep, report::BandType::ColumnHeader};
    report::QRLabel HNo{this, "HNo", &QRBand3};
    report::QRLabel HId{this, "HId", &QRBand3};
    report::QRLabel HMat{this, "HMat", &QRBand3};
    report::QRLabel HMrka{this, "HMrka", &QRBand3};
    report::QRLabel HKol{this, "HKol", &QRBand3};
    report::QRLabel HEdCena{this, "HEdCena", &QRBand3};
    report::QRLabel HSuma{this, "HSuma", &QRBand3};
    report::QRLabel HOts{this, "HOts", &QRBand3};
    report::QRLabel HOtsPrc{this, "HOtsPrc", &QRBand3};
    report::QRLabel HOtsSum{this, "HOtsSum", &QRBand3};
    report::QRLabel HObSum{this, "HObSum", &QRBand3};

    report::QRBand Row{this, "Row", &QRep, report::BandType::Detail};
    report::QRShape Shape{this, "Shape", &Row};
    report::QRDBText No{this, "No", &Row};
    report::QRDBText Id{this, "Id", &Row};
    report::QRExpr Mat{this, "Mat", &Row};
    report::QRDBText mrka{this, "mrka", &Row};
    report::QRDBText kol{this, "kol", &Row};
    report::QRDBText edcena{this, "edcena", &Row};
    report::QRDBText suma{this, "suma", &Row};
    report::QRDBText OtsPrc{this, "OtsPrc", &Row};
    report::QRDBText OtsSum{this, "OtsSum", &Row};
    report::QRDBText obsum{this, "obsum", &Row};

    report::QRChildBand NoteBand{this, "NoteBand", &QRep, &Row};
    report::QRDBText QRNote{this, "QRNote", &NoteBand};

    report::QRGroup AllRows{this, "AllRows", &QRep};
    report::QRBand QRBand5{this, "QRBand5", &QRep, report::BandType::GroupFooter};
    report::QRLabel TotCap{this, "TotCap", &QRBand5};
    report::QRExpr sum{this, "sum", &QRBand5};
    report::QRExpr SumOts{this, "SumOts", &QRBand5};
    report::QRExpr SumSuma{this, "SumSuma", &QRBand5};
    report::QRExpr SumKol{this, "SumKol", &QRBand5};

    report::QRBand QRBand2{this, "QRBand2", &QRep, report::BandType::Summary};
    report::QRLabel StoinCap{this, "StoinCap", &QRBand2};
    report::QRDBText SumaDoc{this, "SumaDoc", &QRBand2};
    report::QRLabel DDSCap{this, "DDSCap", &QRBand2};
    report::QRDBText DDSDoc{this, "DDSDoc", &QRBand2};
    report::QRShape VSS{this, "VSS", &QRBand2};
    report::QRLabel AllCap{this, "AllCap", &QRBand2};
    report::QRDBText VS{this, "VS", &QRBand2};
    report::QRLabel NachPlCap{this, "NachPlCap", &QRBand2};
    report::QRDBText NachPl{this, "NachPl", &QRBand2};
    report::QRLabel PolCap{this, "PolCap", &QRBand2};
    report::QRDBText Poluchil{this, "Poluchil", &QRBand2};
    report::QRDBText Slovom{this, "Slovom", &QRBand2};
    report::QRLabel SastCap{this, "SastCap", &QRBand2};
    report::QRDBText Creator{this, "Creator", &QRBand2};
    report::QRLabel SignCap{this, "SignCap", &QRBand2};
    report::QRLabel SrokCap{this, "SrokCap", &QRBand2};
    report::QRDBText SrokPl{this, "SrokPl", &QRBand2};
    report::QRLabel LevL{this, "LevL", &QRBand2};
    report::QRLabel VKursL{this, "VKursL", &QRBand2};
    report::QRLabel MiastoCap{this, "MiastoCap", &QRBand2};
    report::QRDBText MiastoSd{this, "MiastoSd", &QRBand2};
    report::QRLabel PoluchenaCap{this, "PoluchenaCap", &QRBand2};
    report::QRLabel Telefon{this, "Telefon", &QRBand2};
    report::QRLabel RSvText{this, "RSvText", &QRBand2};
    report::QRSysData PrintedOn{this, "PrintedOn", &QRBand2};
    // The old-debt line (or the offer's validity), off until the print procedure sets it.
    report::QRLabel OldZadalj{this, "OldZadalj", &QRBand2};

    report::QRChildBand ProtoChild{this, "ProtoChild", &QRep, &QRBand2};
    report::QRLabel ProtoText{this, "ProtoText", &ProtoChild};
    report::QRChildBand ProtChild2{this, "ProtChild2", &QRep, &ProtoChild};
    report::QRLabel ProtText2{this, "ProtText2", &ProtChild2};

    report::QRBand PHD{this, "PHD", &QRep, report::BandType::PageHeader};
    report::QRLabel PhdNoCap{this, "PhdNoCap", &PHD};
    report::QRDBText PhdNoDoc{this, "PhdNoDoc", &PHD};
    report::QRLabel PhdDateCap{this, "PhdDateCap", &PHD};
    report::QRDBText PhdDateDoc{this, "PhdDateDoc", &PHD};
    report::QRDBText PhdWidDoc{this, "PhdWidDoc", &PHD};
    report::QRLabel ProdLB{this, "ProdLB", &PHD};

    report::QRBand PFt{this, "PFt", &QRep, report::BandType::PageFooter};
    report::QRLabel PrintedCap{this, "PrintedCap", &PFt};
    report::QRSysData PrintedAt{this, "PrintedAt", &PFt};
    report::QRLabel Tel{this, "Tel", &PFt};
    report::QRLabel MakerL{this, "MakerL", &PFt};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PFt};
    report::QRLabel PCount{this, "PCount", &PFt};

protected:
    // width: the printable width in layout pixels; the columns end at its right edge.
    TSingleRowInvoice(ui::Component* owner, std::string name, std::string layoutClass, int width);
    // What the preview handler sets up before the preview's run: widths and the logo.
    virtual void PreparePreview() {}
    // Row.BeforePrint: columns by the row's kind, the name's width, the height, the box.
    virtual void RowBeforePrint(bool& print);
    // The note band is on for a goods row with a non-empty UID.
    bool RowHasNote();
    // The row's kind ("22", "23", "24"); "" when the rows have no RowType.
    std::string RowKind();
    // The row's product text: Text, or NameMat where the rows carry the name there.
    std::string RowText();
    void SetPriceColumns(bool on);

    std::string layoutClass_;

private:
    void BuildTitleBands(int width);
    void BuildColumnHeads(int width);
    void BuildRowBands(int width);
    void BuildSummaryBand(int width);
    void BuildPageBands(int width);
};

// The portrait layout with the document-number barcode and the order line.
class TPrintOtsFaktSRow : public TSingleRowInvoice {
public:
    explicit TPrintOtsFaktSRow(ui::Component* owner);

    report::QRBarcode NumBarcode{this, "NumBarcode", &ChildBand1};
    report::QRLabel PoZLabel{this, "PoZLabel", &ChildBand1};
    report::QRExpr PoZExpr{this, "PoZExpr", &ChildBand1};

    void FormCreate();
    void QRepPreview();

protected:
    void PreparePreview() override;
};

// The landscape layout: tax base, rate and VAT per row, the tax-event date, a configurable logo
// size, original and copy.
class TPrintOtsFaktSRow_2007 : public TSingleRowInvoice {
public:
    explicit TPrintOtsFaktSRow_2007(ui::Component* owner);

    std::string HStr;
    bool AutoPrintCopy = false;

    report::QRLabel CountryCap{this, "CountryCap", &QRBand1};
    report::QRDBText CuCountry{this, "CuCountry", &QRBand1};
    report::QRLabel Tel1Cap{this, "Tel1Cap", &QRBand1};
    report::QRDBText Tel1{this, "Tel1", &QRBand1};
    report::QRExpr DataDostExpr{this, "DataDostExpr", &ChildBand1};
    report::QRLabel HDanOsn{this, "HDanOsn", &QRBand3};
    report::QRLabel HDanStav{this, "HDanStav", &QRBand3};
    report::QRLabel HDDSSuma{this, "HDDSSuma", &QRBand3};
    report::QRDBText DanOsn{this, "DanOsn", &Row};
    report::QRExpr DanStav{this, "DanStav", &Row};
    report::QRDBText DDSSuma{this, "DDSSuma", &Row};
    report::QRExpr SumDDS{this, "SumDDS", &QRBand5};
    report::QRExpr SumDanOsn{this, "SumDanOsn", &QRBand5};
    report::QRExpr PoluchilExpr{this, "PoluchilExpr", &QRBand2};
    report::QRLabel PredalCap{this, "PredalCap", &QRBand2};
    report::QRDBText Predal{this, "Predal", &QRBand2};

    report::QRBand PGFooter{this, "PGFooter", &QRep, report::BandType::PageFooter};
    report::QRLabel PgPrintedCap{this, "PgPrintedCap", &PGFooter};
    report::QRSysData PgPrintedAt{this, "PgPrintedAt", &PGFooter};
    report::QRLabel Tel2{this, "Tel2", &PGFooter};
    report::QRLabel PelvaLogo1{this, "PelvaLogo1", &PGFooter};

    // Guide lines between the value columns of the row and of its note, off until the print
    // procedure switches them on.
    report::QRShape RLine1{this, "RLine1", &Row};
    report::QRShape RLine2{this, "RLine2", &Row};
    report::QRShape RLine3{this, "RLine3", &Row};
    report::QRShape RLine4{this, "RLine4", &Row};
    report::QRShape RLine5{this, "RLine5", &Row};
    report::QRShape RLine6{this, "RLine6", &Row};
    report::QRShape RLine7{this, "RLine7", &Row};
    report::QRShape RLine8{this, "RLine8", &Row};
    report::QRShape RLine9{this, "RLine9", &Row};
    report::QRShape NLine1{this, "NLine1", &NoteBand};
    report::QRShape NLine2{this, "NLine2", &NoteBand};
    report::QRShape NLine3{this, "NLine3", &NoteBand};
    report::QRShape NLine4{this, "NLine4", &NoteBand};
    report::QRShape NLine5{this, "NLine5", &NoteBand};
    report::QRShape NLine6{this, "NLine6", &NoteBand};
    report::QRShape NLine7{this, "NLine7", &NoteBand};
    report::QRShape NLine8{this, "NLine8", &NoteBand};
    report::QRShape NLine9{this, "NLine9", &NoteBand};

    void FormCreate();
    void FormClose(ui::CloseAction& action);
    void QRepPreview();
    void NoteBandBeforePrint();

protected:
    TPrintOtsFaktSRow_2007(ui::Component* owner, std::string name, std::string layoutClass);
    void RowBeforePrint(bool& print) override;

private:
    // Which row lines the print procedure switched on, kept for a run: a text row hides those
    // that its text crosses.
    bool rowLinesOn_[9] = {};
    report::QRShape* RowLine(int i);
    void PreparePreview() override;
};

// The landscape layout with the EAN column, the reference to the invoice that a note corrects
// and the BIC/IBAN form of the bank data.
class TPrintOtsFaktSRow_BARCODE : public TSingleRowInvoice {
public:
    explicit TPrintOtsFaktSRow_BARCODE(ui::Component* owner);

    // Set by the sales print before the preview: the bank data as BIC/IBAN, and the reference
    // to the corrected invoice with its text.
    bool IbanFl = false;
    bool KrIzvFl = false;
    std::string KrIzvText;

    report::QRLabel HEAN{this, "HEAN", &QRBand3};
    report::QRDBText EAN{this, "EAN", &Row};
    report::QRLabel BankCap{this, "BankCap", &QRBand1};
    report::QRDBText BankName{this, "BankName", &QRBand1};
    report::QRLabel BankDDS{this, "BankDDS", &QRBand1};
    report::QRDBText DDSName{this, "DDSName", &QRBand1};
    report::QRLabel BDDSCap{this, "BDDSCap", &QRBand1};
    report::QRDBText DDSIBAN{this, "DDSIBAN", &QRBand1};

    report::QRBand PGFooter{this, "PGFooter", &QRep, report::BandType::PageFooter};
    report::QRLabel PgPrintedCap{this, "PgPrintedCap", &PGFooter};
    report::QRSysData PgPrintedAt{this, "PgPrintedAt", &PGFooter};
    report::QRLabel Tel2{this, "Tel2", &PGFooter};
    report::QRLabel PelvaLogo1{this, "PelvaLogo1", &PGFooter};

    void FormCreate();
    void QRepPreview();

protected:
    void RowBeforePrint(bool& print) override;
    void PreparePreview() override;
};

// The 2014 layout: the 2007 layout's components and public fields.
class TPrintOtsFaktSRow_2014 : public TPrintOtsFaktSRow_2007 {
public:
    explicit TPrintOtsFaktSRow_2014(ui::Component* owner);
};

} // namespace printing
