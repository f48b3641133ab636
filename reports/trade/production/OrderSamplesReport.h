// The casts, scrap or samples of a customer order (3/363/365) on the server's template, with
// the order's customer and first line in the heading.
#pragma once

namespace trade {

void ReportOrderSamplesScrapCasts();

} // namespace trade
