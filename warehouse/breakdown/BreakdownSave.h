// The save of the breakdown by recipe: the screen-document rows of the window and its "Запис"
// (TfmRazpad::SaveBtnClick); the extraction of a posted breakdown back into the window.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace documents {
struct ExtractedDocument;
}

namespace warehouse {

class TfmRazpad;

// Appends the header (No 1, 3151) and one row per component row of TempCDS in its order: 3154
// with production postings on a 315, else 3153, or 3152 with red. Only the first row carries the
// quantity broken down (value 20). In the scanning mode the rows carry the spool posting, the
// splices follow every 3153 row with their shares and end with their summaries (3155), and a
// "T" or "V" piece takes the batch measure of packMeasure as its quantity.
void AppendBreakdownRecords(const TfmRazpad& f, data::DataSet& records,
                            const std::string& productionAccount, double packMeasure = 0);

// The posted breakdown in a new window (Tag 315, IzvlFl): the header and the component rows of
// kinds 3152, 3153 and 3154. False without the right of feature 1/705/315.
bool LoadBreakdownIntoForm(const documents::ExtractedDocument& doc);

} // namespace warehouse
