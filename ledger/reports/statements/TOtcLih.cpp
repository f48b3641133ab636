// The interest annex.
#include "ledger/reports/statements/TOtcLih.h"

namespace ledger {

// Sets up an annex whose two amount columns, indexes 0 and 1, share one heading.
TOtcLih::TOtcLih(ui::Component* owner)
    : AnnexLayout(owner, "OtcLih", "Елемент No 7.6", "",
                  {{"P1", "начислени"}, {"P2", "платени/получени"}}, {{0, 1, "Сума"}}) {}

} // namespace ledger
