// The fiscal printer's closing reports, their log document and the transaction status.
#include "printing/FiscalReports.h"

#include <memory>
#include <string>
#include <utility>

#include "common/ClientSession.h"
#include "common/Hooks.h"
#include "common/ReportSteps.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/device/FiscalPrinter.h"
#include "platform/ui/MessageDialog.h"
#include "printing/FiscalEmergencyClose.h"
#include "printing/FiscalPrinting.h"

namespace printing {

namespace {

const char* const kFiscalCaption = "PELVA '98";

// Holds the installed command; empty until SetFiscalClosingCommand is called and again after an
// empty function is set.
FiscalClosingCommand& ClosingCommand() {
    static FiscalClosingCommand command;
    return command;
}

// The workstation's device; without one the user is told so.
device::FiscalPrinter* ConnectedDevice() {
    device::FiscalPrinter* d = device::CurrentFiscalPrinter();
    if (d == nullptr)
        ui::ShowMessageDialog("Няма свързано фискално устройство. Проверете порта му в "
                              "настройките и стартирайте програмата отново.",
                              ui::mtError, kFiscalCaption, {ui::mbOK});
    return d;
}

// As "%f" formats: two decimals, "." and no grouping.
std::string Fixed2(double v) {
    return core::FormatFloat("0.00", v, core::DotFormatSettings());
}

} // namespace

void SetFiscalClosingCommand(FiscalClosingCommand command) {
    ClosingCommand() = std::move(command);
}

int SendFiscalClosingCommand(int Mode) {
    // Without an installed command the receipt operation gets no rows, amount or document, so Mode
    // alone tells it what to do.
    if (!ClosingCommand())
        return PrintFiscalReceipt(nullptr, "", "", 0.0, Mode, false, 0, "", 0, "", 0);
    return ClosingCommand()(Mode);
}

bool PrintFiscalReport(int Kind) {
    // This setting is checked here and not in PrintFiscalReportOnDevice, because the receipt
    // operation's device route calls that one directly and must not be stopped by it.
    if (!common::CurrentSession().Nastr_1_703_800_14)
        return false;
    return PrintFiscalReportOnDevice(Kind);
}

bool PrintFiscalReportOnDevice(int Kind) {
    const common::ClientSession& session = common::CurrentSession();
    // Checked before the device is looked up, so an unsupported kind returns false without any
    // message.
    if (Kind != 0 && Kind != 2 && Kind != 4)
        return false;
    device::FiscalPrinter* d = ConnectedDevice();
    if (d == nullptr)
        return false;
    std::string title, first, second;
    if (Kind == 4) {
        const common::ReportStepHooks& steps = common::GetReportStepHooks();
        const core::DateParts today = core::DecodeDate(core::Date());
        // The questions start from the working period where it is set, otherwise from today:
        // WorkYear 0 in 2024 proposes 2024. Year and month are local copies, so the session's
        // period is not changed here.
        int year = session.WorkYear > 0 ? session.WorkYear : today.year;
        int month = session.WorkMonth > 0 ? session.WorkMonth : today.month;
        if (!common::RequireHook(steps.AskYear, "AskYear")(year))
            return false;
        if (!common::RequireHook(steps.AskMonth, "AskMonth")(month))
            return false;
        // Must come before the dates are built: DaysInMonth needs a real month, and nothing may
        // reach the device for month 13.
        if (month < 1 || month > 12 || year < 1900 || year > 9999) {
            ui::ShowMessageDialog("Невалиден месец или година!", ui::mtWarning, kFiscalCaption,
                                  {ui::mbOK});
            return false;
        }
        // The period runs from the first to the last day of the month, with the month not padded:
        // 2 and 2024 give "01.2.2024" and "29.2.2024".
        const std::string tail = "." + std::to_string(month) + "." + std::to_string(year);
        first = "01" + tail;
        second = std::to_string(core::DaysInMonth(year, month)) + tail;
        if (!d->PrintFiscMemByDatesShort(first, second)) {
            ShowFiscalPrinterError();
            return false;
        }
        title = "Месечен фискален отчет";
    } else {
        device::DailyReportResult result;
        // Kind 0 or 2 goes to the device unchanged and decides whether the daily report zeroes;
        // the closure number comes back in result.
        if (!d->DayliReportExp(Kind, result)) {
            ShowFiscalPrinterError();
            return false;
        }
        title = "Дневен финансов отчет ";
        first = core::FormatDateTime("dd.MM.yyyy", core::Date());
        // The log gets the date and, on a second line, the closure number, for example
        // "05.03.2024", a line break and "117".
        second = first + "\r\n" + std::to_string(result.Closure);
    }
    // Reached only after the device has printed, so false from here means that the report is on
    // paper but was not recorded.
    return RecordFiscalDeviceLog(Kind, title, first, second);
}

void ShowFiscalTransactionStatus() {
    if (!common::CurrentSession().Nastr_1_703_800_14) {
        ui::ShowMessageDialog("Работата с фискално устройство не е включена в настройките на "
                              "работното място: няма фискална транзакция за проверка.",
                              ui::mtInformation, kFiscalCaption, {ui::mbOK});
        return;
    }
    device::FiscalPrinter* d = ConnectedDevice();
    if (d == nullptr)
        return;
    device::FiscalReceiptStatus st;
    // One query fills st, and the message, the choice below and the emergency closing all work
    // from that same state.
    if (!d->CheckFiscalCloseStatus(true, st)) {
        ShowFiscalPrinterError();
        return;
    }
    const std::string pad(5, ' ');
    std::string msg = pad + "Статус на фискалната транзакция\r\n" + std::string(28, ' ') + "\r\n" +
                      pad + "Отворен бон :  " + std::to_string(st.Open) + pad + "\r\n";
    // Open is -1 for a non-fiscal receipt and 1 for a fiscal one; other values, such as 0, add no
    // type line.
    if (st.Open == -1)
        msg += "     Тип : нефискален бон.\r\n";
    else if (st.Open == 1)
        msg += "     Тип : фискален бон.\r\n";
    msg += pad + "Броят на продажбите регистрирани на текущия или на последния фискален бон :  " +
           std::to_string(st.Items) + pad + "\r\n";
    msg += pad + "Сумата от последния фискален бон :  " + Fixed2(st.Amount) + pad + "\r\n";
    msg +=
        pad + "Сумата платена на поредния или последен бон :  " + Fixed2(st.Tender) + pad + "\r\n";
    // Only an open fiscal receipt can be closed from here, so in the other states the status is
    // shown and nothing is offered.
    if (st.Open != 1) {
        ui::ShowMessageDialog(msg, ui::mtInformation, kFiscalCaption, {ui::mbOK});
        return;
    }
    ui::ShowMessageDialog(msg, ui::mtInformation, kFiscalCaption, {ui::mbOK});
    const std::string question =
        msg + "\r\nЖелаете ли аварийно затваряне на отворения фискален бон?\r\n";
    if (ui::ShowMessageDialog(question, ui::mtConfirmation, kFiscalCaption,
                              {ui::mbYes, ui::mbNo}) == ui::mrYes) {
        // Closing gets the state read above, not a fresh one. On failure the device's own error is
        // shown.
        if (!EmergencyCloseFiscalReceipt(*d, st))
            ShowFiscalPrinterError();
        return;
    }
    // Shown after a No, because the receipt stays open on the device and blocks the next one.
    ui::ShowMessageDialog("Не можете да отворите нов бон, преди да затворите стария!",
                          ui::mtInformation, kFiscalCaption, {ui::mbOK});
}

} // namespace printing
