// ResetSavarTable: the service access code, then one server call that empties the journal.
#include "admin/maintenance/SavarReset.h"

#include <string>

#include "admin/maintenance/ServiceCodeAsk.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace admin {

// Asks for the service access code and, only when it is accepted, has the server reset the table,
// then shows the outcome in one dialog. RegisterResetSavarTable ties this run to its procedure
// name and ignores the call's arguments.
void RunResetSavarTable() {
    if (!AskServiceAccessCode("Внимание!!! Внимение !!! Внимание !!!\nОбработката ще препокрие "
                              "съществуващата тб. SAVAR")) {
        ui::ShowMessageDialog("Невалиден код за достъп! Таблицата SAVAR не е променена.",
                              ui::mtWarning, "PELVA '98", {ui::mbOK});
        return;
    }
    std::string msg;
    const bool ok = common::ConnectedServer().ResetSavar(msg);
    // On success the server's own text is shown as it came; the general error text stands in only
    // for a failure without one.
    ui::ShowMessageDialog(ok ? msg : (msg.empty() ? "Грешка!!!" : msg),
                          ok ? ui::mtInformation : ui::mtError, "PELVA '98", {ui::mbOK});
}

void RegisterResetSavarTable() {
    features::RegisterFeatureProcedure("ResetSavarTable",
                                       [](features::FeatureCall&) { RunResetSavarTable(); });
}

} // namespace admin
