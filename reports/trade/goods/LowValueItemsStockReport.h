// The stock of the low-value items at a date (3/312/7120): the date and the responsible person,
// unit or warehouse asked beside the summary window, the server's rows on the inventory list
// grouped as the firm records these items (setting 4.704.705 key 3).
#pragma once
#include <string>

namespace data {
class MemTable;
}

namespace stock {
class TfmOpisMat;
}

namespace trade {

// How the low-value items are recorded: 0 by person, 1 by person and unit, 2 by warehouse.
int LowValueItemsRecording();

// The rows (NalKumData_MMP's, read from the first) on the layout, arranged for the recording;
// Chosen: one person or warehouse was asked, so the first group's total is left out.
void ArrangeLowValueItemsList(stock::TfmOpisMat& f, data::MemTable& rows, int recording,
                              const std::string& dateText, bool chosen);

void ReportLowValueItemsStock(const std::string& MenuCaption);

} // namespace trade
