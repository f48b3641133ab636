// The current line of a sales document's lines table as the record sets read it into
// screen-document rows: texts, numbers, flags and account paths by field name, a value that does
// not read as a number refusing the line.
#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/data/RowView.h"

namespace data {
class DataSet;
class Field;
} // namespace data

namespace sales {

// The number a line field holds: 0 when empty; nothing when it does not read as a number or
// holds the unreadable mark 999999999.
std::optional<double> LineNumber(const data::Field& field);

// A line value that does not read as a number; the text names the line.
class LineValueRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RecordSetLine {
public:
    // A field the table lacks: the program's error (as FieldByName), or an empty value.
    enum class MissingField { Error, Empty };
    // A number held as text: read in the dot format only, or as an amount (ParseAmount).
    enum class TextNumbers { Dot, Amount };

    RecordSetLine(data::DataSet& ds, int ordinal, MissingField missing = MissingField::Error,
                  TextNumbers numbers = TextNumbers::Dot)
        : ds_(ds), ordinal_(ordinal), missing_(missing), numbers_(numbers) {}

    // The field's text: empty for no value, numbers in the general format.
    std::string Text(const char* name) const;
    // The field as a number, 0 when empty; LineValueRefused ("Невалиден тип на данните!") when it
    // is no number.
    double Number(const char* name) const;
    std::string NumberText(const char* name) const;
    bool Has(const char* name) const;
    int Ordinal() const { return ordinal_; }

private:
    data::DataSet& ds_;
    int ordinal_;
    MissingField missing_;
    TextNumbers numbers_;
};

inline constexpr const char* kLineLevels[5] = {"An1", "An2", "An3", "An4", "An5"};
inline constexpr const char* kLineLevelsPr[5] = {"An1_Pr", "An2_Pr", "An3_Pr", "An4_Pr", "An5_Pr"};

// The account field and its five level fields as one path.
data::RowAccount LineAccountPath(const RecordSetLine& l, const char* account,
                                 const char* const (&levels)[5]);
// "TRUE", "T" or "1" (any case, blanks around) is true.
bool LineFlagTrue(const std::string& text);

} // namespace sales
