// "Авансов отчет" (7079): the advance report in leva. Each row debits the path of a spending
// direction; the whole report credits the person's advance path, whose advances, reported part
// and remainder the window shows.
#pragma once
#include "cash/AdvanceReportWindow.h"

namespace cash {

class TfmAvOtchet : public AdvanceReportWindow {
public:
    explicit TfmAvOtchet(ui::Component* owner)
        : AdvanceReportWindow(owner, AdvanceCurrency::Leva) {}

    ui::Edit& Edit2 = NumDoc; // the report number
};

// Registers the window under its feature target and its document kind.
void RegisterAdvanceReport();

} // namespace cash
