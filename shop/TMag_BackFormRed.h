// The row editor of the return from a shop to a warehouse: one material with the shop's stock of
// it, its amounts derived from the shop's balances (the user types the material and the
// quantity); in the total-only layout (by MOL only) the sale price and the markup are typed.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "shop/RowEditorSetup.h"
#include "shop/TMag_DostFormRed.h"
#include "shop/posting/ShopBalances.h"

namespace shop {

// What the return gives the editor.
struct ReturnRowContext {
    std::string KindText = "Стокa";
    std::string Warehouse; // the receiving warehouse
    std::string Shop, ShopMol;
    int Layout = 1; // Mag_params.MagSmetkaVID
    core::DateTime AccountingDate{};
};

// One stored row of the return: the delivery's fields and the shop's levels (AN1_60..AN5_60).
struct ReturnRowValues : DeliveryRowValues {
    ShopLevels ShopAn{"0", "0", "0", "0", "0"};
};

class TMag_BackFormRed : public ui::Form {
public:
    TMag_BackFormRed(ui::Component* owner, ReturnRowContext context);

    ui::Label Label1{this, "Label1"};
    ui::Edit Edit1{this, "Edit1"}; // the material
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"};
    ui::Label Label4{this, "Label4"}; // the unit
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label10{this, "Label10", &Panel1};
    ui::Label Label11{this, "Label11", &Panel1}; // the shop's quantity
    ui::Label Label12{this, "Label12", &Panel1};
    ui::Label Label13{this, "Label13", &Panel1}; // the shop's value
    ui::Label Label7{this, "Label7"};
    ui::Edit Edit2{this, "Edit2"}; // the quantity
    ui::Label Label17{this, "Label17"};
    ui::Edit Edit9{this, "Edit9"}; // the sale unit price
    ui::Label Label18{this, "Label18"};
    ui::Edit Edit7{this, "Edit7"}; // the sale value
    ui::Label Label15{this, "Label15"};
    ui::Edit Edit5{this, "Edit5"}; // the tax base
    ui::Label Label16{this, "Label16"};
    ui::Edit Edit6{this, "Edit6"}; // the VAT
    ui::Label Label9{this, "Label9"};
    ui::Edit Edit8{this, "Edit8"}; // the markup percent
    ui::Label Label14{this, "Label14"};
    ui::Edit Edit4{this, "Edit4"}; // the markup amount
    ui::Label Label8{this, "Label8"};
    ui::Edit Edit3{this, "Edit3"};       // the warehouse value
    ui::Button BitBtn1{this, "BitBtn1"}; // "ОК"
    ui::Button BitBtn2{this, "BitBtn2"}; // "Отказ"

    void FormShow();
    void Edit1Exit();
    void Edit1DblClick();
    void Edit2Exit();
    void Edit9Exit();
    void Edit8Exit();
    void Edit4Exit();
    void BitBtn1Click();

    // "Корекция": the row's values shown; its material looked up again, so that the balances and
    // the account are the row's own.
    void Load(const ReturnRowValues& row);
    const ReturnRowValues& Row() const { return row_; }

private:
    void BuildControls();
    void BindEvents();
    bool TotalOnly() const { return context_.Layout == 4; }
    void ReadBalances(const std::string& material);
    bool LookUpMaterial(const std::string& code);
    bool Refuse(const std::string& text, ui::Control& focus);
    std::string Amount(double v) const;
    double Number(const ui::Edit& e) const;

    ReturnRowContext context_;
    RowEditorSetup setup_;
    ReturnRowValues row_;
    bool rowVat_ = false;
    double rate_ = 0;
    std::string materialGroup_;
    ShopBalanceFigures balances_;
};

} // namespace shop
