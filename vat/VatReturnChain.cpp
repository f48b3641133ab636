// The VAT return's chain: its steps with Back and Exit, the summary rows, and the hand-over to
// the older return (years to 2006) or the current one.
#include "vat/VatReturnChain.h"

#include <cstddef>
#include <functional>
#include <vector>

#include "common/ClientSession.h"
#include "platform/core/Clock.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "vat/OlderVatReturn.h"
#include "vat/OlderWorkLedgers.h"
#include "vat/VatReturn.h"

namespace vat {

using reporting::kStepBack;
using reporting::kStepOk;

// Runs the chain as a list of closures driven by one index. The closures capture the locals by
// reference, so an answer given in one step is seen by the later ones and by the build at the end.
void AskVatReturn(const std::string& Title, int PeriodMode) {
    if (!common::CurrentSession().Nastr_4_802_700_3) {
        ui::ShowPlainMessage("Фирмата не е регистрирана по ДДС!");
        return;
    }
    const bool annual = PeriodMode == kAnnualReturn;
    int year = core::DecodeDate(core::GetClock().Now()).year;
    // In annual mode this value reaches the builder unchanged, because the period step is then
    // left out of the chain.
    int period = annual ? kAnnualReturn : 1;
    std::string from, to;
    bool onlyCounter1 = false;

    std::vector<std::function<int(int&)>> steps;
    steps.push_back([&](int& rows) {
        const int r = reporting::AskYearStep(year, false);
        if (r == kStepOk) {
            reporting::ReportInfoAdd("Година", std::to_string(year));
            // The annual chain has no period step to set the dates, so they come from the year:
            // 2008 gives 01.01.2008 to 31.12.2008.
            if (annual) {
                from = "01.01." + std::to_string(year);
                to = "31.12." + std::to_string(year);
            }
            rows = 1;
        }
        return r;
    });
    if (!annual)
        steps.push_back([&](int& rows) {
            const int r = reporting::AskVatPeriodDatesStep(year, period, from, to, true);
            if (r == kStepOk) {
                reporting::ReportInfoAdd("N период", std::to_string(period));
                reporting::ReportInfoAdd("  от дата", from);
                reporting::ReportInfoAdd("  до дата", to);
                rows = 3;
            }
            return r;
        });
    // Asked once, before the loop, because the Back rule below must agree with the list of steps
    // built here.
    const bool counterStep = OlderVatCounterQuestion();
    if (counterStep)
        steps.push_back([&](int& rows) {
            int choice = 0; // the first option preselected
            const int r = reporting::AskTwoOptionsStep(
                "Филтър за фактури продажби", "Всички фактури", "Само от брояч 1-но", choice, true);
            if (r == kStepOk) {
                onlyCounter1 = choice == 2;
                reporting::ReportInfoAdd("Броячи ", onlyCounter1 ? "Само брояч 1но" : "Всички");
                rows = 1;
            }
            return r;
        });
    steps.push_back([](int&) { return reporting::ConfirmReportCreationStep(true); });

    reporting::ReportInfoOpen(Title);
    // Back goes to the previous step and takes off the summary rows it added.
    std::vector<int> added(steps.size(), 0);
    std::size_t i = 0;
    // A step sets rows to the number of summary lines it wrote; added keeps that number per step
    // so that Back can remove exactly those lines.
    while (i < steps.size()) {
        int rows = 0;
        const int r = steps[i](rows);
        if (r == kStepOk) {
            added[i++] = rows;
        } else if (r == kStepBack && i > 0) {
            // The confirmation goes back to the period (annual: the year), past the filter.
            const std::size_t back = i + 1 == steps.size() && counterStep ? 2 : 1;
            // With year, period, filter and confirmation, Back at index 3 goes down two, to the
            // period at 1. The annual chain goes from 2 to the year at 0.
            for (std::size_t k = 0; k < back && i > 0; ++k) {
                --i;
                reporting::ReportInfoRemoveRows(added[i]);
                added[i] = 0;
            }
        } else {
            // Cancelling, or Back on the first step, ends the chain with nothing built.
            reporting::ReportInfoClose();
            return;
        }
    }
    // The two builders take the last two arguments in a different order.
    if (year <= 2006)
        BuildVatReturnBefore2007(year, period, from, onlyCounter1, to);
    else
        BuildVatReturn(year, period, from, to, onlyCounter1);
    reporting::ReportInfoClose();
}

} // namespace vat
