// The installed report-parameter prompts.
#include "common/ReportSteps.h"

namespace common {

namespace {
ReportStepHooks g_hooks;
}

void SetReportStepHooks(ReportStepHooks hooks) {
    g_hooks = std::move(hooks);
}

const ReportStepHooks& GetReportStepHooks() {
    return g_hooks;
}

} // namespace common
