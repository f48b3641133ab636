// What the shop documents' row editors share: the material with its unit and the stock panel, the
// quantity, the amounts every editor shows (warehouse or net value, markup, tax base, VAT, sale
// value), "ОК" and "Отказ", the masks and VAT state read on opening, and the steps of the
// material's look-up, the correction's load and the amounts taken from the shop's balances.
#pragma once
#include <array>
#include <initializer_list>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/RowLayout.h"
#include "shop/RowEditorSetup.h"

namespace shop {

struct MaterialCard;
struct ReturnAmounts;

// One stored row of the delivery (the fields of SMag the delivery fills).
struct DeliveryRowValues {
    std::string MatNo, MatDesc, Mesure;
    double Price = 0, Amount = 0, Value = 0, Sklad_st = 0, Nadcenka = 0, DDS = 0;
    std::string Smetka;
    std::array<std::string, 5> An;
    std::string Sm4532;
    bool RegDDS = false;
};

class ShopRowEditor : public ui::Form {
public:
    ShopRowEditor(ui::Component* owner, const std::string& name);

    ui::Label Label1{this, "Label1"};
    ui::Edit Edit1{this, "Edit1"}; // the material
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"};
    ui::Label Label4{this, "Label4"}; // the unit
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label10{this, "Label10", &Panel1};
    ui::Label Label11{this, "Label11", &Panel1}; // the stock's quantity
    ui::Label Label12{this, "Label12", &Panel1};
    ui::Label Label13{this, "Label13", &Panel1}; // the stock's value
    ui::Label Label7{this, "Label7"};
    ui::Edit Edit2{this, "Edit2"}; // the quantity
    ui::Label Label8{this, "Label8"};
    ui::Edit Edit3{this, "Edit3"}; // the warehouse (or net) value
    ui::Label Label9{this, "Label9"};
    ui::Edit Edit8{this, "Edit8"}; // the markup percent
    ui::Label Label14{this, "Label14"};
    ui::Edit Edit4{this, "Edit4"}; // each editor's own: the markup, or the sale unit price
    ui::Label Label15{this, "Label15"};
    ui::Edit Edit5{this, "Edit5"}; // the tax base
    ui::Label Label16{this, "Label16"};
    ui::Edit Edit6{this, "Edit6"}; // the VAT
    ui::Label Label17{this, "Label17"};
    ui::Edit Edit7{this, "Edit7"};       // the sale value
    ui::Button BitBtn1{this, "BitBtn1"}; // "ОК"
    ui::Button BitBtn2{this, "BitBtn2"}; // "Отказ"

protected:
    // The material's row (its caption the material kind), the unit's row with `unitCells` and
    // the stock panel, then the quantity; the quantity's row.
    int PlaceMaterialRows(ui::RowLayout& rows, const std::string& caption,
                          std::initializer_list<ui::RowLayout::Cell> unitCells);
    // The card's name and unit into the row and their labels.
    void ShowMaterial(const std::string& code, const MaterialCard& card, DeliveryRowValues& row);
    // The material field left: a new code looked up; an unknown one refused with `unknown`, the
    // row's material and name cleared and, with `hidePanel`, the stock panel hidden.
    void MaterialFieldLeft(DeliveryRowValues& row, const std::string& unknown,
                           bool hidePanel = true);
    // The amounts of a quantity taken from the shop's balances into their fields.
    void ShowReturnAmounts(const ReturnAmounts& a);
    // "ОК" starts with no result; false (refused) while the row has no known material.
    bool MaterialChosen(const DeliveryRowValues& row);
    // "Корекция": the material looked up again (the row's own name and unit kept when it is
    // gone), the quantity, the warehouse value and the sale value shown.
    template <class Row> void LoadRow(const Row& row, Row& own) {
        Edit1.SetText(row.MatNo);
        if (!LookUpMaterial(row.MatNo)) {
            own = row;
            Label2.SetCaption(row.MatDesc);
            Label4.SetCaption(row.Mesure);
        }
        ShowLoadedAmounts(row);
    }
    // The material's card, stock and account; false when unknown.
    virtual bool LookUpMaterial(const std::string& code) = 0;

    bool Refuse(const std::string& text, ui::Control& focus);
    std::string Amount(double v) const;
    double Number(const ui::Edit& e) const;

    RowEditorSetup setup_;

private:
    void ShowLoadedAmounts(const DeliveryRowValues& row);
};

} // namespace shop
