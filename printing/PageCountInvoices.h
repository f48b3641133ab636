// The multi-column invoice layouts of posted sales documents: the general invoice and proforma,
// which learns its page count in one run and prints "Страница X от Y" in the next, and its
// variant for goods with excise duty. Both read the head tbPrintF and the rows tbSud.
#pragma once
#include <string>

#include "platform/data/Table.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

// The head blocks, document line and summary that both layouts share.
class TInvoiceWithHead : public ui::Form {
public:
    // Points tbPrintF and tbSud at the print tables of the work session's Temp and opens them.
    void OpenPrintTables(const std::string& headTable, const std::string& rowsTable);
    // The preview in the shared window; "Няма  данни" instead when there are no rows. True when
    // previewed.
    bool PreviewDocument();

    data::Table tbPrintF;
    data::Table tbSud;
    report::Report QuickRep1{this, "QuickRep1"};

    report::QRBand QRBand1{this, "QRBand1", &QuickRep1, report::BandType::Title};
    report::QRLabel PolHead{this, "PolHead", &QRBand1};
    report::QRDBText Nm1{this, "Nm1", &QRBand1};
    report::QRLabel IzpCap{this, "IzpCap", &QRBand1};
    report::QRDBText Nm2{this, "Nm2", &QRBand1};
    report::QRLabel ArhCap{this, "ArhCap", &QRBand1};
    report::QRDBText ARH{this, "ARH", &QRBand1};
    report::QRImage QRLogo{this, "QRLogo", &QRBand1};
    report::QRLabel DDSSmCap{this, "DDSSmCap", &QRBand1};
    report::QRLabel DDSSmetkaL{this, "DDSSmetkaL", &QRBand1};
    report::QRLabel Addr1Cap{this, "Addr1Cap", &QRBand1};
    report::QRDBText Addr1{this, "Addr1", &QRBand1};
    report::QRLabel Addr2Cap{this, "Addr2Cap", &QRBand1};
    report::QRDBText Addr2{this, "Addr2", &QRBand1};
    report::QRLabel DanN1Cap{this, "DanN1Cap", &QRBand1};
    report::QRDBText DanN1{this, "DanN1", &QRBand1};
    report::QRLabel DanN2Cap{this, "DanN2Cap", &QRBand1};
    report::QRDBText DanN2{this, "DanN2", &QRBand1};
    report::QRLabel Bul1Cap{this, "Bul1Cap", &QRBand1};
    report::QRDBText BULSTAT1{this, "BULSTAT1", &QRBand1};
    report::QRLabel Bul2Cap{this, "Bul2Cap", &QRBand1};
    report::QRDBText BULSTAT2{this, "BULSTAT2", &QRBand1};
    report::QRLabel BankCode1Cap{this, "BankCode1Cap", &QRBand1};
    report::QRDBText BankCode1{this, "BankCode1", &QRBand1};
    report::QRLabel BankCode2Cap{this, "BankCode2Cap", &QRBand1};
    report::QRDBText BankCode2{this, "BankCode2", &QRBand1};
    report::QRLabel Bank1Cap{this, "Bank1Cap", &QRBand1};
    report::QRDBText Bank1{this, "Bank1", &QRBand1};
    report::QRLabel Bank2Cap{this, "Bank2Cap", &QRBand1};
    report::QRDBText Bank2{this, "Bank2", &QRBand1};
    report::QRLabel MOL1Cap{this, "MOL1Cap", &QRBand1};
    report::QRDBText MOL1{this, "MOL1", &QRBand1};
    report::QRLabel MOL2Cap{this, "MOL2Cap", &QRBand1};
    report::QRDBText MOL2{this, "MOL2", &QRBand1};

    report::QRChildBand ChildBand1{this, "ChildBand1", &QuickRep1, &QRBand1};
    report::QRDBText WidDoc{this, "WidDoc", &ChildBand1};
    report::QRLabel NoCap{this, "NoCap", &ChildBand1};
    report::QRDBText NoDoc{this, "NoDoc", &ChildBand1};
    report::QRLabel DateCap{this, "DateCap", &ChildBand1};
    report::QRDBText DateDoc{this, "DateDoc", &ChildBand1};
    report::QRDBText QRDBText35{this, "QRDBText35", &ChildBand1};

    report::QRBand QRBand3{this, "QRBand3", &QuickRep1, report::BandType::ColumnHeader};
    report::QRBand QRBand4{this, "QRBand4", &QuickRep1, report::BandType::Detail};
    report::QRDBText No{this, "No", &QRBand4};
    report::QRDBText Id{this, "Id", &QRBand4};
    report::QRDBText Text{this, "Text", &QRBand4};
    report::QRDBText Mrka{this, "Mrka", &QRBand4};
    report::QRDBText Kol{this, "Kol", &QRBand4};
    report::QRDBText EdCena{this, "EdCena", &QRBand4};

    report::QRBand QRBand2{this, "QRBand2", &QuickRep1, report::BandType::Summary};
    report::QRLabel StoinCap{this, "StoinCap", &QRBand2};
    report::QRLabel DDSCap{this, "DDSCap", &QRBand2};
    report::QRDBText DDSDoc{this, "DDSDoc", &QRBand2};
    report::QRLabel AllCap{this, "AllCap", &QRBand2};
    report::QRDBText AllDoc{this, "AllDoc", &QRBand2};
    report::QRLabel NachPlCap{this, "NachPlCap", &QRBand2};
    report::QRDBText NachPl{this, "NachPl", &QRBand2};
    report::QRLabel PoluchilCap{this, "PoluchilCap", &QRBand2};
    report::QRDBText Poluchil{this, "Poluchil", &QRBand2};
    report::QRDBText Slovom{this, "Slovom", &QRBand2};
    report::QRLabel SastCap{this, "SastCap", &QRBand2};
    report::QRDBText Creator{this, "Creator", &QRBand2};
    report::QRLabel MiastoCap{this, "MiastoCap", &QRBand2};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &QRBand2};
    report::QRLabel MakerL{this, "MakerL", &QRBand2};
    report::QRLabel Tel{this, "Tel", &QRBand2};

protected:
    TInvoiceWithHead(ui::Component* owner, std::string name, std::string layoutClass);
    // The firm's VAT account into DDSSmetkaL (the start of every run).
    void ShowVatAccount();

    std::string layoutClass_;
};

class TFmPrnFakt : public TInvoiceWithHead {
public:
    explicit TFmPrnFakt(ui::Component* owner);

    report::QRLabel DogLabel{this, "DogLabel", &ChildBand1};
    report::QRLabel PoProfN{this, "PoProfN", &ChildBand1};
    // The tax-event date (head field DataDost), set and switched on by SetLayout2007.
    report::QRExpr DanData{this, "DanData", &ChildBand1};
    report::QRLabel H1{this, "H1", &QRBand3};
    report::QRLabel H2{this, "H2", &QRBand3};
    report::QRLabel H3{this, "H3", &QRBand3};
    report::QRLabel H4{this, "H4", &QRBand3};
    report::QRLabel H5{this, "H5", &QRBand3};
    report::QRLabel H6{this, "H6", &QRBand3};
    report::QRLabel H7{this, "H7", &QRBand3};
    report::QRLabel H8{this, "H8", &QRBand3};
    report::QRLabel H9{this, "H9", &QRBand3};
    report::QRDBText Suma{this, "Suma", &QRBand4};
    report::QRDBText DDS{this, "DDS", &QRBand4};
    report::QRDBText ObSum{this, "ObSum", &QRBand4};
    report::QRDBText SumaDoc{this, "SumaDoc", &QRBand2};
    report::QRLabel AddrCap{this, "AddrCap", &QRBand2};
    report::QRDBText PoluchilAddr{this, "PoluchilAddr", &QRBand2};
    report::QRLabel EGNCap{this, "EGNCap", &QRBand2};
    report::QRDBText PoluchilEGN{this, "PoluchilEGN", &QRBand2};
    report::QRLabel PassCap{this, "PassCap", &QRBand2};
    report::QRDBText PoluchilPass{this, "PoluchilPass", &QRBand2};
    report::QRLabel LevL{this, "LevL", &QRBand2};
    report::QRLabel VKursL{this, "VKursL", &QRBand2};
    report::QRLabel SrokCap{this, "SrokCap", &QRBand2};
    report::QRDBText SrokPl{this, "SrokPl", &QRBand2};
    report::QRLabel QRMiasto{this, "QRMiasto", &QRBand2};
    report::QRLabel PechatCap{this, "PechatCap", &QRBand2};
    report::QRLabel PoluchenaCap{this, "PoluchenaCap", &QRBand2};
    report::QRLabel RSvText{this, "RSvText", &QRBand2};
    report::QRSysData PrintedAt{this, "PrintedAt", &QRBand2};

    report::QRBand PageHeaderBand1{this, "PageHeaderBand1", &QuickRep1,
                                   report::BandType::PageHeader};
    report::QRLabel PhNoCap{this, "PhNoCap", &PageHeaderBand1};
    report::QRDBText PhNoDoc{this, "PhNoDoc", &PageHeaderBand1};
    report::QRDBText PhDateDoc{this, "PhDateDoc", &PageHeaderBand1};
    report::QRDBText PhWidDoc{this, "PhWidDoc", &PageHeaderBand1};
    report::QRDBText QRDBText45{this, "QRDBText45", &PageHeaderBand1};
    report::QRLabel QRLabel52{this, "QRLabel52", &PageHeaderBand1};

    report::QRBand PageFooterBand1{this, "PageFooterBand1", &QuickRep1,
                                   report::BandType::PageFooter};
    report::QRLabel QRLabel55{this, "QRLabel55", &PageFooterBand1};

    // The names under which the invoice prints of posted rows set the telephone, the IBAN
    // captions and values of both parties, the stamp and the signature.
    report::QRLabel& TelefonL = Tel;
    report::QRLabel& CustIBAN = BankCode1Cap;
    report::QRDBText& CustIbanCap = BankCode1;
    report::QRLabel& BCap = BankCode2Cap;
    report::QRDBText& BICIBANCAP = BankCode2;
    report::QRLabel& BDDSCap = DDSSmCap;
    report::QRLabel& Pechat = PechatCap;
    report::QRLabel Podpis{this, "Podpis", &QRBand2};

    void FormCreate();
    // Documents dated after 31.12.2006: the VAT numbers under "ИН по ЗДДС" and the tax-event
    // date under the document line.
    void SetLayout2007();
    int BroiStr() const { return BROI_STR; }
    int Prr() const { return PRR; }

private:
    std::string PageText() const;

    int BROI_STR = 0; // the page count learned in a finished run
    int PRR = 0;      // the runs started
};

class TFmPrnFaktAkciz : public TInvoiceWithHead {
public:
    explicit TFmPrnFaktAkciz(ui::Component* owner);

    report::QRExpr DataDostExpr{this, "DataDostExpr", &ChildBand1};
    report::QRLabel H1{this, "H1", &QRBand3};
    report::QRLabel H2{this, "H2", &QRBand3};
    report::QRLabel H3{this, "H3", &QRBand3};
    report::QRLabel H4{this, "H4", &QRBand3};
    report::QRLabel H5{this, "H5", &QRBand3};
    report::QRLabel H6{this, "H6", &QRBand3};
    report::QRLabel H7{this, "H7", &QRBand3};
    report::QRLabel H8{this, "H8", &QRBand3};
    report::QRLabel H9{this, "H9", &QRBand3};
    report::QRLabel H10{this, "H10", &QRBand3};
    report::QRExpr EdCenaObshto{this, "EdCenaObshto", &QRBand4};
    report::QRExpr EdCenaAkciz{this, "EdCenaAkciz", &QRBand4};
    report::QRExpr ObshtaSuma{this, "ObshtaSuma", &QRBand4};
    report::QRDBText Akciz{this, "Akciz", &QRBand4};
    report::QRExpr Stoinost{this, "Stoinost", &QRBand2};
    report::QRLabel AkcizCap{this, "AkcizCap", &QRBand2};
    report::QRDBText AkcizDoc{this, "AkcizDoc", &QRBand2};

    // The names under which the invoice prints of posted rows rearrange the supplier's block and
    // the summary captions of invoices from 2007 on.
    report::QRExpr& DanData = DataDostExpr;
    report::QRLabel& Ndr1 = DanN1Cap;
    report::QRLabel& Ndr2 = DanN2Cap;
    report::QRDBText& Dan2 = DanN2;
    report::QRLabel& Ident2 = Bul2Cap;
    report::QRDBText& Bulstat2 = BULSTAT2;
    report::QRLabel& BSCap2 = BankCode2Cap;
    report::QRDBText& BS2 = BankCode2;
    report::QRLabel& BCap2 = Bank2Cap;
    report::QRLabel& DANLB = StoinCap;
    report::QRLabel& DDSLB = DDSCap;
    report::QRLabel& VSLb = AllCap;

    void FormCreate();

private:
    int Prr = 0; // the runs started; not read
};

} // namespace printing
