// Small value types of report layouts: paper, units, band kinds, frames, and the layout pixel
// (1/96 inch) in which bands and components are placed.
#pragma once
#include "platform/ui/Graphics.h"

namespace report {

// Bands and components are placed in layout pixels: 96 to the inch, as the layouts were drawn.
constexpr double kPixelsPerInch = 96.0;
constexpr double kMmPerInch = 25.4;
inline double MmToPixels(double mm) {
    return mm * kPixelsPerInch / kMmPerInch;
}
inline double PixelsToMm(double px) {
    return px * kMmPerInch / kPixelsPerInch;
}

// Custom: the page set-up's own width and height (labels).
enum class PaperSize { A4, Letter, Custom };
enum class Orientation { Portrait, Landscape };
// The unit of the report's margins (bands and components are always in layout pixels).
enum class Units { MM, Inches, Pixels };

enum class BandType {
    Title,
    PageHeader,
    ColumnHeader,
    Detail,
    GroupHeader,
    GroupFooter,
    Summary,
    PageFooter,
    Child
};

// Sides of a rectangle drawn around a band.
struct Frame {
    bool Top = false;
    bool Bottom = false;
    bool Left = false;
    bool Right = false;
    int Width = 1; // layout pixels
    ui::Color FrameColor = ui::clBlack;
    bool Any() const { return Top || Bottom || Left || Right; }
};

// What a system-data component prints.
enum class SysDataKind { PageNumber, PageCount, PageOfPages, Date, Time, DateTime, ReportTitle };

enum class ShapeKind { Rectangle, HorLine, VertLine, Circle, TopAndBottom, RightAndLeft };

enum class BarcodeType { Code128, GS1_128, EAN13 };

} // namespace report
