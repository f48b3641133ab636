// "Документ за доставка в магазин" (306): goods of a warehouse, or of another shop, delivered
// into a shop with their markup and VAT; the rows entered through TMag_DostFormRed.
#pragma once
#include "platform/ui/Controls.h"
#include "shop/ShopGoodsMoveForm.h"

namespace data {
class MemTable;
}

namespace shop {

struct DeliveryRowValues;
struct ShopAccounts;

class TMag_DostForm : public ShopGoodsMoveForm {
public:
    explicit TMag_DostForm(ui::Component* owner);

    ui::Label Label4{this, "Label4"};
    ui::Edit Edit5{this, "Edit5"}; // the source code
    ui::Label Label14{this, "Label14"};

    void Edit5Exit();

private:
    void BuildControls();
    void BindEvents();
    void EditRow(bool correction) override;
    bool CheckSaveFields() override;
    void AppendRecords(data::MemTable& records, const ShopAccounts& accounts) override;
};

} // namespace shop
