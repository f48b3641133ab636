// TNewBalansRF: the balance sheet's current layout, the preceding and current year of every
// asset and liability line (rows of BalCDS).
#pragma once
#include "ledger/reports/statements/StatementLayout.h"

namespace ledger {

class TNewBalansRF : public StatementLayout {
public:
    explicit TNewBalansRF(ui::Component* owner);
};

} // namespace ledger
