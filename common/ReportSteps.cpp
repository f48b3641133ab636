// The installed report-parameter prompts.
#include "common/ReportSteps.h"

#include "common/Hooks.h"

namespace common {

namespace {
// Holds one program-wide set of prompt functions, which ReportSummary looks up at each call;
// installing a new set replaces the whole old one, so a hook left empty in it is gone.
ReportStepHooks g_hooks;
}

void SetReportStepHooks(ReportStepHooks hooks) {
    g_hooks = std::move(hooks);
}

const ReportStepHooks& GetReportStepHooks() {
    return g_hooks;
}

ReportSummary::ReportSummary(const std::string& title) {
    RequireHook(g_hooks.ReportInfoOpen, "ReportInfoOpen")(title);
}

ReportSummary::~ReportSummary() {
    // A missing hook is passed over here, since an exception leaving a destructor would end the
    // program.
    if (g_hooks.ReportInfoClose)
        g_hooks.ReportInfoClose();
}

void ReportSummary::Add(const std::string& caption, const std::string& value) {
    RequireHook(g_hooks.ReportInfoAdd, "ReportInfoAdd")(caption, value);
}

void ReportSummary::RemoveLast() {
    RequireHook(g_hooks.ReportInfoRemoveRows, "ReportInfoRemoveRows")(1);
}

} // namespace common
