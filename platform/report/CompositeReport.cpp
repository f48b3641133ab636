// Composite reports: the reports' runs appended into one set of pages.
#include "platform/report/CompositeReport.h"

#include "platform/report/PreparedPages.h"
#include "platform/report/ReportRun.h"

namespace report {

QRCompositeReport::QRCompositeReport(ui::Component* owner, std::string name)
    : ui::Component(owner, std::move(name)) {}

std::shared_ptr<PreparedPages> QRCompositeReport::Prepare() {
    if (OnAddReports) {
        Reports.clear();
        OnAddReports(*this);
    }
    auto pages = std::make_shared<PreparedPages>();
    std::vector<int> counts;
    std::vector<DeferredPageText> deferred;
    int total = 0;
    for (std::size_t i = 0; i < Reports.size(); ++i) {
        Report* r = Reports[i];
        if (!r)
            continue;
        const int group = static_cast<int>(counts.size());
        RunResult result = RunReport(*r, *pages, GlobalPageNumbers ? total : 0, group);
        counts.push_back(result.PagesAdded);
        total += result.PagesAdded;
        for (DeferredPageText& d : result.Deferred)
            deferred.push_back(d);
        r->prepared_ = pages;
    }
    const bool global = GlobalPageNumbers;
    FinishPageTexts(*pages, deferred, [&](int group) {
        return global ? total : counts[static_cast<std::size_t>(group)];
    });
    prepared_ = pages;
    return pages;
}

void QRCompositeReport::Preview() {
    Prepare();
    if (OnPreview)
        OnPreview(*this);
}

} // namespace report
