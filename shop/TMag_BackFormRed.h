// The row editor of the return from a shop to a warehouse: one material with the shop's stock of
// it, its amounts derived from the shop's balances (the user types the material and the
// quantity); in the total-only layout (by MOL only) the sale price and the markup are typed.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "shop/ShopRowEditor.h"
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

class TMag_BackFormRed : public ShopRowEditor {
public:
    TMag_BackFormRed(ui::Component* owner, ReturnRowContext context);

    ui::Edit Edit9{this, "Edit9"}; // the sale unit price (Edit4 the markup amount)
    ui::Label Label18{this, "Label18"};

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
    bool LookUpMaterial(const std::string& code) override;

    ReturnRowContext context_;
    ReturnRowValues row_;
    bool rowVat_ = false;
    double rate_ = 0;
    std::string materialGroup_;
    ShopBalanceFigures balances_;
};

} // namespace shop
