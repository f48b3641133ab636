// PDF output through cairo's PDF surface: one PDF page per prepared page, in its own size,
// texts through pango with the fonts embedded. Pages are drawn as they come, so a writer fed
// by a run holds one page at a time.
#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/report/Output.h"
#include "platform/report/PageRenderer.h"

namespace report {

namespace {

// Writes prepared pages to disk, either together in one PDF or each as a PNG file of its own. A
// writer is driven by Begin, then Write for each page, then End. The PDF is opened by the first
// Write, because its surface needs a page size, and is closed and checked in End. SavePdf runs
// that sequence over a finished set of pages, while SavePagePng saves one page without a writer.
double MmToPoints(double mm) {
    return mm / kMmPerInch * 72.0;
}

// Owns the cairo surface; a null s_ means that no file is open.
class PdfWriter : public PageWriter {
public:
    PdfWriter(std::string path, PdfInfo info) : path_(std::move(path)), info_(std::move(info)) {}
    // A surface still open here means End did not complete, so the partial file is closed and then
    // removed.
    ~PdfWriter() override {
        if (s_) {
            cairo_surface_destroy(s_);
            std::remove(path_.c_str());
        }
    }

    // Starting again drops an open surface; the next Write creates the file anew.
    void Begin() override {
        if (s_) {
            cairo_surface_destroy(s_);
            s_ = nullptr;
        }
        pages_ = 0;
    }

    void Write(const PreparedPage& page) override {
        if (!s_)
            Open(page);
        // The size applies to the current page and must be set before anything is drawn on it.
        cairo_pdf_surface_set_size(s_, MmToPoints(page.WidthMm), MmToPoints(page.HeightMm));
        cairo_t* cr = cairo_create(s_);
        // One layout pixel is 72 / 96 = 0.75 points.
        cairo_scale(cr, 72.0 / kPixelsPerInch, 72.0 / kPixelsPerInch);
        DrawPage(cr, page);
        // Ends the page; without it the next one would be drawn on top.
        cairo_show_page(cr);
        cairo_destroy(cr);
        ++pages_;
    }

    void End() override {
        if (!s_)
            throw core::Error("Отчетът няма страници за запис в " + path_);
        // Finishing writes out the remaining data, so errors such as a full disk may show only
        // now. The status is read after it for that reason.
        cairo_surface_finish(s_);
        const cairo_status_t st = cairo_surface_status(s_);
        cairo_surface_destroy(s_);
        // Cleared before the throw, so the destructor does not release the surface again.
        s_ = nullptr;
        if (st != CAIRO_STATUS_SUCCESS) {
            std::remove(path_.c_str());
            throw core::Error("Файлът " + path_ +
                              " не може да бъде записан: " + cairo_status_to_string(st));
        }
    }

private:
    void Open(const PreparedPage& first) {
        s_ = cairo_pdf_surface_create(path_.c_str(), MmToPoints(first.WidthMm),
                                      MmToPoints(first.HeightMm));
        // Cairo returns a surface in an error state rather than null, so the status is what tells.
        if (cairo_surface_status(s_) != CAIRO_STATUS_SUCCESS) {
            const std::string why = cairo_status_to_string(cairo_surface_status(s_));
            cairo_surface_destroy(s_);
            s_ = nullptr;
            throw core::Error("Файлът " + path_ + " не може да бъде записан: " + why);
        }
        if (!info_.Title.empty())
            cairo_pdf_surface_set_metadata(s_, CAIRO_PDF_METADATA_TITLE, info_.Title.c_str());
        if (!info_.Author.empty())
            cairo_pdf_surface_set_metadata(s_, CAIRO_PDF_METADATA_AUTHOR, info_.Author.c_str());
        if (!info_.Creator.empty())
            cairo_pdf_surface_set_metadata(s_, CAIRO_PDF_METADATA_CREATOR, info_.Creator.c_str());
    }

    std::string path_;
    PdfInfo info_;
    cairo_surface_t* s_ = nullptr;
    int pages_ = 0;
};

class PngWriter : public PageWriter {
public:
    PngWriter(std::function<std::string(int)> pathOf, double dpi)
        : pathOf_(std::move(pathOf)), dpi_(dpi) {}
    void Begin() override { page_ = 0; }
    void Write(const PreparedPage& page) override {
        // Drawn before the number is taken, so a page that fails to render does not use one up.
        // Numbers start at 0 after Begin.
        const std::vector<std::uint8_t> png = RenderPagePng(page, dpi_);
        core::WriteFileAtomically(
            pathOf_(page_++),
            std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
    // Nothing is left to do, as each Write completes its own file.
    void End() override {}

private:
    std::function<std::string(int)> pathOf_;
    double dpi_;
    int page_ = 0;
};

} // namespace

std::unique_ptr<PageWriter> PdfPageWriter(const std::string& path, const PdfInfo& info) {
    return std::make_unique<PdfWriter>(path, info);
}

std::unique_ptr<PageWriter> PngPageWriter(std::function<std::string(int page)> pathOf, double dpi) {
    return std::make_unique<PngWriter>(std::move(pathOf), dpi);
}

void SavePdf(const PreparedPages& pages, const std::string& path, const PdfInfo& info) {
    if (pages.PageCount() == 0)
        throw core::Error("Отчетът няма страници за запис в " + path);
    // Lives on the stack, so an error during a page runs the destructor, which removes the partial
    // file.
    PdfWriter w(path, info);
    w.Begin();
    for (int i = 0; i < pages.PageCount(); ++i)
        w.Write(*pages.Page(i));
    w.End();
}

void SavePagePng(const PreparedPages& pages, int index, const std::string& path, double dpi) {
    const std::vector<std::uint8_t> png = RenderPagePng(*pages.Page(index), dpi);
    core::WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

} // namespace report
