// The settings of goods received on consignment (feature 571, modal): the thirteen rows of
// ConsiNastr (the accounts of the module and posting by branch) on their pages, each account
// with the names of its analytic levels beside it.
#pragma once
#include <array>
#include <string>

#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"

namespace purchases {

class TConsiNastrFRM : public ui::Form {
public:
    explicit TConsiNastrFRM(ui::Component* owner);
    ~TConsiNastrFRM() override;

    ui::GroupBox TopBox{this, "TopBox"};
    ui::PageControl Pages{this, "Pages"};
    ui::TabSheet MatSheet{this, "MatSheet", Pages};
    ui::TabSheet GoodsSheet{this, "GoodsSheet", Pages};
    ui::TabSheet CommonSheet{this, "CommonSheet", Pages};
    ui::TabSheet ExtraSheet{this, "ExtraSheet", Pages};
    ui::CheckBox Klon{this, "Klon", &CommonSheet};
    ui::GroupBox Box1{this, "Box1", &MatSheet};
    ui::Edit Kod1{this, "Kod1", &Box1};
    ui::Label Kod1An{this, "Kod1An", &Box1};
    ui::GroupBox Box3{this, "Box3", &MatSheet};
    ui::Edit Kod3{this, "Kod3", &Box3};
    ui::Label Kod3An{this, "Kod3An", &Box3};
    ui::GroupBox Box5{this, "Box5", &MatSheet};
    ui::Edit Kod5{this, "Kod5", &Box5};
    ui::Label Kod5An{this, "Kod5An", &Box5};
    ui::GroupBox Box2{this, "Box2", &GoodsSheet};
    ui::Edit Kod2{this, "Kod2", &Box2};
    ui::Label Kod2An{this, "Kod2An", &Box2};
    ui::GroupBox Box4{this, "Box4", &GoodsSheet};
    ui::Edit Kod4{this, "Kod4", &Box4};
    ui::Label Kod4An{this, "Kod4An", &Box4};
    ui::GroupBox Box6{this, "Box6", &GoodsSheet};
    ui::Edit Kod6{this, "Kod6", &Box6};
    ui::Label Kod6An{this, "Kod6An", &Box6};
    ui::GroupBox Box7{this, "Box7", &CommonSheet};
    ui::Edit Kod7{this, "Kod7", &Box7};
    ui::Label Kod7An{this, "Kod7An", &Box7};
    ui::GroupBox Box8{this, "Box8", &CommonSheet};
    ui::Edit Kod8{this, "Kod8", &Box8};
    ui::Label Kod8An{this, "Kod8An", &Box8};
    ui::GroupBox Box10{this, "Box10", &CommonSheet};
    ui::Edit Kod10{this, "Kod10", &Box10};
    ui::Label Kod10an{this, "Kod10an", &Box10};
    ui::GroupBox Box11{this, "Box11", &ExtraSheet};
    ui::Edit Kod11{this, "Kod11", &Box11};
    ui::Label Kod11an{this, "Kod11an", &Box11};
    ui::GroupBox Box13{this, "Box13", &ExtraSheet};
    ui::Edit Kod13{this, "Kod13", &Box13};
    ui::Label Kod13an{this, "Kod13an", &Box13};
    ui::GroupBox Box12{this, "Box12", &ExtraSheet};
    ui::Edit Kod12{this, "Kod12", &Box12};
    ui::Label Kod12an{this, "Kod12an", &Box12};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    // The account field of a setting code (1..13; null for 9) and its level label.
    ui::Edit* Kod(int code) const { return fields_.at(code).Edit; }
    ui::Label* KodAn(int code) const { return fields_.at(code).Levels; }

    // The analytic level codes of each account as read at opening, and the Nastr text of 9.
    std::array<std::string, 14> v;
    catalogs::KartRows Table1;

    void FormCreate();
    void KOd1Exit(int code);
    void KlonClick();
    void BitBtn1Click();
    void FormKeyPress(char32_t& key);

private:
    struct Field {
        ui::GroupBox* Box = nullptr;
        ui::Edit* Edit = nullptr;
        ui::Label* Levels = nullptr;
    };
    std::array<Field, 14> fields_{};
    bool reading_ = false; // the stored rows are being shown
};

void RegisterConsignmentSettingsWindow();

} // namespace purchases
