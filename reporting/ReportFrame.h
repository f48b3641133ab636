// The frame the firm's list reports share: the page header with the firm, the report's path and
// the page number; the bold title across the page with the period under it; the page footer
// with the maker, the printing time and the product mark.
#pragma once
#include <string>
#include <vector>

#include "platform/report/Printables.h"
#include "platform/report/Report.h"

namespace reporting {

// A4 landscape in millimetres, margins of 10 (15 at the left), the page header on the first page
// and the page footer on the last.
void SetLandscapeListPage(report::Report& report);

// A group header band 22 high over the expression, closed by its footer: the caption (named
// capName) at captionLeft, captionWidth wide, and the group's text after it to the right edge.
void PlaceGroupHeader(report::QRGroup& group, const std::string& expression, report::QRBand& footer,
                      const std::string& capName, const std::string& caption, int captionLeft,
                      int captionWidth, report::QRLabel& text, int width);

// The page header band, 26 high with a line under it: the firm at the left half, the path
// right-aligned before "стр." and the page number at the right edge.
void PlacePageHeader(report::QRBand& band, report::QRLabel& firm, report::QRLabel& path,
                     const std::string& pathText, report::QRSysData& pageNo, int width);

// The title in bold 14 points across the page at the top of its band and the period line under
// it, both centred.
void PlaceTitle(report::QRLabel& title, const std::string& text, report::QRLabel& period,
                int width);

// The page footer band, 20 high: "Pelva" at the left, the printing time in the middle and
// "Printed" white on black at the right edge.
void PlacePageFooter(report::QRBand& band, report::QRLabel& maker, report::QRSysData& printedAt,
                     report::QRLabel& product, int width);

// A caption over a column of the title band; captions of two lines give their height.
struct ColumnCaption {
    const char* Caption;
    int Left, Top, Width, Height = 16;
};
// The captions centred over their columns, shrinking to fit (ColCap1, ColCap2, ...), wrapped
// over their lines with wordWrap.
void PlaceColumnCaptions(report::QRBand& band, const std::vector<ColumnCaption>& captions,
                         bool wordWrap);

struct ReportColumn {
    int Left, Width;
};
// The column numbers "[ 1 ]", "[ 2 ]", ... centred over their columns (NumCap1, ...), in a
// band 20 high framed above and below.
void PlaceColumnNumbers(report::QRBand& band, const std::vector<ReportColumn>& columns);

// An amount column of a totals row: the name its label takes after the row's prefix, and its
// left edge.
struct TotalColumn {
    std::string Name;
    int Left;
};
// A totals row in a band 20 high: the caption right-aligned up to the first amount column, then
// one right-aligned amount label per column (prefix + "Cap", prefix + name), each width wide.
// Returns the amount labels in the columns' order.
std::vector<report::QRLabel*> PlaceTotalsRow(report::QRBand& band, const std::string& caption,
                                             const std::string& prefix,
                                             const std::vector<TotalColumn>& columns, int width);

// The firm's name of the installed session in the label; nothing without a session.
void ShowFirmName(report::QRLabel& label);

} // namespace reporting
