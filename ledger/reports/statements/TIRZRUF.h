// TIRZRUF: the statement of revenues and expenses in one column each (rows of the workstation's
// table OtchSt).
#pragma once
#include "ledger/reports/statements/StatementLayout.h"

namespace ledger {

class TIRZRUF : public StatementLayout {
public:
    explicit TIRZRUF(ui::Component* owner);
};

} // namespace ledger
