// The balance sheet's older layout.
#include "ledger/reports/statements/TBalansRF.h"

namespace ledger {

// Sets up StatementLayout for a balance sheet with four asset amounts beside three liability
// amounts. Each row of BalSt supplies both sides of one printed line, the A fields left and the P
// fields right. Both sides give their amounts the same total width, so the asset columns are
// narrower.
TBalansRF::TBalansRF(ui::Component* owner)
    : StatementLayout(owner, "BalansRF", "BalSt",
                      {{"АКТИВ",
                        "ARazd",
                        "Раздели, групи, статии",
                        "Сума",
                        {{"APrG", "предходна година"},
                         {"AOtchSt", "отчетна стойност"},
                         {"AKor", "коректив"},
                         {"ABalSt", "балансова стойност"}}},
                       {"ПАСИВ",
                        "PRazd",
                        "Раздели, групи, статии",
                        "Сума",
                        {{"PPrG", "предходна година"},
                         {"POtchSt", "текуща година"},
                         {"PBalSt", "балансова стойност"}}}}) {
    QRL.SetCaption("БАЛАНС");
    PreviewCaption = "БАЛАНС";
}

} // namespace ledger
