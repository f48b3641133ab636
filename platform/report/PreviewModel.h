// The page model behind a preview window: the prepared pages of a report, the page shown, the
// zoom, the picture of the page, and the print and export actions. Preview windows of the
// program are opened through a factory that they install.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"

namespace report {

enum class ExportFormat { Pdf, Text, Csv, Xlsx };

class PreviewModel {
public:
    // The source prints from; pages are what it prepared for the preview (its Prepared() when
    // null, a new run when it has none).
    void Attach(PageSource* source, std::shared_ptr<PreparedPages> pages = nullptr);
    // Lets go of the source and the pages, without OnChange (a closing window).
    void Detach();
    PageSource* Source() const { return source_; }
    const std::shared_ptr<PreparedPages>& Pages() const { return pages_; }

    int PageCount() const;
    // 1-based; 0 when there is no page.
    int CurrentPage() const { return current_; }
    void FirstPage();
    void NextPage();
    void PriorPage();
    void LastPage();
    void GoToPage(int page); // clipped to the pages there are

    // Percent; kept between 10 and 800.
    double Zoom() const { return zoom_; }
    void SetZoom(double percent);
    void ZoomIn();
    void ZoomOut();
    // The zoom at which the whole page, or its width, fits a view of that many pixels.
    void ZoomToFit(int viewWidth, int viewHeight);
    void ZoomToWidth(int viewWidth);

    // The current page as PNG at the zoom; throws core::Error when there is no page.
    std::vector<std::uint8_t> RenderCurrentPage() const;
    // The part of it from pixel (x, y), at most width x height (a view scrolled over the page).
    std::vector<std::uint8_t> RenderCurrentView(int x, int y, int width, int height) const;
    // The size of the current page's picture at the zoom, in pixels; 0 x 0 without a page.
    int PagePixelWidth() const;
    int PagePixelHeight() const;

    // Printing runs the report again (a new generation) and sends that run to the printer.
    PrintStatus Print(const PrintOptions& options, const PdfInfo& info = {});
    // Writes the pages shown, or with newRun the pages of a new run.
    void Export(const std::string& path, ExportFormat format, bool newRun = false,
                const XlsxOptions& xlsx = {}, const PdfInfo& info = {});

    // After any change of pages, page or zoom.
    std::function<void(PreviewModel& sender)> OnChange;

private:
    void Changed();

    PageSource* source_ = nullptr;
    std::shared_ptr<PreparedPages> pages_;
    int current_ = 0;
    double zoom_ = 100;
};

// Opens a preview window for the prepared report, owned by owner. The program's preview windows
// install the factory; without one core::Error says so (a report is never dropped in silence).
using PreviewWindowFactory = std::function<void(ui::Component& owner, PageSource& source)>;
void SetPreviewWindowFactory(PreviewWindowFactory factory);
void OpenPreviewWindow(ui::Component& owner, PageSource& source);

} // namespace report
