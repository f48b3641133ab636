// DeleteOrders on the workstation: asks what the mode needs, then one server call.
#include "admin/maintenance/OrderDeletionRun.h"

#include <string>

#include "admin/maintenance/ServiceCodeAsk.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/DateAsks.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

// Asks for what the chosen mode needs and only then makes the single server call that deletes
// orders. Mode 0 must pass the service access code, mode 1 must get a year and a month, and
// leaving either step ends the run before the server is reached. The two constants are the answers
// of the date steps that AskYearAndMonth tells apart; any other answer counts as leaving.
constexpr int kStepOk = 1;
constexpr int kStepBack = 4;

void Say(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, "PELVA '98", {ui::mbOK});
}

// The year, then the month; Back on the month asks the year again. False when left.
bool AskYearAndMonth(int& year, int& month) {
    // Both values live with the caller, so a year asked again after Back starts from the one last
    // entered.
    for (;;) {
        if (reporting::AskYearStep(year, false) != kStepOk)
            return false;
        const int r = reporting::AskMonthStep(month, true);
        if (r == kStepOk)
            return true;
        if (r != kStepBack)
            return false;
    }
}

} // namespace

void RunDeleteOrders(int mode) {
    std::string numbers;
    if (mode == 0) {
        const std::string prompt = "Моля попълнете полето с код за достъп!\n" +
                                   core::FormatDateTime("dd.mm.yyyy hh:nn:ss", core::Now());
        if (!AskServiceAccessCode(prompt)) {
            Say("Невалиден код за достъп! Нищо не е изтрито.");
            return;
        }
    } else if (mode == 1) {
        int year = common::CurrentSession().WorkYear, month = 1;
        if (!AskYearAndMonth(year, month))
            return;
        // The period is sent as text without padding: year 2024 and month 3 give "2024,3". In mode
        // 0 the text stays empty.
        numbers = std::to_string(year) + "," + std::to_string(month);
    } else {
        Say("Обработката завърши успешно!");
        return;
    }
    std::string missing, failed, msg;
    if (!common::ConnectedServer().DeleteOrders(mode, numbers, missing, failed, msg)) {
        ui::ShowMessageDialog(msg.empty() ? "Грешка при изтриването на заявките!" : msg,
                              ui::mtWarning, "PELVA '98", {ui::mbOK});
        return;
    }
    Say("Обработката завърши успешно!");
}

void RegisterOrderDeletionRun() {
    features::RegisterFeatureProcedure("DeleteOrders", [](features::FeatureCall& c) {
        // The argument is trimmed before it is read: " 1 " gives mode 1, while an empty or
        // non-numeric text gives -1, which reaches the last branch and makes no server call.
        RunDeleteOrders(core::TryStrToInt(core::Trim(features::TextArg(c, 0))).value_or(-1));
    });
}

} // namespace admin
