// TOtcSKap: the statement of equity (annex 6): capital, reserves and results.
#pragma once
#include "ledger/reports/statements/AnnexLayout.h"

namespace ledger {

class TOtcSKap : public AnnexLayout {
public:
    explicit TOtcSKap(ui::Component* owner);
};

} // namespace ledger
