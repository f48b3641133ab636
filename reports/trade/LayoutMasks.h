// The session's display masks of the protocol debt layouts, with the program's defaults when a
// mask is not set, and a layout row's number read as 0 when it is missing.
#pragma once
#include <string>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/data/DataSet.h"

namespace trade::masks {

inline std::string Masked(const std::string& mask, const char* fallback, double v) {
    return core::FormatFloat(mask.empty() ? fallback : mask, v);
}
inline std::string Quantity(double v) {
    return Masked(common::CurrentSession().QuantityMask, "0.000", v);
}
inline std::string Price(double v) {
    return Masked(common::CurrentSession().PriceMask, "0.00", v);
}
inline std::string Amount(double v) {
    return Masked(common::CurrentSession().AmountMask, "0.00", v);
}
inline double Number(data::DataSet& row, const char* name) {
    const data::Field* f = row.FindField(name);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

} // namespace trade::masks
