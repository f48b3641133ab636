// The protocol of goods received (9713) or returned (9714): the purchase protocol window for
// delivered goods.
#pragma once
#include "purchases/PurchaseProtocolWindow.h"

namespace purchases {

class TFmPrtDost : public PurchaseProtocolWindow {
public:
    explicit TFmPrtDost(ui::Component* owner)
        : PurchaseProtocolWindow(owner, ProtocolGoods::Delivered) {}
};

} // namespace purchases
