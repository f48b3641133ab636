// The firm's data window (4/802/803): name, addresses, identification and VAT numbers, bank
// accounts, manager, accountant and the authorised person, kept on the server as one name-value
// row per attribute (table Firma) and shown here as one record; with them the revenue agency's
// contact lines that the Intrastat declaration sheets print, kept as settings.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace admin {

class TFormFirma : public ui::Form {
public:
    explicit TFormFirma(ui::Component* owner);

    // One record, a text field per firm data name (admin::FirmaNames) in that order.
    data::MemTable FTB;

    ui::Label L_Text{this, "L_Text"};
    ui::Edit F_Text{this, "F_Text"};
    ui::Label L_textGB{this, "L_textGB"};
    ui::Edit F_textGB{this, "F_textGB"};
    ui::Label L_textAlt{this, "L_textAlt"};
    ui::Edit F_textAlt{this, "F_textAlt"};
    ui::Label LAddr_text{this, "LAddr_text"};
    ui::Edit FAddr_text{this, "FAddr_text"};
    ui::Label LAddr_textGB{this, "LAddr_textGB"};
    ui::Edit FAddr_textGB{this, "FAddr_textGB"};
    ui::Label LCity{this, "LCity"};
    ui::Edit City{this, "City"};
    ui::Label L_Tel{this, "L_Tel"};
    ui::Edit F_Tel{this, "F_Tel"};
    ui::Label L_fax{this, "L_fax"};
    ui::Edit F_fax{this, "F_fax"};
    ui::Label L_Email{this, "L_Email"};
    ui::Edit F_Email{this, "F_Email"};
    ui::Label L_http{this, "L_http"};
    ui::Edit F_http{this, "F_http"};
    ui::Label L_BULSTAT{this, "L_BULSTAT"};
    ui::Edit F_BULSTAT{this, "F_BULSTAT"};
    ui::Label L_DN{this, "L_DN"};
    ui::Edit F_DN{this, "F_DN"};
    ui::Label LIzhNum{this, "LIzhNum"};
    ui::Edit IzhNum{this, "IzhNum"};
    ui::Label LVetNom{this, "LVetNom"};
    ui::Edit VetNom{this, "VetNom"};

    ui::Label L_Banka{this, "L_Banka"};
    ui::Edit F_Banka{this, "F_Banka"};
    ui::Label L_BKodSm{this, "L_BKodSm"};
    ui::Edit F_BKodSm{this, "F_BKodSm"};
    ui::Label LDDSBank{this, "LDDSBank"};
    ui::Edit FDDSBank{this, "FDDSBank"};
    ui::Label LDDSSM{this, "LDDSSM"};
    ui::Edit FDDSSM{this, "FDDSSM"};
    ui::Label LDDSPoslReg{this, "LDDSPoslReg"};
    ui::MaskEdit FDDSPoslReg{this, "FDDSPoslReg"};
    ui::Label LDDSPoslPrekr{this, "LDDSPoslPrekr"};
    ui::MaskEdit FDDSPoslPrekr{this, "FDDSPoslPrekr"};
    ui::ComboBox FBoss_prof{this, "FBoss_prof"};
    ui::Edit FBoss_text{this, "FBoss_text"};
    ui::Label LBoss_EGN{this, "LBoss_EGN"};
    ui::Edit FBoss_EGN{this, "FBoss_EGN"};
    ui::Label LSchet_Text{this, "LSchet_Text"};
    ui::Edit FSchet_Text{this, "FSchet_Text"};
    ui::Edit FSchet_ENG{this, "FSchet_ENG"};
    ui::ComboBox FUpaln_Vid{this, "FUpaln_Vid"};
    ui::Edit FUpaln_lice{this, "FUpaln_lice"};
    ui::Label LUpaln_EGN{this, "LUpaln_EGN"};
    ui::Edit FUpaln_EGN{this, "FUpaln_EGN"};
    ui::Label LUpaln_AdrKores{this, "LUpaln_AdrKores"};
    ui::Edit FUpaln_AdrKores{this, "FUpaln_AdrKores"};
    ui::Label LUpaln_City{this, "LUpaln_City"};
    ui::Edit FUpaln_City{this, "FUpaln_City"};
    ui::Label LUpaln_PostCode{this, "LUpaln_PostCode"};
    ui::Edit FUpaln_PostCode{this, "FUpaln_PostCode"};

    // The revenue agency's lines of the Intrastat declaration sheets (settings of the firm).
    ui::Label LNapAddr{this, "LNapAddr"};
    ui::Edit NapAddr{this, "NapAddr"};
    ui::Label LNapTel{this, "LNapTel"};
    ui::Edit NapTel{this, "NapTel"};
    ui::Label LNapFax{this, "LNapFax"};
    ui::Edit NapFax{this, "NapFax"};
    ui::Label LNapEmail{this, "LNapEmail"};
    ui::Edit NapEmail{this, "NapEmail"};

    ui::Button OkBtn{this, "OkBtn"};
    ui::Button QuitBtn{this, "QuitBtn"};

    // Whether the firm's rows came from the server; a save is refused without them.
    bool Loaded() const { return loaded_; }

    // Reads the rows into the record and the record into the controls.
    void FormShow();
    // Checks the identification and VAT numbers, the IBANs and the dates, writes every field
    // back and keeps the firm's data; the main window shows the new ones.
    void OkBtnClick();
    void FormKeyPress(char32_t& key);
    void FormClose();

private:
    struct Bound {
        const char* Field;
        ui::Control* Control;
    };
    std::vector<Bound> Controls();
    void RecordToControls();
    void ControlsToRecord();
    // EIK/BULSTAT (or EGN), the VAT number and the accounts' IBAN pass their checks; otherwise
    // the refusal and the field focused.
    bool CheckNumbers();
    bool CheckDates();

    bool loaded_ = false;
};

} // namespace admin
