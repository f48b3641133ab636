// The order of a period's dates.
#include "common/PeriodOrder.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace common {

namespace {

constexpr const char* kInvalidPeriod = "Невалиден период!";

bool InOrder(bool inOrder) {
    if (!inOrder)
        ui::ShowPlainMessage(kInvalidPeriod);
    return inOrder;
}

} // namespace

bool CheckPeriodOrder(core::DateTime bDate, core::DateTime eDate) {
    return InOrder(bDate <= eDate);
}

bool CheckMonthOrder(int fromMonth, int toMonth) {
    return InOrder(fromMonth <= toMonth);
}

void RequirePeriodOrder(core::DateTime bDate, core::DateTime eDate) {
    if (bDate > eDate)
        throw core::Error(kInvalidPeriod);
}

std::optional<TypedPeriod> CheckTypedPeriod(const std::string& fromText,
                                            const std::string& toText) {
    const auto from = core::TryStrToDate(core::Trim(fromText));
    const auto to = core::TryStrToDate(core::Trim(toText));
    if (!from || !to) {
        ui::ShowPlainMessage("Невалидна дата!");
        return std::nullopt;
    }
    if (!CheckPeriodOrder(*from, *to))
        return std::nullopt;
    return TypedPeriod{*from, *to};
}

} // namespace common
