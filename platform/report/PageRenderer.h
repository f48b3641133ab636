// Drawing of prepared pages on a cairo context and measuring of texts with pango; shared by the
// PNG and PDF outputs, the layout of stretching texts and layouts that size a shape by one.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/PageContent.h"

struct _cairo;

namespace report {

// Draws the page in layout pixels; the caller has set the context's scale for its device.
void DrawPage(_cairo* cr, const PreparedPage& page);

// Height in layout pixels of a text wrapped at the width (a width <= 0 does not wrap).
double MeasureTextHeight(const ui::Font& font, std::string_view text, double width);

// Width and height in layout pixels of a text wrapped at the width (a width <= 0 does not wrap).
struct TextExtent {
    double Width = 0;
    double Height = 0;
};
TextExtent MeasureText(const ui::Font& font, std::string_view text, double width);

// The page as a PNG file's bytes at the given dots per inch.
std::vector<std::uint8_t> RenderPagePng(const PreparedPage& page, double dpi);
// The part of that picture from pixel (x, y), at most width x height, cut to the page.
std::vector<std::uint8_t> RenderPagePartPng(const PreparedPage& page, double dpi, int x, int y,
                                            int width, int height);

} // namespace report
