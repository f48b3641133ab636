// Reads of a transfer line's fields.
#include "warehouse/transfers/TransferLineFields.h"

#include "platform/core/DotFormat.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/FieldReads.h"

namespace warehouse {

namespace {
constexpr int kFreeTextKind = 4;
}

std::string LineText(data::DataSet& ds, const char* name) {
    return data::TextOrEmpty(ds, name);
}

// An empty field stays "" here, while LineNumber turns it into 0, so a stored row can tell a
// number that was not entered from a real zero.
std::string LineNumberText(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : core::DotFloatToStr(f->AsFloat());
}

double LineNumber(data::DataSet& ds, const char* name) {
    return data::NumberOrZero(ds, name);
}

std::string LineFlagText(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f != nullptr && !f->IsNull() && f->AsBoolean() ? "1" : "0";
}

// A line without a kind reads as 0 and is handled like a material line.
int LineKind(data::DataSet& ds) {
    const data::Field* f = ds.FindField("MatORstok");
    return f == nullptr || f->IsNull() ? 0 : static_cast<int>(f->AsInteger());
}

// Either mark is enough: batch " 999999 " with kind 0 is a text line, and so is kind 4 with any
// batch. The batch is trimmed before the comparison.
bool IsFreeTextLine(data::DataSet& ds) {
    return core::Trim(LineText(ds, "Part")) == "999999" || LineKind(ds) == kFreeTextKind;
}

// The batch alone decides, the kind is not looked at; the comparison is case-sensitive.
bool IsLowValueLine(data::DataSet& ds) {
    return core::Trim(LineText(ds, "Part")) == "M";
}

} // namespace warehouse
