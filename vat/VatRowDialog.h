// The VAT row dialog of the manual posting (document 888): the accounting date, the document,
// the counterparty and the amounts of one VAT ledger row, handed to the 888 window as its VAT
// row record. Its option is the form of the row: by deal (the older row: the economic
// operation's code, the deal kind and the excise) or by basis (the ledger, the regime and the
// amounts split by VAT basis into the ledger's columns). TDDSForm and TNewDDSForm are its two
// forms.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace vat {

class VatRowDialog : public ui::Form {
public:
    enum class RowForm { ByDeal, ByBasis };

    ~VatRowDialog() override;

    RowForm Variant() const { return form_; }
    bool ByBasis() const { return form_ == RowForm::ByBasis; }

    ui::Label LbSchDate{this, "LbSchDate"};
    ui::MaskEdit SchDate{this, "SchDate"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label LbNumDoc{this, "LbNumDoc"};
    ui::Edit NumDoc{this, "NumDoc"};
    ui::Label LbDateDoc{this, "LbDateDoc"};
    ui::MaskEdit DateDoc{this, "DateDoc"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    // By basis: the regime.
    ui::Label LbRejim{this, "LbRejim"};
    ui::Edit DDSRejimEd{this, "DDSRejimEd"};
    ui::Label RejimName{this, "RejimName"};
    ui::Label LbWidDoc{this, "LbWidDoc"};
    ui::Edit WidDoc{this, "WidDoc"};
    ui::Label VidDocT{this, "VidDocT"};
    // The operation: by deal its code (eStOp) and text, by basis the text only.
    ui::Label LbStopOp{this, "LbStopOp"};
    ui::Edit eStOp{this, "eStOp"};
    ui::Edit StopOp{this, "StopOp"};
    // By deal: the deal kind.
    ui::Label LbSdel{this, "LbSdel"};
    ui::Edit Sdel{this, "Sdel"};
    ui::Label SdelkaT{this, "SdelkaT"};
    // By basis: the ledger.
    ui::GroupBox DnevGr{this, "DnevGr"};
    ui::RadioButton DnevPK{this, "DnevPK", &DnevGr};
    ui::RadioButton DnevProd{this, "DnevProd", &DnevGr};
    ui::Label LbKZip{this, "LbKZip"};
    ui::Edit KZip{this, "KZip"};
    ui::Label LbKName{this, "LbKName"};
    ui::Edit KName{this, "KName"};
    ui::Label LbKAddr{this, "LbKAddr"};
    ui::Edit KAddr{this, "KAddr"};
    ui::Label LbKDanNum{this, "LbKDanNum"};
    ui::Edit KDanNum{this, "KDanNum"};
    // By basis: the ledger column, the code of a delivery under article 163a and the basis text.
    ui::Label LbOSED{this, "LbOSED"};
    ui::Edit OSED{this, "OSED"};
    ui::Label OsCap{this, "OsCap"};
    ui::Label Lb163a{this, "Lb163a"};
    ui::Edit Kod163a{this, "Kod163a"};
    ui::Label LbOsn{this, "LbOsn"};
    ui::Edit FullOsn{this, "FullOsn"};
    // By deal, when the setting asks for it: the excise included in the tax base.
    ui::Label LbAkciz{this, "LbAkciz"};
    ui::Edit Akciz{this, "Akciz"};
    ui::Label LbSum{this, "LbSum"};
    ui::Edit Sum{this, "Sum"};
    ui::Label LbDDS{this, "LbDDS"};
    ui::Edit DDS{this, "DDS"};
    ui::Label LbSumDDs{this, "LbSumDDs"};
    ui::Edit SumDDs{this, "SumDDs"};
    ui::Label LbDDSed{this, "LbDDSed"};
    ui::Edit DDSed{this, "DDSed"};
    // By basis: the entries by ledger column.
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
    // By deal: the chosen deal's ledger ("1" sales, "2" purchases) and its code.
    std::string SDVid, SDID;
    // By basis: the basis table of the ledger, the entries and their table (null when the
    // structure could not be borrowed).
    std::string OSTB = "DDSPokupki_Osnovanie";
    std::vector<std::string> DSL;
    std::unique_ptr<data::MemTable> TB;

    void FormShow();
    void FormKeyPress(char32_t& key);
    void FormKeyDown(int& key);
    // The checks of the fields before position p; false when one failed (its field focused).
    bool Enbl(int p);
    void SchDateExit();
    void eStOpExit();
    void eStOpDblClick();
    void DnevProdClick();
    void DDSRejimEdExit();
    void DDSRejimEdDblClick();
    void WidDocExit();
    void WidDocDblClick();
    void StopOpDblClick();
    void SdelDblClick();
    void KZipExit();
    void KZipDblClick();
    void OSEDExit();
    void OSEDDblClick();
    void Kod163aExit();
    void calcDDSClick();
    // After a formatted amount: the total (by basis also the VAT from the rate).
    void Recalculate();
    void DateKeyPress(ui::MaskEdit& field, char32_t& key);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void AddBtnClick();
    void BtnOKClick();
    void btnStornoClick();
    void BtnExitClick();

    // By basis, the ledger chosen: kSalesLedger or kPurchaseLedger.
    int Ledger() const;

protected:
    VatRowDialog(ui::Component* owner, RowForm form);

private:
    // A check's outcome: passed; failed (the checks stop); failed, the later checks still run;
    // the checks end here as passed so far.
    enum class Step { Pass, Stop, Mark, End };
    struct Check {
        int After; // the check runs for positions above this one
        std::function<Step()> Run;
    };
    void BuildControls();
    void PlaceControls();
    void BindEvents();
    void BuildChecks();
    // The deal's name shown; false (its name hidden) when the code is unknown.
    bool LookUpDeal();
    bool RegimeShown() const { return DDSRejimEd.Visible(); }

    RowForm form_;
    std::vector<Check> checks_;
    bool inHandler_ = false;
    std::string fullText_;
};

} // namespace vat
