// Laying out and drawing of business charts: scales, bars, lines, areas and pies with cairo;
// titles, legend, axis labels and value marks as text items.
#include "platform/report/Chart.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdio>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/data/DataSet.h"
#include "platform/report/PageRenderer.h"
#include "platform/report/Picture.h"
#include "platform/report/ReportTypes.h"

namespace report {

namespace {

// Turns a chart description into page items: cairo draws the plot area into one PNG picture, and
// titles, legend, axis labels and marks become separate items around and over it. FillChartSeries
// loads values and labels from a data set into the chart. LayOutChart takes the active series,
// cuts room for the texts off the edges and describes the rest as a Plot. DrawPlot and the placing
// of labels and marks use that same Plot, which keeps text and drawing aligned. RenderChartPng and
// ChartPrint both build on LayOutChart, for a picture and for a landscape A4 page.
constexpr double kPlotScale = 3; // plot picture pixels per layout pixel

const char* const kMonths[] = {"Януари",    "Февруари", "Март",    "Април",
                               "Май",       "Юни",      "Юли",     "Август",
                               "Септември", "Октомври", "Ноември", "Декември"};

// ValueScale leaves Min and Max on multiples of Step, with zero inside the range and Max above
// Min, so Plot::Y can divide by their difference.
struct Scale {
    double Min = 0, Max = 1, Step = 0.2;
};

// Aims at about five steps and rounds up to 1, 2, 5 or 10 times a power of ten. A range of 230
// gives 46, then 4.6 * 10, so the step is 50. The range must be above zero for the logarithm.
double NiceStep(double range) {
    const double raw = range / 5;
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / mag;
    const double nice = f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10;
    return nice * mag;
}

Scale ValueScale(const std::vector<const ChartSeries*>& series) {
    // Starting both at zero keeps the zero line on the scale, where bars and areas have their
    // base.
    double lo = 0, hi = 0;
    for (const ChartSeries* s : series)
        for (double v : s->Values) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    // With no values, or all of them zero, the range would be empty and NiceStep would take the
    // logarithm of zero; the scale becomes 0..1 instead.
    if (hi - lo < 1e-9)
        hi = lo + 1;
    Scale sc;
    sc.Step = NiceStep(hi - lo);
    // The ends move outwards to whole steps: values from -30 to 200 have step 50 and get the scale
    // -50..200.
    sc.Min = std::floor(lo / sc.Step) * sc.Step;
    sc.Max = std::ceil(hi / sc.Step) * sc.Step;
    return sc;
}

std::string FormatValue(double v) {
    // The tolerance lets a tick reached by repeated addition, slightly off a whole number, still
    // count as whole.
    if (std::fabs(v - std::round(v)) < 1e-9)
        return core::FormatFloat("0", v);
    return core::FormatFloat("0.##", v);
}

// Red is the lowest byte of the colour and blue the third. A shade below 1 darkens all three parts
// alike.
void SetRgb(cairo_t* cr, ui::Color c, double shade = 1) {
    cairo_set_source_rgb(cr, (c & 0xFF) / 255.0 * shade, ((c >> 8) & 0xFF) / 255.0 * shade,
                         ((c >> 16) & 0xFF) / 255.0 * shade);
}

// The index is the place in Chart::Series, not among the active ones, so switching a series off
// leaves the default colours of the others unchanged.
ui::Color SeriesColor(const ChartSeries& s, std::size_t index) {
    return s.Color == ui::clDefault ? ChartPaletteColor(index) : s.Color;
}

ui::Color PointColor(const ChartSeries& s, std::size_t index, std::size_t point) {
    return s.ColorEachPoint ? ChartPaletteColor(point) : SeriesColor(s, index);
}

PageItem TextItem(const std::string& name, const std::string& text, double l, double t, double w,
                  double h, ui::TextAlignment align, int size = 8, bool bold = false) {
    PageItem it;
    it.Kind = ItemKind::Text;
    it.Name = name;
    it.Text = text;
    it.Left = l;
    it.Top = t;
    it.Width = w;
    it.Height = h;
    it.Alignment = align;
    it.Font.Size = size;
    it.Font.Bold = bold;
    it.Clip = false;
    return it;
}

// Geometry shared by the picture and the texts. The front plane fills the lower left, W - Depth by
// H - Depth; the strips above and to the right are left for the 3D offset.
struct Plot {
    double W = 0, H = 0; // layout pixels
    Scale Sc;
    std::size_t Points = 0;
    double Depth = 0;
    // Pixels grow downwards, so Min lies at H and Max at Depth. With H 100, Depth 20 and a scale
    // 0..50, the value 25 falls at 60 and 50 at 20.
    double Y(double v) const { return H - (v - Sc.Min) / (Sc.Max - Sc.Min) * (H - Depth); }
    double SlotW() const {
        // At least one slot, so a chart with no points does not divide by zero.
        return (W - Depth) / static_cast<double>(std::max<std::size_t>(1, Points));
    }
    // The middle of the slot: with a width of 200, no depth and four points, the first is at 25
    // and the second at 75.
    double X(std::size_t i) const { return (static_cast<double>(i) + 0.5) * SlotW(); }
};

// Cairo hands the PNG over in pieces, so each call appends; closure is the vector that DrawPlot
// passes in.
cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

void DrawBar(cairo_t* cr, double x, double y0, double y1, double w, double d, ui::Color c) {
    // The two ends may come in either order: a negative value puts y1 below the zero line, and the
    // bar hangs from it.
    const double top = std::min(y0, y1), h = std::fabs(y1 - y0);
    // The top and side faces go first, so that the outline of the front, drawn last, stays whole
    // along the shared edges.
    if (d > 0) {
        SetRgb(cr, c, 0.8); // top face
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + d, top - d);
        cairo_line_to(cr, x + w + d, top - d);
        cairo_line_to(cr, x + w, top);
        cairo_close_path(cr);
        cairo_fill(cr);
        SetRgb(cr, c, 0.6); // side face
        cairo_move_to(cr, x + w, top);
        cairo_line_to(cr, x + w + d, top - d);
        cairo_line_to(cr, x + w + d, top + h - d);
        cairo_line_to(cr, x + w, top + h);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    SetRgb(cr, c);
    cairo_rectangle(cr, x, top, w, h);
    // Keeps the rectangle as the current path for the outline stroked below.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
}

// The plot area's picture: frame, grid, series.
std::shared_ptr<const Picture> DrawPlot(const Plot& p, const std::vector<const ChartSeries*>& act,
                                        const std::vector<std::size_t>& index, bool leftAxis,
                                        bool bottomAxis) {
    // Rounded up and at least one pixel, so the surface never has an empty side.
    const int pw = std::max(1, static_cast<int>(std::ceil(p.W * kPlotScale)));
    const int ph = std::max(1, static_cast<int>(std::ceil(p.H * kPlotScale)));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pw, ph);
    cairo_t* cr = cairo_create(s);
    // A new RGB24 surface is black, so the white ground has to be painted.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // From here on coordinates and line widths are in layout pixels; the picture is just finer.
    cairo_scale(cr, kPlotScale, kPlotScale);

    // The first active pie takes the whole plot area, and no other series is drawn with it.
    const ChartSeries* pie = nullptr;
    for (const ChartSeries* sr : act)
        if (sr->Kind == SeriesKind::Pie) {
            pie = sr;
            break;
        }
    if (pie) {
        double total = 0;
        // Slices go by magnitude, so a negative value gets a slice as large as its positive twin.
        for (double v : pie->Values)
            total += std::fabs(v);
        const double cx = p.W / 2, cy = p.H / 2, r = std::max(1.0, std::min(p.W, p.H) / 2 - 4);
        // Starts at twelve o'clock. With y growing downwards, increasing angles run clockwise:
        // values 1 and 3 give a first slice from twelve to three o'clock.
        double a = -M_PI / 2;
        // An all-zero pie draws nothing, which also avoids dividing by zero.
        for (std::size_t i = 0; total > 0 && i < pie->Values.size(); ++i) {
            const double sweep = std::fabs(pie->Values[i]) / total * 2 * M_PI;
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, r, a, a + sweep);
            cairo_close_path(cr);
            SetRgb(cr, ChartPaletteColor(i));
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_set_line_width(cr, 0.5);
            cairo_stroke(cr);
            a += sweep;
        }
    } else {
        // Grid and axes.
        cairo_set_line_width(cr, 0.5);
        cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
        // Repeated addition can land just above Max; the half step keeps the top line from being
        // lost. The axis labels in LayOutChart run over the same values, so each has its line.
        for (double v = p.Sc.Min; v <= p.Sc.Max + p.Sc.Step / 2; v += p.Sc.Step) {
            cairo_move_to(cr, 0, p.Y(v));
            // Up the side wall, then across the back wall; without depth the first piece has no
            // length.
            cairo_line_to(cr, p.Depth, p.Y(v) - p.Depth);
            cairo_line_to(cr, p.W, p.Y(v) - p.Depth);
        }
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1);
        if (leftAxis) {
            // Half a pixel in, so the full width of the line falls inside the picture.
            cairo_move_to(cr, 0.5, 0);
            cairo_line_to(cr, 0.5, p.H);
        }
        if (bottomAxis) {
            cairo_move_to(cr, 0, p.H - 0.5);
            cairo_line_to(cr, p.W, p.H - 0.5);
        }
        cairo_stroke(cr);

        std::size_t bars = 0;
        for (const ChartSeries* sr : act)
            bars += sr->Kind == SeriesKind::Bar;
        const double slot = p.SlotW();
        // The bar series share the middle 70% of a slot: with a slot of 50 and two of them, each
        // gets 17.5.
        const double barW = slot * 0.7 / static_cast<double>(std::max<std::size_t>(1, bars));
        const double zero = p.Y(std::clamp(0.0, p.Sc.Min, p.Sc.Max));
        // Counts bar series alone, unlike k, so a line or area between two of them leaves no gap
        // in the group.
        std::size_t bar = 0;
        for (std::size_t k = 0; k < act.size(); ++k) {
            const ChartSeries& sr = *act[k];
            if (sr.Kind == SeriesKind::Bar) {
                for (std::size_t i = 0; i < sr.Values.size(); ++i) {
                    // The group starts 0.35 of a slot left of the centre; in the example of two
                    // series the second bar begins exactly at the centre. Drawing 90% of the width
                    // leaves a gap between neighbours.
                    const double x = p.X(i) - slot * 0.35 + static_cast<double>(bar) * barW;
                    DrawBar(cr, x, zero, p.Y(sr.Values[i]), barW * 0.9,
                            p.Depth > 0 ? std::min(p.Depth, barW * 0.5) : 0,
                            PointColor(sr, index[k], i));
                }
                ++bar;
                continue;
            }
            // The area below takes size() - 1, which would wrap round for an empty series.
            if (sr.Values.empty())
                continue;
            // The outline is closed along the zero line and filled; the segments below then trace
            // its upper edge in black.
            if (sr.Kind == SeriesKind::Area) {
                cairo_move_to(cr, p.X(0), zero);
                for (std::size_t i = 0; i < sr.Values.size(); ++i)
                    cairo_line_to(cr, p.X(i), p.Y(sr.Values[i]));
                cairo_line_to(cr, p.X(sr.Values.size() - 1), zero);
                cairo_close_path(cr);
                SetRgb(cr, SeriesColor(sr, index[k]));
                cairo_fill(cr);
            }
            cairo_set_line_width(cr, p.Depth > 0 ? 2.5 : 1.5);
            // Segments are stroked one by one because ColorEachPoint may give each its own colour,
            // that of its left point. A single value has no segment, but a line series still shows
            // its dot.
            for (std::size_t i = 0; i + 1 < sr.Values.size(); ++i) {
                cairo_move_to(cr, p.X(i), p.Y(sr.Values[i]));
                cairo_line_to(cr, p.X(i + 1), p.Y(sr.Values[i + 1]));
                SetRgb(cr, sr.Kind == SeriesKind::Area ? 0 : PointColor(sr, index[k], i));
                cairo_stroke(cr);
            }
            if (sr.Kind == SeriesKind::Line)
                for (std::size_t i = 0; i < sr.Values.size(); ++i) {
                    cairo_arc(cr, p.X(i), p.Y(sr.Values[i]), 2, 0, 2 * M_PI);
                    SetRgb(cr, PointColor(sr, index[k], i));
                    cairo_fill(cr);
                }
        }
    }
    cairo_destroy(cr);
    std::vector<std::uint8_t> png;
    const cairo_status_t st = cairo_surface_write_to_png_stream(s, &AppendPng, &png);
    // Released before the status is checked, so the error path does not leak the surface.
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS)
        throw core::Error(std::string("Грешка при чертане на графиката: ") +
                          cairo_status_to_string(st));
    return Picture::FromBytes(std::move(png));
}

} // namespace

ui::Color ChartPaletteColor(std::size_t i) {
    static const ui::Color kPalette[] = {0x0000FF, 0x00A000, 0x00FFFF, 0xFF0000,
                                         0xFF00FF, 0x808000, 0x000080, 0x800080,
                                         0x008080, 0x808080, 0x0080FF, 0x80FF80};
    // The colours repeat after twelve: index 12 gets the first one again.
    return kPalette[i % std::size(kPalette)];
}

void FillChartSeries(Chart& chart, data::DataSet& ds) {
    for (ChartSeries& s : chart.Series) {
        s.Values.clear();
        s.Labels.clear();
        data::Field& value = ds.FieldByName(s.ValueField);
        data::Field* label = s.LabelField.empty() ? nullptr : &ds.FieldByName(s.LabelField);
        // The data set is walked from the start once for each series and is left at its end.
        for (ds.First(); !ds.Eof(); ds.Next()) {
            // Tested before adding, so exactly kMaxChartPoints rows pass and the next one throws.
            if (s.Values.size() >= kMaxChartPoints)
                throw core::Error("Графиката има повече от " + std::to_string(kMaxChartPoints) +
                                  " точки и не може да се покаже");
            // A null still takes its place as 0, and a label is added even when empty, so Values
            // and Labels stay the same length.
            s.Values.push_back(value.IsNull() ? 0 : value.AsFloat());
            std::string text;
            if (label && !label->IsNull()) {
                const data::FieldType t = label->DataType();
                // DateFormat applies to date fields alone. Under Month, 3 becomes "Март", and a
                // number outside 1..12 falls through to the field's own text.
                if (chart.Labels == ChartLabels::Date &&
                    (t == data::FieldType::Date || t == data::FieldType::DateTime))
                    text = core::FormatDateTime(chart.DateFormat, label->AsDateTime());
                else if (chart.Labels == ChartLabels::Month && label->AsString() != "" &&
                         label->AsInteger() >= 1 && label->AsInteger() <= 12)
                    text = kMonths[label->AsInteger() - 1];
                else
                    text = label->AsString();
            }
            s.Labels.push_back(std::move(text));
        }
    }
}

std::vector<PageItem> LayOutChart(const Chart& chart, const std::string& name, double left,
                                  double top, double width, double height) {
    std::vector<PageItem> out;
    // The two lists run in parallel: act[k] is the series at index[k] in the chart.
    std::vector<const ChartSeries*> act;
    std::vector<std::size_t> index;
    for (std::size_t i = 0; i < chart.Series.size(); ++i)
        if (chart.Series[i].Active) {
            act.push_back(&chart.Series[i]);
            index.push_back(i);
        }

    // The free rectangle, shrunk from its edges as parts are placed. The order matters: the title
    // takes the full width before the legend narrows it.
    double t = top, b = top + height, l = left, r = left + width;
    if (!chart.Title.empty()) {
        PageItem title =
            TextItem(name + ".Title", chart.Title, l, t, width, 24, ui::TextAlignment::Center);
        title.Font = chart.TitleFont;
        out.push_back(std::move(title));
        t += 28;
    }
    if (chart.Legend && !act.empty()) {
        // A quarter of the width, at most 160: a chart 400 wide gives its legend 100 and loses 108
        // with the gap.
        const double lw = std::min(160.0, width / 4);
        r -= lw + 8;
        double y = t + 8;
        for (std::size_t k = 0; k < act.size(); ++k, y += 16) {
            PageItem sw;
            sw.Kind = ItemKind::Fill;
            sw.Name = name + ".LegendColor" + std::to_string(k + 1);
            sw.Left = r + 12;
            sw.Top = y + 3;
            sw.Width = 14;
            sw.Height = 8;
            sw.Background = SeriesColor(*act[k], index[k]);
            out.push_back(std::move(sw));
            out.push_back(TextItem(name + ".Legend" + std::to_string(k + 1), act[k]->Title, r + 30,
                                   y, lw - 26, 14, ui::TextAlignment::Left));
        }
    }
    // One active pie turns off both axes, with their titles, labels and the room for them.
    const bool pie = std::any_of(act.begin(), act.end(),
                                 [](const ChartSeries* s) { return s->Kind == SeriesKind::Pie; });
    const bool leftAxis = chart.LeftAxis.Visible && !pie;
    const bool bottomAxis = chart.BottomAxis.Visible && !pie;
    if (leftAxis && !chart.LeftAxis.Title.empty()) {
        out.push_back(TextItem(name + ".LeftTitle", chart.LeftAxis.Title, l, t, 200, 14,
                               ui::TextAlignment::Left, 8, true));
        t += 16;
    }
    if (bottomAxis && !chart.BottomAxis.Title.empty()) {
        // The edge moves up first, so the title lands in the strip just freed.
        b -= 16;
        out.push_back(TextItem(name + ".BottomTitle", chart.BottomAxis.Title, l, b, width, 14,
                               ui::TextAlignment::Center, 8, true));
    }
    // Comes after both axis titles, which therefore start at the chart's left edge rather than at
    // the plot's.
    if (leftAxis)
        l += 60;
    if (bottomAxis)
        b -= 18;
    t += 8;
    r -= 8;

    Plot p;
    // At least ten pixels each way keeps the geometry drawable when the texts use up a small
    // chart.
    p.W = std::max(10.0, r - l);
    p.H = std::max(10.0, b - t);
    p.Sc = ValueScale(act);
    for (const ChartSeries* s : act)
        p.Points = std::max(p.Points, s->Values.size());
    // Depth3D is a percentage of a quarter of the shorter side: 20 on a plot of 400 by 200 gives
    // 10 pixels.
    p.Depth = chart.View3D && !pie ? std::min(p.W, p.H) * chart.Depth3D / 100.0 * 0.25 : 0;

    PageItem plot;
    plot.Kind = ItemKind::Image;
    plot.Source = PrintableKind::Image;
    plot.Name = name + ".Plot";
    plot.Left = l;
    plot.Top = t;
    plot.Width = p.W;
    plot.Height = p.H;
    // The picture has kPlotScale times the pixels of its box, so it has to be fitted to it.
    plot.Stretch = true;
    plot.Image = DrawPlot(p, act, index, leftAxis, bottomAxis);
    out.push_back(std::move(plot));

    // The walk from Min can miss zero by a rounding error, possibly on the negative side, so a
    // tiny value is printed as plain 0.
    if (leftAxis)
        for (double v = p.Sc.Min; v <= p.Sc.Max + p.Sc.Step / 2; v += p.Sc.Step)
            out.push_back(TextItem(name + ".Label", FormatValue(std::fabs(v) < 1e-12 ? 0 : v),
                                   l - 58, t + p.Y(v) - 6, 54, 12, ui::TextAlignment::Right, 7));
    // Bottom labels from the first active series with labels, spread so they do not overlap.
    const ChartSeries* labelled = nullptr;
    for (const ChartSeries* s : act)
        if (!s->Labels.empty()) {
            labelled = s;
            break;
        }
    if (bottomAxis && labelled) {
        const double slot = p.SlotW();
        // Shows enough labels to stand at least 55 pixels apart: with slots of 20 it takes every
        // third, 60 pixels apart. The lower bound of 1 on the slot limits the quotient.
        const std::size_t every =
            std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(55 / std::max(1.0, slot))));
        for (std::size_t i = 0; i < labelled->Labels.size(); i += every)
            out.push_back(TextItem(name + ".Label", labelled->Labels[i], l + p.X(i) - 30, b + 2, 60,
                                   12, ui::TextAlignment::Center, 7));
    }
    for (std::size_t k = 0; k < act.size(); ++k) {
        const ChartSeries& s = *act[k];
        if (!s.MarksVisible)
            continue;
        for (std::size_t i = 0; i < s.Values.size(); ++i) {
            // Just above the point; a pie replaces both coordinates below.
            double x = l + p.X(i), y = t + p.Y(s.Values[i]) - 14;
            if (s.Kind == SeriesKind::Pie) {
                // Sums the slices before this one in the same order and by the same magnitudes as
                // DrawPlot, so the mark falls on its own slice.
                double total = 0, before = 0;
                for (std::size_t j = 0; j < s.Values.size(); ++j) {
                    total += std::fabs(s.Values[j]);
                    if (j < i)
                        before += std::fabs(s.Values[j]);
                }
                // DrawPlot drew no slices in this case, so there are no marks either.
                if (total <= 0)
                    break;
                // The middle of the slice: for values 1 and 3 the first mark lies an eighth of a
                // turn past twelve o'clock, to the upper right.
                const double a =
                    -M_PI / 2 + (before + std::fabs(s.Values[i]) / 2) / total * 2 * M_PI;
                const double rr = std::min(p.W, p.H) / 2 - 4;
                x = l + p.W / 2 + std::cos(a) * rr * 0.7;
                y = t + p.H / 2 + std::sin(a) * rr * 0.7 - 6;
            }
            PageItem mark = TextItem(name + ".Mark", FormatValue(s.Values[i]), x - 35, y, 70, 12,
                                     ui::TextAlignment::Center, 7);
            // Red is the low byte, so this is a pale yellow behind the text.
            mark.Background = 0xE0FFFF;
            out.push_back(std::move(mark));
        }
    }
    return out;
}

std::vector<std::uint8_t> RenderChartPng(const Chart& chart, int width, int height) {
    // Both limits are inclusive, and the size is checked before any layout or drawing.
    if (width < 16 || height < 16 || width > 4000 || height > 4000)
        throw core::Error("Невалиден размер на графиката: " + std::to_string(width) + " x " +
                          std::to_string(height));
    PreparedPage page;
    // The page is measured in millimetres; rendering below uses the same kPixelsPerInch that this
    // conversion divides by.
    page.WidthMm = width / kPixelsPerInch * kMmPerInch;
    page.HeightMm = height / kPixelsPerInch * kMmPerInch;
    page.Items = LayOutChart(chart, "Chart", 0, 0, width, height);
    return RenderPagePng(page, kPixelsPerInch);
}

} // namespace report

#include "platform/report/Output.h"

namespace report {

PreparedPage ChartPrint::Page() const {
    PreparedPage page;
    page.WidthMm = 297;
    page.HeightMm = 210;
    const double margin = MmToPixels(10);
    const double width = MmToPixels(297) - 2 * margin;
    // Runs down the page: three header lines, 18 pixels each, push the chart down by 54.
    double top = margin;
    for (std::size_t i = 0; i < HeaderLines.size(); ++i, top += 18)
        page.Items.push_back(TextItem("Header" + std::to_string(i + 1), HeaderLines[i], margin, top,
                                      width, 16, ui::TextAlignment::Left, 9, i == 0));
    // The chart gets the height left between the headers and the bottom margin, less the gap of 6.
    const std::vector<PageItem> chart = LayOutChart(Content, "QRDBChart1", margin, top + 6, width,
                                                    MmToPixels(210) - margin - top - 6);
    page.Items.insert(page.Items.end(), chart.begin(), chart.end());
    return page;
}

std::shared_ptr<PreparedPages> ChartPrint::Prepare() {
    auto pages = std::make_shared<PreparedPages>();
    // The page is added first and then overwritten through the reference; Page() sets the same
    // size again.
    PreparedPage& p = pages->AddPage(297, 210);
    p = Page();
    // The object keeps a share of the pages, so they outlive the caller's pointer.
    prepared_ = pages;
    return pages;
}

// Lays the page out afresh instead of using prepared_, so Prepare need not be called first. The
// result is the number of pages written.
int ChartPrint::WriteTo(PageWriter& out) {
    out.Begin();
    out.Write(Page());
    out.End();
    return 1;
}

} // namespace report
