// The report tests' reading of the summary window a report shows before its preview.
#pragma once
#include <string>
#include <vector>

#include "reporting/TSpravkaInfoForm.h"

namespace reporting::infotest {

// Appends the lines of the report's summary window as "caption=value"; none without the window.
inline void AddReportInfoLines(std::vector<std::string>& out) {
    if (auto* w = ReportInfoWindow())
        for (int r = 0; r < w->InfoSG.RowCount(); ++r)
            out.push_back(w->InfoSG.Cells(0, r) + "=" + w->InfoSG.Cells(1, r));
}

} // namespace reporting::infotest
