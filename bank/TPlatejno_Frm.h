// The leva payment order window: a credit transfer ordered by the firm, filled in from the
// firm's data and the catalogues and printed on the bank's form; nothing of it is stored.
#pragma once
#include <deque>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace printing {
struct CreditTransferOrder;
}

namespace bank {

class TPlatejno_Frm : public ui::Form {
public:
    explicit TPlatejno_Frm(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit DoBanka{this, "DoBanka"};
    ui::Edit DoKlon{this, "DoKlon"};
    ui::Edit Adres{this, "Adres"};
    ui::Edit Miasto{this, "Miasto"};
    ui::MaskEdit Data{this, "Data"};
    ui::Edit PLateteNa{this, "PLateteNa"};
    ui::Edit PLSM{this, "PLSM"};
    ui::Edit PLBK{this, "PLBK"};
    ui::Edit PriBn{this, "PriBn"};
    ui::Edit Valuta{this, "Valuta"};
    ui::Edit Suma{this, "Suma"};
    ui::Edit Osnovanie{this, "Osnovanie"};
    ui::Edit Desc{this, "Desc"};
    ui::Edit Naredil{this, "Naredil"};
    ui::Edit NSm{this, "NSm"};
    ui::Edit VidPl{this, "VidPl"};
    ui::Edit PaySystem{this, "PaySystem"};
    ui::Edit Taxi{this, "Taxi"};
    ui::GroupBox NGroup{this, "NGroup"};
    ui::CheckBox N_Ml{this, "N_Ml", &NGroup};
    ui::CheckBox N_4l{this, "N_4l", &NGroup};
    ui::GroupBox PGroup{this, "PGroup"};
    ui::CheckBox P_Ml{this, "P_Ml", &PGroup};
    ui::CheckBox P_4l{this, "P_4l", &PGroup};
    ui::Edit N_Strana{this, "N_Strana"};
    ui::Edit P_Strana{this, "P_Strana"};
    ui::Edit N_Addr{this, "N_Addr"};
    ui::Edit P_Addr{this, "P_Addr"};
    ui::Memo Opisanie{this, "Opisanie"};
    ui::Edit Nom_BNB{this, "Nom_BNB"};
    ui::CheckBox NoColor{this, "NoColor"};
    ui::CheckBox ClearForm{this, "ClearForm"};
    ui::Button SaveBtn{this, "SaveBtn"};
    ui::Button PrintBtn{this, "PrintBtn"};

    // The part of the amount not yet allocated to invoices.
    double Ostatyk = 0;
    // The amount was edited since it was last left.
    bool PromqnaSuma = false;
    // The reason overflowed into Desc; later invoice references go there.
    bool NowRed = false;
    // The recipient's customer number when chosen from the customers catalogue.
    std::string SPLId;

    void FormCreate();
    void FormShow();
    void DoBankaDblClick();
    void PLateteNaDblClick();
    void PLSMDblClick();
    void PLBKDblClick();
    void NSmDblClick();
    void StranaDblClick(ui::Edit& field);
    void OsnovanieDblClick();
    void PLBKExit();
    void PLSMExit();
    void SumaExit();
    void DataKeyPress(char32_t& key);
    void N_MlClick(ui::CheckBox& sender);
    void N_4lClick(ui::CheckBox& sender);
    void NoColorClick();
    void SaveBtnClick();
    void PrintBtnClick();

    // The field values as the print takes them.
    printing::CreditTransferOrder Order() const;

private:
    void Caption(ui::Control& field, const char* text, int x, int y, int w);
    std::deque<ui::Label> captions_;
};

} // namespace bank
