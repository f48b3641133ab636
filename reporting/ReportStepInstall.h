// Puts the report-parameter dialogs of this library into the shared helpers' report-step hooks,
// and the account dialog into the posting schemes' hook.
#pragma once

namespace reporting {

void InstallReportSteps();

} // namespace reporting
