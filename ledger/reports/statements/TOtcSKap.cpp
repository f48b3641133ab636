// The statement of equity.
#include "ledger/reports/statements/TOtcSKap.h"

namespace ledger {

// Describes ten value columns to AnnexLayout, the first nine under three group headings and the
// total P10 outside them.
TOtcSKap::TOtcSKap(ui::Component* owner)
    : AnnexLayout(owner, "OtcSKap", "Приложение No 6", "",
                  {{"P1", "1"},
                   {"P2", "2"},
                   {"P3", "3"},
                   {"P4", "4"},
                   {"P5", "5"},
                   {"P6", "6"},
                   {"P7", "7"},
                   {"P8", "8"},
                   {"P9", "9"},
                   {"P10", "Общо собствен капитал"}},
                  {{0, 0, "Основен капитал"}, {1, 5, "Резерви"}, {6, 8, "Финансов резултат"}}) {
    QRL.SetCaption("Отчет за собствения капитал");
    // Puts a fixed reference on the line that StatementLayout lays out for the period.
    MesGodL.SetCaption("към СС 1");
}

} // namespace ledger
