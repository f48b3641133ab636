// The layouts of the cash documents: the receipt order in leva with its receipt and postings
// page, the payment order in leva (one order a row, and the order with its postings page), the
// currency receipt and payment orders, the copy of a cash receipt slip and the advance reports.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/CompositeReport.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

// The cash receipt order in leva: order and receipt side by side (QuickRep1), the postings
// (QuickRep2, two-sided) after it on a new page through the composite QRCR.
class TFRepPKO : public ui::Form {
public:
    explicit TFRepPKO(ui::Component* owner);

    data::MemTable HeadCDS, RowsCDS, STB;
    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand TitleBand1{this, "TitleBand1", &QuickRep1, report::BandType::Title};
    report::QRLabel FName{this, "FName", &TitleBand1};
    report::QRLabel FName1{this, "FName1", &TitleBand1};
    report::QRBand ColumnHeader1{this, "ColumnHeader1", &QuickRep1, report::BandType::ColumnHeader};
    report::QRBand DetailBand1{this, "DetailBand1", &QuickRep1};
    report::QRBand PageHeader1{this, "PageHeader1", &QuickRep1, report::BandType::PageHeader};
    report::QRBand SummaryBand1{this, "SummaryBand1", &QuickRep1, report::BandType::Summary};
    report::QRLabel QRLabel28{this, "QRLabel28", &SummaryBand1};
    report::QRLabel QRLabel43{this, "QRLabel43", &SummaryBand1};
    report::QRSysData QRSysData3{this, "QRSysData3", &SummaryBand1};
    report::QRSysData QRSysData4{this, "QRSysData4", &SummaryBand1};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &SummaryBand1};

    report::Report QuickRep2{this, "QuickRep2"};
    report::QRBand TitleBand2{this, "TitleBand2", &QuickRep2, report::BandType::Title};
    report::QRBand DetailBand2{this, "DetailBand2", &QuickRep2};
    report::QRBand SummaryBand2{this, "SummaryBand2", &QuickRep2, report::BandType::Summary};

    report::QRCompositeReport QRCR{this, "QRCR"};
};

// The cash payment order in leva of the posted-order print: the order on one page
// (QuickRep1), the postings (QuickRep2, two-sided) after it through QRCmps when the
// composite print is on; closing the layout empties the postings.
class TFmRKO1Rep : public ui::Form {
public:
    explicit TFmRKO1Rep(ui::Component* owner);
    ~TFmRKO1Rep() override;

    data::MemTable HeadCDS, RowsCDS, STB;
    // Set by the print procedure for a print with the postings page.
    bool CompositePrint = false;
    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand TitleBand1{this, "TitleBand1", &QuickRep1, report::BandType::Title};
    report::QRLabel FirmaName{this, "FirmaName", &TitleBand1};
    report::QRSysData PageNo{this, "PageNo", &TitleBand1};
    report::QRBand ColumnHeader1{this, "ColumnHeader1", &QuickRep1, report::BandType::ColumnHeader};
    report::QRBand DetailBand1{this, "DetailBand1", &QuickRep1};
    report::QRBand SMMBND{this, "SMMBND", &QuickRep1, report::BandType::Summary};
    report::QRLabel GlavSchet_Name{this, "GlavSchet_Name", &SMMBND};
    report::QRLabel FBoss_Text{this, "FBoss_Text", &SMMBND};
    report::QRLabel QRLabel25{this, "QRLabel25", &SMMBND};
    report::QRSysData QRSysData3{this, "QRSysData3", &SMMBND};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &SMMBND};
    report::QRLabel Telefon{this, "Telefon", &SMMBND};

    report::Report QuickRep2{this, "QuickRep2"};
    report::QRBand TitleBand2{this, "TitleBand2", &QuickRep2, report::BandType::Title};
    report::QRBand DetailBand2{this, "DetailBand2", &QuickRep2};
    report::QRBand SummaryBand2{this, "SummaryBand2", &QuickRep2, report::BandType::Summary};
    report::QRLabel QRLabel28{this, "QRLabel28", &SummaryBand2};
    report::QRSysData QRSysData2{this, "QRSysData2", &SummaryBand2};
    report::QRLabel PelvaLogo1{this, "PelvaLogo1", &SummaryBand2};
    report::QRLabel Tel1{this, "Tel1", &SummaryBand2};

    report::QRCompositeReport QRCmps{this, "QRCmps"};
    // The preview: QRCmps when CompositePrint is on, else QuickRep1.
    void Preview();
    // The postings emptied after a composite print.
    void ClearTmpTb();
};

// The currency cash receipt order, order and receipt side by side, A4 landscape.
class TValPKO_Rep : public ui::Form {
public:
    explicit TValPKO_Rep(ui::Component* owner);

    data::MemTable HeadCDS, RowsCDS;
    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader1{this, "PageHeader1", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel F_text{this, "F_text", &PageHeader1};
    report::QRLabel F_Text1{this, "F_Text1", &PageHeader1};
    report::QRBand RBnd{this, "RBnd", &QuickRep1};
    report::QRLabel RTextCap{this, "RTextCap", &RBnd};
    report::QRDBText RText{this, "RText", &RBnd};
    report::QRBand SummaryBand1{this, "SummaryBand1", &QuickRep1, report::BandType::Summary};
    report::QRLabel F_GlavSchet{this, "F_GlavSchet", &SummaryBand1};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &SummaryBand1};

    // Height of the row band: 19 for a currency name on one line, 14 more for a second line,
    // and 18 more for the explanation line of a row with a text.
    static int RowHeight(const std::string& text, int nameLines = 1);
    // The lines, one or two, the currency's name takes in its text.
    static int NameLines(const report::QRCustomLabel& name, const std::string& text);
};

// The currency cash payment order.
class TValRKO_Rep : public ui::Form {
public:
    explicit TValRKO_Rep(ui::Component* owner);

    data::MemTable HeadCDS, RowsCDS;
    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader1{this, "PageHeader1", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader1};
    report::QRBand DetailBand1{this, "DetailBand1", &QuickRep1};
    report::QRBand SummaryBand1{this, "SummaryBand1", &QuickRep1, report::BandType::Summary};
    report::QRLabel F_GlavSchet{this, "F_GlavSchet", &SummaryBand1};
    report::QRLabel F_Boss{this, "F_Boss", &SummaryBand1};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &SummaryBand1};
};

// The cash payment order over RPrintRKO, the whole order in the detail band.
class TFmRKO_Rep : public ui::Form {
public:
    explicit TFmRKO_Rep(ui::Component* owner);

    data::MemTable Table1;
    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand DetailBand1{this, "DetailBand1", &QuickRep1};
    report::QRLabel F_Text{this, "F_Text", &DetailBand1};
    report::QRLabel F_GlavSchet{this, "F_GlavSchet", &DetailBand1};
    report::QRLabel F_Boss{this, "F_Boss", &DetailBand1};
};

// The copy of a cash receipt slip (RPrintKasBel), Letter paper; QRLabel1, Cap, Dat and
// ArhLabel completed by the caller.
class TPrnCashFrm : public ui::Form {
public:
    explicit TPrnCashFrm(ui::Component* owner);

    // No, Id, Mrka1, Kol1, EdCena, ObSum, DDSsum, SUMBezDDS, ARH and the looked-up Ime, MrkaT.
    data::MemTable Table1;
    // Ime and MrkaT of every row from the catalogues mat and mrka.
    void LookUpNames();

    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand TitleBand1{this, "TitleBand1", &QuickRep1, report::BandType::Title};
    report::QRLabel F_Text{this, "F_Text", &TitleBand1};
    report::QRLabel ArhLabel{this, "ArhLabel", &TitleBand1};
    report::QRLabel QRLabel1{this, "QRLabel1", &TitleBand1};
    report::QRLabel Cap{this, "Cap", &TitleBand1};
    report::QRLabel Dat{this, "Dat", &TitleBand1};
    report::QRBand ColumnHeader1{this, "ColumnHeader1", &QuickRep1, report::BandType::ColumnHeader};
    report::QRBand DetailBand1{this, "DetailBand1", &QuickRep1};
    report::QRBand SummaryBand1{this, "SummaryBand1", &QuickRep1, report::BandType::Summary};
};

// The advance report in currency; the leva one derives from it.
class TfmRepValOtchet : public ui::Form {
public:
    explicit TfmRepValOtchet(ui::Component* owner, std::string name = "fmRepValOtchet");

    data::MemTable RowsCDS;
    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand TitleBand1{this, "TitleBand1", &QuickRep1, report::BandType::Title};
    report::QRLabel Title{this, "Title", &TitleBand1};
    report::QRLabel ARHNL{this, "ARHNL", &TitleBand1};
    report::QRLabel F_Text{this, "F_Text", &TitleBand1};
    // The report's number and date, the person, the advance and the currency's name: completed
    // by the caller.
    report::QRLabel QRLabel26{this, "QRLabel26", &TitleBand1};
    report::QRLabel QRLabel27{this, "QRLabel27", &TitleBand1};
    report::QRLabel QRLabel6{this, "QRLabel6", &TitleBand1};
    report::QRLabel QRLabel7{this, "QRLabel7", &TitleBand1};
    report::QRLabel QRLabel8{this, "QRLabel8", &TitleBand1};
    report::QRBand ColumnHeader1{this, "ColumnHeader1", &QuickRep1, report::BandType::ColumnHeader};
    report::QRLabel VidDocCap{this, "VidDocCap", &ColumnHeader1};
    report::QRBand DetailBand1{this, "DetailBand1", &QuickRep1};
    report::QRExpr VidDocExpr{this, "VidDocExpr", &DetailBand1};
    report::QRDBText Kontragname{this, "Kontragname", &DetailBand1};
    report::QRBand SummaryBand1{this, "SummaryBand1", &QuickRep1, report::BandType::Summary};
    report::QRExpr SumExpr{this, "SumExpr", &SummaryBand1};
    report::QRLabel AvansSumCap{this, "AvansSumCap", &SummaryBand1};
    report::QRLabel OtchetenoCap{this, "OtchetenoCap", &SummaryBand1};
    report::QRLabel OstatakCap{this, "OstatakCap", &SummaryBand1};
    report::QRLabel AvansSumL{this, "AvansSumL", &SummaryBand1};
    report::QRLabel OtchetenoL{this, "OtchetenoL", &SummaryBand1};
    report::QRLabel OstatakL{this, "OstatakL", &SummaryBand1};
    report::QRChildBand ChildBand1{this, "ChildBand1", &QuickRep1, &SummaryBand1};
    report::QRBand PGFt{this, "PGFt", &QuickRep1, report::BandType::PageFooter};

protected:
    // The currency columns and their captions; off in the leva report.
    std::vector<report::QRPrintable*> currencyItems_;
};

// The advance report in leva.
class TfmRepAVOtchet : public TfmRepValOtchet {
public:
    explicit TfmRepAVOtchet(ui::Component* owner);
    report::QRLabel BulSt{this, "BulSt", &TitleBand1};
};

} // namespace printing
