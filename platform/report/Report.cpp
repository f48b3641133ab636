// The report object model: bands on reports, components on bands, lookup by name, page
// geometry and the preview hand-over. The runs themselves are in ReportRun.cpp.
#include "platform/report/Report.h"

#include <algorithm>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"

namespace report {

// ---------------------------------------------------------------- bands

QRBand::QRBand(ui::Component* owner, std::string name, Report* report, BandType type)
    : ui::Component(owner, std::move(name)), type_(type) {
    // Attach sets report_ and appends the band, so the order of construction is the order of
    // Bands().
    if (report)
        report->Attach(this);
}

QRBand::~QRBand() {
    // The components outlive their band here, so their parent_ is cleared; otherwise their own
    // destructors would later call Detach on a destroyed band.
    for (QRPrintable* p : printables_)
        p->parent_ = nullptr;
    printables_.clear();
    if (report_)
        report_->Detach(this);
}

void QRBand::SetReport(Report* report) {
    // Returning early keeps the band's place: detaching and attaching again would move it to the
    // end of the report's order.
    if (report == report_)
        return;
    if (report_)
        report_->Detach(this);
    if (report)
        report->Attach(this);
}

// Does not take the component off a former band. The constructor passes one without a parent, and
// SetParent detaches first; another caller must do the same, or two bands would list it.
void QRBand::Attach(QRPrintable* p) {
    p->parent_ = this;
    printables_.push_back(p);
}

void QRBand::Detach(QRPrintable* p) {
    printables_.erase(std::remove(printables_.begin(), printables_.end(), p), printables_.end());
    p->parent_ = nullptr;
}

// Components join and leave their band through the band.

QRPrintable::QRPrintable(ui::Component* owner, std::string name, QRBand* parent)
    : ui::Component(owner, std::move(name)) {
    if (parent)
        parent->Attach(this);
}

QRPrintable::~QRPrintable() {
    if (parent_)
        parent_->Detach(this);
}

// Moving to another band puts the component last there, while setting the same band again changes
// nothing.
void QRPrintable::SetParent(QRBand* band) {
    if (band == parent_)
        return;
    if (parent_)
        parent_->Detach(this);
    if (band)
        band->Attach(this);
}

// With duplicate names the component placed first is found.
QRPrintable* QRBand::FindPrintable(std::string_view name) const {
    for (QRPrintable* p : printables_)
        if (core::SameText(p->Name(), name))
            return p;
    return nullptr;
}

// The link is stored only in the child, so the report's bands are searched for one that names this
// band as its parent. A child on another report is not found, and of several the first added wins.
QRChildBand* QRBand::ChildBand() const {
    if (!report_)
        return nullptr;
    for (QRBand* b : report_->Bands())
        if (auto* c = dynamic_cast<QRChildBand*>(b); c && c->ParentBand() == this)
            return c;
    return nullptr;
}

QRGroup::QRGroup(ui::Component* owner, std::string name, Report* report)
    : QRBand(owner, std::move(name), report, BandType::GroupHeader) {}

void QRGroup::SetExpression(std::string text) {
    // Parsed before the member is assigned, so a refused text leaves the former expression in
    // place. The type is qualified because the method Expression() hides its name inside the
    // class.
    report::Expression check(text); // a text that does not parse is refused here
    expression_ = std::move(text);
}

QRChildBand::QRChildBand(ui::Component* owner, std::string name, Report* report, QRBand* parent)
    : QRBand(owner, std::move(name), report, BandType::Child), parentBand_(parent) {}

// ---------------------------------------------------------------- report

Report::Report(ui::Component* owner, std::string name) : ui::Component(owner, std::move(name)) {}

Report::~Report() {
    // The bands are not deleted here, only unlinked, so a band destroyed after its report does not
    // call Detach on it.
    for (QRBand* b : bands_)
        b->report_ = nullptr;
    bands_.clear();
}

void Report::Attach(QRBand* b) {
    b->report_ = this;
    bands_.push_back(b);
}

void Report::Detach(QRBand* b) {
    bands_.erase(std::remove(bands_.begin(), bands_.end(), b), bands_.end());
    b->report_ = nullptr;
}

void Report::AddDataSet(data::DataSet* ds, std::string name) {
    if (!ds)
        return;
    // The dataset's name is copied at this moment; a later change of ds->Name is not followed.
    // Unlike SetVariable, adding a name twice keeps both entries.
    if (name.empty())
        name = ds->Name;
    dataSets_.emplace_back(std::move(name), ds);
}

void Report::SetVariable(std::string name, ExprGetter getter) {
    // Names match without regard to case; a replaced variable keeps its place and its first
    // spelling.
    for (auto& [n, g] : variables_)
        if (core::SameText(n, name)) {
            g = std::move(getter);
            return;
        }
    variables_.emplace_back(std::move(name), std::move(getter));
}

ui::Component* Report::Find(std::string_view name) const {
    // All bands are tried before any component, so a band hides a component of the same name, even
    // one on an earlier band.
    for (QRBand* b : bands_)
        if (core::SameText(b->Name(), name))
            return b;
    for (QRBand* b : bands_)
        if (QRPrintable* p = b->FindPrintable(name))
            return p;
    return nullptr;
}

bool Report::Remove(std::string_view name) {
    ui::Component* c = Find(name);
    if (!c)
        return false;
    // Find gives the common base, so the cast decides what is undone: a band leaves the report
    // with its components still on it, a component leaves only its band.
    if (auto* b = dynamic_cast<QRBand*>(c))
        b->SetReport(nullptr);
    else if (auto* p = dynamic_cast<QRPrintable*>(c))
        p->SetParent(nullptr);
    return true;
}

namespace {

// The paper's upright width and height in millimetres.
std::pair<double, double> PaperMm(const PageSetup& page) {
    switch (page.Paper) {
    case PaperSize::Letter:
        return {215.9, 279.4};
    case PaperSize::Custom:
        // A custom size needs both measures: 100 by 0 falls through to A4, 210 by 297.
        if (page.PaperWidth > 0 && page.PaperHeight > 0)
            return {page.PaperWidth, page.PaperHeight};
        break;
    case PaperSize::A4:
        break;
    }
    return {210.0, 297.0};
}

} // namespace

double Report::PageWidthPx() const {
    const auto [w, h] = PaperMm(Page);
    // Landscape swaps the upright sides, so A4 is then 297 mm wide; PageHeightPx makes the
    // opposite choice.
    return MmToPixels(Page.PageOrientation == Orientation::Portrait ? w : h);
}

double Report::PageHeightPx() const {
    const auto [w, h] = PaperMm(Page);
    return MmToPixels(Page.PageOrientation == Orientation::Portrait ? h : w);
}

double Report::MarginPx(double value) const {
    switch (ReportUnits) {
    case Units::MM:
        return MmToPixels(value);
    case Units::Inches:
        return value * kPixelsPerInch;
    case Units::Pixels:
        return value;
    }
    return value;
}

int Report::PrintableWidth() const {
    // The fraction of a pixel is cut off, not rounded. A4 upright with the default margins leaves
    // 210 - 10 - 10 = 190 mm.
    return static_cast<int>(PageWidthPx() - MarginPx(Page.LeftMargin) - MarginPx(Page.RightMargin));
}

PrintStatus Report::Print(const PrintOptions& options) {
    // Tested before PrintRun so that a missing or malformed queue is settled without starting a
    // run.
    if (options.Queue.empty())
        return PrintStatus::NoPrinter;
    if (!IsValidQueueName(options.Queue))
        throw core::Error("Невалидно име на принтер: \"" + options.Queue + "\"");
    PdfInfo info;
    info.Title = ReportTitle;
    // The report goes in as a PageSource: PrintRun calls its WriteTo and takes its TwoSided() into
    // account.
    return PrintRun(*this, options, info);
}

int Report::HeldPages() const {
    return runPages_ ? runPages_->HeldPages() : 0;
}

void Report::Preview() {
    // The run takes place even when no handler is set; its pages are then simply left as
    // Prepared().
    Prepare();
    if (OnPreview)
        OnPreview(*this);
}

} // namespace report
