// The row editor of the delivery into a shop: one material with its stock in the giving
// warehouse, its warehouse account, and the six linked amounts kept consistent whichever of them
// is typed (warehouse value, markup percent and amount, tax base, VAT, sale value) with the sale
// unit price.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "shop/ShopRowEditor.h"

namespace shop {

// What the delivery gives the editor.
struct DeliveryRowContext {
    std::string KindText = "Стокa"; // the material kind's text, the editor's caption
    int MatKind = 0;                // 0 goods, 1 finished products
    std::string Warehouse;          // the giving warehouse
    core::DateTime AccountingDate{};
};

class TMag_DostFormRed : public ShopRowEditor {
public:
    TMag_DostFormRed(ui::Component* owner, DeliveryRowContext context);

    ui::Label Label5{this, "Label5"};
    ui::Label Label6{this, "Label6"}; // the average warehouse price
    ui::Edit Edit9{this, "Edit9"};    // the markup amount (Edit4 the sale unit price)
    ui::Label Label18{this, "Label18"};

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
    bool LookUpMaterial(const std::string& code) override;
    // The warehouse account and levels of the row: level 1 the warehouse, level 2 the material,
    // then the scheme code, or the posting-method dialog without one.
    void SetRowPostingAccount(const std::string& account, const std::string& scheme,
                              const std::string& material);
    void ShowSaleFromMarkup();
    void SplitSaleBack();

    DeliveryRowContext context_;
    DeliveryRowValues row_;
    double rate_ = 0;
    double stockQuantity_ = 0;
    std::string materialGroup_;
    double saleOnEnter_ = 0;
    std::string saleTextOnEnter_;
};

} // namespace shop
