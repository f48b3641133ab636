// The report export settings that name a folder and write files there without a dialog:
// written by administrators only.
#pragma once

namespace server {
class ProtectedSettings;
}

namespace reporting {

void RegisterReportingSettings(server::ProtectedSettings& settings);

} // namespace reporting
