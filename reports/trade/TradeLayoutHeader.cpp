// The page header and footer of a trade report layout placed for its own printable width.
#include "reports/trade/TradeLayoutHeader.h"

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

} // namespace trade
