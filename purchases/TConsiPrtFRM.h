// The protocol of goods received on consignment (9750): the purchase protocol window in its
// consignment kind, with the names its totals go by.
#pragma once
#include "purchases/PurchaseProtocolWindow.h"

namespace purchases {

class TConsiPrtFRM : public PurchaseProtocolWindow {
public:
    explicit TConsiPrtFRM(ui::Component* owner)
        : PurchaseProtocolWindow(owner, ProtocolGoods::Consignment) {}

    ui::Edit& SumE = ObSuma;
    ui::Edit& DDSE = ObDDS;
    ui::Edit& SumDDSE = Edit3;
};

} // namespace purchases
