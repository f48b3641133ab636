// The frame the firm's list reports share: the page header with the firm, the report's path and
// the page number; the bold title across the page with the period under it; the page footer
// with the maker, the printing time and the product mark.
#pragma once
#include <string>

#include "platform/report/Printables.h"
#include "platform/report/Report.h"

namespace reporting {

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

} // namespace reporting
