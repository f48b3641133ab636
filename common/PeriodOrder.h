// The check that a period's start does not lie after its end.
#pragma once

#include "platform/core/DateTime.h"

namespace common {

// False, after the plain message "Невалиден период!", when bDate lies after eDate.
bool CheckPeriodOrder(core::DateTime bDate, core::DateTime eDate);

} // namespace common
