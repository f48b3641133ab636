// The revenues and expenses layout.
#include "ledger/reports/statements/TIRZRUF.h"

namespace ledger {

// Sets up StatementLayout with one amount column a side and blank column headings; QRL gets no
// caption here.
TIRZRUF::TIRZRUF(ui::Component* owner)
    : StatementLayout(owner, "IRZRUF", "OtchSt",
                      {{"РАЗХОДИ", "RIme", "", "Сума", {{"RTekG", ""}}},
                       {"ПРИХОДИ", "PIme", "", "Сума", {{"PTekG", ""}}}}) {
    PreviewCaption = "Отчет за приходите и разходите";
}

} // namespace ledger
