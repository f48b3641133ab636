// "Валутен авансов отчет" (7078): the advance report in a foreign currency. Each row is an
// expense document converted into the advance currency and valued in leva; the report credits
// the advance path in both, whose amounts and rates the window shows.
#pragma once
#include "cash/AdvanceReportWindow.h"

namespace cash {

class TfmValOtchet : public AdvanceReportWindow {
public:
    explicit TfmValOtchet(ui::Component* owner)
        : AdvanceReportWindow(owner, AdvanceCurrency::Foreign) {}

    ui::Edit& TotalAmount = TotalSum; // the documents' total in the advance currency
};

// Registers the window under its feature target.
void RegisterCurrencyAdvanceReport();

} // namespace cash
