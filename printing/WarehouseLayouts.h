// Layouts of the posted warehouse documents: the issue request, the warehouse receipt of a
// transfer and the warehouse receipt. The print procedures fill their client datasets; rows
// without an item code print their name and no figures.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

// The issue request ("Искане за разход - печат"): the head HeadCDS, the rows BodyCDS of the
// head's warehouse PrNoSkl in the order PrNoSkl, SarN.
class TFormPrintIskane : public ui::Form {
public:
    explicit TFormPrintIskane(ui::Component* owner);
    // HeadCDS and BodyCDS with their fields and no rows (emptied when made before).
    void CreateTables();
    // The preview in the shared window of the rows of the head's current warehouse; "Няма
    // данни" instead without rows.
    bool PreviewDocument();

    data::MemTable HeadCDS;
    data::MemTable BodyCDS;
    data::MemTable AmbalajCDS;
    report::Report QRep{this, "QRep"};
    report::QRBand PHD{this, "PHD", &QRep, report::BandType::PageHeader};
    report::QRLabel QRL_ARH{this, "QRL_ARH", &PHD};
    report::QRBand Title{this, "Title", &QRep, report::BandType::Title};
    report::QRShape QRShape11{this, "QRShape11", &Title};
    report::QRImage Logo{this, "Logo", &Title};
    report::QRLabel HDText{this, "HDText", &Title};
    report::QRLabel ISOCap{this, "ISOCap", &Title};
    report::QRLabel F_Text{this, "F_Text", &Title};
    // The two title lines.
    report::QRLabel Qr1{this, "Qr1", &Title};
    report::QRLabel Qr2{this, "Qr2", &Title};
    report::QRDBText NomDoc{this, "NomDoc", &Title};
    report::QRDBText Date{this, "Date", &Title};
    report::QRLabel ZvenoLabel{this, "ZvenoLabel", &Title};
    report::QRDBText PolNameZve{this, "PolNameZve", &Title};
    // The firm's number and address of the food-business form (off).
    report::QRLabel QRLabel18{this, "QRLabel18", &Title};
    report::QRLabel QRLabel19{this, "QRLabel19", &Title};
    report::QRChildBand TitleChild{this, "TitleChild", &QRep, &Title};
    // Column titles of name, measure, quantity, price and value.
    report::QRLabel QRLabel7{this, "QRLabel7", &TitleChild};
    report::QRLabel QRLabel8{this, "QRLabel8", &TitleChild};
    report::QRLabel QRLabel9{this, "QRLabel9", &TitleChild};
    report::QRLabel EdCenaCap{this, "EdCenaCap", &TitleChild};
    report::QRLabel QRLabel17{this, "QRLabel17", &TitleChild};
    report::QRBand Detail{this, "Detail", &QRep, report::BandType::Detail};
    report::QRDBText NoMat{this, "NoMat", &Detail};
    report::QRDBText NameMat{this, "NameMat", &Detail};
    report::QRDBText Mesure{this, "Mesure", &Detail};
    report::QRExpr AmountE{this, "AmountE", &Detail};
    report::QRExpr PriceE{this, "PriceE", &Detail};
    report::QRExpr ValueE{this, "ValueE", &Detail};
    // The food-business form's last column (off) and the rows' separator line (off).
    report::QRExpr TD{this, "TD", &Detail};
    report::QRShape DHorLine{this, "DHorLine", &Detail};
    report::QRBand Summary{this, "Summary", &QRep, report::BandType::Summary};
    // The three captions whose printing recomputes the words label; they come before it.
    report::QRLabel PoiskalCap{this, "PoiskalCap", &Summary};
    report::QRLabel QRLabel2{this, "QRLabel2", &Summary};
    report::QRLabel SkladPredCap{this, "SkladPredCap", &Summary};
    report::QRLabel OtpusnalCap{this, "OtpusnalCap", &Summary};
    report::QRLabel ChrezCap{this, "ChrezCap", &Summary};
    report::QRLabel QRLabel10{this, "QRLabel10", &Summary};
    report::QRDBText PolMol{this, "PolMol", &Summary};
    report::QRDBText PrMol{this, "PrMol", &Summary};
    report::QRDBText KrPol{this, "KrPol", &Summary};
    report::QRShape QRShape3{this, "QRShape3", &Summary};
    report::QRLabel TotalCaption{this, "TotalCaption", &Summary};
    report::QRExpr QRExpr4{this, "QRExpr4", &Summary};
    report::QRExpr QRExpr5{this, "QRExpr5", &Summary};
    report::QRLabel QRLabel16{this, "QRLabel16", &Summary};
    report::QRLabel SkladPred{this, "SkladPred", &Summary};
    report::QRDBText Firma{this, "Firma", &Summary};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &Summary};
    report::QRLabel MakerL{this, "MakerL", &Summary};
    report::QRSysData Printed{this, "Printed", &Summary};

    void FormCreate();

private:
    void TitleBeforePrint();
    void WordsOnPrint();
    int hdTextWidth_ = 0;
};

// The warehouse receipt of a transfer: the head DETTb, the rows MATTb numbered by their record.
class TFormPrintPrem : public ui::Form {
public:
    explicit TFormPrintPrem(ui::Component* owner);
    // DETTb and MATTb with their fields and no rows (emptied when made before).
    void CreateTables();
    // The preview in the shared window; "Няма  данни" instead without rows.
    bool PreviewDocument();

    data::MemTable DETTb;
    data::MemTable MATTb;
    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PHD{this, "PHD", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel QRL_ARH{this, "QRL_ARH", &PHD};
    report::QRBand Title{this, "Title", &QuickRep1, report::BandType::Title};
    report::QRLabel QRLabel1{this, "QRLabel1", &Title};
    report::QRLabel QRLabel3{this, "QRLabel3", &Title};
    report::QRDBText PoZaiavka{this, "PoZaiavka", &Title};
    report::QRDBText NomDoc{this, "NomDoc", &Title};
    report::QRDBText Date{this, "Date", &Title};
    report::QRLabel F_Text1{this, "F_Text1", &Title};
    report::QRLabel F_text2{this, "F_text2", &Title};
    report::QRDBText PrNameSkl{this, "PrNameSkl", &Title};
    report::QRDBText PolNameZve{this, "PolNameZve", &Title};
    report::QRLabel Prevoz{this, "Prevoz", &Title};
    report::QRBand Columns{this, "Columns", &QuickRep1, report::BandType::ColumnHeader};
    // The captions over the price and value columns.
    report::QRLabel QRLabel10{this, "QRLabel10", &Columns};
    report::QRLabel QRLabel17{this, "QRLabel17", &Columns};
    report::QRBand DetailBand1{this, "DetailBand1", &QuickRep1, report::BandType::Detail};
    report::QRLabel NRed{this, "NRed", &DetailBand1};
    report::QRDBText NoMat{this, "NoMat", &DetailBand1};
    report::QRDBText NameMat{this, "NameMat", &DetailBand1};
    report::QRDBText Mesure{this, "Mesure", &DetailBand1};
    report::QRExpr AmountE{this, "AmountE", &DetailBand1};
    report::QRExpr EdCena{this, "EdCena", &DetailBand1};
    report::QRExpr Stoinost{this, "Stoinost", &DetailBand1};
    report::QRBand Summary{this, "Summary", &QuickRep1, report::BandType::Summary};
    report::QRExpr SumStoinost{this, "SumStoinost", &Summary};
    report::QRExpr SumAmount{this, "SumAmount", &Summary};
    // Its printing puts the words into QRLabel40, which comes after it.
    report::QRLabel PelvaLogo{this, "PelvaLogo", &Summary};
    report::QRLabel QRLabel40{this, "QRLabel40", &Summary};
    // The caption before F_GlavSchet.
    report::QRLabel QRLabel43{this, "QRLabel43", &Summary};
    report::QRLabel F_GlavSchet{this, "F_GlavSchet", &Summary};
    report::QRDBText PolMol{this, "PolMol", &Summary};
    report::QRDBText PrMol{this, "PrMol", &Summary};
    report::QRLabel MakerL{this, "MakerL", &Summary};
    report::QRSysData Printed{this, "Printed", &Summary};

    void FormCreate();
};

// The warehouse receipt: the head SROCDS, the rows SRCDS numbered from 1 in every run.
class TSklRazRUF : public ui::Form {
public:
    explicit TSklRazRUF(ui::Component* owner);
    // SROCDS and SRCDS with their fields and no rows (emptied when made before).
    void CreateTables();
    // The preview in the shared window; "Няма  данни" instead without rows.
    bool PreviewDocument();

    // The row counter of the run.
    int Rnm = 0;

    data::MemTable SROCDS;
    data::MemTable SRCDS;
    report::Report SklRazQR{this, "SklRazQR"};
    report::QRBand PHD{this, "PHD", &SklRazQR, report::BandType::PageHeader};
    report::QRLabel ArhCap{this, "ArhCap", &PHD};
    report::QRLabel ISOCap{this, "ISOCap", &PHD};
    report::QRBand Title{this, "Title", &SklRazQR, report::BandType::Title};
    report::QRLabel QRLabel1{this, "QRLabel1", &Title};
    report::QRLabel SRKindL{this, "SRKindL", &Title};
    report::QRDBText NDoc{this, "NDoc", &Title};
    report::QRDBText Data{this, "Data", &Title};
    report::QRDBText NFakt{this, "NFakt", &Title};
    report::QRDBText DostName{this, "DostName", &Title};
    report::QRDBText DostAddres{this, "DostAddres", &Title};
    report::QRDBText PrNameSkl{this, "PrNameSkl", &Title};
    report::QRDBText SklName{this, "SklName", &Title};
    report::QRLabel F_Text{this, "F_Text", &Title};
    report::QRLabel F_Addr{this, "F_Addr", &Title};
    // The vehicle and the transport text.
    report::QRLabel MPSCap{this, "MPSCap", &Title};
    report::QRLabel Prevoz{this, "Prevoz", &Title};
    report::QRBand Columns{this, "Columns", &SklRazQR, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &SklRazQR, report::BandType::Detail};
    report::QRLabel Nred{this, "Nred", &Detail};
    report::QRDBText NoMat{this, "NoMat", &Detail};
    report::QRDBText NameMat{this, "NameMat", &Detail};
    report::QRDBText Measure{this, "Measure", &Detail};
    report::QRExpr AmountE{this, "AmountE", &Detail};
    report::QRExpr PriceE{this, "PriceE", &Detail};
    report::QRExpr ValueE{this, "ValueE", &Detail};
    report::QRBand Summary{this, "Summary", &SklRazQR, report::BandType::Summary};
    report::QRExpr SumSt{this, "SumSt", &Summary};
    report::QRExpr SumAmount{this, "SumAmount", &Summary};
    // Its printing sets SlovL, which comes after it.
    report::QRLabel PelvaLogo{this, "PelvaLogo", &Summary};
    report::QRLabel SlovL{this, "SlovL", &Summary};
    report::QRLabel FSchet_Text{this, "FSchet_Text", &Summary};
    report::QRDBText DostMOL{this, "DostMOL", &Summary};
    report::QRDBText SklMOL{this, "SklMOL", &Summary};
    report::QRLabel MakerL{this, "MakerL", &Summary};
    report::QRSysData Printed{this, "Printed", &Summary};

    void FormCreate();
};

// The accounting note (memorial order): the head SROTb, the entries SRTb.
class TMOfm : public ui::Form {
public:
    explicit TMOfm(ui::Component* owner);
    // SROTb and SRTb with their fields and no rows (emptied when made before).
    void CreateTables();
    // The preview in the shared window; "Няма  данни" instead without rows.
    bool PreviewDocument();

    data::MemTable SROTb;
    data::MemTable SRTb;
    report::Report MOQR{this, "MOQR"};
    report::QRBand PHD{this, "PHD", &MOQR, report::BandType::PageHeader};
    report::QRLabel ArhCap{this, "ArhCap", &PHD};
    report::QRLabel F_Text{this, "F_Text", &PHD};
    report::QRBand Title{this, "Title", &MOQR, report::BandType::Title};
    report::QRDBText NDoc{this, "NDoc", &Title};
    report::QRLabel ZaCap{this, "ZaCap", &Title};
    report::QRBand Columns{this, "Columns", &MOQR, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &MOQR, report::BandType::Detail};
    report::QRDBText Nomer{this, "Nomer", &Detail};
    report::QRDBText Osnovanie{this, "Osnovanie", &Detail};
    report::QRDBText Debit{this, "Debit", &Detail};
    report::QRDBText Kredit{this, "Kredit", &Detail};
    report::QRDBText Suma{this, "Suma", &Detail};
    report::QRBand Summary{this, "Summary", &MOQR, report::BandType::Summary};
    report::QRLabel FSchet{this, "FSchet", &Summary};
    report::QRLabel SustavilCap{this, "SustavilCap", &Summary};
    report::QRDBText Data{this, "Data", &Summary};
    report::QRLabel Telefon{this, "Telefon", &Summary};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &Summary};
    report::QRLabel MakerL{this, "MakerL", &Summary};
    report::QRSysData Printed{this, "Printed", &Summary};

    void FormCreate();
};

// The protocol of converting a material from one code to another, A4 landscape; PrnCDS is made
// empty at creation for the caller's rows.
class TPremCodePfm : public ui::Form {
public:
    explicit TPremCodePfm(ui::Component* owner);
    // The preview in the shared window; the head prints over no rows too.
    bool PreviewDocument();

    data::MemTable PrnCDS;
    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PHD{this, "PHD", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel ARHLabel{this, "ARHLabel", &PHD};
    report::QRSysData PageNo{this, "PageNo", &PHD};
    report::QRLabel F_TExt{this, "F_TExt", &PHD};
    report::QRBand Title{this, "Title", &QuickRep1, report::BandType::Title};
    report::QRLabel NumLabel{this, "NumLabel", &Title};
    report::QRLabel dataLabel{this, "dataLabel", &Title};
    // The user who wrote the document.
    report::QRLabel UserName{this, "UserName", &Title};
    report::QRBand Columns{this, "Columns", &QuickRep1, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &QuickRep1, report::BandType::Detail};
    report::QRDBText OtKod{this, "OtKod", &Detail};
    report::QRDBText OtName{this, "OtName", &Detail};
    report::QRDBText OtKol{this, "OtKol", &Detail};
    report::QRDBText OtSklad{this, "OtSklad", &Detail};
    report::QRDBText KumKod{this, "KumKod", &Detail};
    report::QRDBText KumName{this, "KumName", &Detail};
    report::QRDBText kumKol{this, "kumKol", &Detail};
    report::QRDBText KumSklad{this, "KumSklad", &Detail};
    report::QRDBText Suma{this, "Suma", &Detail};
    report::QRBand PFt{this, "PFt", &QuickRep1, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PFt};

    void FormCreate();
};

} // namespace printing
