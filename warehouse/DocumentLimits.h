// The running totals of a warehouse document (rows of the SLimits structure: Sklad, Mat, Vid as
// key; Kol, Sum): what the document's own lines already take from one warehouse, article and
// kind. The line dialogs subtract them from the stock they offer and keep them with the lines.
#pragma once

#include <string>

namespace data {
class DataSet;
}

namespace warehouse {

// One warehouse, article and kind of stock item (the MatORstok index).
struct LimitKey {
    std::string Sklad;
    std::string Mat;
    int Vid = 0;
};

// What a row holds: quantity and value.
struct LimitAmounts {
    double Kol = 0;
    double Sum = 0;
};

// What happens to a line's share: Release takes it off its row (a line corrected or deleted),
// AddBack returns it (a correction cancelled), Confirm adds a line the dialog stored and makes
// its row when there is none. Release and AddBack leave a missing row missing, so that a
// release undone by AddBack restores the totals exactly.
enum class LimitChange { Release, AddBack, Confirm };

// Applies the line's quantity and value to its row of Limits.
void ChangeLimits(data::DataSet& Limits, const LimitKey& Key, const LimitAmounts& Line,
                  LimitChange Change);

// The row's quantity and value, zeros when there is none.
LimitAmounts TakenByDocument(data::DataSet& Limits, const LimitKey& Key);

} // namespace warehouse
