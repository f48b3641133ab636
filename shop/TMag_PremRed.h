// The row editor of the transfer between shops and of the shop's sales report: one material with
// the giving shop's stock of it and its sale value, markup and VAT taken from the shop's balances.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "shop/ShopRowEditor.h"
#include "shop/TMag_BackFormRed.h"
#include "shop/posting/ShopBalances.h"

namespace shop {

// What the transfer gives the editor.
struct TransferRowContext {
    std::string Shop, Mol;       // the giving side
    std::string ShopPol, MolPol; // the receiving side
    int Layout = 1;              // Mag_params.MagSmetkaVID
    core::DateTime AccountingDate{};
    // The sales report's editor (TMag_OTCRed): the row's account is the material's revenue
    // account at the shop and the material, in place of the receiving side's levels.
    bool Sale = false;
};

// A stored row: An the receiving side's levels, ShopAn (AN1_60..AN5_60) the giving side's.
using TransferRowValues = ReturnRowValues;

class TMag_PremRed : public ShopRowEditor {
public:
    TMag_PremRed(ui::Component* owner, TransferRowContext context);

    void Edit1Exit();
    void Edit1DblClick();
    void Edit2Exit();
    void BitBtn1Click();

    // "Корекция" (the sales report): the row's own material looked up again and its amounts
    // computed from its quantity.
    void Load(const TransferRowValues& row);
    const TransferRowValues& Row() const { return row_; }

private:
    void BuildControls();
    bool LookUpMaterial(const std::string& code) override;

    TransferRowContext context_;
    TransferRowValues row_;
    bool rowVat_ = false;
    ShopBalanceFigures balances_;
};

} // namespace shop
