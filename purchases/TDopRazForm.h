// The additional costs on a delivery (730): an amount collected on a distribution account, checked
// against the account's balance, spread over the goods of posted deliveries (invoices, purchase
// protocols, transfers) by value or quantity, and saved as postings of the shares.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace purchases {

class TDopRazForm : public ui::Form {
public:
    explicit TDopRazForm(ui::Component* owner);
    ~TDopRazForm() override;

    ui::Label Label1{this, "Label1"};
    ui::MaskEdit MaskEdit1{this, "MaskEdit1"};
    ui::Label Label2{this, "Label2"};
    ui::Edit NDocE{this, "NDocE"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit MaskEdit2{this, "MaskEdit2"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::RadioGroup RadioGroup1{this, "RadioGroup1"};
    ui::RadioGroup RadioGroup2{this, "RadioGroup2"};
    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Label SMCap{this, "SMCap", &GroupBox1};
    ui::Label SaldoCap{this, "SaldoCap", &GroupBox1};
    ui::Label NFaktL{this, "NFaktL"};
    ui::Edit NFaktE{this, "NFaktE"};
    ui::Label KolCap{this, "KolCap"};
    ui::Edit Kol{this, "Kol"};
    ui::Label StojnL{this, "StojnL"};
    ui::Edit StojnE{this, "StojnE"};

    ui::BitBtn WawBtn{this, "WawBtn"};
    ui::BitBtn DelBtn{this, "DelBtn"};
    ui::SpeedButton RazprSB{this, "RazprSB"};
    ui::BitBtn ZapisBtn{this, "ZapisBtn"};
    ui::BitBtn StornoBtn{this, "StornoBtn"};
    ui::BitBtn ExitBtn{this, "ExitBtn"};

    ui::DBGrid DocDBGrid{this, "DocDBGrid"};
    ui::DBGrid MatDBGrid{this, "MatDBGrid"};
    ui::PopupMenu PopupMenu1{this, "PopupMenu1"};
    ui::MenuItem N1{this, "N1", "Изтриване на ред"};
    ui::Label Label5{this, "Label5"};
    ui::Label Label4{this, "Label4"};
    ui::Label Label6{this, "Label6"};
    ui::Label SumCap{this, "SumCap"};

    // A distribution was made.
    bool Razpredeleni = false;
    // The value and quantity balances of the distribution path.
    double SaldoSm = 0;
    double SaldoKol = 0;
    // The distribution account, its analytics and the path they make.
    std::string Smetka;
    std::array<std::string, 5> An;
    std::string SmPath;

    data::MemTable* DocTable() { return docs_.get(); }
    data::MemTable* MatTable() { return goods_.get(); }

    void FormShow();
    void MaskEdit1Exit();
    void MaskEdit2Exit();
    void NFaktEExit();
    void StojnEKeyPress(char32_t& key);
    void StojnEExit();
    void KolExit();
    void WawBtnClick();
    void DelBtnClick();
    void N1Click();
    void RazprSBClick();
    void ZapisBtnClick();
    void StornoBtnClick();
    void FormKeyDown(int& key);
    void FormKeyPress(char32_t& key);

    // Appends the goods of a delivery's postings (setting 1/973/9713/61 excludes accounts).
    void FullMatTable(int type, data::DataSet& postings, const std::string& supplier,
                      const std::string& number, std::int64_t sar2);
    // The header record (No 1) and the share records; false, nothing written, when a share
    // cannot be posted as set.
    bool writeSM730(data::DataSet& records);

private:
    void BuildControls();
    void BindEvents();
    void Focus(ui::Control& c);
    void DateKeyPress(ui::MaskEdit& field, char32_t& key, ui::Control& next);
    // The goods total shown under the grid.
    void ShowGoodsSum();
    // The delivery-invoice field is shown (setting 1/704/725/2).
    bool InvoiceShown() const;
    // Asks for the delivery of the chosen kind and adds it with its goods.
    void AddDelivery();
    // The balance check of the amount was switched off ("*").
    bool balanceCheckOff_ = false;
    // Deliveries were added or removed since the last distribution.
    bool changed_ = true;

    std::unique_ptr<data::MemTable> docs_;
    std::unique_ptr<data::MemTable> goods_;
};

void RegisterDeliveryExtraCostsWindow();

} // namespace purchases
