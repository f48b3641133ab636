// The financial-results annex.
#include "ledger/reports/statements/TOtcFr.h"

namespace ledger {

// Sets up an annex of one amount column with a long note, starting as element 7.7.
TOtcFr::TOtcFr(ui::Component* owner)
    : AnnexLayout(owner, "OtcFr", "Елемент No 7.7", "", {{"P1", "Сума"}}, {}, "",
                  "Забележка. В справката се оповестява разпределението на печалбата от минали "
                  "години (покриването на загуби от минали години) без печалбата (загубата) от "
                  "текущата година, посочена в раздел \"Собствен капитал\", група \"Финансов "
                  "резултат\".") {}

// Sets the note's state in both directions, so one layout can switch between the elements.
void TOtcFr::SetElement(const std::string& element, bool financialResults) {
    ElementL.SetCaption(element);
    NoteL.SetEnabled(financialResults);
}

} // namespace ledger
