// TOtcAP: the annex of the deferred taxes (element 7.9), with the difference column.
#pragma once
#include "ledger/reports/statements/AnnexLayout.h"

namespace ledger {

class TOtcAP : public AnnexLayout {
public:
    explicit TOtcAP(ui::Component* owner);
};

} // namespace ledger
