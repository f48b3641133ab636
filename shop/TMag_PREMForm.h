// "Преместване" (308): goods moved at sale prices from one shop to another, the rows entered
// through TMag_PremRed; with the shop account kept by MOL only a single total moved from one MOL
// to the other, its markup and VAT shown on a panel from the giving MOL's balances.
#pragma once
#include "platform/ui/Controls.h"
#include "shop/ReturnRowAmounts.h"
#include "shop/ShopDocumentFrame.h"

namespace data {
class MemTable;
}

namespace shop {

struct ShopAccounts;

class TMag_PREMForm : public ShopDocumentFrame {
public:
    explicit TMag_PREMForm(ui::Component* owner);

    ui::GroupBox GroupBox1{this, "GroupBox1"}; // "От магазин"
    ui::Label Label5{this, "Label5", &GroupBox1};
    ui::Edit Edit8{this, "Edit8", &GroupBox1}; // the giving shop
    ui::Label Label17{this, "Label17", &GroupBox1};
    ui::Label Label6{this, "Label6", &GroupBox1};
    ui::Edit Edit10{this, "Edit10", &GroupBox1}; // the giving MOL
    ui::Label Label18{this, "Label18", &GroupBox1};
    ui::GroupBox GroupBox2{this, "GroupBox2"}; // "В магазин"
    ui::Label Label7{this, "Label7", &GroupBox2};
    ui::Edit Edit3{this, "Edit3", &GroupBox2}; // the receiving shop
    ui::Label Label27{this, "Label27", &GroupBox2};
    ui::Label Label8{this, "Label8", &GroupBox2};
    ui::Edit Edit1{this, "Edit1", &GroupBox2}; // the receiving MOL
    ui::Label Label16{this, "Label16", &GroupBox2};
    ui::Label Label4{this, "Label4"};
    ui::Edit Edit5{this, "Edit5"}; // the total
    // The total-only panel: each value after its caption.
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label30{this, "Label30", &Panel1};
    ui::Label Label10{this, "Label10", &Panel1}; // the shop total
    ui::Label Label31{this, "Label31", &Panel1};
    ui::Label Label11{this, "Label11", &Panel1}; // the markup total
    ui::Label Label32{this, "Label32", &Panel1};
    ui::Label Label14{this, "Label14", &Panel1}; // the VAT total
    ui::Label Label33{this, "Label33", &Panel1};
    ui::Label Label19{this, "Label19", &Panel1}; // the average markup percent
    ui::Label Label34{this, "Label34", &Panel1};
    ui::Label Label23{this, "Label23", &Panel1}; // the average VAT percent
    ui::Label Label35{this, "Label35", &Panel1};
    ui::Label Label24{this, "Label24", &Panel1}; // the markup sum
    ui::Label Label36{this, "Label36", &Panel1};
    ui::Label Label25{this, "Label25", &Panel1}; // the VAT sum

    void ShowTransfer();
    void Edit10Exit();
    void Edit5Exit();
    void BitBtn3Click();
    void BitBtn4Click();

    bool TotalOnly() const { return totalOnly_; }

private:
    void BuildControls();
    void BindEvents();
    void ShowPanel();
    bool CheckSaveFields() override;
    void AppendRecords(data::MemTable& records, const ShopAccounts& accounts) override;

    bool totalOnly_ = false;
    bool molChanged_ = true;
    double total_ = 0;
    double shopTotal_ = 0, markupTotal_ = 0, vatTotal_ = 0;
    TotalOnlyPanel panel_;
};

} // namespace shop
