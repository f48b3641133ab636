// What the generated views of screen-document rows stand on: a row's values read by 1-based
// position with their conversions (numbers, flags, account paths), a row's values written the
// same way, and the refusal of a value that does not convert. The views are generated from the
// row schemas (`*.rows`) of the subsystems by `scripts/generate_rows.py`.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Error.h"

namespace data {

// A value of a row that does not convert or lies outside its range; the message names the row,
// its kind, the value and its text.
class RowValueError : public core::Error {
public:
    using core::Error::Error;
};

// Amounts, quantities and prices of a row stay below this in magnitude.
constexpr double kMaxRowNumber = 1e12;

// An account with its five analytic levels, as a row holds them at six positions.
struct RowAccount {
    std::string Sm;
    std::array<std::string, 5> An;
};

// The values of a stored or sent SUD text: "@@" or line breaks (CR LF, LF or CR) between them,
// a final line break starting no further value. An empty text has no values.
std::vector<std::string> SudValues(std::string_view sud);
// The same into values, each string already there reused for the value at its place, so that
// rows read one after another into one list take no new room once it has grown.
void SudValuesInto(std::string_view sud, std::vector<std::string>& values);

// A value of a row kind: its 1-based position and its name, as the generated views name them
// (`GoodsRow::Field::Kol1`).
struct RowField {
    std::size_t Pos;
    const char* Name;
};

// A row read by position; reads past the last value give "".
class RowView {
public:
    std::int64_t TipRec() const { return tipRec_; }
    std::int64_t RowNo() const { return rowNo_; }
    const std::vector<std::string>& Values() const;
    // The row holds the value (a short row lacks its last ones).
    bool HasValue(RowField field) const { return field.Pos >= 1 && field.Pos <= Count(); }
    // The value as stored; "" when the row lacks it.
    const std::string& ValueText(RowField field) const { return At(field.Pos); }
    // The value as a number ("" is 0); RowValueError, naming the row, kind and value, when it is
    // none or not below kMaxRowNumber in magnitude.
    double NumberOf(RowField field) const { return NumberAt(field.Pos, field.Name); }
    // The view read again from another stored row, its values' room reused (one view kept for a
    // loop over many rows of its kinds): the text is kept whole and each value is cut out of it
    // when it is first asked for, so such a view is read from one thread at a time.
    void Reread(std::int64_t tipRec, std::int64_t rowNo, std::string_view sud);

protected:
    RowView(std::int64_t tipRec, std::int64_t rowNo, std::vector<std::string> values)
        : tipRec_(tipRec), rowNo_(rowNo), values_(std::move(values)) {}

    const std::string& At(std::size_t pos) const;
    // The number at pos ("" is 0): the plain float-to-text form, with a decimal comma or
    // thousands spaced out; RowValueError for any other text, "nan" or "inf", and for a number
    // not below kMaxRowNumber in magnitude.
    double NumberAt(std::size_t pos, const char* name) const;
    // A number at pos that is a percentage (a VAT rate, a discount): 0 to 100.
    double PercentAt(std::size_t pos, const char* name) const;
    // "1" is true, anything else false.
    bool FlagAt(std::size_t pos) const;
    // The account at pos and the five levels after it, as they stand.
    RowAccount AccountAt(std::size_t pos) const;
    // The values after the first `fixed`.
    std::vector<std::string> After(std::size_t fixed) const;

private:
    // " на ред 3, вид 22, стойност Kol1": where a refused value stands.
    std::string Where(const char* name) const;

    std::size_t Count() const { return reread_ ? made_.size() : values_.size(); }
    // Where each value of the kept text begins and ends, into bounds_; how many values.
    std::size_t SplitKept();
    // The value at pos as stored, without a copy ("" when the row lacks it).
    std::string_view ViewAt(std::size_t pos) const;

    std::int64_t tipRec_;
    std::int64_t rowNo_;
    mutable std::vector<std::string> values_;
    // A reread row: its text, where each value begins and ends in it (room for more at the
    // end), which are cut out yet.
    bool reread_ = false;
    std::string text_;
    std::vector<std::uint32_t> bounds_;
    mutable std::vector<char> made_;
};

// A row written by position: `size` empty values to start with, then a value list (VAT groups)
// after them where the kind has one.
class RowWriter {
public:
    std::int64_t TipRec() const { return tipRec_; }
    const std::vector<std::string>& Values() const { return values_; }
    // Every value followed by CR LF, so that an empty last value is kept.
    std::string Sud() const;

protected:
    RowWriter(std::int64_t tipRec, std::size_t size) : tipRec_(tipRec), values_(size) {}
    // The values of a row read before, at least `size` of them.
    RowWriter(const RowView& row, std::size_t size);
    // The first `size` values of another row, as a row of kind tipRec.
    RowWriter(const RowWriter& longer, std::size_t size, std::int64_t tipRec);

    void SetAt(std::size_t pos, std::string value) { values_[pos - 1] = std::move(value); }
    // The plain float-to-text of stored rows (core::DotFloatToStr).
    void SetNumberAt(std::size_t pos, double value);
    void SetFlagAt(std::size_t pos, bool value) { SetAt(pos, value ? "1" : "0"); }
    void SetAccountAt(std::size_t pos, const RowAccount& account);
    // A value after the fixed ones; RowValueError past `most` of them.
    void Append(std::size_t fixed, std::size_t most, std::string value);

private:
    std::int64_t tipRec_;
    std::vector<std::string> values_;
};

} // namespace data
