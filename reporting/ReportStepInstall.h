// Puts the report-parameter dialogs of this library into the shared helpers' report-step hooks.
#pragma once

namespace reporting {

void InstallReportSteps();

} // namespace reporting
