// PDF output through cairo's PDF surface: one PDF page per prepared page, in its own size,
// texts through pango with the fonts embedded.
#include <cairo-pdf.h>
#include <cairo.h>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/report/Output.h"
#include "platform/report/PageRenderer.h"

namespace report {

namespace {

double MmToPoints(double mm) {
    return mm / kMmPerInch * 72.0;
}

} // namespace

void SavePdf(const PreparedPages& pages, const std::string& path, const PdfInfo& info) {
    if (pages.PageCount() == 0)
        throw core::Error("Отчетът няма страници за запис в " + path);
    cairo_surface_t* s = cairo_pdf_surface_create(path.c_str(), MmToPoints(pages.PageWidthMm(0)),
                                                  MmToPoints(pages.PageHeightMm(0)));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        const std::string why = cairo_status_to_string(cairo_surface_status(s));
        cairo_surface_destroy(s);
        throw core::Error("Файлът " + path + " не може да бъде записан: " + why);
    }
    if (!info.Title.empty())
        cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_TITLE, info.Title.c_str());
    if (!info.Author.empty())
        cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_AUTHOR, info.Author.c_str());
    if (!info.Creator.empty())
        cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_CREATOR, info.Creator.c_str());
    for (int i = 0; i < pages.PageCount(); ++i) {
        const PreparedPage& page = pages.Page(i);
        cairo_pdf_surface_set_size(s, MmToPoints(page.WidthMm), MmToPoints(page.HeightMm));
        cairo_t* cr = cairo_create(s);
        cairo_scale(cr, 72.0 / kPixelsPerInch, 72.0 / kPixelsPerInch);
        DrawPage(cr, page);
        cairo_show_page(cr);
        cairo_destroy(cr);
    }
    cairo_surface_finish(s);
    const cairo_status_t st = cairo_surface_status(s);
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS)
        throw core::Error("Файлът " + path +
                          " не може да бъде записан: " + cairo_status_to_string(st));
}

void SavePagePng(const PreparedPages& pages, int index, const std::string& path, double dpi) {
    const std::vector<std::uint8_t> png = RenderPagePng(pages.Page(index), dpi);
    core::WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

} // namespace report
