// The shared defaults of the ledger's report entries.
#include "ledger/reports/ReportParameters.h"

#include "common/ClientSession.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/ui/MessageDialog.h"

namespace ledger {

// Supplies the year and month that report dialogs start from and a shared error box; a positive
// session year wins over the clock's, while the month comes from the clock alone.
int DefaultReportYear() {
    const int y = common::CurrentSession().WorkYear;
    return y > 0 ? y : core::DecodeDate(core::Now()).year;
}

int DefaultReportMonth() {
    return core::DecodeDate(core::Now()).month;
}

void ShowReportError(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, "PELVA '98", {ui::mbOK});
}

} // namespace ledger
