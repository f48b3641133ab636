// The month's turnover sheet layout.
#include "ledger/reports/registers/TFormR833.h"

namespace ledger {

TFormR833::TFormR833(ui::Component* owner)
    : TurnoverSheetLayout(owner, "FormR833",
                          {{{"Салдо в началото на месеца", "SNM"},
                            {"Салдо в началото на деня", "SNDay"},
                            {"Обороти за деня", "ObDay"},
                            {"Обороти от началото на месеца", "ObNM"},
                            {"Салдо в края на деня", "SEDay"}}}) {
    QRL.SetCaption("ОБОРОТНА ВЕДОМОСТ");
}

void TFormR833::UseEnglishHeadings() {
    QRL.SetCaption("REGISTER OF TURNOVER");
    QRLabel3.SetCaption("pg.");
    QRLabel5.SetCaption("Year:");
    QRLabel6.SetCaption("Month:");
    AccountL.SetCaption("Account");
    const char* const headings[] = {"Previos month balance", "Previos day balance",
                                    "Daily transactions", "Accumulatives", "Day closing balance"};
    for (std::size_t i = 0; i < Headings.size(); ++i)
        Headings[i]->SetCaption(headings[i]);
}

} // namespace ledger
