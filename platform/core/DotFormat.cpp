// The fixed format settings and the number text made under them.
#include "platform/core/DotFormat.h"

namespace core {

const FormatSettings& DotFormatSettings() {
    static const FormatSettings settings;
    return settings;
}

std::string DotFloatToStr(double value) {
    return FloatToStr(value, DotFormatSettings());
}

std::string DotFloatToStr(Currency value) {
    return FloatToStr(value.ToDouble(), DotFormatSettings());
}

} // namespace core
