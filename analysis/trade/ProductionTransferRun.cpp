// The monthly production transfer 5520 of the menu.
#include "analysis/trade/ProductionTransferRun.h"

#include "analysis/trade/posting/MonthlyTransfer5520.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Error.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"
#include "server/TServerMethods1Client.h"

namespace analysis {

// Asks for the period and a confirmation, then has the server run the transfer; the install
// function registers the same run under its name, so a menu call takes the identical path.
void RunMonthlyTransfer5520() {
    auto& s = common::CurrentSession();
    int year = s.WorkYear, month = s.WorkMonth;
    if (!reporting::AskYear(year) || !reporting::AskMonth(month) ||
        !reporting::ConfirmReportCreation())
        return;
    try {
        // Only a core::Error becomes a message here; an exception of another type passes on to the
        // caller.
        common::ConnectedServer().ObraDerkuvista(year, month, kTransferInfo);
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
    }
}

void InstallMonthlyTransfer5520() {
    features::RegisterFeatureProcedure("RunMonthlyTransfer5520",
                                       [](features::FeatureCall&) { RunMonthlyTransfer5520(); });
}

} // namespace analysis
