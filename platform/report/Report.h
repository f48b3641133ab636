// The banded report: page set-up, bands (title, headers, detail, groups, summary, footers, child
// bands) with their handlers, the datasets it walks, and runs ("generations") that lay its pages
// out. Components and bands are found by name at run time and may be changed between runs.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/report/Printables.h"
#include "platform/report/ReportTypes.h"
#include "platform/ui/Component.h"

namespace data {
class DataSet;
}

namespace report {

class Report;
class PreparedPages;
class PageWriter;
class QRChildBand;
struct PrintOptions;
enum class PrintStatus;

class QRBand : public ui::Component {
public:
    QRBand(ui::Component* owner, std::string name, Report* report,
           BandType type = BandType::Detail);
    ~QRBand() override;

    BandType Type() const { return type_; }
    void SetType(BandType t) { type_ = t; }
    Report* ParentReport() const { return report_; }
    // Moves the band to another report; nullptr takes it off.
    void SetReport(Report* report);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { enabled_ = v; }
    int Height() const { return height_; }
    void SetHeight(int h) { height_ = h; }
    const Frame& GetFrame() const { return frame_; }
    void SetFrame(const Frame& f) { frame_ = f; }
    Frame& FrameRef() { return frame_; }
    // Background colour; clDefault prints none.
    ui::Color GetColor() const { return color_; }
    void SetColor(ui::Color c) { color_ = c; }
    // Starts a new page before the band unless the page holds only its headers.
    bool ForceNewPage() const { return forceNewPage_; }
    void SetForceNewPage(bool v) { forceNewPage_ = v; }
    // A detail band with a dataset of its own prints once for each of that dataset's records
    // after the report's records, in its place among the summary bands (the order added).
    data::DataSet* ListDataSet() const { return listDataSet_; }
    void SetListDataSet(data::DataSet* ds) { listDataSet_ = ds; }
    // A list band that prints before the report's records instead of after them.
    bool ListFirst() const { return listFirst_; }
    void SetListFirst(bool v) { listFirst_ = v; }

    // The components on the band, in the order they were placed.
    const std::vector<QRPrintable*>& Printables() const { return printables_; }
    // The band's component of that name (without regard to case), nullptr when none.
    QRPrintable* FindPrintable(std::string_view name) const;
    // The enabled or disabled child band that prints after this one, if any.
    QRChildBand* ChildBand() const;

    // Before the band prints; setting printBand false leaves it (and its child) out.
    std::function<void(QRBand& sender, bool& printBand)> BeforePrint;
    // After the band was handled; printed tells whether it printed.
    std::function<void(QRBand& sender, bool printed)> AfterPrint;

private:
    friend class QRPrintable;
    friend class Report;
    void Attach(QRPrintable* p);
    void Detach(QRPrintable* p);

    Report* report_ = nullptr;
    BandType type_;
    bool enabled_ = true;
    int height_ = 40;
    Frame frame_;
    ui::Color color_ = ui::clDefault;
    bool forceNewPage_ = false;
    data::DataSet* listDataSet_ = nullptr;
    bool listFirst_ = false;
    std::vector<QRPrintable*> printables_;
};

// A group header: prints when the value of its expression changes from one record to the next
// (and on the first record); its footer band prints after the group's last record. Groups nest
// in the order they were added to the report, the first being the outermost.
class QRGroup : public QRBand {
public:
    QRGroup(ui::Component* owner, std::string name, Report* report);
    const std::string& Expression() const { return expression_; }
    void SetExpression(std::string text);
    QRBand* FooterBand() const { return footer_.get(); }
    void SetFooterBand(QRBand* band) { footer_ = band; }
    // A drill-down group may be collapsed: then only its header prints, not the records,
    // inner groups or footer under it (their totals still count them).
    bool DrillDown() const { return drillDown_; }
    void SetDrillDown(bool v) { drillDown_ = v; }
    bool Collapsed() const { return drillDown_ && collapsed_; }
    void SetCollapsed(bool v) { collapsed_ = v; }

private:
    std::string expression_;
    bool drillDown_ = false;
    bool collapsed_ = false;
    ui::Ref<QRBand> footer_;
};

// A band that prints directly after its parent band, when the parent printed.
class QRChildBand : public QRBand {
public:
    QRChildBand(ui::Component* owner, std::string name, Report* report, QRBand* parent = nullptr);
    QRBand* ParentBand() const { return parentBand_.get(); }
    void SetParentBand(QRBand* band) { parentBand_ = band; }

private:
    ui::Ref<QRBand> parentBand_;
};

// Something that lays out pages: a report or a composite of reports.
class PageSource {
public:
    virtual ~PageSource() = default;
    // One run over the data; the result is also kept as Prepared().
    virtual std::shared_ptr<PreparedPages> Prepare() = 0;
    virtual std::shared_ptr<PreparedPages> Prepared() const = 0;
    // Lets go of the pages kept as Prepared() (a preview that showed them has closed).
    virtual void ReleasePrepared() = 0;
    virtual std::string Title() const = 0;
    // A run whose pages go to `out` as they are laid out, none kept; returns the pages.
    virtual int WriteTo(PageWriter& out) = 0;
    // Its prints are asked two-sided whatever the print's own choice.
    virtual bool TwoSided() const { return false; }
};

struct PageSetup {
    PaperSize Paper = PaperSize::A4;
    // The paper of PaperSize::Custom in millimetres, upright.
    double PaperWidth = 0, PaperHeight = 0;
    Orientation PageOrientation = Orientation::Portrait;
    // In the report's Units.
    double TopMargin = 10, BottomMargin = 10, LeftMargin = 10, RightMargin = 10;
};

struct ReportOptions {
    bool FirstPageHeader = true; // the page header prints on page 1 too
    bool LastPageFooter = true;  // the page footer prints on the last page too
};

enum class PreviewZoom { Fit, Width, Percent100 };

class Report : public ui::Component, public PageSource {
public:
    explicit Report(ui::Component* owner = nullptr, std::string name = {});
    ~Report() override;

    PageSetup Page;
    Units ReportUnits = Units::MM;
    ReportOptions Options;
    std::string ReportTitle;
    // Without data and with this off a run lays out no page at all.
    bool PrintIfEmpty = false;
    PreviewZoom InitialZoom = PreviewZoom::Fit;
    // The print history text of the previewed document, which the preview window takes over
    // (empty: none).
    std::string PrintHistoryText;
    // Prints of the report, and of a composite holding it, are asked two-sided.
    bool Duplex = false;
    bool TwoSided() const override { return Duplex; }

    // The dataset walked by the detail band; its Name also qualifies fields in expressions.
    data::DataSet* DataSet() const { return dataSet_; }
    void SetDataSet(data::DataSet* ds) { dataSet_ = ds; }
    // Further datasets that expressions name ("HeadTb.NoDoc"); an empty name takes ds->Name.
    void AddDataSet(data::DataSet* ds, std::string name = {});
    const std::vector<std::pair<std::string, data::DataSet*>>& DataSets() const {
        return dataSets_;
    }
    // A name expressions may use, answered by the getter at each evaluation (replaces one of
    // the same name).
    void SetVariable(std::string name, ExprGetter getter);
    const std::vector<std::pair<std::string, ExprGetter>>& Variables() const { return variables_; }

    // Bands in the order they were added.
    const std::vector<QRBand*>& Bands() const { return bands_; }
    // A band or a component on one of the bands, by name without regard to case.
    ui::Component* Find(std::string_view name) const;
    template <class T> T* FindAs(std::string_view name) const {
        return dynamic_cast<T*>(Find(name));
    }
    // Takes a band or component off the report (it stays with its owner); false when none.
    bool Remove(std::string_view name);

    // Page geometry in layout pixels.
    double PageWidthPx() const;
    double PageHeightPx() const;
    double MarginPx(double value) const; // a margin in the report's units
    int PrintableWidth() const;          // between the left and right margins

    // At the start of each run; setting printReport false lays out nothing.
    std::function<void(Report& sender, bool& printReport)> BeforePrint;
    std::function<void(Report& sender)> AfterPrint;
    std::function<void(Report& sender)> OnStartPage;
    std::function<void(Report& sender)> OnEndPage;
    // Without a dataset: asked before each detail band; leave moreData false to end.
    std::function<void(Report& sender, bool& moreData)> OnNeedData;
    // Preview() hands the prepared report to this handler (a preview window shows it).
    std::function<void(Report& sender)> OnPreview;

    // One run: lays the pages out from the data. Handlers' state and running totals restart;
    // throws core::Error for a bad expression or a missing field.
    std::shared_ptr<PreparedPages> Prepare() override;
    std::shared_ptr<PreparedPages> Prepared() const override { return prepared_; }
    void ReleasePrepared() override { prepared_.reset(); }
    std::string Title() const override { return ReportTitle; }
    // A run whose pages go to `out` as they are laid out, none kept (Prepared() stays as it
    // was); page-count texts and totals come out as Prepare gives them. A report that prints
    // its page count is run twice: once to count the pages, once to write them. Returns the
    // pages.
    int WriteTo(PageWriter& out) override;
    // A run, then OnPreview.
    void Preview();
    // A run sent to the printer page by page as it is laid out (NoPrinter, without a run, when
    // no queue is set).
    PrintStatus Print(const PrintOptions& options);

    // During a run: the current page number (as printed), the record number (1-based) and
    // whether a run is going on. Generation() counts the runs started.
    int PageNumber() const { return pageNumber_; }
    int RecordNumber() const { return recordNumber_; }
    bool Running() const { return running_; }
    int Generation() const { return generation_; }
    // During a run: the pages of the run whose contents are in memory (0 between runs).
    int HeldPages() const;

private:
    friend class QRBand;
    friend class ReportRun;
    friend class QRCompositeReport;
    void Attach(QRBand* b);
    void Detach(QRBand* b);

    data::DataSet* dataSet_ = nullptr;
    std::vector<std::pair<std::string, data::DataSet*>> dataSets_;
    std::vector<std::pair<std::string, ExprGetter>> variables_;
    std::vector<QRBand*> bands_;
    std::shared_ptr<PreparedPages> prepared_;
    const PreparedPages* runPages_ = nullptr; // the pages of the run going on
    int pageNumber_ = 0;
    int recordNumber_ = 0;
    bool running_ = false;
    int generation_ = 0;
};

// The report component's name on the old platform.
using QuickRep = Report;

} // namespace report
