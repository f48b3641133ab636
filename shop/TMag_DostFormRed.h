// The row editor of the delivery into a shop: one material with its stock in the giving
// warehouse, its warehouse account, and the six linked amounts kept consistent whichever of them
// is typed (warehouse value, markup percent and amount, tax base, VAT, sale value) with the sale
// unit price.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "shop/RowEditorSetup.h"

namespace shop {

// What the delivery gives the editor.
struct DeliveryRowContext {
    std::string KindText = "Стокa"; // the material kind's text, the editor's caption
    int MatKind = 0;                // 0 goods, 1 finished products
    std::string Warehouse;          // the giving warehouse
    core::DateTime AccountingDate{};
};

// One stored row of the delivery (the fields of SMag the delivery fills).
struct DeliveryRowValues {
    std::string MatNo, MatDesc, Mesure;
    double Price = 0, Amount = 0, Value = 0, Sklad_st = 0, Nadcenka = 0, DDS = 0;
    std::string Smetka;
    std::array<std::string, 5> An;
    std::string Sm4532;
    bool RegDDS = false;
};

class TMag_DostFormRed : public ui::Form {
public:
    TMag_DostFormRed(ui::Component* owner, DeliveryRowContext context);

    ui::Label Label1{this, "Label1"};
    ui::Edit Edit1{this, "Edit1"}; // the material
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"};
    ui::Label Label4{this, "Label4"}; // the unit
    ui::Label Label5{this, "Label5"};
    ui::Label Label6{this, "Label6"}; // the average warehouse price
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label10{this, "Label10", &Panel1};
    ui::Label Label11{this, "Label11", &Panel1}; // the quantity in stock
    ui::Label Label12{this, "Label12", &Panel1};
    ui::Label Label13{this, "Label13", &Panel1}; // the value in stock
    // The amounts, in two columns of their own.
    ui::Label Label7{this, "Label7"};
    ui::Edit Edit2{this, "Edit2"}; // the quantity
    ui::Label Label8{this, "Label8"};
    ui::Edit Edit3{this, "Edit3"}; // the warehouse value
    ui::Label Label9{this, "Label9"};
    ui::Edit Edit8{this, "Edit8"}; // the markup percent
    ui::Label Label14{this, "Label14"};
    ui::Edit Edit9{this, "Edit9"}; // the markup amount
    ui::Label Label15{this, "Label15"};
    ui::Edit Edit5{this, "Edit5"}; // the tax base
    ui::Label Label16{this, "Label16"};
    ui::Edit Edit6{this, "Edit6"}; // the VAT
    ui::Label Label17{this, "Label17"};
    ui::Edit Edit4{this, "Edit4"}; // the sale unit price
    ui::Label Label18{this, "Label18"};
    ui::Edit Edit7{this, "Edit7"};       // the sale value
    ui::Button BitBtn1{this, "BitBtn1"}; // "ОК"
    ui::Button BitBtn2{this, "BitBtn2"}; // "Отказ"

    void FormShow();
    void Edit1Exit();
    void Edit1DblClick();
    void Edit1F9();
    void Edit2Exit();
    void Edit3Enter();
    void Edit3Exit();
    void Edit8Exit();
    void Edit9Exit();
    void Edit4Exit();
    void Edit7Enter();
    void Edit7Exit();
    void BitBtn1Click();

    // "Корекция": the row's values shown, its material looked up again so that its VAT rate and
    // account are its own, and its sale value split back.
    void Load(const DeliveryRowValues& row);
    // The row as stored by "ОК".
    const DeliveryRowValues& Row() const { return row_; }
    // The VAT rate of the current material inside the firm's VAT window, else 0.
    double Rate() const { return rate_; }

private:
    void BuildControls();
    void BindEvents();
    // The material's name, unit, stock, VAT rate and warehouse account; false when unknown.
    bool LookUpMaterial(const std::string& code);
    // The warehouse account and levels of the row: level 1 the warehouse, level 2 the material,
    // then the scheme code, or the posting-method dialog without one.
    void SetRowPostingAccount(const std::string& account, const std::string& scheme,
                              const std::string& material);
    void ShowSaleFromMarkup();
    void SplitSaleBack();
    bool Refuse(const std::string& text, ui::Control& focus);
    std::string Amount(double v) const;
    double Number(const ui::Edit& e) const;

    DeliveryRowContext context_;
    RowEditorSetup setup_;
    DeliveryRowValues row_;
    double rate_ = 0;
    double stockQuantity_ = 0;
    std::string materialGroup_;
    double saleOnEnter_ = 0;
    std::string saleTextOnEnter_;
};

} // namespace shop
