// The statement entry in a currency account (7092): the entry window with its currency option,
// the currency and the rate in the header, the amounts in the currency beside the values, and
// the balances kept by currency.
#pragma once
#include "bank/TFBank1Lv.h"

namespace bank {

class TFBank1 : public TFBank1Lv {
public:
    explicit TFBank1(ui::Component* owner) : TFBank1Lv(owner, true) {}
};

} // namespace bank
