// The current line of a sales document's lines table as the record sets read it.
#include "sales/RecordSetLine.h"

#include <cmath>

#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

namespace sales {

namespace {

// With Error a missing field is raised here by FieldByName, so the caller gets a real field. With
// Empty the result can be null, which is why Text and Number both test the pointer before they use
// it.
const data::Field* FieldOf(data::DataSet& ds, const char* name,
                           RecordSetLine::MissingField missing) {
    if (missing == RecordSetLine::MissingField::Error)
        return &ds.FieldByName(name);
    return ds.FindField(name);
}

} // namespace

std::optional<double> LineNumber(const data::Field& field) {
    if (field.IsNull())
        return 0.0;
    double v = 0;
    if (data::IsNumericFieldType(field.DataType())) {
        v = field.AsFloat();
    } else {
        // The text is trimmed first and read with the dot as decimal sign, whatever the regional
        // settings: "12.50" gives 12.5, and blanks alone count as empty, so 0.
        const std::string text = core::Trim(field.AsString());
        if (text.empty())
            return 0.0;
        const auto parsed = core::TryStrToFloat(text, core::DotFormatSettings());
        if (!parsed)
            return std::nullopt;
        v = *parsed;
    }
    // The test stands after both branches, so an infinite value or the unreadable mark is refused
    // in a numeric column as well as in text.
    if (!std::isfinite(v) || v == core::kNotANumber)
        return std::nullopt;
    return v;
}

std::string RecordSetLine::Text(const char* name) const {
    const data::Field* f = FieldOf(ds_, name, missing_);
    if (f == nullptr || f->IsNull())
        return {};
    if (data::IsNumericFieldType(f->DataType()))
        return core::DotFloatToStr(f->AsFloat());
    return f->AsString();
}

double RecordSetLine::Number(const char* name) const {
    const data::Field* f = FieldOf(ds_, name, missing_);
    if (f == nullptr)
        return 0;
    std::optional<double> v;
    // Both modes end in the same rule: an empty field is 0, while the unreadable mark or a
    // non-finite value leaves v unset and the line is refused below.
    if (numbers_ == TextNumbers::Dot) {
        v = LineNumber(*f);
    } else {
        double x = 0;
        if (!f->IsNull())
            x = data::IsNumericFieldType(f->DataType())
                    ? f->AsFloat()
                    : core::ParseAmount(core::Trim(f->AsString()));
        if (x != core::kNotANumber && std::isfinite(x))
            v = x;
    }
    if (!v)
        throw LineValueRefused("Невалиден тип на данните!\r\nРед " + std::to_string(ordinal_));
    return *v;
}

std::string RecordSetLine::NumberText(const char* name) const {
    // Going through Number means an empty field comes out as the text of 0, where Text would
    // return an empty string, and an unreadable value throws.
    return core::DotFloatToStr(Number(name));
}

bool RecordSetLine::Has(const char* name) const {
    // FindField is asked whatever the MissingField setting, so a caller can test for an optional
    // column even when reading a missing one is an error.
    return ds_.FindField(name) != nullptr;
}

data::RowAccount LineAccountPath(const RecordSetLine& l, const char* account,
                                 const char* const (&levels)[5]) {
    data::RowAccount a{l.Text(account), {}};
    for (std::size_t i = 0; i < 5; ++i)
        a.An[i] = l.Text(levels[i]);
    return a;
}

bool LineFlagTrue(const std::string& text) {
    const std::string t = core::UpperCase(core::Trim(text));
    return t == "TRUE" || t == "1" || t == "T";
}

} // namespace sales
