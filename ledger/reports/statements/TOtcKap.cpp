// The holdings annex.
#include "ledger/reports/statements/TOtcKap.h"

namespace ledger {

// Passes AnnexLayout four ungrouped value columns, P1 to P4, and the caption of a difference
// column; the order of the list pairs each heading with its field.
TOtcKap::TOtcKap(ui::Component* owner)
    : AnnexLayout(owner, "OtcKap", "ЕЛЕМЕНТ No 7.5", "",
                  {{"P1", "Размер на съучастието"},
                   {"P2", "Процент на съучастието в капитала на другото предприятие"},
                   {"P3", "Съучастие в ценни книжа приети за търговия на фондова борса"},
                   {"P4", "Съучастие в ценни книжа, неприети за търговия на фондовата борса"}},
                  {}, "Разлика") {}

} // namespace ledger
