// Reading and writing the values of screen-document rows for the generated row views.
#include "platform/data/RowView.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace data {

namespace {

// A stored number: the plain float-to-text form, a decimal comma or thousands spaced out; "" is
// 0. Letters, "nan", "inf" and two separators read as none.
std::optional<double> StoredNumber(std::string_view text) {
    std::string s = core::Trim(text);
    if (s.empty())
        return 0.0;
    std::replace(s.begin(), s.end(), ',', '.');
    std::erase(s, ' ');
    const auto v = core::TryStrToFloat(s, core::DotFormatSettings());
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

} // namespace

std::vector<std::string> SudValues(std::string_view sud) {
    const auto pairAt = [&](std::size_t i, char a, char b) {
        return i + 1 < sud.size() && sud[i] == a && sud[i + 1] == b;
    };
    // The values counted first, so that the list is made once.
    std::size_t count = 1;
    for (std::size_t i = 0; i < sud.size(); ++i)
        if (pairAt(i, '@', '@') || pairAt(i, '\r', '\n')) {
            ++count;
            ++i;
        } else if (sud[i] == '\r' || sud[i] == '\n') {
            ++count;
        }
    std::vector<std::string> values;
    values.reserve(sud.empty() ? 0 : count);
    std::size_t start = 0;
    while (start < sud.size()) {
        std::size_t end = start;
        while (end < sud.size() && sud[end] != '\r' && sud[end] != '\n' && !pairAt(end, '@', '@'))
            ++end;
        values.emplace_back(sud.substr(start, end - start));
        if (end == sud.size())
            break;
        if (sud[end] == '@') {
            start = end + 2;
            if (start == sud.size())
                values.emplace_back();
            continue;
        }
        start = end + (pairAt(end, '\r', '\n') ? 2 : 1);
    }
    return values;
}

const std::string& RowView::At(std::size_t pos) const {
    static const std::string empty;
    return pos >= 1 && pos <= values_.size() ? values_[pos - 1] : empty;
}

double RowView::NumberAt(std::size_t pos, const char* name) const {
    const std::string& text = At(pos);
    const auto v = StoredNumber(text);
    if (!v)
        throw RowValueError("Невалидно число \"" + text + "\"" + Where(name));
    if (!(std::fabs(*v) < kMaxRowNumber))
        throw RowValueError("Числото \"" + text + "\" е извън допустимите граници" + Where(name));
    return *v;
}

double RowView::PercentAt(std::size_t pos, const char* name) const {
    const double v = NumberAt(pos, name);
    if (v < 0 || v > 100)
        throw RowValueError("Процентът \"" + At(pos) + "\" не е между 0 и 100" + Where(name));
    return v;
}

std::string RowView::Where(const char* name) const {
    return " на ред " + std::to_string(rowNo_) + ", вид " + std::to_string(tipRec_) +
           ", стойност " + name;
}

bool RowView::FlagAt(std::size_t pos) const {
    return At(pos) == "1";
}

RowAccount RowView::AccountAt(std::size_t pos) const {
    RowAccount a;
    a.Sm = At(pos);
    for (std::size_t i = 0; i < a.An.size(); ++i)
        a.An[i] = At(pos + 1 + i);
    return a;
}

std::vector<std::string> RowView::After(std::size_t fixed) const {
    if (values_.size() <= fixed)
        return {};
    return {values_.begin() + static_cast<std::ptrdiff_t>(fixed), values_.end()};
}

RowWriter::RowWriter(const RowView& row, std::size_t size)
    : tipRec_(row.TipRec()), values_(row.Values()) {
    if (values_.size() < size)
        values_.resize(size);
}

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
        out += "\r\n";
    }
    return out;
}

void RowWriter::SetNumberAt(std::size_t pos, double value) {
    SetAt(pos, core::DotFloatToStr(value));
}

void RowWriter::SetAccountAt(std::size_t pos, const RowAccount& account) {
    SetAt(pos, account.Sm);
    for (std::size_t i = 0; i < account.An.size(); ++i)
        SetAt(pos + 1 + i, account.An[i]);
}

void RowWriter::Append(std::size_t fixed, std::size_t most, std::string value) {
    if (values_.size() >= fixed + most)
        throw RowValueError("Ред вид " + std::to_string(tipRec_) + ": повече от " +
                            std::to_string(most) + " допълнителни стойности");
    values_.push_back(std::move(value));
}

} // namespace data
