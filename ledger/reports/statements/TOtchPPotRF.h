// TOtchPPotRF: the older cash-flow statement, one line per flow with the current and the
// preceding year (rows of the workstation's table OtchPPSt).
#pragma once
#include "ledger/reports/statements/StatementLayout.h"

namespace ledger {

class TOtchPPotRF : public StatementLayout {
public:
    explicit TOtchPPotRF(ui::Component* owner);
};

} // namespace ledger
