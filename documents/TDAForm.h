// The fixed-asset row of the purchase invoice ("Стоки и материали"): the asset from the register,
// the acquisition account with the asset code on the levels kept in the fixed-asset register,
// quantity, value, tax base, VAT percent, VAT and total, and the purchase VAT-ledger column. The
// row is the invoice's list of 30 texts (RetSud); the launcher ShowPurchaseAssetLineDialog opens
// the dialog, installed as common's asset line dialog.
#pragma once
#include <string>

#include "common/LineDialogs.h"
#include "documents/QuietFocus.h"
#include "platform/ui/Controls.h"

namespace documents {

class TDAForm : public common::PurchaseAssetLineDialog {
public:
    explicit TDAForm(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit NSkladE{this, "NSkladE"};
    ui::Label NSklL{this, "NSklL"};
    ui::Label Label14{this, "Label14"};
    ui::Edit NSmetkaE{this, "NSmetkaE"};
    ui::Label SmetkaL{this, "SmetkaL"};
    ui::Label MatLabel{this, "MatLabel"};
    ui::Edit NDAE{this, "NDAE"};
    ui::Label NDAL{this, "NDAL"};
    ui::Label MqrkaL{this, "MqrkaL"};
    ui::Label Label12{this, "Label12"};
    ui::Edit NPartidaE{this, "NPartidaE"};
    ui::Label NPartidaL{this, "NPartidaL"};
    ui::Label Label5{this, "Label5"};
    ui::Edit KolE{this, "KolE"};
    ui::Label Label11{this, "Label11"};
    ui::Label Label10{this, "Label10"};
    ui::Edit SecKolE{this, "SecKolE"};
    ui::Label SecMqrkaL{this, "SecMqrkaL"};
    ui::Label Label6{this, "Label6"};
    ui::Edit StojnE{this, "StojnE"};
    ui::Label Label3{this, "Label3"};
    ui::Edit DanOsn{this, "DanOsn"};
    ui::Label Label4{this, "Label4"};
    ui::Edit DDSPrc{this, "DDSPrc"};
    ui::Label Label7{this, "Label7"};
    ui::Edit DDSSum{this, "DDSSum"};
    ui::Label Label15{this, "Label15"};
    ui::Edit ObSum{this, "ObSum"};
    ui::Label Label2{this, "Label2"};
    ui::Label EdCenaL{this, "EdCenaL"};
    ui::Label Label9{this, "Label9"};
    ui::Label NRL{this, "NRL"};
    ui::Label KSML{this, "KSML"};
    ui::Label Label8{this, "Label8"};
    ui::Label NaprawlL{this, "NaprawlL"};
    ui::Label Label13{this, "Label13"};
    ui::Label MSmetkaL{this, "MSmetkaL"};
    ui::Panel DOSPan{this, "DOSPan"};
    ui::Label DOSLb{this, "DOSLb", &DOSPan};
    ui::Edit DOS{this, "DOS", &DOSPan};
    ui::Label DOSCap{this, "DOSCap", &DOSPan};
    ui::Label FullCap{this, "FullCap"};
    ui::Edit DDSFull{this, "DDSFull"};
    ui::BitBtn OKBitBtn{this, "OKBitBtn"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::Panel SBPanel{this, "SBPanel"};
    ui::Label SBL{this, "SBL", &SBPanel};

    bool CanZapis = false;
    // The invoice whose row this is; when none is given, the open purchase invoice window.
    common::PurchaseInvoiceWindow* Invoice = nullptr;

    void NDAEproc(int op);
    void RefreshSB(int tag);
    void FillRetSud();
    void FillFields() override;
    void ControlFields(ui::Component& Sender);
    void OKBitBtnClick();
    void ChangesExit();
    void NDAEDblClick();
    void NDAEKeyUp(int& key);
    void NSkladEEnter();
    void FormKeyPress(char32_t& key);
    void DOSExit();
    void DOSDblClick();
    void DOSKeyUp(int& key);
    void DDSPrcExit();

    // The row's account path: the account, five levels and the counter-account.
    const std::string& Account() const { return acc_; }
    const std::string& Level(int i) const { return an_[i - 1]; }

private:
    std::string acc_, an_[5], counter_;
    // A handler moves the focus: the exits do not run.
    QuietFocus quiet_;

    common::PurchaseInvoiceWindow* OpenInvoice() const;
    std::string CurrencyMask() const;
    bool InvoiceCarriesVat() const;
    void ShowPath();
};

// Installs TDAForm as the asset line dialog of common's launchers.
void InstallAssetLineDialog();

} // namespace documents
