// The page header and footer of a trade report layout placed for its own printable width.
#include "reports/trade/TradeLayoutHeader.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "common/ClientSession.h"
#include "platform/report/TFormR_M.h"

namespace trade {

// Places the shared parts of a trade report for the width its page really has. PlaceHeaderForWidth
// moves the base layout's items, PlaceReportTitle calls it and then fills the title band, and
// PlaceColumns builds the list's headings and cells. Each reads the printable width from R833 when
// called, so the page has to be set up first; a later change of page moves nothing by itself.
void PlaceHeaderForWidth(report::TFormR_M& layout, int pathWidth) {
    const int w = layout.R833.PrintableWidth();
    layout.QRSysData2.SetLeft(w - 40);
    layout.QRLabel3.SetLeft(w - 74);
    layout.PathL.SetBounds(w - 78 - pathWidth, 10, pathWidth, 17);
    layout.F_Text.SetWidth(w - 78 - pathWidth - 10);
    layout.QRLabel7.SetLeft(w - 200);
    layout.QRSysData1.SetLeft(w - 125);
}

void PlaceReportTitle(report::TFormR_M& layout, int pathWidth, report::QRLabel& title,
                      const std::string& caption, report::QRLabel& subtitle) {
    const int w = layout.R833.PrintableWidth();
    PlaceHeaderForWidth(layout, pathWidth);
    const common::ClientSession& s = common::CurrentSession();
    // A session without the "f_text" entry prints an empty name; the count test keeps at() from
    // throwing.
    layout.F_Text.SetCaption(s.FirmData.count("f_text") ? s.FirmData.at("f_text") : "");
    const std::initializer_list<report::QRCustomLabel*> hidden{
        &layout.QRL, &layout.QRLabel5, &layout.QRLabel6, &layout.Year, &layout.Mon};
    for (report::QRCustomLabel* l : hidden)
        l->SetEnabled(false);
    title.SetCaption(caption);
    title.SetAlignment(ui::TextAlignment::Center);
    title.SetBounds(0, 4, w, 24);
    title.FontRef().Bold = true;
    subtitle.SetAlignment(ui::TextAlignment::Center);
    subtitle.SetBounds(0, 30, w, 17);
    layout.QRBand1.SetHeight(50);
}

std::vector<report::QRLabel*> PlaceColumns(report::TFormR_M& layout, report::QRBand& header,
                                           report::QRBand& detail,
                                           const std::vector<LayoutColumn>& columns) {
    const int w = layout.R833.PrintableWidth();
    // Columns of width 0 add nothing here, so the sum is what the fixed columns take.
    int fixed = 0;
    for (const LayoutColumn& c : columns)
        fixed += c.Width;
    // With w = 700 and 500 fixed, 200 is left. Each column of width 0 gets this whole rest, so a
    // list should have at most one. The floor of 40 keeps that column visible even when the fixed
    // ones nearly fill the page.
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
        // Names count from 1, as in ColCap1 and ColText1, and carry no list prefix.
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
        // Kept in the order of the columns, so the caller can fill cell i with the value of column
        // i.
        cells.push_back(&cell);
        x += width;
    }
    return cells;
}

} // namespace trade
