// The check that a period's start does not lie after its end.
#pragma once
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace common {

// False, after the plain message "Невалиден период!", when bDate lies after eDate.
bool CheckPeriodOrder(core::DateTime bDate, core::DateTime eDate);

// The same for a period of months of one year: false, after the same message, when fromMonth
// comes after toMonth.
bool CheckMonthOrder(int fromMonth, int toMonth);

// The same for a data set's hook, whose caller shows what it throws: core::Error with the same
// message when bDate lies after eDate.
void RequirePeriodOrder(core::DateTime bDate, core::DateTime eDate);

struct TypedPeriod {
    core::DateTime From, To;
};

// The period typed in two date fields, in order; none after "Невалидна дата!" when either is
// no date, or after the message of CheckPeriodOrder.
std::optional<TypedPeriod> CheckTypedPeriod(const std::string& fromText, const std::string& toText);

} // namespace common
