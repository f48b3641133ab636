// The balance sheet's current layout.
#include "ledger/reports/statements/TNewBalansRF.h"

namespace ledger {

// Sets up StatementLayout with two amounts on each side, the preceding year before the current
// one. Both sides have the same number of columns, so their widths match, and one row of BalCDS
// fills the asset and liability halves together.
TNewBalansRF::TNewBalansRF(ui::Component* owner)
    : StatementLayout(owner, "NewBalansRF", "BalCDS",
                      {{"АКТИВ",
                        "ARazd",
                        "Раздели, групи, статии",
                        "Сума",
                        {{"APrG", "Предходна година"}, {"ABalSt", "   Текуща    година"}}},
                       {"ПАСИВ",
                        "PRazd",
                        "Раздели, групи, статии",
                        "Сума",
                        {{"PPrG", "Предходна година"}, {"PBalSt", "   Текуща    година"}}}}) {
    QRL.SetCaption("БАЛАНС");
    PreviewCaption = "БАЛАНС";
}

} // namespace ledger
