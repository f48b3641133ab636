// The preview's page model: paging, zoom, page pictures, print and export.
#include "platform/report/PreviewModel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"

namespace report {

// Takes the given pages, else those the source has prepared, else a new run. The page goes back to
// 1 while the zoom stays, and current_ is set directly so that OnChange fires even when the number
// is the same.
void PreviewModel::Attach(PageSource* source, std::shared_ptr<PreparedPages> pages) {
    source_ = source;
    pages_ = pages ? std::move(pages) : (source ? source->Prepared() : nullptr);
    if (!pages_ && source) // let go by a preview that closed: a new run
        pages_ = source->Prepare();
    current_ = PageCount() > 0 ? 1 : 0;
    Changed();
}

void PreviewModel::Detach() {
    source_ = nullptr;
    pages_.reset();
    current_ = 0;
}

int PreviewModel::PageCount() const {
    return pages_ ? pages_->PageCount() : 0;
}

// Zero pages are handled apart because std::clamp needs a lower bound not above the upper. Of 5
// pages, 9 gives 5; a move that lands on the current page, as NextPage does on the last one, fires
// no OnChange.
void PreviewModel::GoToPage(int page) {
    const int n = PageCount();
    const int target = n == 0 ? 0 : std::clamp(page, 1, n);
    if (target == current_)
        return;
    current_ = target;
    Changed();
}

void PreviewModel::FirstPage() {
    GoToPage(1);
}
void PreviewModel::NextPage() {
    GoToPage(current_ + 1);
}
void PreviewModel::PriorPage() {
    GoToPage(current_ - 1);
}
void PreviewModel::LastPage() {
    GoToPage(PageCount());
}

void PreviewModel::SetZoom(double percent) {
    const double z = std::clamp(percent, 10.0, 800.0);
    if (z == zoom_)
        return;
    zoom_ = z;
    Changed();
}

// From 100 this gives 125 and ZoomOut returns to 100, but not across the limit: 700 is cut to 800,
// and ZoomOut then gives 640.
void PreviewModel::ZoomIn() {
    SetZoom(zoom_ * 1.25);
}
void PreviewModel::ZoomOut() {
    SetZoom(zoom_ / 1.25);
}

void PreviewModel::ZoomToFit(int viewWidth, int viewHeight) {
    if (PageCount() == 0 || viewWidth <= 0 || viewHeight <= 0)
        return;
    // current_ counts from 1, PreparedPages from 0.
    const int page = std::max(0, current_ - 1);
    const double w = MmToPixels(pages_->PageWidthMm(page)),
                 h = MmToPixels(pages_->PageHeightMm(page));
    // The tighter side decides: a page of 800 x 1000 pixels in a view of 400 x 400 gives min(0.5,
    // 0.4), so 40 percent.
    SetZoom(std::min(viewWidth / w, viewHeight / h) * 100);
}

void PreviewModel::ZoomToWidth(int viewWidth) {
    if (PageCount() == 0 || viewWidth <= 0)
        return;
    SetZoom(viewWidth / MmToPixels(pages_->PageWidthMm(std::max(0, current_ - 1))) * 100);
}

std::vector<std::uint8_t> PreviewModel::RenderCurrentPage() const {
    if (PageCount() == 0)
        throw core::Error("Няма страница за показване");
    return pages_->RenderPng(current_ - 1, zoom_ / 100);
}

std::vector<std::uint8_t> PreviewModel::RenderCurrentView(int x, int y, int width,
                                                          int height) const {
    if (PageCount() == 0)
        throw core::Error("Няма страница за показване");
    return pages_->RenderPngPart(current_ - 1, zoom_ / 100, x, y, width, height);
}

int PreviewModel::PagePixelWidth() const {
    if (PageCount() == 0)
        return 0;
    // Rounded up so that a part of a pixel still counts: 801 pixels at 150 percent are 1201.5,
    // giving 1202.
    return static_cast<int>(std::ceil(MmToPixels(pages_->PageWidthMm(current_ - 1)) * zoom_ / 100));
}

int PreviewModel::PagePixelHeight() const {
    if (PageCount() == 0)
        return 0;
    return static_cast<int>(
        std::ceil(MmToPixels(pages_->PageHeightMm(current_ - 1)) * zoom_ / 100));
}

PrintStatus PreviewModel::Print(const PrintOptions& options, const PdfInfo& info) {
    // Checked first: an empty queue is a status the caller can act on, while a bad name or a
    // missing source throws.
    if (options.Queue.empty())
        return PrintStatus::NoPrinter;
    if (!IsValidQueueName(options.Queue))
        throw core::Error("Невалидно име на принтер: \"" + options.Queue + "\"");
    if (!source_)
        throw core::Error("Няма отчет за печат");
    return PrintRun(*source_, options, info);
}

void PreviewModel::Export(const std::string& path, ExportFormat format, bool newRun,
                          const XlsxOptions& xlsx, const PdfInfo& info) {
    // A new run stays local: pages_ is not replaced, and this pointer keeps the pages alive while
    // they are written.
    std::shared_ptr<PreparedPages> pages = pages_;
    if (newRun) {
        if (!source_)
            throw core::Error("Няма отчет за експорт");
        pages = source_->Prepare();
    }
    // Covers both a model without pages and a run that returned none.
    if (!pages)
        throw core::Error("Няма страници за експорт");
    switch (format) {
    case ExportFormat::Pdf:
        SavePdf(*pages, path, info);
        break;
    case ExportFormat::Text:
        SaveText(*pages, path);
        break;
    case ExportFormat::Csv:
        SaveCsv(*pages, path);
        break;
    case ExportFormat::Xlsx:
        SaveXlsx(*pages, path, xlsx);
        break;
    }
}

void PreviewModel::Changed() {
    if (OnChange)
        OnChange(*this);
}

namespace {

// The static lives inside the function, so it is constructed on first use and a factory may be
// installed during static initialisation of another file.
PreviewWindowFactory& Factory() {
    static PreviewWindowFactory factory;
    return factory;
}

} // namespace

void SetPreviewWindowFactory(PreviewWindowFactory factory) {
    Factory() = std::move(factory);
}

void OpenPreviewWindow(ui::Component& owner, PageSource& source) {
    if (!Factory())
        throw core::Error("Прозорецът за преглед на справки не е наличен");
    Factory()(owner, source);
}

} // namespace report
