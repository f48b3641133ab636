// Drawing of prepared pages with cairo and pango: texts in their fonts (DejaVu for Cyrillic),
// shapes, pictures and barcode bars, in layout pixels.
#include "platform/report/PageRenderer.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/core/Error.h"
#include "platform/report/Picture.h"

namespace report {

namespace {

// Paints the items of a prepared page onto a cairo context, measures text with the same pango
// settings, and encodes a page or a cut of it as PNG bytes. DrawPage makes one pango layout and
// walks the items in stored order, handing each to the helper for its kind; text and barcode items
// share that layout. Drawing and measuring both go through SetUpContext and the per-thread font
// cache, which keeps measured sizes in step with drawn ones. The PNG functions set the scale from
// layout pixels to device dots first and then call DrawPage.
struct FontKey {
    std::string name;
    int size;
    bool bold, italic;
    // Compares field by field in the order given. All four fields must take part, or two different
    // fonts would share one description in the cache.
    bool operator<(const FontKey& o) const {
        return std::tie(name, size, bold, italic) < std::tie(o.name, o.size, o.bold, o.italic);
    }
};

// Font descriptions kept for the thread's lifetime (a handful of distinct fonts per program).
class FontCache {
public:
    // The map holds raw pointers that the cache owns; as the cache is thread_local, they are freed
    // when the thread ends.
    ~FontCache() {
        for (auto& [k, d] : map_)
            pango_font_description_free(d);
    }
    // The returned description belongs to the cache and must not be freed by the caller. Entries
    // are not removed while the thread runs, so the pointer stays valid.
    const PangoFontDescription* Get(const ui::Font& f) {
        FontKey key{f.Name, f.Size, f.Bold, f.Italic};
        auto it = map_.find(key);
        if (it != map_.end())
            return it->second;
        PangoFontDescription* d = pango_font_description_new();
        pango_font_description_set_family(d, f.Name.empty() ? "DejaVu Sans" : f.Name.c_str());
        // Pango takes sizes in points times PANGO_SCALE. A size of 0 or less becomes 9 points,
        // which at 96 dots to the inch is 9 / 72 * 96 = 12 layout pixels.
        pango_font_description_set_size(d, (f.Size > 0 ? f.Size : 9) * PANGO_SCALE);
        pango_font_description_set_weight(d, f.Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(d, f.Italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        map_.emplace(std::move(key), d);
        return d;
    }

private:
    std::map<FontKey, PangoFontDescription*> map_;
};

// One cache per thread, so the map needs no lock.
FontCache& Fonts() {
    thread_local FontCache cache;
    return cache;
}

// Same metrics on every device: 96 dots to the inch, no hinting of metrics.
void SetUpContext(PangoContext* ctx) {
    pango_cairo_context_set_resolution(ctx, kPixelsPerInch);
    cairo_font_options_t* fo = cairo_font_options_create();
    // Hinted metrics are rounded to whole device pixels, so lines could break differently at
    // another resolution than the one they were measured for.
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(ctx, fo);
    cairo_font_options_destroy(fo);
}

// A non-zero top byte marks a system colour. Callers also use this test to decide whether a
// background or brush is painted at all.
bool IsPlain(ui::Color c) {
    return (c & 0xFF000000u) == 0;
}

// Platform colours are 0x00BBGGRR; system colours print as the given fallback.
void SetColor(cairo_t* cr, ui::Color c, ui::Color fallback = ui::clBlack) {
    if (!IsPlain(c))
        c = fallback;
    // The lowest byte is red: 0x000080FF gives red 1.0, green about 0.5 and blue 0.
    cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                         ((c >> 16) & 0xFF) / 255.0);
}

// A system colour fills with white here, whereas DrawText and DrawShape skip the fill for one.
void FillRect(cairo_t* cr, const PageItem& it, ui::Color c) {
    SetColor(cr, c, ui::clWhite);
    cairo_rectangle(cr, it.Left, it.Top, it.Width, it.Height);
    cairo_fill(cr);
}

void DrawText(cairo_t* cr, PangoLayout* layout, const PageItem& it) {
    // Done before the test for empty text, so an item without text still paints its box.
    if (IsPlain(it.Background))
        FillRect(cr, it, it.Background);
    if (it.Text.empty())
        return;
    // The clip would otherwise stay on the context and cut the items that follow.
    cairo_save(cr);
    if (it.Clip) {
        cairo_rectangle(cr, it.Left, it.Top, it.Width, it.Height);
        cairo_clip(cr);
    }
    // The layout still carries the settings of the previous item, so font, text, alignment and
    // width are all set again here.
    pango_layout_set_font_description(layout, Fonts().Get(it.Font));
    pango_layout_set_text(layout, it.Text.data(), static_cast<int>(it.Text.size()));
    PangoAlignment align = PANGO_ALIGN_LEFT;
    if (it.Alignment == ui::TextAlignment::Right)
        align = PANGO_ALIGN_RIGHT;
    else if (it.Alignment == ui::TextAlignment::Center)
        align = PANGO_ALIGN_CENTER;
    pango_layout_set_alignment(layout, align);
    double x = it.Left;
    // With a width set, pango aligns each line inside it, so x stays at the left edge.
    if (it.WordWrap && it.Width > 0) {
        pango_layout_set_width(layout, static_cast<int>(it.Width * PANGO_SCALE));
        // Breaks between words, and inside a word only when it does not fit on a line by itself.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    } else {
        // Without a width pango has no box to align in, so x is worked out from the text's own
        // width. With Left 10, Width 100 and a text 40 wide, Right gives 70 and Center gives 40. A
        // text wider than the box starts left of it.
        pango_layout_set_width(layout, -1);
        if (align != PANGO_ALIGN_LEFT) {
            int w = 0, h = 0;
            pango_layout_get_size(layout, &w, &h);
            const double tw = static_cast<double>(w) / PANGO_SCALE;
            x = align == PANGO_ALIGN_RIGHT ? it.Left + it.Width - tw
                                           : it.Left + (it.Width - tw) / 2;
        }
    }
    SetColor(cr, it.Font.FontColor);
    // The point is the top left corner of the layout, not the baseline of the text.
    cairo_move_to(cr, x, it.Top);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
}

// Each case builds a path, with an optional fill, and the single stroke at the end draws the
// outline for all of them.
void DrawShape(cairo_t* cr, const PageItem& it) {
    const double pw = std::max(1, it.PenWidth);
    // Cairo centres a stroke on its path, so edges are moved in by half the pen to stay in the
    // box. With Width 100 and pen 4, the path runs from 2 to 98 and the ink from 0 to 100.
    const double h = pw / 2;
    const double l = it.Left, t = it.Top, r = it.Left + it.Width, b = it.Top + it.Height;
    cairo_set_line_width(cr, pw);
    switch (it.Shape) {
    case ShapeKind::Rectangle:
        // A box narrower than the pen would give a negative size; it is held at 0.
        cairo_rectangle(cr, l + h, t + h, std::max(0.0, it.Width - pw),
                        std::max(0.0, it.Height - pw));
        if (IsPlain(it.BrushColor)) {
            SetColor(cr, it.BrushColor, ui::clWhite);
            // Keeps the path, which the stroke after the switch still needs.
            cairo_fill_preserve(cr);
        }
        break;
    case ShapeKind::Circle: {
        // Radii stay above zero because a zero scale cannot be inverted and would put the context
        // into an error state.
        const double rx = std::max(0.5, (it.Width - pw) / 2),
                     ry = std::max(0.5, (it.Height - pw) / 2);
        // A unit circle under a scale becomes an ellipse. The scale is undone before stroking, so
        // the pen keeps an even width; the path keeps its shape.
        cairo_save(cr);
        cairo_translate(cr, l + it.Width / 2, t + it.Height / 2);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        if (IsPlain(it.BrushColor)) {
            SetColor(cr, it.BrushColor, ui::clWhite);
            cairo_fill_preserve(cr);
        }
        break;
    }
    case ShapeKind::HorLine:
        cairo_move_to(cr, l, t + it.Height / 2);
        cairo_line_to(cr, r, t + it.Height / 2);
        break;
    case ShapeKind::VertLine:
        cairo_move_to(cr, l + it.Width / 2, t);
        cairo_line_to(cr, l + it.Width / 2, b);
        break;
    case ShapeKind::TopAndBottom:
        cairo_move_to(cr, l, t + h);
        cairo_line_to(cr, r, t + h);
        cairo_move_to(cr, l, b - h);
        cairo_line_to(cr, r, b - h);
        break;
    case ShapeKind::RightAndLeft:
        cairo_move_to(cr, l + h, t);
        cairo_line_to(cr, l + h, b);
        cairo_move_to(cr, r - h, t);
        cairo_line_to(cr, r - h, b);
        break;
    }
    SetColor(cr, it.PenColor);
    cairo_stroke(cr);
}

void DrawImage(cairo_t* cr, const PageItem& it) {
    if (!it.Image || it.Image->Width() <= 0 || it.Image->Height() <= 0)
        return;
    const Picture& p = *it.Image;
    // The surface uses the picture's pixels in place, without a copy, so they must outlive it. The
    // const_cast only suits cairo's signature: the surface serves as a source and is not drawn on.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(p.Pixels().data())),
        CAIRO_FORMAT_ARGB32, p.Width(), p.Height(), p.Width() * 4);
    cairo_save(cr);
    cairo_rectangle(cr, it.Left, it.Top, it.Width, it.Height);
    cairo_clip(cr);
    double sx = 1, sy = 1;
    double x = it.Left, y = it.Top;
    // A 200x100 picture in a 100x100 box gets scales 0.5 and 1. Keeping proportions takes 0.5 for
    // both, which draws it 100x50 and moves it down by 25.
    if (it.Stretch) {
        sx = it.Width / p.Width();
        sy = it.Height / p.Height();
        if (it.KeepProportions) {
            sx = sy = std::min(sx, sy);
            x += (it.Width - p.Width() * sx) / 2;
            y += (it.Height - p.Height() * sy) / 2;
        }
    } else if (it.Center) {
        // Applies only without stretching. A picture larger than the box gets a negative shift, so
        // its middle shows and the clip cuts the rest.
        x += (it.Width - p.Width()) / 2;
        y += (it.Height - p.Height()) / 2;
    }
    // Moved before scaling, so that x and y count in layout pixels and not in picture pixels.
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, s, 0, 0);
    // The filter belongs to the pattern made by the line above, so it can only be set after it.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

// The caption takes its height from the bottom of the box and the bars get the rest: with Height
// 60 and a caption 15 high, the bars are 45 high and the caption starts at Top + 45.
void DrawBarcode(cairo_t* cr, PangoLayout* layout, const PageItem& it) {
    double barsHeight = it.Height;
    double textHeight = 0;
    if (!it.Text.empty()) {
        pango_layout_set_font_description(layout, Fonts().Get(it.Font));
        pango_layout_set_text(layout, it.Text.data(), static_cast<int>(it.Text.size()));
        pango_layout_set_width(layout, -1);
        int w = 0, h = 0;
        pango_layout_get_size(layout, &w, &h);
        textHeight = static_cast<double>(h) / PANGO_SCALE;
        barsHeight = std::max(0.0, it.Height - textHeight);
        SetColor(cr, it.Font.FontColor);
        cairo_move_to(cr, it.Left + (it.Width - static_cast<double>(w) / PANGO_SCALE) / 2,
                      it.Top + barsHeight);
        pango_cairo_show_layout(cr, layout);
    }
    // The caption is already drawn at this point; leaving here also avoids dividing by zero below.
    if (it.Modules.empty())
        return;
    // The modules share the width evenly: 95 modules in 190 pixels are 2 pixels each.
    const double m = it.Width / static_cast<double>(it.Modules.size());
    cairo_set_source_rgb(cr, 0, 0, 0);
    std::size_t i = 0;
    while (i < it.Modules.size()) {
        if (!it.Modules[i]) {
            ++i;
            continue;
        }
        // Neighbouring dark modules become one rectangle, so no seam can show inside a bar.
        // Modules 1, 1, 0, 1 give one bar of 2m at 0 and one of m at 3m.
        std::size_t j = i;
        while (j < it.Modules.size() && it.Modules[j])
            ++j;
        cairo_rectangle(cr, it.Left + static_cast<double>(i) * m, it.Top,
                        static_cast<double>(j - i) * m, barsHeight);
        i = j;
    }
    cairo_fill(cr);
}

// Cairo hands over the PNG in pieces, in order; closure is the vector given to the write call.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

void DrawPage(_cairo* cr, const PreparedPage& page) {
    // The layout takes over the context's transformation here, so the caller's scale must be set
    // before.
    PangoLayout* layout = pango_cairo_create_layout(cr);
    SetUpContext(pango_layout_get_context(layout));
    // The context was changed after the layout was made, so the layout has to drop anything worked
    // out from the old settings.
    pango_layout_context_changed(layout);
    // Stored order is painting order: later items cover earlier ones.
    for (const PageItem& it : page.Items) {
        switch (it.Kind) {
        case ItemKind::Fill:
            FillRect(cr, it, it.Background);
            break;
        case ItemKind::Text:
            DrawText(cr, layout, it);
            break;
        case ItemKind::Shape:
            DrawShape(cr, it);
            break;
        case ItemKind::Image:
            DrawImage(cr, it);
            break;
        case ItemKind::Barcode:
            DrawBarcode(cr, layout, it);
            break;
        }
    }
    g_object_unref(layout);
}

TextExtent MeasureText(const ui::Font& font, std::string_view text, double width) {
    struct Measurer {
        PangoContext* ctx;
        PangoLayout* layout;
        Measurer() {
            ctx = pango_font_map_create_context(pango_cairo_font_map_get_default());
            SetUpContext(ctx);
            layout = pango_layout_new(ctx);
        }
        ~Measurer() {
            g_object_unref(layout);
            g_object_unref(ctx);
        }
    };
    // Built once per thread and reused, as a context and layout are costly for each text. Every
    // call therefore sets font, text and width anew.
    thread_local Measurer m;
    pango_layout_set_font_description(m.layout, Fonts().Get(font));
    pango_layout_set_text(m.layout, text.data(), static_cast<int>(text.size()));
    if (width > 0) {
        pango_layout_set_width(m.layout, static_cast<int>(width * PANGO_SCALE));
        pango_layout_set_wrap(m.layout, PANGO_WRAP_WORD_CHAR);
    } else {
        pango_layout_set_width(m.layout, -1);
    }
    // The logical rectangle counts full line heights rather than inked shapes, so an empty text
    // still measures one line high. Its width is that of the widest line, not the width asked for.
    PangoRectangle logical;
    pango_layout_get_extents(m.layout, nullptr, &logical);
    return {static_cast<double>(logical.width) / PANGO_SCALE,
            static_cast<double>(logical.height) / PANGO_SCALE};
}

double MeasureTextHeight(const ui::Font& font, std::string_view text, double width) {
    return MeasureText(font, text, width).Height;
}

std::vector<std::uint8_t> RenderPagePng(const PreparedPage& page, double dpi) {
    // Written as a negation so that NaN is refused too.
    if (!(dpi > 0))
        throw core::Error("Невалидна разделителна способност: " + std::to_string(dpi));
    // Rounded up so a partly covered last pixel is kept: 210 mm at 96 dpi is 793.7 and becomes
    // 794.
    const double w = std::ceil(page.WidthMm / kMmPerInch * dpi);
    const double h = std::ceil(page.HeightMm / kMmPerInch * dpi);
    // Tested while still doubles, because converting a value beyond the range of int is undefined.
    if (w < 1 || h < 1 || w > 20000 || h > 20000)
        throw core::Error("Страницата е твърде голяма за картина при " + std::to_string(dpi) +
                          " точки на инч");
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w), static_cast<int>(h));
    cairo_t* cr = cairo_create(s);
    // A new RGB24 surface is black, so the paper is painted first.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, dpi / kPixelsPerInch, dpi / kPixelsPerInch);
    DrawPage(cr, page);
    cairo_destroy(cr);
    std::vector<std::uint8_t> out;
    // Cairo reports a failed surface creation through its status and not as null, so that failure
    // also arrives here. The surface is released before the throw.
    const cairo_status_t st = cairo_surface_write_to_png_stream(s, &AppendBytes, &out);
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS)
        throw core::Error(std::string("Грешка при запис на PNG: ") + cairo_status_to_string(st));
    return out;
}

std::vector<std::uint8_t> RenderPagePartPng(const PreparedPage& page, double dpi, int x, int y,
                                            int width, int height) {
    if (!(dpi > 0))
        throw core::Error("Невалидна разделителна способност: " + std::to_string(dpi));
    // The same rounding as for the whole picture, so the cut lines up with it pixel for pixel.
    const double pw = std::ceil(page.WidthMm / kMmPerInch * dpi);
    const double ph = std::ceil(page.HeightMm / kMmPerInch * dpi);
    if (pw < 1 || ph < 1 || pw > 20000 || ph > 20000)
        throw core::Error("Страницата е твърде голяма за картина при " + std::to_string(dpi) +
                          " точки на инч");
    // The start is moved onto the page first, then the size is cut to what is left, at least one
    // pixel. On a page 794 wide, x 800 and width 100 become x 793 and width 1.
    x = std::clamp(x, 0, static_cast<int>(pw) - 1);
    y = std::clamp(y, 0, static_cast<int>(ph) - 1);
    const int w = std::clamp(width, 1, static_cast<int>(pw) - x);
    const int h = std::clamp(height, 1, static_cast<int>(ph) - y);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Comes before the scale, so x and y count in pixels of the finished picture.
    cairo_translate(cr, -x, -y);
    cairo_scale(cr, dpi / kPixelsPerInch, dpi / kPixelsPerInch);
    DrawPage(cr, page);
    cairo_destroy(cr);
    std::vector<std::uint8_t> out;
    const cairo_status_t st = cairo_surface_write_to_png_stream(s, &AppendBytes, &out);
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS)
        throw core::Error(std::string("Грешка при запис на PNG: ") + cairo_status_to_string(st));
    return out;
}

} // namespace report
