// The check that a period's start does not lie after its end.
#pragma once
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace common {

// False, after the plain message "Невалиден период!", when bDate lies after eDate.
bool CheckPeriodOrder(core::DateTime bDate, core::DateTime eDate);

struct TypedPeriod {
    core::DateTime From, To;
};

// The period typed in two date fields, in order; none after "Невалидна дата!" when either is
// no date, or after the message of CheckPeriodOrder.
std::optional<TypedPeriod> CheckTypedPeriod(const std::string& fromText, const std::string& toText);

} // namespace common
