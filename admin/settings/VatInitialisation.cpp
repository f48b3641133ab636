// The initialisation of a VAT closing record from the settings dialog.
#include "admin/settings/VatInitialisation.h"

#include <cstdint>
#include <exception>

#include "admin/settings/SettingsPageView.h"
#include "admin/settings/SettingsServiceCode.h"
#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/net/NetErrors.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/DateAsks.h"
#include "reporting/NumberAsks.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

// Asks for the service code, a date and an archive-number range, then has the server write the
// closing record and tells the outcome in one message. Leaving at a question ends the run with
// nothing sent.
constexpr int kOk = 1;
constexpr int kBack = 4;

void Tell(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, kSettingsCaption, {ui::mbOK});
}

} // namespace

void InitVatClosingClick() {
    if (!AskSettingsServiceCode("Въведете парола за инициализиране !!!"))
        return;
    // The answers live outside the loop, so Back returns to the date with the values given so far
    // still held.
    core::DateTime date = core::Date();
    std::int64_t from = 0, to = 0;
    for (;;) {
        if (reporting::AskDateStep(date, false) != kOk)
            return;
        const int step = reporting::AskArchiveRangeStep(from, to, true, "", false, 0);
        if (step == kBack)
            continue;
        if (step != kOk)
            return;
        break;
    }
    try {
        if (!common::ConnectedServer().InitVatClosing(date, from, to)) {
            Tell("Грешка при подготовка на SM_ !");
            return;
        }
    } catch (const net::RefusedError& e) {
        // A refusal is shown in its own words, another remote error with the general text;
        // exceptions of other types pass on to the caller.
        Tell(e.what());
        return;
    } catch (const net::RemoteError&) {
        Tell("Грешка при подготовка на SM_ !");
        return;
    }
    Tell("Инициализацията приключи успешно!!!");
}

} // namespace admin
