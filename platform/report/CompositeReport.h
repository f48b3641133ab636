// A composite report: several reports printed as one job, each starting on a new page, with
// page numbers counted per report or through the whole job.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/Report.h"

namespace report {

class QRCompositeReport : public ui::Component, public PageSource {
public:
    explicit QRCompositeReport(ui::Component* owner = nullptr, std::string name = {});

    // The reports of the job, in print order; OnAddReports fills it at the start of each run.
    std::vector<Report*> Reports;
    std::function<void(QRCompositeReport& sender)> OnAddReports;
    // Page numbers and page counts through the whole job instead of per report.
    bool GlobalPageNumbers = false;
    std::string ReportTitle;
    std::function<void(QRCompositeReport& sender)> OnPreview;

    std::shared_ptr<PreparedPages> Prepare() override;
    std::shared_ptr<PreparedPages> Prepared() const override { return prepared_; }
    // Also the reports' own, where they are the composite's pages.
    void ReleasePrepared() override;
    std::string Title() const override { return ReportTitle; }
    // When one of its reports asks it.
    bool TwoSided() const override;
    // The job's pages to `out` as they are laid out, none kept; returns the pages.
    int WriteTo(PageWriter& out) override;
    void Preview();

private:
    std::shared_ptr<PreparedPages> prepared_;
};

} // namespace report
