// TOtcFr: the annex of the financial results (element 7.7 or 7.8); the note for the
// financial results only.
#pragma once
#include "ledger/reports/statements/AnnexLayout.h"

namespace ledger {

class TOtcFr : public AnnexLayout {
public:
    explicit TOtcFr(ui::Component* owner);

    // "Елемент No 7.7" with the note, or "Елемент No 7.8" without it.
    void SetElement(const std::string& element, bool financialResults);
};

} // namespace ledger
