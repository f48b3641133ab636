// The return of goods from a shop to a warehouse (311), captioned as the delivery: the shop gives,
// the warehouse receives, and the rows, entered through TMag_BackFormRed with their amounts from
// the shop's balances, are sent negated.
#pragma once
#include "platform/ui/Controls.h"
#include "shop/ShopDocumentFrame.h"

namespace data {
class MemTable;
}

namespace shop {

struct ShopAccounts;

class TMag_BackForm : public ShopDocumentFrame {
public:
    explicit TMag_BackForm(ui::Component* owner);

    ui::GroupBox GroupBox1{this, "GroupBox1"}; // "Предал"
    ui::Label Label5{this, "Label5", &GroupBox1};
    ui::Edit Edit3{this, "Edit3", &GroupBox1}; // the giving shop
    ui::Label Label15{this, "Label15", &GroupBox1};
    ui::Label Label6{this, "Label6", &GroupBox1};
    ui::Edit Edit1{this, "Edit1", &GroupBox1}; // the shop's MOL
    ui::Label Label16{this, "Label16", &GroupBox1};
    ui::GroupBox GroupBox2{this, "GroupBox2"}; // "Получил"
    ui::Label Label7{this, "Label7", &GroupBox2};
    ui::Edit Edit8{this, "Edit8", &GroupBox2}; // the receiving warehouse
    ui::Label Label17{this, "Label17", &GroupBox2};
    ui::Label Label8{this, "Label8", &GroupBox2};
    ui::Edit Edit10{this, "Edit10", &GroupBox2}; // the warehouse's MOL
    ui::Label Label18{this, "Label18", &GroupBox2};
    ui::RadioGroup matOrStok{this, "matOrStok"};

    void BitBtn3Click();
    void BitBtn5Click();
    void BitBtn4Click();

private:
    void BuildControls();
    void BindEvents();
    void ShowColumns();
    void EditRow(bool correction);
    bool CheckSaveFields() override;
    void AppendRecords(data::MemTable& records, const ShopAccounts& accounts) override;
};

} // namespace shop
