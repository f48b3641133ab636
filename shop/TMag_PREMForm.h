// "Преместване" (308): goods moved at sale prices from one shop to another, the rows entered
// through TMag_PremRed; with the shop account kept by MOL only a single total moved from one MOL
// to the other, its markup and VAT shown on a panel from the giving MOL's balances.
#pragma once
#include "platform/ui/Controls.h"
#include "shop/ShopCashTotalForm.h"

namespace data {
class MemTable;
}

namespace shop {

struct ShopAccounts;

class TMag_PREMForm : public ShopCashTotalForm {
public:
    explicit TMag_PREMForm(ui::Component* owner);

    ui::Edit Edit3{this, "Edit3", &GroupBox2}; // the receiving shop
    ui::Label Label27{this, "Label27", &GroupBox2};

    void ShowTransfer() { ShowLayout(); }

private:
    void BuildControls();
    void EditRow(bool correction) override;
    bool CheckSaveFields() override;
    void AppendRecords(data::MemTable& records, const ShopAccounts& accounts) override;
};

} // namespace shop
