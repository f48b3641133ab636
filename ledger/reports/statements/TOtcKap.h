// TOtcKap: the annex of the holdings (element 7.5), with the difference column.
#pragma once
#include "ledger/reports/statements/AnnexLayout.h"

namespace ledger {

class TOtcKap : public AnnexLayout {
public:
    explicit TOtcKap(ui::Component* owner);
};

} // namespace ledger
