// The VAT periods of the firm (table DDS_Period): the period that holds a date.
#pragma once
#include "platform/core/DateTime.h"
#include "platform/net/WireBatch.h"

namespace common {

// The PID of the VAT period whose PStart..PFinish holds Date, or -999 when none; read through
// the server.
int FindVatPeriod(core::DateTime Date);
// The call FindVatPeriod makes, to be asked ahead.
net::BatchedCall VatPeriodRead(core::DateTime Date);

} // namespace common
