// TOtcCK: the annex of the securities (element 7.4).
#pragma once
#include "ledger/reports/statements/AnnexLayout.h"

namespace ledger {

class TOtcCK : public AnnexLayout {
public:
    explicit TOtcCK(ui::Component* owner);
};

} // namespace ledger
