// The page header and footer of a trade report layout placed for its own printable width.
#pragma once

namespace report {
class TFormR_M;
}

namespace trade {

// The base layout places its right-hand items for landscape A4; after a layout changes its page,
// this places them again for R833's printable width: the page number and its caption at the
// right, the path of pathWidth at their left, the firm's name in what is left before it, and the
// printing date and time at the right of the footer.
void PlaceHeaderForWidth(report::TFormR_M& layout, int pathWidth);

} // namespace trade
