// The conversion error of a date or time: a text that is no date, or a date that does not exist.
#pragma once
#include "platform/core/Error.h"

namespace core {

class DateTimeError : public ConversionError {
public:
    using ConversionError::ConversionError;
};

} // namespace core
