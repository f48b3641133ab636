// The VAT periods of the firm (table DDS_Period): the period that holds a date.
#pragma once
#include "platform/core/DateTime.h"

namespace common {

// The PID of the VAT period whose PStart..PFinish holds Date, or -999 when none; read through
// the server.
int FindVatPeriod(core::DateTime Date);

} // namespace common
