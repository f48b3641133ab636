// The session countdown of the main window: its length, the bar, the resets and the logout.
#include "app/TMainForm.h"

#include <cmath>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/UserInput.h"
#include "server/TDataSnapClient_Frm.h"

namespace app {

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr ui::Color kMoneyGreen = ui::clMoneyGreen;
constexpr ui::Color kGreen = ui::clGreen;

} // namespace

int ComputeSessionLength(bool extended, const std::string& setting) {
    if (!extended)
        return 900;
    return 900 + 300 * core::TryStrToInt(core::Trim(setting)).value_or(0);
}

int IdleLockMinutes(bool on, const std::string& minutes) {
    if (!on)
        return 0;
    const std::string text = core::Trim(minutes);
    const auto n = core::TryStrToInt(text.empty() ? std::string("15") : text);
    return n && *n >= 1 && *n <= 999 ? *n : 0;
}

void ResetSessionClock() {
    if (TMainForm* main = MainWindow())
        main->ResetSessionClock();
    else
        common::CurrentSession().LastActivity = core::Now();
}

void TMainForm::StartSessionClock() {
    bool extended = false;
    try {
        if (DataModule() != nullptr && DataModule()->AppServer)
            extended = DataModule()->AppServer->ExtSessionTime();
    } catch (const std::exception&) {
        extended = false;
    }
    common::CurrentSession().SessionLength =
        ComputeSessionLength(extended, extended ? common::GetNastr(955, 0, 0, 20) : "");
    SessionTime.SetMax(common::CurrentSession().SessionLength);
    idleLockMinutes_ = IdleLockMinutes(common::ReadBoolSetting(6, 100, 100, 10),
                                       common::GetNastr(6, 100, 100, 11));
    idleLockMinimises_ = common::ReadBoolSetting(6, 100, 100, 12);
    ResetSessionClock();
    // Every key and click of the user, in any window, starts the countdown again.
    ui::SetUserInputObserver([] { app::ResetSessionClock(); });
    LockTimer.SetInterval(1000);
    LockTimer.SetEnabled(true);
}

void TMainForm::ResetSessionClock() {
    common::CurrentSession().LastActivity = core::Now();
    SessionTime.SetPosition(common::CurrentSession().SessionLength);
    SessionTime.SetCaption(std::to_string(common::CurrentSession().SessionLength / 60) + " мин.");
    if (SessionTime.BarColor() != kMoneyGreen)
        SessionTime.SetBarColors(kMoneyGreen, kGreen);
}

void TMainForm::CheckIdleLock(core::DateTime now) {
    if (idleLockMinutes_ <= 0)
        return;
    const double idle = (now.value - common::CurrentSession().LastActivity.value) * kSecondsPerDay;
    if (idle + 0.0005 < idleLockMinutes_ * 60.0)
        return;
    if (idleLockMinimises_) {
        if (GetWindowState() != ui::WindowState::Minimized)
            SetWindowState(ui::WindowState::Minimized);
        return;
    }
    try {
        if (!LocalMode() && DataModule() != nullptr && DataModule()->AppServer)
            DataModule()->AppServer->RemoteLogMessage("RemoteMsg", "Автоматично заключване");
    } catch (const std::exception&) {
    }
    ui::App().Terminate();
}

void TMainForm::LockTimerTimer() {
    const common::ClientSession& session = common::CurrentSession();
    const core::DateTime now = core::Now();
    CheckIdleLock(now);
    if (ui::App().Terminated())
        return;
    const core::DateTime deadline(session.LastActivity.value +
                                  (session.SessionLength / 60) * 60 / kSecondsPerDay);
    if (now > deadline) {
        // The local session never times out: the bar runs out and the program goes on.
        if (LocalMode() || DataModule() == nullptr)
            return;
        try {
            if (DataModule()->AppServer)
                DataModule()->AppServer->RemoteLogMessage("RemoteMsg",
                                                          "15min. no User Action - Disconnecting");
        } catch (const std::exception&) {
        }
        try {
            DataModule()->ClientSQLCon.Close();
        } catch (const std::exception&) {
        }
        ui::App().Terminate();
        return;
    }
    const double remaining = deadline.value - now.value;
    SessionTime.SetCaption(core::FormatDateTime("n мин. ss сек.", core::DateTime(remaining)));
    // Whole seconds, counted from milliseconds so that binary noise does not drop one.
    const int seconds = static_cast<int>(std::llround(remaining * kSecondsPerDay * 1000) / 1000);
    SessionTime.SetPosition(seconds);
    if (seconds <= 60) {
        SessionTime.SetBarColors(ui::clRed, ui::clMaroon);
        if (seconds <= 30)
            ui::App().Beep();
    } else if (SessionTime.BarColor() == ui::clRed) {
        SessionTime.SetBarColors(kMoneyGreen, kGreen);
    }
}

} // namespace app
