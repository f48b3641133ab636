// The return of goods from a shop to a warehouse (311), captioned as the delivery: the shop gives,
// the warehouse receives, and the rows, entered through TMag_BackFormRed with their amounts from
// the shop's balances, are sent negated.
#pragma once
#include "platform/ui/Controls.h"
#include "shop/ShopGoodsMoveForm.h"

namespace data {
class MemTable;
}

namespace shop {

struct ShopAccounts;

class TMag_BackForm : public ShopGoodsMoveForm {
public:
    explicit TMag_BackForm(ui::Component* owner);

private:
    void ShowColumns();
    void EditRow(bool correction) override;
    bool CheckSaveFields() override;
    void AppendRecords(data::MemTable& records, const ShopAccounts& accounts) override;
};

} // namespace shop
