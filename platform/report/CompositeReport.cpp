// Composite reports: the reports' runs appended into one set of pages.
#include "platform/report/CompositeReport.h"

#include "platform/report/PreparedPages.h"
#include "platform/report/ReportRun.h"

namespace report {

// Runs the reports of a job one after another into a single set of pages, kept by Prepare or
// passed on to a writer by WriteTo. Both go through RunJob, which gathers the page counts and the
// texts that wait for them, so those texts are filled in after the last report has run. The
// prepared pages are shared by the composite and its reports.
QRCompositeReport::QRCompositeReport(ui::Component* owner, std::string name)
    : ui::Component(owner, std::move(name)) {}

namespace {

// The reports run one after another into pages; the counts of the page-count texts.
struct JobRun {
    std::vector<int> Counts;
    std::vector<DeferredPageText> Deferred;
    int Total = 0;
    bool Global = false;
    // For reports of 3 and 2 pages, group 1 gives 2, or 5 when numbering runs through the job.
    int Count(int group) const { return Global ? Total : Counts[static_cast<std::size_t>(group)]; }
};

JobRun RunJob(QRCompositeReport& job, PreparedPages& pages, RunOutput* output) {
    if (job.OnAddReports) {
        job.Reports.clear();
        job.OnAddReports(job);
    }
    JobRun run;
    run.Global = job.GlobalPageNumbers;
    for (Report* r : job.Reports) {
        if (!r)
            continue;
        // Index of the count pushed below; null reports are skipped before it, so groups stay in
        // step with Counts.
        const int group = static_cast<int>(run.Counts.size());
        RunResult result = RunReport(*r, pages, run.Global ? run.Total : 0, group, output);
        run.Counts.push_back(result.PagesAdded);
        run.Total += result.PagesAdded;
        for (DeferredPageText& d : result.Deferred)
            run.Deferred.push_back(d);
    }
    return run;
}

} // namespace

std::shared_ptr<PreparedPages> QRCompositeReport::Prepare() {
    const std::optional<PageSpool> spool = CurrentPageSpool();
    auto pages =
        spool ? std::make_shared<PreparedPages>(*spool) : std::make_shared<PreparedPages>();
    const JobRun run = RunJob(*this, *pages, nullptr);
    for (Report* r : Reports)
        if (r)
            r->prepared_ = pages;
    FinishPageTexts(*pages, run.Deferred, [&](int group) { return run.Count(group); });
    prepared_ = pages;
    return pages;
}

void QRCompositeReport::ReleasePrepared() {
    // A report that holds other pages by now keeps them.
    for (Report* r : Reports)
        if (r && r->prepared_ == prepared_)
            r->prepared_.reset();
    prepared_.reset();
}

int QRCompositeReport::WriteTo(PageWriter& out) {
    return WritePages(out, [this](PreparedPages& pages, RunOutput& output) {
        // Shared because the returned function still reads the counts after this lambda has ended.
        auto run = std::make_shared<JobRun>(RunJob(*this, pages, &output));
        return CountedRun{run->Total, !run->Deferred.empty(),
                          [run](int group) { return run->Count(group); }};
    });
}

bool QRCompositeReport::TwoSided() const {
    for (const Report* r : Reports)
        if (r && r->Duplex)
            return true;
    return false;
}

void QRCompositeReport::Preview() {
    Prepare();
    if (OnPreview)
        OnPreview(*this);
}

} // namespace report
