// The page header and footer of a trade report layout placed for its own printable width.
#pragma once
#include <string>
#include <vector>

namespace report {
class QRBand;
class QRLabel;
class TFormR_M;
} // namespace report

namespace trade {

// The base layout places its right-hand items for landscape A4; after a layout changes its page,
// this places them again for R833's printable width: the page number and its caption at the
// right, the path of pathWidth at their left, the firm's name in what is left before it, and the
// printing date and time at the right of the footer.
void PlaceHeaderForWidth(report::TFormR_M& layout, int pathWidth);

// The header placed for the width with the firm's name, the base layout's year and month labels
// hidden, and the title band holding the caption in bold over the subtitle, both centred.
void PlaceReportTitle(report::TFormR_M& layout, int pathWidth, report::QRLabel& title,
                      const std::string& caption, report::QRLabel& subtitle);

// A column of a list layout: its heading and width in points (0: what the others leave).
struct LayoutColumn {
    std::string Caption;
    int Width = 0;
    bool Right = false; // numbers end at the column's right edge
};
// The headings on the header band and one text per column on the detail band, side by side over
// the printable width, framed above and below the headings; the detail texts in column order.
std::vector<report::QRLabel*> PlaceColumns(report::TFormR_M& layout, report::QRBand& header,
                                           report::QRBand& detail,
                                           const std::vector<LayoutColumn>& columns);

} // namespace trade
