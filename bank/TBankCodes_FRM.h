// The national bank codes: a bank's code (BIC) and its name, which the payment orders show
// beside the code typed.
#pragma once
#include "catalogs/CodeListCards.h"

namespace bank {

class TBankCodes_FRM : public catalogs::NamedCard {
public:
    explicit TBankCodes_FRM(ui::Component* owner);
};

} // namespace bank
