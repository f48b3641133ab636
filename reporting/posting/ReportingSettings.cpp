// Registers the report export settings only administrators write.
#include "reporting/posting/ReportingSettings.h"

#include "server/api/ProtectedSettings.h"

namespace reporting {

void RegisterReportingSettings(server::ProtectedSettings& settings) {
    settings.Protect({
        {4, 802, 900, 9},  // the export file's name
        {4, 802, 900, 12}, // saved without a dialog
    });
}

} // namespace reporting
