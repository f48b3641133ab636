// What the line dialogs share.
#include "documents/LineEntry.h"

#include <cmath>

#include "common/ClientSession.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"

namespace documents::line_entry {

namespace {

std::string Or(const std::string& mask, const char* fallback) {
    return mask.empty() ? std::string(fallback) : mask;
}

} // namespace

std::string AmountMask() {
    return Or(common::CurrentSession().AmountMask, "#,##0.00");
}
std::string QuantityMask() {
    return Or(common::CurrentSession().QuantityMask, "#,##0.000");
}
std::string PriceMask() {
    return Or(common::CurrentSession().PriceMask, "#,##0.00");
}
std::string RateMask() {
    return Or(common::CurrentSession().RateMask, "#,##0.00000");
}

bool Number(const std::string& text, double& value) {
    const std::string t = core::Trim(text);
    bool digit = false;
    for (const char c : t) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '.' && c != ',' && c != ' ' && c != '-' && c != '+')
            return false;
    }
    if (!t.empty() && !digit)
        return false;
    value = core::ParseAmount(t);
    return value != core::kNotANumber && std::isfinite(value) && std::fabs(value) < 1e12;
}

} // namespace documents::line_entry
