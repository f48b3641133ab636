// TBalansRF: the balance sheet's older layout, with book value, corrective and balance value of
// the assets (rows of the workstation's table BalSt).
#pragma once
#include "ledger/reports/statements/StatementLayout.h"

namespace ledger {

class TBalansRF : public StatementLayout {
public:
    explicit TBalansRF(ui::Component* owner);
};

} // namespace ledger
