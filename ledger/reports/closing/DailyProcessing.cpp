// The daily processing features of menu 2/890 on the workstation.
#include "ledger/reports/closing/DailyProcessing.h"

#include <exception>
#include <string>

#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "documents/DocumentServices.h"
#include "ledger/posting/DayState.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

namespace {

// Drives the day's run from the workstation: the stored day state decides what a command may do,
// and the server call in ServerStep does the work. Copy, accumulation and resume share that one
// call, so their entry points depend on the state being tested first, and the state is read anew
// after an accumulation to learn how far the server came. A finished accumulation goes to the
// installed export or ends in the message of the state.
constexpr const char* kDayCaption = "PELVA '98";
constexpr int kTurnoversStarted = 806;
constexpr int kChronologyDone = 8065;
constexpr int kLastDayCopyResumed = 80611;
constexpr int kArchiveComplete = 807;

DailyDataExport& Exporter() {
    // Built on first use, so it can be set during the start-up of other units regardless of their
    // order.
    static DailyDataExport exporter;
    return exporter;
}

void Error(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, kDayCaption, {ui::mbOK});
}

void Information(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, kDayCaption, {ui::mbOK});
}

// The server's processing step with the inactivity timer stopped and the menu group 890 locked,
// so that a long call neither logs the user out nor is started twice. A call that fails on the
// way answers False.
bool ServerStep() {
    auto& services = documents::Services();
    common::ResetSessionClock();
    if (services.SetInactivityTimer)
        services.SetInactivityTimer(false);
    if (services.LockMenuGroup890)
        services.LockMenuGroup890(true);
    // The failure is caught here so that the lines below still unlock the menu and restart the
    // timer; both hooks are optional and are tested before each call.
    bool done = false;
    try {
        done = common::ConnectedServer().NatrupDayToArh(true);
    } catch (const std::exception&) {
        done = false;
    }
    if (services.LockMenuGroup890)
        services.LockMenuGroup890(false);
    if (services.SetInactivityTimer)
        services.SetInactivityTimer(true);
    if (done)
        common::ResetSessionClock();
    return done;
}

// The states of a run the server goes on from.
bool Resumable(int state) {
    // 8065 is covered by its own constant, not by the ranges: 8063 resumes, 8060 and 8070 do not.
    // The states 800, 801, 809 and 810 are left out.
    return state == kTurnoversStarted || (state >= 8061 && state <= 8064) ||
           (state >= 8066 && state <= 8069) || state == 80610 || state == kLastDayCopyResumed ||
           state == kChronologyDone || state == kArchiveComplete;
}

} // namespace

void SetDailyDataExport(DailyDataExport exporter) {
    Exporter() = std::move(exporter);
}

void RunDailyProcessing(bool Silent) {
    // Silent does not hide this refusal, nor the result of the server call below; it suppresses
    // just the message of a wrong state.
    if (common::ReadBoolSetting(2, 890, 800, 1)) {
        Error("Всекидневните обработки за блокирани от Администратор!!!");
        return;
    }
    const int state = common::ReadDayState();
    if (state != kDayWaiting) {
        if (!Silent)
            ShowDayStateMessage(state, core::DateTime{});
        return;
    }
    if (ServerStep())
        ui::ShowPlainMessage("Обработката завърши успешно!");
    else
        ui::ShowPlainMessage("Възникна грешка при изпълнението на обработката!");
}

void RunDailyProcessingByState(bool Silent) {
    const int state = common::ReadDayState();
    if (state == kArchiveCopied)
        AccumulateDayIntoArchive(Silent);
    else if (!Silent)
        ShowDayStateMessage(state, core::DateTime{});
}

void AccumulateDayIntoArchive(bool Silent) {
    // Taken before the call, so that the message can show the time of the whole run.
    const core::DateTime start = core::Now();
    if (!ServerStep()) {
        ui::ShowPlainMessage("Възникна грешка при  всекиднавната обработка!");
        return;
    }
    const int state = common::ReadDayState();
    // When the export runs, the state's message is not shown, whatever the export returns. The
    // setting is read last, once the state is 809 and an export is installed.
    if (state == kDayDone && Exporter() && common::ReadBoolSetting(1, 805, 848, 508)) {
        Exporter()(Silent);
        return;
    }
    ShowDayStateMessage(state, start);
}

void ResumeDailyProcessing() {
    const int state = common::ReadDayState();
    if (state == kDayWaiting || state == kArchiveCopied || state == kDayDone)
        ShowDayStateMessage(state, core::DateTime{});
    else if (Resumable(state))
        AccumulateDayIntoArchive(false);
}

void ShowDayStateMessage(int State, core::DateTime Start) {
    switch (State) {
    case kDayWaiting:
        Error("За да стартирате тази обработка трябва първо да сте минали през 'Създаване на "
              "копие на счетоводните масиви!'");
        break;
    case kArchiveCopied:
        Error("Архивните масиви са вече копирани - стартирайте обработката 'Обобщаване на "
              "работата през деня'!");
        break;
    case kTurnoversStarted:
        Error("Започнало е натрупване на счетоводните масиви в архивните, което не е завършило. "
              "Необходимо е да стартирате 'Специална обработка при прекъсване'");
        break;
    case kArchiveComplete:
        Error("Натрупването е завършило, но не са изтрити дневните таблици. Необходимо е да "
              "стартирате 'Специална обработка при прекъсване'");
        break;
    case kChronologyDone:
        Error("Започнало е натрупване на дневните масиви - документи, което не е завършило. "
              "Необходимо е да стартирате 'Специална обработка при прекъсване'");
        break;
    case kDayDone: {
        // The "e" before "завършила" is the Latin letter, as the program has always shown it.
        std::string text = "Дневната обработка e завършила УСПЕШНО\n\rи няма данни в дневните "
                           "масиви!";
        // A zero Start means that no run was timed, as when a command just reports the state.
        if (Start.value != 0)
            text +=
                "\r\n(" + core::TimeToStr(core::DateTime(core::Now().value - Start.value)) + ")";
        Information(text);
        break;
    }
    case kDayExported:
        Information("Дневната обработка e завършила УСПЕШНО, данните са експортирани \n\rи няма "
                    "данни в дневните масиви!");
        break;
    // The intermediate states, 8061 to 8064 for instance, have no text, so nothing is shown for
    // them.
    default:
        break;
    }
}

} // namespace ledger
