// One run of a report into prepared pages, for Report::Prepare and composite reports; the page
// count texts are filled in once the number of pages is known. Internal to platform/report.
#pragma once
#include <functional>
#include <string>
#include <vector>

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

// Lays the report out, appending pages; printed page numbers start after pageNumberBase.
RunResult RunReport(Report& report, PreparedPages& pages, int pageNumberBase, int countGroup);

// Fills the waiting texts; pageCount gives the count of a group.
void FinishPageTexts(PreparedPages& pages, const std::vector<DeferredPageText>& deferred,
                     const std::function<int(int countGroup)>& pageCount);

} // namespace report
