// Report step hooks for the print tests that record what the summary window is told.
#pragma once
#include <string>
#include <vector>

#include "common/ReportSteps.h"

namespace printing::layouttest {

// Hooks that record the summary window's opening ("open <title>") and closing in calls, and its
// lines ("caption=value", the last rows taken off when it removes them) in summary.
inline common::ReportStepHooks RecordingReportSteps(std::vector<std::string>& calls,
                                                    std::vector<std::string>& summary) {
    common::ReportStepHooks h;
    h.ReportInfoOpen = [&calls](const std::string& t) { calls.push_back("open " + t); };
    h.ReportInfoClose = [&calls] { calls.push_back("close"); };
    h.ReportInfoAdd = [&summary](const std::string& c, const std::string& v) {
        summary.push_back(c + "=" + v);
    };
    h.ReportInfoRemoveRows = [&summary](int n) {
        for (int i = 0; i < n && !summary.empty(); ++i)
            summary.pop_back();
    };
    return h;
}

} // namespace printing::layouttest
