// The running totals of a warehouse document, kept over its SLimits rows.
#include "warehouse/DocumentLimits.h"

#include <vector>

#include "platform/data/DataSet.h"

namespace warehouse {

namespace {

// On success the table stands on the row found, and the reads and edits of the callers rely on
// that.
bool FindRow(data::DataSet& limits, const LimitKey& key) {
    return limits.Locate("Sklad;Mat;Vid", {data::Value(key.Sklad), data::Value(key.Mat),
                                           data::Value(static_cast<std::int64_t>(key.Vid))});
}

// An empty total counts as zero, so it can be added to like any other.
double Number(data::DataSet& limits, const char* field) {
    const auto& f = limits.FieldByName(field);
    return f.IsNull() ? 0.0 : f.AsFloat();
}

} // namespace

void ChangeLimits(data::DataSet& Limits, const LimitKey& Key, const LimitAmounts& Line,
                  LimitChange Change) {
    if (!FindRow(Limits, Key)) {
        // Only Confirm makes a row; it starts with the line's own amounts.
        if (Change != LimitChange::Confirm)
            return;
        Limits.Append();
        Limits.FieldByName("Sklad").SetValue(data::Value(Key.Sklad));
        Limits.FieldByName("Mat").SetValue(data::Value(Key.Mat));
        Limits.FieldByName("Vid").SetValue(data::Value(static_cast<std::int64_t>(Key.Vid)));
        Limits.FieldByName("Kol").SetValue(data::Value(Line.Kol));
        Limits.FieldByName("Sum").SetValue(data::Value(Line.Sum));
        Limits.Post();
        return;
    }
    // AddBack and Confirm both add. From a quantity of 10, releasing 3 gives 7 and adding it back
    // gives 10. A row that comes down to zero is kept.
    const double sign = Change == LimitChange::Release ? -1.0 : 1.0;
    const double kol = Number(Limits, "Kol") + sign * Line.Kol;
    const double sum = Number(Limits, "Sum") + sign * Line.Sum;
    Limits.Edit();
    Limits.FieldByName("Kol").SetValue(data::Value(kol));
    Limits.FieldByName("Sum").SetValue(data::Value(sum));
    Limits.Post();
}

// Moves the table to the row found, so a caller must not count on its earlier position.
LimitAmounts TakenByDocument(data::DataSet& Limits, const LimitKey& Key) {
    if (!FindRow(Limits, Key))
        return {};
    return {Number(Limits, "Kol"), Number(Limits, "Sum")};
}

} // namespace warehouse
