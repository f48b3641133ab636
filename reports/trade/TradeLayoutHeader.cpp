// The page header and footer of a trade report layout placed for its own printable width.
#include "reports/trade/TradeLayoutHeader.h"

#include <algorithm>
#include <string>

#include "platform/report/TFormR_M.h"

namespace trade {

void PlaceHeaderForWidth(report::TFormR_M& layout, int pathWidth) {
    const int w = layout.R833.PrintableWidth();
    layout.QRSysData2.SetLeft(w - 40);
    layout.QRLabel3.SetLeft(w - 74);
    layout.PathL.SetBounds(w - 78 - pathWidth, 10, pathWidth, 17);
    layout.F_Text.SetWidth(w - 78 - pathWidth - 10);
    layout.QRLabel7.SetLeft(w - 200);
    layout.QRSysData1.SetLeft(w - 125);
}

std::vector<report::QRLabel*> PlaceColumns(report::TFormR_M& layout, report::QRBand& header,
                                           report::QRBand& detail,
                                           const std::vector<LayoutColumn>& columns) {
    const int w = layout.R833.PrintableWidth();
    int fixed = 0;
    for (const LayoutColumn& c : columns)
        fixed += c.Width;
    const int rest = std::max(w - fixed, 40);
    header.SetHeight(22);
    header.FrameRef().Top = true;
    header.FrameRef().Bottom = true;
    detail.SetHeight(18);
    std::vector<report::QRLabel*> cells;
    int x = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const LayoutColumn& c = columns[i];
        const int width = c.Width > 0 ? c.Width : rest;
        auto& cap = layout.Make<report::QRLabel>("ColCap" + std::to_string(i + 1), &header);
        cap.SetCaption(c.Caption);
        cap.SetAlignment(ui::TextAlignment::Center);
        cap.SetBounds(x + 1, 3, width - 2, 16);
        cap.SetShrinkFloor(5);
        auto& cell = layout.Make<report::QRLabel>("ColText" + std::to_string(i + 1), &detail);
        cell.SetBounds(x + 1, 1, width - 2, 16);
        cell.SetShrinkFloor(5);
        if (c.Right)
            cell.SetAlignment(ui::TextAlignment::Right);
        cells.push_back(&cell);
        x += width;
    }
    return cells;
}

} // namespace trade
