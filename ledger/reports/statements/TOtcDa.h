// TOtcDa: the annex of the fixed assets (element 7.2): book values, later valuation,
// depreciation and balance value; P16, the difference, in red where it differs from P15.
#pragma once
#include "ledger/reports/statements/AnnexLayout.h"

namespace ledger {

class TOtcDa : public AnnexLayout {
public:
    explicit TOtcDa(ui::Component* owner);

protected:
    void BeforeDetail() override;
};

} // namespace ledger
