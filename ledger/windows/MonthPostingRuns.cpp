// The month-end runs of kinds 146 and 1021: their questions on the workstation, their records
// built and written by the server.
#include "ledger/windows/MonthPostingRuns.h"

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "documents/DocumentRegister.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

namespace {

// Asks for the parameters of the sales account run, passes them to the server's Obra605 and turns
// its result code into a message. The depreciation run only shows a message. Both speak through
// Warn, a warning box with this caption.
constexpr const char* kCaption = "PELVA '98";

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

} // namespace

void ProcessSalesAccounts146() {
    Warn("Проверете настойката за обработката!(4.802.881 - Обработки)");
    int year = common::CurrentSession().WorkYear;
    int month = common::CurrentSession().WorkMonth;
    if (!reporting::AskYear(year) || !reporting::AskMonth(month))
        return;
    // Asked before the account and warehouse, so a refusal ends the run without calling Obra605.
    if (!documents::AskMonthPostingReplacement(year, month, "146"))
        return;
    std::string account = "70";
    do {
        // A blank account is asked again; leaving the question ends the run.
        if (!reporting::AskAccount("Сметка (70?)", account))
            return;
    } while (core::Trim(account).empty());
    std::string warehouse;
    if (!reporting::AskWarehouse(warehouse, ""))
        return;
    const int r =
        common::ConnectedServer().Obra605(year, month, core::Trim(account), core::Trim(warehouse));
    // A code other than -100, -1 and 1 shows no message.
    if (r == -100)
        Warn("Не са открити данни за обработката (м." + documents::MonthName(month) + " " +
             std::to_string(year) + " г.)");
    else if (r == -1)
        Warn("Възникна грешка при  обработване на данните!");
    else if (r == 1)
        Warn("Обработката завърши успешно!");
}

void GenerateDepreciationDifferences() {
    Warn("Изчисляването на амортизациите все още не е изградено.");
}

} // namespace ledger
