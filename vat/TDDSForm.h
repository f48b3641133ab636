// The older VAT row dialog of the manual posting (document 888), used while the newer one is
// not switched on: the economic operation's code, the deal kind and the excise in place of the
// ledger, regime and basis entries.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace vat {

class TDDSForm : public ui::Form {
public:
    explicit TDDSForm(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::MaskEdit SchDate{this, "SchDate"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label Label2{this, "Label2"};
    ui::Edit eStOp{this, "eStOp"};
    ui::Edit StopOp{this, "StopOp"};
    ui::Label Label3{this, "Label3"};
    ui::Edit WidDoc{this, "WidDoc"};
    ui::Label WidDocCap{this, "WidDocCap"};
    ui::Label Label4{this, "Label4"};
    ui::Edit Sdel{this, "Sdel"};
    ui::Label SdelkaT{this, "SdelkaT"};
    ui::Label Label5{this, "Label5"};
    ui::Edit NumDoc{this, "NumDoc"};
    ui::Label Label6{this, "Label6"};
    ui::MaskEdit DateDoc{this, "DateDoc"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label7{this, "Label7"};
    ui::Edit KZip{this, "KZip"};
    ui::Label Label8{this, "Label8"};
    ui::Edit KName{this, "KName"};
    ui::Label Label9{this, "Label9"};
    ui::Edit KAddr{this, "KAddr"};
    ui::Label Label10{this, "Label10"};
    ui::Edit KDanNum{this, "KDanNum"};
    ui::Label LbAkciz{this, "LbAkciz"};
    ui::Edit Akciz{this, "Akciz"};
    ui::Label Label11{this, "Label11"};
    ui::Edit Sum{this, "Sum"};
    ui::Label Label12{this, "Label12"};
    ui::Edit DDS{this, "DDS"};
    ui::Label Label13{this, "Label13"};
    ui::Edit SumDDs{this, "SumDDs"};
    ui::Label Label14{this, "Label14"};
    ui::Edit DDSed{this, "DDSed"};
    ui::BitBtn BtnOK{this, "BtnOK"};
    ui::BitBtn btnStorno{this, "btnStorno"};
    ui::BitBtn BtnExit{this, "BtnExit"};

    // State.
    int Period = 0;
    bool SilentFl = false;
    bool DDSFl = false;
    std::vector<std::string> SLDDS;
    // The chosen deal: its ledger ("1" sales, "2" purchases) and its code.
    std::string SDVid, SDID;

    void FormShow();
    void FormKeyPress(char32_t& key);
    void FormKeyDown(int& key);
    bool Enbl(int p);
    void eStOpExit();
    void eStOpDblClick();
    void WidDocExit();
    void WidDocDblClick();
    void SdelDblClick();
    void KZipExit();
    void KZipDblClick();
    void calcDDSClick();
    void Recalculate();
    void DateKeyPress(ui::MaskEdit& field, char32_t& key);
    void BtnOKClick();
    void BtnExitClick();

private:
    void BuildControls();
    void BindEvents();
    // The deal's name shown; false (its name hidden) when the code is unknown.
    bool LookUpDeal();
    bool inHandler_ = false;
};

} // namespace vat
