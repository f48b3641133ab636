// "Документ за доставка в магазин" (306): goods of a warehouse, or of another shop, delivered
// into a shop with their markup and VAT; the rows entered through TMag_DostFormRed.
#pragma once
#include "platform/ui/Controls.h"
#include "shop/ShopDocumentFrame.h"

namespace data {
class MemTable;
}

namespace shop {

struct DeliveryRowValues;
struct ShopAccounts;

class TMag_DostForm : public ShopDocumentFrame {
public:
    explicit TMag_DostForm(ui::Component* owner);

    ui::Label Label4{this, "Label4"};
    ui::Edit Edit5{this, "Edit5"}; // the source code
    ui::Label Label14{this, "Label14"};
    ui::GroupBox GroupBox1{this, "GroupBox1"}; // "Предал"
    ui::Label Label5{this, "Label5", &GroupBox1};
    ui::Edit Edit3{this, "Edit3", &GroupBox1}; // the giving warehouse or shop
    ui::Label Label15{this, "Label15", &GroupBox1};
    ui::Label Label6{this, "Label6", &GroupBox1};
    ui::Edit Edit1{this, "Edit1", &GroupBox1}; // the giving MOL
    ui::Label Label16{this, "Label16", &GroupBox1};
    ui::GroupBox GroupBox2{this, "GroupBox2"}; // "Получил"
    ui::Label Label7{this, "Label7", &GroupBox2};
    ui::Edit Edit8{this, "Edit8", &GroupBox2}; // the receiving shop
    ui::Label Label17{this, "Label17", &GroupBox2};
    ui::Label Label8{this, "Label8", &GroupBox2};
    ui::Edit Edit10{this, "Edit10", &GroupBox2}; // the receiving MOL
    ui::Label Label18{this, "Label18", &GroupBox2};
    ui::RadioGroup matOrStok{this, "matOrStok"};

    void Edit5Exit();
    void BitBtn3Click();
    void BitBtn5Click();
    void BitBtn4Click();

private:
    void BuildControls();
    void BindEvents();
    // The row editor on the current row (correction) or a new one; the row written on OK.
    void EditRow(bool correction);
    bool CheckSaveFields() override;
    void AppendRecords(data::MemTable& records, const ShopAccounts& accounts) override;
};

} // namespace shop
