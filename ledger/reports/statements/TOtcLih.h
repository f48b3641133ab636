// TOtcLih: the annex of the interest (element 7.6), accrued and paid or received.
#pragma once
#include "ledger/reports/statements/AnnexLayout.h"

namespace ledger {

class TOtcLih : public AnnexLayout {
public:
    explicit TOtcLih(ui::Component* owner);
};

} // namespace ledger
