// The VAT row dialog of the manual posting (document 888): the counterparty, the document data,
// the ledger, the regime and the amounts split by VAT basis into the ledger's columns, handed
// to the 888 window as the VAT row record.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
}

namespace vat {

class TNewDDSForm : public ui::Form {
public:
    explicit TNewDDSForm(ui::Component* owner);
    ~TNewDDSForm() override;

    ui::Label Label1{this, "Label1"};
    ui::MaskEdit SchDate{this, "SchDate"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label Label2{this, "Label2"};
    ui::Edit NumDoc{this, "NumDoc"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit DateDoc{this, "DateDoc"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label LbRejim{this, "LbRejim"};
    ui::Edit DDSRejimEd{this, "DDSRejimEd"};
    ui::Label RejimName{this, "RejimName"};
    ui::Label Label4{this, "Label4"};
    ui::Edit WidDoc{this, "WidDoc"};
    ui::Label VidDocT{this, "VidDocT"};
    ui::Label Label5{this, "Label5"};
    ui::Edit StopOp{this, "StopOp"};
    ui::GroupBox DnevGr{this, "DnevGr"};
    ui::RadioButton DnevPK{this, "DnevPK", &DnevGr};
    ui::RadioButton DnevProd{this, "DnevProd", &DnevGr};
    ui::Label Label6{this, "Label6"};
    ui::Edit KZip{this, "KZip"};
    ui::Label Label7{this, "Label7"};
    ui::Edit KName{this, "KName"};
    ui::Label Label8{this, "Label8"};
    ui::Edit KAddr{this, "KAddr"};
    ui::Label Label9{this, "Label9"};
    ui::Edit KDanNum{this, "KDanNum"};
    ui::Label Label10{this, "Label10"};
    ui::Edit OSED{this, "OSED"};
    ui::Label OsCap{this, "OsCap"};
    ui::Label LbOsn{this, "LbOsn"};
    ui::Edit FullOsn{this, "FullOsn"};
    ui::Label Lb163a{this, "Lb163a"};
    ui::Edit Kod163a{this, "Kod163a"};
    ui::Label Label11{this, "Label11"};
    ui::Edit Sum{this, "Sum"};
    ui::Label Label12{this, "Label12"};
    ui::Edit DDS{this, "DDS"};
    ui::Label Label13{this, "Label13"};
    ui::Edit SumDDs{this, "SumDDs"};
    ui::Label Label14{this, "Label14"};
    ui::Edit DDSed{this, "DDSed"};
    ui::BitBtn AddBtn{this, "AddBtn"};
    ui::DBGrid GRD{this, "GRD"};
    ui::BitBtn BtnOK{this, "BtnOK"};
    ui::BitBtn btnStorno{this, "btnStorno"};
    ui::BitBtn BtnExit{this, "BtnExit"};

    // State.
    int Period = 0;
    bool SilentFl = false;
    bool DDSFl = false;
    std::vector<std::string> SLDDS;
    std::string OSTB = "DDSPokupki_Osnovanie";
    std::vector<std::string> DSL;
    // The entries by ledger column; null when the structure could not be borrowed.
    std::unique_ptr<data::MemTable> TB;

    void FormShow();
    void FormKeyPress(char32_t& key);
    void FormKeyDown(int& key);
    // The checks of the fields before position p; false when one failed (its field focused).
    bool Enbl(int p);
    void SchDateExit();
    void DnevProdClick();
    void DDSRejimEdExit();
    void DDSRejimEdDblClick();
    void WidDocExit();
    void WidDocDblClick();
    void StopOpDblClick();
    void KZipExit();
    void KZipDblClick();
    void OSEDExit();
    void OSEDDblClick();
    void Kod163aExit();
    void calcDDSClick();
    // After a formatted amount: VAT and total from the tax base and the rate.
    void Recalculate();
    void DateKeyPress(ui::MaskEdit& field, char32_t& key);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void AddBtnClick();
    void BtnOKClick();
    void btnStornoClick();
    void BtnExitClick();

    // The ledger chosen: kSalesLedger or kPurchaseLedger.
    int Ledger() const;

private:
    void BuildControls();
    void BindEvents();
    bool RegimeShown() const { return DDSRejimEd.Visible(); }
    bool inHandler_ = false;
    std::string fullText_;
};

} // namespace vat
