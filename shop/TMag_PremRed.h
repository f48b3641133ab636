// The row editor of the transfer between shops: one material with the giving shop's stock of it
// and its sale value, markup and VAT taken from the giving shop's balances.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "shop/RowEditorSetup.h"
#include "shop/TMag_BackFormRed.h"
#include "shop/posting/ShopBalances.h"

namespace shop {

// What the transfer gives the editor.
struct TransferRowContext {
    std::string Shop, Mol;       // the giving side
    std::string ShopPol, MolPol; // the receiving side
    int Layout = 1;              // Mag_params.MagSmetkaVID
    core::DateTime AccountingDate{};
};

// A stored row: An the receiving side's levels, ShopAn (AN1_60..AN5_60) the giving side's.
using TransferRowValues = ReturnRowValues;

class TMag_PremRed : public ui::Form {
public:
    TMag_PremRed(ui::Component* owner, TransferRowContext context);

    ui::Label Label1{this, "Label1"};
    ui::Edit Edit1{this, "Edit1"}; // the material
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"};
    ui::Label Label4{this, "Label4"}; // the unit
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label10{this, "Label10", &Panel1};
    ui::Label Label11{this, "Label11", &Panel1}; // the giving shop's quantity
    ui::Label Label12{this, "Label12", &Panel1};
    ui::Label Label13{this, "Label13", &Panel1}; // the giving shop's value
    ui::Label Label7{this, "Label7"};
    ui::Edit Edit2{this, "Edit2"}; // the quantity
    ui::Label Label8{this, "Label8"};
    ui::Edit Edit3{this, "Edit3"}; // the net value
    ui::Label Label9{this, "Label9"};
    ui::Edit Edit8{this, "Edit8"}; // the markup percent
    ui::Label Label14{this, "Label14"};
    ui::Edit Edit4{this, "Edit4"}; // the markup
    ui::Label Label15{this, "Label15"};
    ui::Edit Edit5{this, "Edit5"}; // the tax base
    ui::Label Label16{this, "Label16"};
    ui::Edit Edit6{this, "Edit6"}; // the VAT
    ui::Label Label17{this, "Label17"};
    ui::Edit Edit7{this, "Edit7"};       // the sale value
    ui::Button BitBtn1{this, "BitBtn1"}; // "ОК"
    ui::Button BitBtn2{this, "BitBtn2"}; // "Отказ"

    void Edit1Exit();
    void Edit1DblClick();
    void Edit2Exit();
    void BitBtn1Click();

    const TransferRowValues& Row() const { return row_; }

private:
    void BuildControls();
    bool Refuse(const std::string& text, ui::Control& focus);
    std::string Amount(double v) const;

    TransferRowContext context_;
    RowEditorSetup setup_;
    TransferRowValues row_;
    bool rowVat_ = false;
    ShopBalanceFigures balances_;
};

} // namespace shop
