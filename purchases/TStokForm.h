// The goods and materials line of the purchase invoice ("Стоки и материали"): the line dialog in
// its goods kind.
#pragma once
#include "purchases/PurchaseLineForm.h"

namespace purchases {

class TStokForm : public PurchaseLineForm {
public:
    explicit TStokForm(ui::Component* owner) : PurchaseLineForm(owner, PurchaseLineKind::Goods) {}
};

} // namespace purchases
