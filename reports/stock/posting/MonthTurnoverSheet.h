// The turnover sheet of one month over a table of yearly balances: each row's opening and twelve
// monthly turnovers rewritten in place into the opening, the balance at the start of the month,
// the turnovers from January and of the month, and the balance at its end.
#pragma once

namespace data {
class DataSet;
} // namespace data

namespace stock {

// The rows need the float fields DtNach, KtNach and DtM1, KtM1 .. DtM12, KtM12; DtNach .. KtM4
// are rewritten (balances netted, no rounding), the other fields kept. With ZeroOpening the
// opening counts as zero. A month outside 1..12 or a missing field throws core::Error before any
// row is changed.
void ComputeTurnoverSheet(data::DataSet& Rows, int Month, bool ZeroOpening = false);

} // namespace stock
