// Reading and writing the values of screen-document rows for the generated row views.
#include "platform/data/RowView.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace data {

namespace {

// A number in the plain form stored rows are written in ("-12.5"), read without a copy; none for
// any other form.
std::optional<double> PlainNumber(std::string_view t) {
    // The text must not be empty, since its first character is read; StoredNumber answers ""
    // before it calls this.
    std::size_t i = t[0] == '-' ? 1 : 0;
    const std::size_t digits = i;
    // The shape is checked by hand because from_chars alone would also take "1e5", "inf" and
    // "nan".
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i;
    if (i == digits)
        return std::nullopt;
    if (i < t.size() && t[i] == '.') {
        const std::size_t fraction = ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        // "12." has a point but no digits after it and is not the plain form.
        if (i == fraction)
            return std::nullopt;
    }
    double v = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    // The digits must reach the end of the text, so "12 500" is left to the slower reading; a
    // number out of a double's range gives none as well.
    if (i != t.size() || res.ec != std::errc() || res.ptr != t.data() + t.size())
        return std::nullopt;
    return v;
}

// A stored number: the plain float-to-text form, a decimal comma or thousands spaced out; "" is
// 0. Letters, "nan", "inf" and two separators read as none.
std::optional<double> StoredNumber(std::string_view text) {
    const std::string_view t = core::TrimView(text);
    if (t.empty())
        return 0.0;
    // The common case ends here without making a string.
    if (const auto plain = PlainNumber(t))
        return plain;
    std::string s(t);
    // "1 234,50" becomes "1234.50" and reads as 1234.5.
    std::replace(s.begin(), s.end(), ',', '.');
    std::erase(s, ' ');
    const auto v = core::TryStrToFloat(s, core::DotFormatSettings());
    // A result that is not finite is refused, so callers can count on an ordinary number.
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

// Where each value of a SUD text begins and ends, handed to `cut` in their order.
template <class Cut> void SplitSud(std::string_view sud, const Cut& cut) {
    std::size_t start = 0;
    while (start < sud.size()) {
        std::size_t end = start;
        while (end < sud.size()) {
            const char c = sud[end];
            if (c == '\r' || c == '\n' || (c == '@' && end + 1 < sud.size() && sud[end + 1] == '@'))
                break;
            ++end;
        }
        cut(start, end);
        if (end == sud.size())
            break;
        if (sud[end] == '@') {
            // A closing "@@" has an empty value after it while a closing line break has none:
            // "a@@" is two values, "a\r\n" is one. The extra cut is needed because the loop ends
            // once start reaches the size.
            start = end + 2;
            if (start == sud.size())
                cut(start, start);
            continue;
        }
        // CR LF is one break; taken as two it would put an empty value after each line.
        start = end + (sud[end] == '\r' && end + 1 < sud.size() && sud[end + 1] == '\n' ? 2 : 1);
    }
}

} // namespace

// Strings already in the list are assigned over, so their buffers serve again for the next text.
// The text must not lie in one of those strings, which are overwritten while it is still read.
void SudValuesInto(std::string_view sud, std::vector<std::string>& values) {
    std::size_t n = 0;
    SplitSud(sud, [&](std::size_t start, std::size_t end) {
        if (n == values.size())
            values.emplace_back();
        values[n++].assign(sud.data() + start, end - start);
    });
    // Drops what a longer earlier text left behind.
    values.resize(n);
}

std::vector<std::string> SudValues(std::string_view sud) {
    // The values counted first, so that the list is made once.
    std::size_t count = 0;
    SplitSud(sud, [&](std::size_t, std::size_t) { ++count; });
    std::vector<std::string> values;
    values.reserve(count);
    SudValuesInto(sud, values);
    return values;
}

// Copies the text and finds the bounds, but makes no value strings yet: At makes each when first
// asked. Views that ViewAt gave into the previous text end here.
void RowView::Reread(std::int64_t tipRec, std::int64_t rowNo, std::string_view sud) {
    tipRec_ = tipRec;
    rowNo_ = rowNo;
    reread_ = true;
    text_.assign(sud);
    const std::size_t n = SplitKept();
    // The list only grows here, so the strings' buffers last from row to row. It may thus be
    // longer than this row; the length of made_ is the row's count.
    if (values_.size() < n)
        values_.resize(n);
    made_.assign(n, 0);
}

std::size_t RowView::SplitKept() {
    // As SplitSud, scanning for the bytes that may end a value only; the kept text's closing
    // NUL ends the scan without a bound to check. A text of n bytes has n + 1 values at most,
    // and the bounds' room only grows.
    static constexpr auto kStop = [] {
        std::array<bool, 256> stop{};
        for (const unsigned char c : {'\0', '\r', '\n', '@'})
            stop[c] = true;
        return stop;
    }();
    const char* const t = text_.c_str();
    const std::size_t size = text_.size();
    if (bounds_.size() < 2 * (size + 1))
        bounds_.resize(2 * (size + 1));
    // Value i, from 0, lies from bounds[2 * i] to bounds[2 * i + 1]. "a@@@@b" stores 0,1, 3,3 and
    // 5,6.
    std::uint32_t* const bounds = bounds_.data();
    std::size_t k = 0;
    const auto cut = [bounds, &k](std::size_t start, std::size_t end) {
        bounds[k++] = static_cast<std::uint32_t>(start);
        bounds[k++] = static_cast<std::uint32_t>(end);
    };
    std::size_t start = 0;
    while (start < size) {
        std::size_t end = start;
        // Most values of a stored row are empty: "@@" at once.
        if (t[end] != '@' || t[end + 1] != '@')
            for (;; ++end) {
                while (!kStop[static_cast<unsigned char>(t[end])])
                    ++end;
                // The size is tested too, because a NUL may stand inside the text; there the scan
                // goes on. Looking at t[end + 1] is within bounds, as the closing NUL follows the
                // last byte.
                if (end >= size || t[end] == '\r' || t[end] == '\n' ||
                    (t[end] == '@' && t[end + 1] == '@'))
                    break;
            }
        cut(start, end);
        if (end == size)
            break;
        if (t[end] == '@') {
            start = end + 2;
            if (start == size)
                cut(start, start);
            continue;
        }
        start = end + (t[end] == '\r' && t[end + 1] == '\n' ? 2 : 1);
    }
    // Two bounds were stored for each value.
    return k / 2;
}

// Const to the caller, yet it fills in the strings not made so far, so one view is not to be read
// from two threads at once.
const std::vector<std::string>& RowView::Values() const {
    if (reread_) {
        for (std::size_t pos = 1; pos <= made_.size(); ++pos)
            (void)At(pos);
        // Cuts off the strings of a longer row read before: after rows of 10 and 6 values the list
        // still held 10.
        values_.resize(made_.size());
    }
    return values_;
}

// Positions count from 1. One outside the row gives an empty string instead of an error, so a
// short row reads as if its missing values were empty.
const std::string& RowView::At(std::size_t pos) const {
    static const std::string empty;
    if (pos < 1 || pos > Count())
        return empty;
    std::string& v = values_[pos - 1];
    if (reread_ && !made_[pos - 1]) {
        const std::uint32_t b = bounds_[2 * (pos - 1)], e = bounds_[2 * (pos - 1) + 1];
        v.assign(text_, b, e - b);
        // Marked so that the next call returns the string as it stands.
        made_[pos - 1] = 1;
    }
    return v;
}

std::string_view RowView::ViewAt(std::size_t pos) const {
    if (pos < 1 || pos > Count())
        return {};
    // A string already made is used; otherwise the view is cut from the kept text and no string is
    // made.
    if (!reread_ || made_[pos - 1])
        return values_[pos - 1];
    const std::uint32_t b = bounds_[2 * (pos - 1)], e = bounds_[2 * (pos - 1) + 1];
    return std::string_view(text_).substr(b, e - b);
}

// An empty or missing value is 0 and not an error. What cannot be read, or is too large, throws
// with the text and its place in the row.
double RowView::NumberAt(std::size_t pos, const char* name) const {
    const std::string_view text = ViewAt(pos);
    const auto v = StoredNumber(text);
    if (!v)
        throw RowValueError("Невалидно число \"" + std::string(text) + "\"" + Where(name));
    // Written as a negated "less than" so that a NaN would fail it too; the limit itself is
    // refused in both signs.
    if (!(std::fabs(*v) < kMaxRowNumber))
        throw RowValueError("Числото \"" + std::string(text) + "\" е извън допустимите граници" +
                            Where(name));
    return *v;
}

double RowView::PercentAt(std::size_t pos, const char* name) const {
    const double v = NumberAt(pos, name);
    // Both 0 and 100 are accepted, and so is an empty value, which reads as 0.
    if (v < 0 || v > 100)
        throw RowValueError("Процентът \"" + At(pos) + "\" не е между 0 и 100" + Where(name));
    return v;
}

// Closes the error messages with the row number, the row's kind and the value's name; `name` must
// not be null.
std::string RowView::Where(const char* name) const {
    return " на ред " + std::to_string(rowNo_) + ", вид " + std::to_string(tipRec_) +
           ", стойност " + name;
}

bool RowView::FlagAt(std::size_t pos) const {
    // Exactly "1" is true; an empty or missing value, "01" or " 1" is false.
    return At(pos) == "1";
}

RowAccount RowView::AccountAt(std::size_t pos) const {
    RowAccount a;
    a.Sm = At(pos);
    // With pos 4 the first of these is value 5. Those past the end of a short row come out empty.
    for (std::size_t i = 0; i < a.An.size(); ++i)
        a.An[i] = At(pos + 1 + i);
    return a;
}

std::vector<std::string> RowView::After(std::size_t fixed) const {
    const auto& values = Values();
    if (values.size() <= fixed)
        return {};
    // With five values and `fixed` 3, this returns the fourth and fifth.
    return {values.begin() + static_cast<std::ptrdiff_t>(fixed), values.end()};
}

RowWriter::RowWriter(const RowView& row, std::size_t size)
    : tipRec_(row.TipRec()), values_(row.Values()) {
    // Pads a short row with empty values but cuts nothing, so values beyond `size` are written
    // back too.
    if (values_.size() < size)
        values_.resize(size);
}

// Here the result has exactly `size` values: a longer row is cut, and a shorter one is filled with
// empty ones by the resize.
RowWriter::RowWriter(const RowWriter& longer, std::size_t size, std::int64_t tipRec)
    : tipRec_(tipRec),
      values_(longer.values_.begin(), longer.values_.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                   size, longer.values_.size()))) {
    values_.resize(size);
}

std::string RowWriter::Sud() const {
    std::string out;
    for (const auto& v : values_) {
        out += v;
        // The last value gets a break too. Since SplitSud adds no value after a closing break, the
        // count reads back the same, even when the last value is empty. A value holding a line
        // break or "@@" would read back as more than one.
        out += "\r\n";
    }
    return out;
}

void RowWriter::SetNumberAt(std::size_t pos, double value) {
    SetAt(pos, core::DotFloatToStr(value));
}

void RowWriter::SetAccountAt(std::size_t pos, const RowAccount& account) {
    // The same layout as RowView::AccountAt reads, so the two must change together.
    SetAt(pos, account.Sm);
    for (std::size_t i = 0; i < account.An.size(); ++i)
        SetAt(pos + 1 + i, account.An[i]);
}

void RowWriter::Append(std::size_t fixed, std::size_t most, std::string value) {
    // With `fixed` 10 and `most` 3, a row of 12 values takes one more and a row of 13 throws,
    // before anything is changed.
    if (values_.size() >= fixed + most)
        throw RowValueError("Ред вид " + std::to_string(tipRec_) + ": повече от " +
                            std::to_string(most) + " допълнителни стойности");
    values_.push_back(std::move(value));
}

} // namespace data
