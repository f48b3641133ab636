// The one design of the currency cash order windows, receipt (TPKOValForm, 7072) and payment
// (TRKOValForm, 7076): the cash mode and account, the cashier, the header with its staged
// checks, the rows and their total, the numbering and the save through the server.
#pragma once
#include <memory>
#include <string>

#include "cash/workstation/CurrencyOrderRecords.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
}

namespace cash {

class CurrencyCashOrderForm : public ui::Form {
public:
    ~CurrencyCashOrderForm() override;

    bool Payment() const { return payment_; }

    ui::Label Label4{this, "Label4"};
    ui::Edit MOLE{this, "MOLE"};
    ui::Label MOLL{this, "MOLL"};
    ui::Label Label1{this, "Label1"};
    ui::MaskEdit SchDataE{this, "SchDataE"};
    ui::SpeedButton SchDataSB{this, "SchDataSB"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Num_Doc{this, "Num_Doc"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit DateDoc{this, "DateDoc"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label Label5{this, "Label5"};
    ui::Edit NIzpE{this, "NIzpE"};
    ui::Edit IzpE{this, "IzpE"};
    ui::Label Label6{this, "Label6"};
    ui::Edit EGNE{this, "EGNE"};
    ui::Label Label7{this, "Label7"};
    ui::Edit AddrE{this, "AddrE"};
    ui::Label Label8{this, "Label8"};
    ui::Edit PasspE{this, "PasspE"};
    ui::Label Label11{this, "Label11"};
    ui::Edit NaprE{this, "NaprE"}; // payment only
    ui::Label NaprL{this, "NaprL"};
    ui::Label Label9{this, "Label9"};
    ui::Edit TextE{this, "TextE"};
    ui::Label Label12{this, "Label12"};
    ui::Label DtL{this, "DtL"};
    ui::Label Label13{this, "Label13"};
    ui::Label KtL{this, "KtL"};
    ui::DBGrid DBGrid2{this, "DBGrid2"};
    ui::Button BtnAdd{this, "BtnAdd"};
    ui::Button BtnDel{this, "BtnDel"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button QuitBtn{this, "QuitBtn"};
    ui::Button btnStorno{this, "btnStorno"};
    ui::Label Label10{this, "Label10"};
    ui::Label LSuma{this, "LSuma"};

    int menu1 = 0, menu2 = 0, menu3 = 0;
    int ValKasaOpt = 1;
    std::string GSmetka_Dt, GVari_Dt, MSmetkaDt;
    std::string Kasier, Kasier_Id;
    std::string MSmetkaKt, AVSmetka, AVari;

    // The cash mode of 1/707/7072/0, its row of PKOValNpr502 and the cashier by mode; false
    // after the message when the rows' structure cannot be read (the window is to close).
    bool LoadValKasaSettings();
    void ReadValKasaAccount();
    // The cash account in its label, with the markers of the currency and the cashier.
    virtual void ShowCashAccountLabel();

    bool ControlFields(int tag);
    void SchDataEExit();
    void DateDocExit();
    void DateKeyPress(ui::Component& sender, char32_t& key);
    void NIzpEDblClick();
    void NIzpEExit();
    void MOLEDblClick();
    void MOLEExit();
    virtual void BtnAddClick() = 0;
    void BtnDelClick();
    void OkBtnClick();
    void QuitBtnClick();
    void btnStornoClick();
    void FormKeyPress(ui::Component& sender, char32_t& key);
    // The total after a row is posted or deleted.
    void RedsAfterPost();

    // The rows (APKOReds receipts, ARKOValR payments).
    data::MemTable* Reds() const { return reds_.get(); }
    void AppendRow(const CurrencyOrderLine& line);
    CurrencyOrderEntry Entry() const;

protected:
    CurrencyCashOrderForm(ui::Component* owner, bool payment);

    // The order's register, its counter and the message of a taken number.
    std::string Register() const { return payment_ ? "S_ValRKO" : "S_ValPKO"; }
    std::string Counter() const;
    std::string TakenNumberText() const;
    // The payment head's direction and expense side.
    virtual void FillPaymentEntry(CurrencyOrderEntry&) const {}
    bool Zapis();
    void Warn(const std::string& text);
    void WarnAt(const std::string& text, ui::Control& focus);
    std::string BranchText() const;
    // The label that shows the cash account.
    ui::Label& CashLabel() { return payment_ ? KtL : DtL; }

    bool payment_;
    std::unique_ptr<data::MemTable> reds_;

private:
    void BuildControls();
    void BindEvents();
    bool NumberTaken(int year, bool& taken);
};

} // namespace cash
