// Format settings that never change: the form of numbers and dates in stored rows, sent streams
// and device commands, whatever the process settings become.
#pragma once
#include <string>

#include "platform/core/Currency.h"
#include "platform/core/Format.h"

namespace core {

// The settings as they stand at start (decimal ".", no grouping in FloatToStr, "dd.MM.yyyy"),
// never changed.
const FormatSettings& DotFormatSettings();

// FloatToStr under DotFormatSettings; money through its double value.
std::string DotFloatToStr(double value);
std::string DotFloatToStr(Currency value);

} // namespace core
