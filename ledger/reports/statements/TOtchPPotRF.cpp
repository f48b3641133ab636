// The older cash-flow layout.
#include "ledger/reports/statements/TOtchPPotRF.h"

namespace ledger {

// Hands StatementLayout one section over OtchPPSt, the text IPotok with the amounts TekG and then
// PrG, and adds only the heading and the preview caption.
TOtchPPotRF::TOtchPPotRF(ui::Component* owner)
    : StatementLayout(owner, "OtchPPotRF", "OtchPPSt",
                      {{"",
                        "IPotok",
                        "Наименование на паричните потоците",
                        "Сума",
                        {{"TekG", "текуща година"}, {"PrG", "предходна година"}}}}) {
    SetHeading("ОТЧЕТ ЗА ПАРИЧНИТЕ ПОТОЦИ");
    PreviewCaption = "Отчет за паричните потоци";
}

} // namespace ledger
