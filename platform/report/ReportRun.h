// One run of a report into prepared pages, for Report::Prepare and composite reports; the page
// count texts are filled in once the number of pages is known. Internal to platform/report.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"

namespace report {

// A page-count text waiting for the number of pages.
struct DeferredPageText {
    int Page = 0;         // 0-based page index
    std::size_t Item = 0; // index in the page's items
    QRSysData* Source = nullptr;
    int PageNumber = 0; // as printed on that page
    int CountGroup = 0; // pages counted together
};

struct RunResult {
    int PagesAdded = 0;
    std::vector<DeferredPageText> Deferred;
};

// A run whose pages go out as they are finished (see WritePages).
struct RunOutput {
    // Known page counts (a second run): page-count texts are filled as they are placed.
    std::function<int(int countGroup)> KnownCount;
    // Set by the run when a page-count text has to wait for the end.
    bool Waiting = false;
};

// Lays the report out, appending pages; printed page numbers start after pageNumberBase.
RunResult RunReport(Report& report, PreparedPages& pages, int pageNumberBase, int countGroup,
                    RunOutput* output = nullptr);

// Runs `run` into pages that go to `out` as they are finished and are not kept; returns the
// pages written. run(pages, output) lays everything out and returns the page-count texts that
// waited and the function that gives the counts. Pages are written as long as no page-count
// text waits; when one does, the rest is only counted and a second run, with the counts
// known, writes the output again from its start.
struct CountedRun {
    int Pages = 0;
    bool Waited = false;
    std::function<int(int countGroup)> Count;
};
int WritePages(PageWriter& out,
               const std::function<CountedRun(PreparedPages& pages, RunOutput& output)>& run);

// Fills the waiting texts; pageCount gives the count of a group.
void FinishPageTexts(PreparedPages& pages, const std::vector<DeferredPageText>& deferred,
                     const std::function<int(int countGroup)>& pageCount);

} // namespace report
