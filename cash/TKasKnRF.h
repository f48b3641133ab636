// TKasKnRF: the cash book of account 501 for a day, in leva.
#pragma once
#include "cash/CashBookLayout.h"

namespace cash {

class TKasKnRF : public CashBookLayout {
public:
    explicit TKasKnRF(ui::Component* owner) : CashBookLayout(owner, CashBookCurrency::Leva) {}
};

} // namespace cash
