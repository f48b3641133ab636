// The fiscal receipt question and the change calculator after it.
#include "printing/FiscalReceipt.h"

#include "common/ClientSession.h"
#include "common/Hooks.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace printing {

using namespace common;

namespace {

// The one slot for the installed calculator, built on first use, so installing it does not depend
// on the initialisation order of other files.
ChangeCalculator& Calculator() {
    static ChangeCalculator calculator;
    return calculator;
}

bool AskReceipt() {
    return ui::ShowMessageDialog("Отпечатване на КБ?", ui::mtConfirmation, "PELVA 98",
                                 {ui::mbYes, ui::mbNo}) == ui::mrYes;
}

// Compares whole comma-separated items as text: user 5 is found in "3,5" but not in "15".
bool InUserList(const std::string& list, int user) {
    const std::string me = std::to_string(user);
    for (const std::string& item : core::Split(list, ','))
        if (item == me)
            return true;
    return false;
}

} // namespace

void SetChangeCalculator(ChangeCalculator calculator) {
    Calculator() = std::move(calculator);
}

bool AskPrintFiscalReceipt(int Kind, double Amount) {
    if (Amount < 0)
        return false;
    const std::string askUsers = GetNastr(1, 703, 788, 88);
    const std::string otherUsers = GetNastr(1, 703, 800, 8);
    if (!common::CurrentSession().CashPrinterOn && !ReadBoolSetting(1, 703, 788, 8))
        return false;
    bool print;
    // With both lists empty every user is asked. Once either is filled, only users in askUsers are
    // asked and the rest get true without a question; otherUsers counts only as empty or not.
    if (askUsers.empty() && otherUsers.empty())
        print = AskReceipt();
    else
        print = InUserList(askUsers, common::CurrentSession().CurrentUserNo) ? AskReceipt() : true;
    if (print && Kind < 2 && ReadBoolSetting(1, 703, 789, 887)) {
        const ChangeCalculator& calc = RequireHook(Calculator(), "Изчисляване на ресто");
        // The calculator works on a copy, so the session's paid amount stays as it was unless the
        // cashier accepts.
        double paid = common::CurrentSession().CashPaidAmount;
        if (calc(Amount,
                 "Дължима сума:  " + core::FormatFloat(common::CurrentSession().AmountMask, Amount),
                 paid))
            common::CurrentSession().CashPaidAmount = paid;
    }
    return print;
}

} // namespace printing
