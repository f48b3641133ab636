// The posting of entered currency statements (7096): the posting window with its currency option,
// the statement's currency and rate, the amounts in the currency and the modal row dialog.
#pragma once
#include "bank/TFBank2Lv.h"

namespace bank {

class TFBank2 : public TFBank2Lv {
public:
    explicit TFBank2(ui::Component* owner) : TFBank2Lv(owner, true) {}
};

} // namespace bank
