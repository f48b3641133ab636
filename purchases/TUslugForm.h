// The service line of the purchase invoice ("УСЛУГА"): the service, an optional quantity and
// unit price, the value, tax base, VAT rate and amount, the VAT-ledger column with partial tax
// credit, and the line's posting context; returned as a service row.
#pragma once
#include <string>

#include "common/LineDialogs.h"
#include "platform/ui/Controls.h"

namespace purchases {

class TUslugForm : public common::PurchaseServiceLineDialog {
public:
    explicit TUslugForm(ui::Component* owner);

    ui::Label NUslugaC{this, "NUslugaC"};
    ui::Edit NUslugaE{this, "NUslugaE"};
    ui::Label NUslugaL{this, "NUslugaL"};
    ui::Label KolLL{this, "KolLL"};
    ui::Edit KolE{this, "KolE"};
    ui::Label MqrkaL{this, "MqrkaL"};
    ui::Edit SecKolE{this, "SecKolE"};
    ui::Label EdCenaC{this, "EdCenaC"};
    ui::Edit EdCenaE{this, "EdCenaE"};
    ui::Label StojnC{this, "StojnC"};
    ui::Edit StojnE{this, "StojnE"};
    ui::Label VLb{this, "VLb"};
    ui::Label DanOsnC{this, "DanOsnC"};
    ui::Edit DanOsn{this, "DanOsn"};
    ui::Label DDSPrcC{this, "DDSPrcC"};
    ui::Edit DDSPrcEd{this, "DDSPrcEd"};
    ui::Label DDSEdC{this, "DDSEdC"};
    ui::Edit DDSEd{this, "DDSEd"};
    ui::Label Vlb1{this, "Vlb1"};
    ui::Label ObSumaC{this, "ObSumaC"};
    ui::Edit ObSuma{this, "ObSuma"};
    ui::Label VLb2{this, "VLb2"};
    ui::Label DOSLb{this, "DOSLb"};
    ui::Edit DDSCod{this, "DDSCod"};
    ui::Label DOSCap{this, "DOSCap"};
    ui::Label CapOSN{this, "CapOSN"};
    ui::Edit Osnovanie{this, "Osnovanie"};
    ui::Label UslNoteC{this, "UslNoteC"};
    ui::Edit UslNote{this, "UslNote"};
    ui::Label NaprawlC{this, "NaprawlC"};
    ui::Label NaprawlL{this, "NaprawlL"};
    ui::Label MSmetkaC{this, "MSmetkaC"};
    ui::Label MSmetkaL{this, "MSmetkaL"};
    ui::Label NRLC{this, "NRLC"};
    ui::Label NRL{this, "NRL"};
    ui::Label KSML{this, "KSML"};
    ui::BitBtn OKBitBtn{this, "OKBitBtn"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::Panel SBPanel{this, "SBPanel"};
    ui::Label SBL{this, "SBL", &SBPanel};

    bool ChDDSFl = false;
    bool ChDosnFL = false;
    bool PartDDSFL = false;
    bool CanZapis = false;
    // The posting context the line carries (row items 9 to 15).
    std::string Smetka, An1, An2, An3, An4, An5, MSmetka;

    void FormShow() override;
    void FillFields() override;
    void NUslEproc(int Op);
    void ControlFields(ui::Control& Sender);
    void OKBitBtnClick();
    void FillRetSud();
    void RefreshSB(int CTag);
    void NUslugaEDblClick();
    void DanOsnExit();
    void DDSPrcEdExit();
    void DDSCodDblClick();
    void DDSCodExit();

private:
    bool FLEuro = false;
    bool busy_ = false;
    void Refuse(ui::Control& field);
};

} // namespace purchases
